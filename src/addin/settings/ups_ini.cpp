/*
 * Wraps the profile functions of the runtime around two values shared by all callers: the file
 * path and the section prefix. Ini_Init has to come first, as it sets the path and clears the
 * prefix; Ini_Kamro then chooses a tool, whose prefix holds for every later prefixed call until it
 * is changed. A tool must therefore call Ini_Kamro again after another one has used the file. Most
 * operations run in a guard of their own and return a preset result when they fail.
 */
#include "addin/settings/ups_ini.h"

#include "runtime/guard.h"
#include "runtime/settings/private_profile.h"
#include "runtime/vb_string.h"

namespace UPs_Ini {

namespace {

std::string iniPath;
std::string sectionPrefix;

// The text \" + vbCrLf + \" with its quotes: it closes the string literal, adds the line-break
// constant and opens the next literal.
constexpr std::string_view kLineBreakExpression = "\" + vbCrLf + \"";

std::string prefixed(const std::string& section) {
    // With the prefix \"ErrorKamro_\" the section \"Options\" becomes \"ErrorKamro_Options\".
    return sectionPrefix + section;
}

}  // namespace

void Ini_Init(const std::string& path) {
    runtime::guarded("UPs_Ini", "Ini_Init", [&](runtime::Guard&) {
        iniPath = path;
        sectionPrefix.clear();
    });
}

const std::string& Ini_Path() {
    return iniPath;
}

void Ini_Kamro(const std::string& name) {
    // An empty name still gives the prefix \"_\"; only Ini_Init takes the prefix away.
    runtime::guarded("UPs_Ini", "Ini_Kamro", [&](runtime::Guard&) { sectionPrefix = name + "_"; });
}

std::string Ini_GetString(const std::string& section, const std::string& key,
                          const std::string& defaultValue) {
    // Stays empty when the read fails; defaultValue is handed to the read and does not stand in
    // for a failed one.
    std::string value;
    runtime::guarded("UPs_Ini", "Ini_GetString", [&](runtime::Guard& g) {
        value = g([&] {
            return runtime::readProfileString(prefixed(section), key, defaultValue, iniPath);
        });
    });
    return value;
}

std::string Ini_GetString_NoKamro(const std::string& section, const std::string& key,
                                  const std::string& defaultValue) {
    std::string value;
    runtime::guarded("UPs_Ini", "Ini_GetString_NoKamro", [&](runtime::Guard& g) {
        value = g([&] { return runtime::readProfileString(section, key, defaultValue, iniPath); });
    });
    return value;
}

std::int32_t Ini_GetLong(const std::string& section, const std::string& key,
                         std::int16_t defaultValue) {
    // A failed read gives 0, not defaultValue. The default is limited to 16 bits, the result is
    // not.
    std::int32_t value = 0;
    runtime::guarded("UPs_Ini", "Ini_GetLong", [&](runtime::Guard& g) {
        value = g(
            [&] { return runtime::readProfileInt(prefixed(section), key, defaultValue, iniPath); });
    });
    return value;
}

bool Ini_PutVar(const std::string& section, const std::string& key, const runtime::Variant& value) {
    bool written = false;
    runtime::guarded("UPs_Ini", "Ini_PutVar", [&](runtime::Guard& g) {
        std::string text = value.type() == runtime::Variant::Type::Boolean
                               ? (value.toBoolean() ? "-1" : "0")
                               : value.toString();
        g([&] {
            runtime::writeProfileString(prefixed(section), key, text, iniPath);
            // Set in the same step, after the write, so a write that throws leaves the result
            // false.
            written = true;
        });
    });
    return written;
}

std::string Ini_GetSection(const std::string& section) {
    std::string entries;
    runtime::guarded("UPs_Ini", "Ini_GetSection", [&](runtime::Guard& g) {
        entries = g([&] { return runtime::readProfileSection(prefixed(section), iniPath); });
    });
    return entries;
}

std::string Ini_GetWholeSection(const std::string& section) {
    std::string entries;
    runtime::guarded("UPs_Ini", "Ini_GetWholeSection", [&](runtime::Guard& g) {
        entries = g([&] {
            // The larger buffer matters to a caller that saves the section again: entries cut off
            // on reading would be missing from the text given to Ini_PutSection.
            return runtime::readProfileSection(prefixed(section), iniPath,
                                               runtime::kWholeProfileBuffer);
        });
    });
    return entries;
}

void Ini_PutSection(const std::string& section, const std::string& entries) {
    runtime::guarded("UPs_Ini", "Ini_PutSection", [&](runtime::Guard& g) {
        g([&] { runtime::writeProfileSection(prefixed(section), entries, iniPath); });
    });
}

void Ini_DelSection(const std::string& section) {
    runtime::guarded("UPs_Ini", "Ini_DelSection", [&](runtime::Guard& g) {
        g([&] { runtime::deleteProfileSection(prefixed(section), iniPath); });
    });
}

void Ini_WriteAtOnce(const std::function<void()>& writes) {
    // Must be open before writes runs, so that the writes are gathered. An exception that leaves
    // writes skips the commit.
    runtime::ProfileTransaction transaction(iniPath);
    writes();
    transaction.commit();
}

std::string String_VB2INI(const std::string& text) {
    std::string expression;
    runtime::guarded("UPs_Ini", "String_VB2INI", [&](runtime::Guard&) {
        // A text of the lines a and b becomes \"a\" + vbCrLf + \"b\", and an empty text becomes a
        // pair of quotes.
        expression = std::string("\"")
                         .append(vb::Replace(text, vb::vbCrLf, kLineBreakExpression))
                         .append("\"");
    });
    return expression;
}

std::string String_INI2VB(const std::string& expression) {
    std::string text;
    runtime::guarded("UPs_Ini", "String_INI2VB", [&](runtime::Guard&) {
        // Anything shorter than the two enclosing quotes gives an empty text; the test also keeps
        // size() - 2 from wrapping round. The first and last characters are dropped without a look
        // at what they are.
        if (expression.size() < 2) return;
        std::string inner = expression.substr(1, expression.size() - 2);
        text = vb::Replace(inner, kLineBreakExpression, vb::vbCrLf);
    });
    return text;
}

}  // namespace UPs_Ini

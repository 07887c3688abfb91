// The INI reader (the settings file, the IDE's add-in list): the input's text up to its
// first NUL is read and written back unchanged and every section and key in it is
// read, also through the private-profile functions; then the bytes after the NUL steer
// edits, each of which must read back as written, also after the text is read anew.

#include <string>
#include <vector>

#include "fuzz_target.h"
#include "runtime/settings/ini_document.h"
#include "runtime/settings/private_profile.h"
#include "runtime/vb_error.h"

namespace {

std::string_view trimmed(std::string_view text) {
    auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The first few "[section]" and "key=" of the text, as written, for the reads to ask
// for.
std::vector<std::string> namesIn(std::string_view text) {
    std::vector<std::string> names;
    std::size_t from = 0;
    while (from < text.size() && names.size() < 8) {
        std::size_t end = text.find_first_of("\r\n", from);
        std::string_view line = text.substr(from, end - from);
        if (!line.empty() && line.front() == '[') {
            names.emplace_back(line.substr(1, line.find(']') - 1));
        } else if (auto equals = line.find('='); equals != std::string_view::npos) {
            names.emplace_back(line.substr(0, equals));
        }
        from = end == std::string_view::npos ? text.size() : end + 1;
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto [text, steeringBytes] = fuzzing::splitAtNul(fuzzing::textOf(data, size));
    runtime::IniDocument document(text);
    if (document.bytes() != text) fuzzing::broken("an INI text read and written changed");
    std::vector<std::string> names = namesIn(text);
    names.emplace_back();
    std::string file = fuzzing::writeScratch("Fuzz.ini", text);
    for (const std::string& section : names) {
        document.entries(section);
        runtime::readProfileSection(section, file);
        for (const std::string& key : names) {
            document.value(section, key);
            runtime::readProfileString(section, key, "default", file, 16);
        }
    }

    fuzzing::Steering steering(steeringBytes);
    auto name = [&] {
        return steering.byte() % 2
                   ? names[static_cast<std::size_t>(steering.below(static_cast<int>(names.size())))]
                   : std::string(steering.text());
    };
    for (int edits = 0; !steering.done() && edits < 16; ++edits) {
        std::string section = name();
        std::string key = name();
        try {
            switch (steering.byte() % 4) {
                case 0: {
                    std::string value(steering.text());
                    document.setValue(section, key, value);
                    if (document.value(section, key) != trimmed(value) ||
                        runtime::IniDocument(document.bytes()).value(section, key) !=
                            trimmed(value))
                        fuzzing::broken("a value set does not read back");
                    break;
                }
                case 1:
                    document.replaceEntries(section, {key, std::string(steering.text())});
                    break;
                case 2:
                    document.removeKey(section, key);
                    if (document.value(section, key)) fuzzing::broken("a key removed is there");
                    break;
                default:
                    document.removeSection(section);
                    break;
            }
        } catch (const runtime::VbError&) {
            // a name or value that would not read back as written
        }
    }
    return 0;
}

#include "vbide/model/component_file.h"

#include "runtime/vb_string.h"
#include "vbide/model/form_description.h"
#include "vbide/model/property_format.h"
#include "vbide/model/vb_syntax.h"

namespace vbide::model {

namespace {

// VB refuses longer physical lines.
constexpr std::size_t kLongestLine = 1023;

bool startsWithWord(std::string_view text, std::string_view word) {
    return vb::StartsWith(text, word, vb::Compare::Text) &&
           (text.size() == word.size() || text[word.size()] == ' ' || text[word.size()] == '\t');
}

// "Attribute VB_Name = "Form1"": the attribute's name and its value text.
bool splitAttribute(std::string_view line, std::string_view& name, std::string_view& value) {
    if (!isAttributeLine(line)) return false;
    std::string_view rest = line.substr(10);
    auto equals = rest.find('=');
    if (equals == std::string_view::npos) return false;
    name = trimCode(rest.substr(0, equals));
    value = trimCode(rest.substr(equals + 1));
    return true;
}

// An attribute's value text, unquoted when it is quoted.
std::string attributeValue(std::string_view text) {
    if (auto unquoted = unquote(text)) return *unquoted;
    return std::string(text);
}

}  // namespace

bool isBinary(std::string_view bytes) {
    return bytes.find('\0') != std::string_view::npos;
}

std::string ComponentFile::attribute(std::string_view name) const {
    std::string_view found;
    std::string_view value;
    for (const TextLine& line : attributes) {
        if (splitAttribute(line.text, found, value) && sameName(found, name))
            return attributeValue(value);
    }
    return {};
}

void ComponentFile::setAttribute(std::string_view name, std::string_view value) {
    std::string_view found;
    std::string_view old;
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        if (splitAttribute(attributes[i].text, found, old) && sameName(found, name)) {
            // A value set back comes back as it was written.
            const std::string& read = attributesRead[i].text;
            splitAttribute(read, found, old);
            attributes[i].text = attributeValue(old) == value
                                     ? read
                                     : "Attribute " + std::string(name) + " = " + quote(value);
            return;
        }
    }
}

void ComponentFile::restoreAttribute(std::string_view name) {
    std::string_view found;
    std::string_view value;
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        if (splitAttribute(attributes[i].text, found, value) && sameName(found, name)) {
            attributes[i] = attributesRead[i];
            return;
        }
    }
}

std::string ComponentFile::write() const {
    // Room for the header and most forms' descriptions.
    constexpr std::size_t kHeadBytes = 4096;
    TextWriter out(usualEnd, finalLineEnd);
    // Sized to what the code takes, so that the saved bytes the component keeps take no
    // more memory than they need.
    out.reserve(code.writtenSizeBound() + kHeadBytes);
    for (const TextLine& line : head)
        out.add(line);
    if (form) form->write(out);
    for (const TextLine& line : attributes)
        out.add(line);
    code.write(out);
    return out.finish();
}

ComponentFile readComponentFile(std::string bytes, FileKind kind, const std::string& fileName,
                                LoadProblems& problems) {
    ComponentFile file;
    auto source = std::make_shared<const std::string>(std::move(bytes));
    file.source = source;
    file.usualEnd = LineReader::usualEnd(*source);
    file.finalLineEnd = LineReader::endsWithLineEnd(*source);
    LineReader lines(*source);
    auto problem = [&](int line, std::string reason) {
        problems.push_back({fileName, line, std::move(reason)});
        file.understood = false;
    };
    auto keepHead = [&] {
        file.head.push_back(lines.line().copy());
        lines.advance();
    };
    auto firstLine = [&] {
        return lines.atEnd() ? std::string_view() : trimCode(lines.line().text);
    };

    bool versioned = startsWithWord(firstLine(), "VERSION");
    if (kind == FileKind::Class && versioned) {
        while (!lines.atEnd() && !sameName(trimCode(lines.line().text), "END"))
            keepHead();
        if (lines.atEnd()) {
            problem(1, "class header without END");
            return file;
        }
        keepHead();
    } else if (kind == FileKind::FormLike) {
        if (!versioned) {
            problem(1, "not a form file: the VERSION line is missing");
            return file;
        }
        while (!lines.atEnd() && !startsWithWord(trimCode(lines.line().text), "Begin"))
            keepHead();
        if (lines.atEnd()) {
            problem(1, "form file without a form description");
            return file;
        }
        FormDescriptionReader reader{lines, fileName, problems};
        file.form = reader.readBlock();
        if (!reader.understood || !file.form) {
            file.understood = false;
            return file;
        }
    }

    while (!lines.atEnd() && isAttributeLine(lines.line().text)) {
        file.attributes.push_back(lines.line().copy());
        lines.advance();
    }
    file.attributesRead = file.attributes;
    // Gathered first, so that the code's own list is made once at its size; the
    // gathering list is kept from file to file, so that loading a project does
    // not grow one for every module.
    static thread_local std::vector<LineView> code;
    code.clear();
    bool continued = false;  // the last code line goes on in the next one
    for (; !lines.atEnd(); lines.advance()) {
        const LineView& line = lines.line();
        if (!isAttributeLine(line.text)) {
            continued = continuesOnNextLine(line.text);
        } else if (continued) {
            // Its member's attributes follow the whole statement: written back, the
            // line would move below it.
            problem(lines.number(), "Attribute line inside a continued statement");
        }
        code.push_back(line);
        if (line.text.size() > kLongestLine) {
            problems.push_back(
                {fileName, lines.number(),
                 "line longer than " + std::to_string(kLongestLine) + " characters"});
        }
    }
    file.code.keep(source);
    file.code.reserve(code.size());
    for (const LineView& line : code) {
        if (isAttributeLine(line.text)) {
            file.code.appendAttributeRead(line.copy());
        } else {
            file.code.appendRead(line);
        }
    }
    return file;
}

}  // namespace vbide::model

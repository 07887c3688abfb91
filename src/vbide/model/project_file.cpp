/*
 * Splits a project file into lines that can be looked up and edited one at a time, then joins them
 * again in order. Each line keeps the text it was read with beside its present text, so that
 * undoing an edit brings back the exact original. Components and the list of form settings point
 * at the lines, which therefore must keep their addresses while others are added or removed.
 */
#include "vbide/model/project_file.h"

#include "runtime/vb_string.h"
#include "vbide/model/property_format.h"
#include "vbide/model/vb_syntax.h"

namespace vbide::model {

namespace {

struct MemberKey {
    std::string_view key;
    ComponentType type;
};

// Read in both directions: memberType() goes from key to type, memberKey() from type to key. MDI
// forms have no row, so a "Form" line reads as a plain form.
constexpr MemberKey kMemberKeys[] = {
    {"Form", ComponentType::VBForm},
    {"Module", ComponentType::StdModule},
    {"Class", ComponentType::ClassModule},
    {"UserControl", ComponentType::UserControl},
    {"PropertyPage", ComponentType::PropPage},
    {"UserDocument", ComponentType::DocObject},
    {"Designer", ComponentType::ActiveXDesigner},
    {"RelatedDoc", ComponentType::RelatedDocument},
    {"ResFile32", ComponentType::ResFile},
};

// For these types the value is "name; path"; for the others it is the path alone.
bool namedInLine(ComponentType type) {
    return type == ComponentType::StdModule || type == ComponentType::ClassModule;
}

// Two values say the same: part by part (between ";"), without blanks around, quotes
// or case.
bool sameMeaning(std::string_view a, std::string_view b) {
    // Cuts the first part off rest and returns it cleaned, leaving rest empty after the last one.
    auto next = [](std::string_view& rest) {
        auto semicolon = rest.find(';');
        std::string part(trimCode(rest.substr(0, semicolon)));
        rest =
            semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
        if (auto unquoted = unquote(part)) return *unquoted;
        return part;
    };
    // "Module1; A.bas" equals "module1;a.bas". "A; b" and "A" differ, as one side runs out first,
    // but "A;" equals "A" because nothing follows the semicolon.
    while (!a.empty() || !b.empty()) {
        if (a.empty() != b.empty() || !sameName(next(a), next(b))) return false;
    }
    return true;
}

}  // namespace

std::string_view memberKey(ComponentType type) {
    if (type == ComponentType::VBMDIForm) return "Form";
    for (const MemberKey& member : kMemberKeys) {
        if (member.type == type) return member.key;
    }
    return "RelatedDoc";
}

// read_ is copied from line_, not from the moved parameter, so line_ has to be initialised first.
// Lines within a section get no key and thus match no member or setting.
ProjectLine::ProjectLine(TextLine line, bool inSection)
    : line_(std::move(line)), read_(line_.text) {
    auto equals = line_.text.find('=');
    if (!inSection && equals != std::string::npos)
        key_ = std::string(trimCode(line_.text.substr(0, equals)));
}

std::string ProjectLine::value() const {
    auto equals = line_.text.find('=');
    return equals == std::string::npos ? std::string() : line_.text.substr(equals + 1);
}

// Compares with the text as read, not with the present one, so a name changed and changed back
// restores the original spacing, quotes and case.
void ProjectLine::setValue(std::string_view value) {
    auto equals = read_.find('=');
    if (equals != std::string::npos &&
        sameMeaning(value, std::string_view(read_).substr(equals + 1))) {
        // Set back to what it said, the line comes back as it was written.
        line_.text = read_;
        return;
    }
    // The key as it stands, blanks and tabs around it included.
    equals = line_.text.find('=');
    // A line without "=" is built from its key.
    line_.text = (equals == std::string::npos ? key_ + "=" : line_.text.substr(0, equals + 1)) +
                 std::string(value);
}

std::optional<ComponentType> ProjectLine::memberType() const {
    for (const MemberKey& member : kMemberKeys) {
        if (sameName(member.key, key_)) return member.type;
    }
    return std::nullopt;
}

bool ProjectLine::isMember() const {
    return memberType().has_value();
}

// "Module1; sub\A.bas" gives "sub\A.bas". For types without a name in the line a semicolon is part
// of the path and stays.
std::string ProjectLine::memberPath() const {
    std::string text = value();
    if (auto type = memberType(); type && namedInLine(*type)) {
        auto semicolon = text.find(';');
        if (semicolon != std::string::npos) text = text.substr(semicolon + 1);
    }
    std::string path(trimCode(text));
    if (auto unquoted = unquote(path)) return *unquoted;
    return path;
}

// Empty for forms and other types whose line holds only a path; componentRenamed() relies on that
// to leave such lines alone.
std::string ProjectLine::memberName() const {
    std::string text = value();
    auto type = memberType();
    auto semicolon = text.find(';');
    if (!type || !namedInLine(*type) || semicolon == std::string::npos) return {};
    return std::string(trimCode(std::string_view(text).substr(0, semicolon)));
}

ProjectFile::ProjectFile(std::string_view bytes) {
    usualEnd_ = LineReader::usualEnd(bytes);
    finalLineEnd_ = LineReader::endsWithLineEnd(bytes);
    bool inSection = false;
    for (LineReader reader(bytes); !reader.atEnd(); reader.advance()) {
        const LineView& line = reader.line();
        // Set before the line is added, so the header itself counts as part of the section. It is
        // not reset: everything below the first header is without keys.
        if (!line.text.empty() && line.text[0] == '[') inSection = true;
        ProjectLine& added = lines_.emplace_back(line.copy(), inSection);
        if (sameName(added.key(), "Startup") || sameName(added.key(), "IconForm"))
            formSettings_.push_back(&added);
    }
}

// The first line with the key decides. A missing key and an empty value both give an empty string.
std::string ProjectFile::setting(std::string_view key) const {
    for (const ProjectLine& line : lines_) {
        if (sameName(line.key(), key)) {
            std::string value(trimCode(line.value()));
            if (auto unquoted = unquote(value)) return *unquoted;
            return value;
        }
    }
    return {};
}

// Gives "Module=Main; sub\Main.bas" for a module, a quoted path for a resource file and
// "Form=Form1.frm" for a form.
ProjectLine& ProjectFile::addMember(ComponentType type, std::string_view name,
                                    std::string_view path) {
    std::string text = std::string(memberKey(type)) + "=";
    if (namedInLine(type)) {
        text += std::string(name) + "; " + std::string(path);
    } else if (type == ComponentType::ResFile) {
        text += quote(path);
    } else {
        text += path;
    }
    // After the last component line, or after the references that precede them.
    auto place = lines_.begin();
    // Runs through to the last match. As lines in sections have no key, the new line lands above
    // them; with no match at all it goes to the top.
    for (auto it = lines_.begin(); it != lines_.end(); ++it) {
        if (it->isMember() || sameName(it->key(), "Type") || sameName(it->key(), "Reference") ||
            sameName(it->key(), "Object")) {
            place = std::next(it);
        }
    }
    return *lines_.emplace(place, TextLine{text, LineEnd::None}, false);
}

void ProjectFile::remove(const ProjectLine& line) {
    // Goes first, while the line still exists. Both steps compare addresses, so another line with
    // equal text stays.
    std::erase(formSettings_, &line);
    lines_.remove_if([&](const ProjectLine& candidate) { return &candidate == &line; });
}

std::string ProjectFile::write() const {
    TextWriter out(usualEnd_, finalLineEnd_);
    for (const ProjectLine& line : lines_)
        out.add(line.line());
    return out.finish();
}

}  // namespace vbide::model

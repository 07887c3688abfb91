#pragma once

// The text of a private-profile (INI) file, read and edited by the Windows rules:
// section and key names compare without case and without surrounding blanks and
// tabs, values come back trimmed, comment lines start with ";", and the first of
// duplicate sections or keys counts. An edit keeps every line it does not touch
// byte for byte, its own line end included; new lines take the file's line end.
// An edit refuses with error 5 a name, value or line that would not read back as
// written: a line break, a "]" in a section name, a key with "=" or one that would
// read as a comment or a section header, an entry line that is a section header.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class IniDocument {
public:
    explicit IniDocument(std::string_view bytes = {});

    std::string bytes() const;

    // Nothing when the section or the key is missing, or the key's line has no "=".
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // The section's entries in file order: "key=value" trimmed around the "=", or a
    // line without "=" as it stands. Comment and blank lines are left out.
    std::vector<std::string> entries(std::string_view section) const;

    // Replaces the key's line, or adds one after the section's last entry; a missing
    // section is added at the end.
    void setValue(std::string_view section, std::string_view key, std::string_view value);
    // The given lines take the place of the section's entries and of whatever lies
    // between them; comment and blank lines after the last entry stay, as they lead
    // into the next section.
    void replaceEntries(std::string_view section, const std::vector<std::string>& lines);
    // Every line of the key in the section, so that the key reads as missing afterwards.
    bool removeKey(std::string_view section, std::string_view key);
    // Every section of that name, with the lines up to its last entry.
    bool removeSection(std::string_view section);

private:
    struct Line {
        std::string text;
        std::string end;  // "\r\n", "\r", "\n", or empty for a last line without one
    };
    struct Section {
        std::size_t header;      // index of the "[name]" line
        std::size_t end;         // index of the next header, or the line count
        std::size_t entriesEnd;  // one past the last entry, or header + 1
    };

    std::optional<Section> findSection(std::string_view name) const;
    void insertLines(std::size_t at, const std::vector<std::string>& texts);
    void appendSection(std::string_view name, const std::vector<std::string>& lines);

    std::vector<Line> lines_;
    std::string newLine_;
};

}  // namespace runtime

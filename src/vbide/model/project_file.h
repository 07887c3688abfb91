#pragma once

// A .vbp file as lines: settings and component lines are read from it, and only
// the lines that change are made anew, so unknown keys and [Sections] survive.

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vbide/api/enums.h"
#include "vbide/model/text_lines.h"

namespace vbide::model {

class ProjectLine {
public:
    explicit ProjectLine(TextLine line, bool inSection);

    const TextLine& line() const { return line_; }
    // The key before "=" ("Form"); "" for a line without one or inside a section.
    const std::string& key() const { return key_; }
    std::string value() const;
    void setValue(std::string_view value);
    // The line as it was read.
    void restore() { line_.text = read_; }

    // A component line: Form=, Module=, Class=, ...
    bool isMember() const;
    // The component kind the key names.
    std::optional<ComponentType> memberType() const;
    // The file a component line names, as written; the name of Module= and Class=.
    std::string memberPath() const;
    std::string memberName() const;

private:
    TextLine line_;
    std::string read_;  // the text as read, or as made for a new line
    std::string key_;
};

class ProjectFile {
public:
    explicit ProjectFile(std::string_view bytes);
    // Moved, never copied: formSettings_ points into lines_.
    ProjectFile(ProjectFile&&) = default;
    ProjectFile& operator=(ProjectFile&&) = default;

    std::list<ProjectLine>& lines() { return lines_; }
    // The lines that name a form by its name (Startup=, IconForm=): kept apart, as a
    // form's renaming looks for them and a project holds many lines.
    const std::vector<ProjectLine*>& formSettings() const { return formSettings_; }
    // The value of the first line with the key outside the sections, unquoted.
    std::string setting(std::string_view key) const;
    // A new component line after the last one, as the IDE writes it.
    ProjectLine& addMember(ComponentType type, std::string_view name, std::string_view path);
    void remove(const ProjectLine& line);

    std::string write() const;

private:
    std::list<ProjectLine> lines_;
    std::vector<ProjectLine*> formSettings_;
    LineEnd usualEnd_;
    bool finalLineEnd_;
};

// The .vbp key for a kind of component; Form= serves forms and MDI forms.
std::string_view memberKey(ComponentType type);

}  // namespace vbide::model

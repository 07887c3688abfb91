#pragma once

// A component's file split the way the IDE treats it: the header (VERSION, Object
// lines, a class's BEGIN..END), the form description, the module's Attribute lines
// and the code. Written back, every part that was not changed comes out as it was
// read, line ends and all.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vbide/model/code_text.h"
#include "vbide/model/designer_control.h"
#include "vbide/model/load_problem.h"
#include "vbide/model/text_lines.h"

namespace vbide::model {

enum class FileKind { Module, Class, FormLike };

struct ComponentFile {
    // The bytes as read.
    std::shared_ptr<const std::string> source;
    std::vector<TextLine> head;
    std::unique_ptr<DesignerControl> form;
    std::vector<TextLine> attributes;
    // The attribute lines as read: a value set back to what it was gets its line back.
    std::vector<TextLine> attributesRead;
    CodeText code;
    LineEnd usualEnd = LineEnd::CrLf;
    bool finalLineEnd = true;
    // False when the reader met something it could not follow: such a file is
    // never written back.
    bool understood = true;

    // The value of a module attribute ("VB_Name"), unquoted; "" when missing.
    std::string attribute(std::string_view name) const;
    // Rewrites an existing attribute line in the IDE's form.
    void setAttribute(std::string_view name, std::string_view value);
    // Puts an attribute's line back as it was read.
    void restoreAttribute(std::string_view name);

    std::string write() const;
};

// Splits the file; every problem met goes to problems with the file's name.
ComponentFile readComponentFile(std::string bytes, FileKind kind, const std::string& fileName,
                                LoadProblems& problems);

// A file holding NUL bytes is binary, not one of VB's text files.
bool isBinary(std::string_view bytes);

}  // namespace vbide::model

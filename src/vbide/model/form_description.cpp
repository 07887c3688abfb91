/*
 * Turns the Begin … End text of a form file into a tree of DesignerControl objects. readBlock
 * calls itself for each nested Begin and passes BeginProperty groups to readGroup; both move the
 * one shared LineReader forward, so its position is the state of the parse. Lines inside a block
 * are kept as copies, in file order, next to what was understood of them. Faults go to problems,
 * and only those raised through problem() clear understood.
 */
#include "vbide/model/form_description.h"

#include "runtime/vb_string.h"
#include "vbide/model/property_format.h"
#include "vbide/model/vb_syntax.h"

namespace vbide::model {

namespace {

// The character after the word must be a blank or the end of the text, so "BeginProperty Font"
// does not count as a Begin line.
bool startsWithWord(std::string_view text, std::string_view word) {
    return vb::StartsWith(text, word, vb::Compare::Text) &&
           (text.size() == word.size() || text[word.size()] == ' ' || text[word.size()] == '\t');
}

// Takes the word off the front of text, which the caller passes on to the next call. With no words
// left the result is empty, which readBlock uses to detect a missing class or name.
std::string_view nextWord(std::string_view& text) {
    text = trimCode(text);
    std::size_t end = text.find_first_of(" \t");
    std::string_view word = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end);
    return word;
}

}  // namespace

void FormDescriptionReader::problem(int line, std::string reason) {
    warning(line, std::move(reason));
    understood = false;
}

void FormDescriptionReader::warning(int line, std::string reason) {
    problems.push_back({fileName, line, std::move(reason)});
}

std::unique_ptr<DesignerControl> FormDescriptionReader::readBlock(int depth) {
    std::string_view rest = trimCode(lines.line().text);
    nextWord(rest);  // Begin
    std::string_view progId = nextWord(rest);
    std::string_view name = nextWord(rest);
    int begin = lines.number();
    // The form's own block has depth 1, so a block at depth 33 is refused.
    if (depth > kDeepestNesting) {
        problem(begin, "controls nested more than " + std::to_string(kDeepestNesting) +
                           " deep; the file is not read further");
        // The reader stays on this Begin line; the flag is what ends the loops of all the
        // enclosing calls and keeps them from each reporting a missing End.
        tooDeep_ = true;
        return nullptr;
    }
    if (progId.empty() || name.empty()) {
        problem(begin, "Begin line without a class and a name");
        lines.advance();
        return nullptr;
    }
    auto control = std::make_unique<DesignerControl>(std::string(progId), std::string(name),
                                                     lines.line().copy());
    // A class from another library is expected to be unknown here, so only VB classes and those
    // without a library draw the warning.
    if (!control->controlClass() &&
        (control->library().empty() || sameName(control->library(), "VB"))) {
        warning(begin, "unknown control class " + std::string(progId));
    }
    lines.advance();
    auto keep = [&] {
        TextLine line = lines.line().copy();
        lines.advance();
        return line;
    };
    while (!lines.atEnd() && !tooDeep_) {
        std::string_view text = trimCode(lines.line().text);
        if (sameName(text, "End")) {
            control->setEndLine(keep());
            return control;
        }
        // The Attribute line is left unread for the caller, and the missing End is reported below
        // the loop.
        if (isAttributeLine(text)) break;  // the code part began without an End
        if (startsWithWord(text, "Begin")) {
            if (auto child = readBlock(depth + 1)) control->items().push_back(std::move(child));
        } else if (startsWithWord(text, "BeginProperty")) {
            readGroup(*control);
        } else if (text.empty()) {
            control->items().push_back(DesignerControl::VerbatimLines{{}, {keep()}});
        } else if (auto property = splitPropertyLine(text)) {
            // A lone opening quote, as in "abc with nothing after it, is only warned about; the
            // value is stored as read.
            if (!property->value.empty() && property->value[0] == '"' &&
                property->value.find('"', 1) == std::string::npos) {
                warning(lines.number(), "string without its closing quote");
            }
            // Must come before keep(), which moves the reader on, because the warning takes its
            // line number from the reader, and before the name and value are moved away.
            checkValue(*control, *property);
            control->items().push_back(DesignerControl::PropertyLine{
                std::move(property->name), std::move(property->value), keep(), false});
        } else {
            problem(lines.number(), "line not understood in the form description");
            control->items().push_back(DesignerControl::VerbatimLines{{}, {keep()}});
        }
    }
    // Even without its End the control is returned with everything read so far.
    if (!tooDeep_) problem(begin, "Begin " + control->name() + " has no End");
    return control;
}

void FormDescriptionReader::checkValue(const DesignerControl& control,
                                       const PropertyText& property) {
    // A property the control has no information on is accepted unchecked.
    const PropertyInfo* info = control.propertyInfo(property.name);
    if (!info) return;
    ValueFault fault = valueFault(property.value, *info);
    if (fault == ValueFault::None) return;
    warning(lines.number(),
            property.name + " = " + property.value +
                (fault == ValueFault::OutOfRange ? " is out of range" : " is not a number") +
                "; the line is kept as it is, and " + std::string(info->defaultText) + " is used");
}

void FormDescriptionReader::readGroup(DesignerControl& control) {
    std::string_view rest = trimCode(lines.line().text);
    nextWord(rest);
    DesignerControl::VerbatimLines group{std::string(nextWord(rest)), {}};
    int begin = lines.number();
    // The loop starts on the BeginProperty line itself, which raises depth to 1. A group nested
    // inside raises it to 2, its EndProperty lowers it to 1, and only the outer EndProperty
    // reaches 0 and ends the group.
    int depth = 0;
    while (!lines.atEnd()) {
        std::string_view text = trimCode(lines.line().text);
        group.lines.push_back(lines.line().copy());
        lines.advance();
        if (startsWithWord(text, "BeginProperty")) {
            ++depth;
        } else if (sameName(text, "EndProperty") && --depth == 0) {
            control.items().push_back(std::move(group));
            return;
        }
    }
    // An unclosed group has taken every line to the end of the file, so the enclosing blocks will
    // report a missing End as well.
    problem(begin, "BeginProperty " + group.name + " has no EndProperty");
    control.items().push_back(std::move(group));
}

}  // namespace vbide::model

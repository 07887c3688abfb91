/*
 * Builds the exception that carries a VB error number, description and source. An empty
 * description is replaced by the standard text for the number, both in the what() text and in the
 * stored description.
 */
#include "runtime/vb_error.h"

#include <map>

namespace runtime {

namespace {

// Serves both uses in the constructor, so the two texts cannot differ.
std::string describe(int number, std::string description) {
    return description.empty() ? VbError::standardDescription(number) : description;
}

}  // namespace

// The base class is initialised first and copies the description; only the later member may move
// it away. Number 13 without a description gives the what() text "13 Type mismatch".
VbError::VbError(int number, std::string description, std::string source)
    : std::runtime_error(std::to_string(number) + " " + describe(number, description)),
      number_(number),
      description_(describe(number, std::move(description))),
      source_(std::move(source)) {}

// Static, since the constructor needs it before the object is complete. The table is built once,
// at the first call.
std::string VbError::standardDescription(int number) {
    static const std::map<int, std::string> texts = {
        {3, "Return without GoSub"},
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript out of range"},
        {10, "This array is fixed or temporarily locked"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {35, "Sub or Function not defined"},
        {51, "Internal error"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {55, "File already open"},
        {57, "Device I/O error"},
        {58, "File already exists"},
        {61, "Disk full"},
        {62, "Input past end of file"},
        {67, "Too many files"},
        {70, "Permission denied"},
        {71, "Disk not ready"},
        {75, "Path/File access error"},
        {76, "Path not found"},
        {91, "Object variable or With block variable not set"},
        {94, "Invalid use of Null"},
        {321, "Invalid file format"},
        {380, "Invalid property value"},
        {381, "Invalid property array index"},
        {438, "Object doesn't support this property or method"},
        {482, "Printer error"},
        {32755, "Cancel was selected."},
    };
    auto it = texts.find(number);
    // A number outside the table, such as 1000, gets VB's general text.
    return it != texts.end() ? it->second : "Application-defined or object-defined error";
}

}  // namespace runtime

#pragma once

// Property values as a form file writes them, and the IDE's layout of a property
// line: indentation, the name padded to 16 characters, "=" and three blanks.

#include <optional>
#include <string>
#include <string_view>

#include "runtime/variant.h"
#include "vbide/model/control_classes.h"

namespace vbide::model {

// The value text of a property line ("\"Demo\"", "-1  'True", "&H8000000F&") as a
// value of the kind; a text that is no such value (see valueFault) gives the
// property's default. nullptr info: a property the class table does not know, whose
// kind is guessed from the text.
runtime::Variant parseValue(std::string_view text, const PropertyInfo* info);

// Why a known property's value text is not read as written: no number where the
// kind wants one, or a number the kind cannot hold (1E+10 for a Long, "inf"). Such a
// value reads as the property's default.
enum class ValueFault { None, NotANumber, OutOfRange };
ValueFault valueFault(std::string_view text, const PropertyInfo& info);

// A value as the IDE writes it for the kind; the value must already have the
// kind's type (see convertValue).
std::string formatValue(const runtime::Variant& value, const PropertyInfo* info);

// A value given to a property, in the property's type. Raises error 380 for a
// value the property cannot take, 13 or 6 when the conversion fails.
runtime::Variant convertValue(const runtime::Variant& value, const PropertyInfo* info);

// indent blanks, the name padded to 16 characters (an "Object." prefix does not
// count), "=", three blanks, the value.
std::string propertyLine(int indent, std::string_view name, std::string_view value);

struct PropertyText {
    std::string name;
    std::string value;
};
// The name and value text of a property line; nullopt when the line is none.
std::optional<PropertyText> splitPropertyLine(std::string_view line);

// A quoted string with its doubled quotes undone; nullopt unless the text is
// exactly one such string.
std::optional<std::string> unquote(std::string_view text);
std::string quote(std::string_view text);

}  // namespace vbide::model

#include "vbide/model/property_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <type_traits>

#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "vbide/model/shortcut_codes.h"
#include "vbide/model/vb_syntax.h"

namespace vbide::model {

using runtime::Variant;
using runtime::VbError;

namespace {

// The value without a trailing "'comment" and surrounding blanks.
std::string_view withoutComment(std::string_view text) {
    auto quote = text.find('\'');
    if (quote != std::string_view::npos) text = text.substr(0, quote);
    return trimCode(text);
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// A finite Single; nullopt for a text that is none, or beyond a Single.
std::optional<float> parseSingle(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "&H8000000F&" (also without the final "&") as its 32-bit value.
std::optional<std::int32_t> parseHex(std::string_view text) {
    if (text.size() < 3 || text[0] != '&' || (text[1] != 'H' && text[1] != 'h'))
        return std::nullopt;
    text.remove_prefix(2);
    if (!text.empty() && text.back() == '&') text.remove_suffix(1);
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// A hex or decimal number read as a Number (a Single is read as one, so that it
// comes out as the IDE wrote it); one beyond a double is infinite, and "inf" and
// "nan" read as what they say. nullopt for a text that is no number.
template <class Number>
std::optional<double> parseNumber(std::string_view text) {
    if (auto hex = parseHex(text)) return *hex;
    Number value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || end != text.data() + text.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        if constexpr (std::is_same_v<Number, double>) return HUGE_VAL;
        return parseNumber<double>(text);
    }
    if (error != std::errc()) return std::nullopt;
    return value;
}

Variant integerVariant(std::int64_t value) {
    if (value >= INT16_MIN && value <= INT16_MAX) return Variant(static_cast<std::int16_t>(value));
    return Variant(static_cast<std::int32_t>(value));
}

// A number as the text writes it: an Integer or a Long when it is a whole number that
// fits one, else a Single; the text itself when it is none of these.
Variant numberOf(std::string_view text) {
    if (auto hex = parseHex(text)) return Variant(*hex);
    if (auto integer = parseInteger(text);
        integer && *integer >= INT32_MIN && *integer <= INT32_MAX)
        return integerVariant(*integer);
    if (auto single = parseSingle(text)) return Variant(*single);
    return Variant(std::string(text));
}

// The values a numeric kind holds: VB keeps Integers and enumerations in 16 bits;
// Longs and colours in 32; and the Singles of a form are lengths in twips or scale
// units, which the screen counts in Longs.
bool inRange(double value, PropertyKind kind) {
    if (kind == PropertyKind::Integer || kind == PropertyKind::Enum)
        return value >= INT16_MIN && value <= INT16_MAX;
    return value >= INT32_MIN && value <= INT32_MAX;
}

// The value of a known property's text; nullopt, with the reason in fault, when the
// text is no value of the property's kind.
std::optional<Variant> readValue(std::string_view text, const PropertyInfo& info,
                                 ValueFault* fault = nullptr) {
    std::string_view value = trimCode(text);
    std::string_view number = withoutComment(value);
    auto fails = [&](ValueFault why) -> std::optional<Variant> {
        if (fault) *fault = why;
        return std::nullopt;
    };
    switch (info.kind) {
        case PropertyKind::String: {
            if (auto string = unquote(value)) return Variant(*string);
            return Variant(std::string(value));
        }
        case PropertyKind::Raw:
            return Variant(std::string(value));
        case PropertyKind::Shortcut: {
            if (auto entry = shortcutNumber(number))
                return Variant(static_cast<std::int16_t>(*entry));
            return Variant(std::string(value));
        }
        case PropertyKind::Boolean:
            if (vb::Equals(number, "True", vb::Compare::Text)) return Variant(true);
            if (vb::Equals(number, "False", vb::Compare::Text)) return Variant(false);
            break;
        default:
            break;
    }
    std::optional<double> read = info.kind == PropertyKind::Single ? parseNumber<float>(number)
                                                                   : parseNumber<double>(number);
    if (!read) return fails(ValueFault::NotANumber);
    // Any value other than 0 counts as True.
    if (info.kind == PropertyKind::Boolean) return Variant(*read != 0);
    if (!inRange(*read, info.kind)) return fails(ValueFault::OutOfRange);
    switch (info.kind) {
        case PropertyKind::Integer:
        case PropertyKind::Enum:
            return Variant(static_cast<std::int16_t>(*read));
        case PropertyKind::Single:
            return Variant(static_cast<float>(*read));
        default:
            return Variant(static_cast<std::int32_t>(*read));
    }
}

// A property the class table does not know: its kind as the text shows it.
Variant guessValue(std::string_view text) {
    std::string_view value = trimCode(text);
    if (!value.empty() && (value[0] == '"' || value[0] == '$')) {
        if (auto string = unquote(value)) return Variant(*string);
        return Variant(std::string(value));
    }
    std::string_view comment = text.substr(std::min(text.size(), text.find('\'')));
    std::string_view number = withoutComment(value);
    if (comment == "'True" || comment == "'False") {
        if (auto integer = parseInteger(number)) return Variant(*integer != 0);
    }
    return numberOf(number);
}

std::string singleText(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, end);
    // Exponents are not what the IDE writes for the lengths a form holds.
    if (text.find('e') != std::string::npos) {
        std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
        text = buffer;
    }
    return text;
}

std::string hexText(std::int32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "&H%08X&", static_cast<std::uint32_t>(value));
    return buffer;
}

const std::string_view* enumName(const PropertyInfo& info, int value) {
    if (!info.names) return nullptr;
    for (const auto& [number, name] : *info.names) {
        if (number == value) return &name;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> unquote(std::string_view text) {
    if (text.size() < 2 || text.front() != '"') return std::nullopt;
    std::string out;
    std::size_t i = 1;
    for (;;) {
        if (i >= text.size()) return std::nullopt;
        if (text[i] == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
                out += '"';
                i += 2;
                continue;
            }
            return i + 1 == text.size() ? std::optional<std::string>(out) : std::nullopt;
        }
        out += text[i++];
    }
}

std::string quote(std::string_view text) {
    return '"' + vb::Replace(text, "\"", "\"\"") + '"';
}

Variant parseValue(std::string_view text, const PropertyInfo* info) {
    if (!info) return guessValue(text);
    if (auto value = readValue(text, *info)) return *value;
    // Kept in the file as written, read as the class default, which is safe to use.
    return readValue(info->defaultText, *info).value_or(Variant());
}

ValueFault valueFault(std::string_view text, const PropertyInfo& info) {
    ValueFault fault = ValueFault::None;
    readValue(text, info, &fault);
    return fault;
}

Variant convertValue(const Variant& value, const PropertyInfo* info) {
    if (!info) {
        if (value.type() == Variant::Type::Double)
            return Variant(static_cast<float>(value.toDouble()));
        return value;
    }
    switch (info->kind) {
        case PropertyKind::String:
        case PropertyKind::Raw:
            return Variant(value.toString());
        case PropertyKind::Boolean:
            return Variant(value.toBoolean());
        case PropertyKind::Integer:
            return Variant(value.toInteger());
        case PropertyKind::Long:
        case PropertyKind::Color:
            return Variant(value.toLong());
        case PropertyKind::Single:
            return Variant(static_cast<float>(value.toDouble()));
        case PropertyKind::Enum: {
            std::int16_t number = value.toInteger();
            if (info->names && !enumName(*info, number))
                throw VbError(runtime::vberr::InvalidPropertyValue);
            return Variant(number);
        }
        case PropertyKind::Shortcut: {
            std::int16_t number = value.toInteger();
            if (number < 0 || number >= kShortcutCount) {
                throw VbError(runtime::vberr::InvalidPropertyValue);
            }
            return Variant(number);
        }
    }
    return value;
}

std::string formatValue(const Variant& value, const PropertyInfo* info) {
    PropertyKind kind = info ? info->kind : PropertyKind::Raw;
    if (!info) {
        switch (value.type()) {
            case Variant::Type::String:
                return quote(value.toString());
            case Variant::Type::Boolean:
                kind = PropertyKind::Boolean;
                break;
            case Variant::Type::Single:
            case Variant::Type::Double:
                kind = PropertyKind::Single;
                break;
            default:
                kind = PropertyKind::Long;
                break;
        }
    }
    switch (kind) {
        case PropertyKind::String:
            return quote(value.toString());
        case PropertyKind::Raw:
            return value.toString();
        case PropertyKind::Boolean:
            return value.toBoolean() ? "-1  'True" : "0   'False";
        case PropertyKind::Integer:
        case PropertyKind::Long:
            return std::to_string(value.toLong());
        case PropertyKind::Color:
            return hexText(value.toLong());
        case PropertyKind::Single:
            return singleText(static_cast<float>(value.toDouble()));
        case PropertyKind::Enum: {
            std::string text = std::to_string(value.toLong());
            if (const std::string_view* name = enumName(*info, value.toInteger())) {
                text += "  '";
                text += *name;
            }
            return text;
        }
        case PropertyKind::Shortcut:
            return shortcutCode(value.toInteger());
    }
    return value.toString();
}

std::string propertyLine(int indent, std::string_view name, std::string_view value) {
    std::string line(static_cast<std::size_t>(indent), ' ');
    line += name;
    std::size_t counted = name.size();
    if (vb::StartsWith(name, "Object.", vb::Compare::Text)) counted -= 7;
    if (counted < 16) line.append(16 - counted, ' ');
    line += "=   ";
    line += value;
    return line;
}

std::optional<PropertyText> splitPropertyLine(std::string_view line) {
    auto equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    std::string_view name = trimCode(line.substr(0, equals));
    if (name.empty()) return std::nullopt;
    for (char c : name) {
        if (c == ' ' || c == '\t' || c == '"' || c == '\'') return std::nullopt;
    }
    return PropertyText{std::string(name), std::string(trimCode(line.substr(equals + 1)))};
}

}  // namespace vbide::model

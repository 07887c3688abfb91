#include "runtime/variant.h"

#include <cstdio>

#include "runtime/vb_error.h"
#include "runtime/vb_string.h"

namespace runtime {

namespace {

// A string that CDbl accepts: a number with nothing but blanks around it.
bool parseNumber(const std::string& text, double& out) {
    std::string trimmed = vb::Trim(text);
    if (trimmed.empty()) return false;
    if (trimmed[0] == '&') {
        out = vb::Val(trimmed);
        // A prefix alone, such as "&H", is no number.
        return trimmed.size() > 2;
    }
    char* end = nullptr;
    out = std::strtod(trimmed.c_str(), &end);
    // The whole text must be used up: "12x" stops at the x and is refused.
    return end == trimmed.c_str() + trimmed.size();
}

}  // namespace

bool Variant::isNumeric() const {
    double ignored;
    switch (type()) {
        case Type::Empty:
        case Type::Boolean:
        case Type::Integer:
        case Type::Long:
        case Type::Single:
        case Type::Double:
            return true;
        case Type::String:
            return parseNumber(std::get<std::string>(value_), ignored);
    }
    return false;
}

std::string Variant::toString() const {
    switch (type()) {
        case Type::Empty:
            return {};
        case Type::Boolean:
            return std::get<bool>(value_) ? "True" : "False";
        case Type::Integer:
            return std::to_string(std::get<std::int16_t>(value_));
        case Type::Long:
            return std::to_string(std::get<std::int32_t>(value_));
        case Type::Single: {
            char buffer[32];
            // Seven significant digits are what a float can carry; more would show 0.1 with its
            // rounding error.
            std::snprintf(buffer, sizeof buffer, "%.7G", double(std::get<float>(value_)));
            return buffer;
        }
        case Type::Double:
            return vb::NumberText(std::get<double>(value_));
        case Type::String:
            return std::get<std::string>(value_);
    }
    return {};
}

double Variant::toDouble() const {
    switch (type()) {
        case Type::Empty:
            return 0;
        case Type::Boolean:
            // VB's True is -1, with all bits set.
            return std::get<bool>(value_) ? -1 : 0;
        case Type::Integer:
            return std::get<std::int16_t>(value_);
        case Type::Long:
            return std::get<std::int32_t>(value_);
        case Type::Single:
            return std::get<float>(value_);
        case Type::Double:
            return std::get<double>(value_);
        case Type::String: {
            const auto& text = std::get<std::string>(value_);
            double number = 0;
            // Numbers are tried first; then the words True and False count in any case and with
            // blanks around them, and other text raises the error.
            if (parseNumber(text, number)) return number;
            if (vb::Equals(vb::Trim(text), "True", vb::Compare::Text)) return -1;
            if (vb::Equals(vb::Trim(text), "False", vb::Compare::Text)) return 0;
            throw VbError(vberr::TypeMismatch);
        }
    }
    return 0;
}

std::int16_t Variant::toInteger() const {
    return vb::CInt(toDouble());
}

// A double holds each 16-bit and 32-bit integer exactly, so the detour loses nothing.
std::int32_t Variant::toLong() const {
    return vb::CLng(toDouble());
}

bool Variant::toBoolean() const {
    return toDouble() != 0;
}

bool operator==(const Variant& a, const Variant& b) {
    if (a.isString() && b.isString()) return a.toString() == b.toString();
    if (a.isString() || b.isString()) {
        const Variant& text = a.isString() ? a : b;
        const Variant& other = a.isString() ? b : a;
        if (!text.isNumeric()) return text.toString() == other.toString();
    }
    return a.toDouble() == b.toDouble();
}

}  // namespace runtime

#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace runtime {

// A small VB Variant: Empty, Boolean, Integer, Long, Single, Double or String, with
// VB's conversions (CStr, CInt, CLng, CDbl, CBool). Failed conversions raise error 13.
class Variant {
public:
    enum class Type { Empty, Boolean, Integer, Long, Single, Double, String };

    Variant() = default;
    Variant(bool value) : value_(value) {}
    Variant(std::int16_t value) : value_(value) {}
    Variant(std::int32_t value) : value_(value) {}
    Variant(float value) : value_(value) {}
    Variant(double value) : value_(value) {}
    Variant(std::string value) : value_(std::move(value)) {}
    Variant(const char* value) : value_(std::string(value)) {}

    Type type() const { return static_cast<Type>(value_.index()); }
    bool isEmpty() const { return type() == Type::Empty; }
    bool isString() const { return type() == Type::String; }
    bool isNumeric() const;

    std::string toString() const;
    std::int16_t toInteger() const;
    std::int32_t toLong() const;
    double toDouble() const;
    bool toBoolean() const;

    // VB's "=": numbers compare by value, strings by their bytes.
    friend bool operator==(const Variant& a, const Variant& b);

private:
    std::variant<std::monostate, bool, std::int16_t, std::int32_t, float, double, std::string>
        value_;
};

}  // namespace runtime

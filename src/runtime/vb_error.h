#pragma once

#include <stdexcept>
#include <string>

namespace runtime {

// A failing IDE or platform operation, numbered as VB numbers its run-time errors.
class VbError : public std::runtime_error {
public:
    explicit VbError(int number, std::string description = {}, std::string source = {});

    int number() const { return number_; }
    const std::string& description() const { return description_; }
    const std::string& source() const { return source_; }

    // VB's own text for an error number ("Division by zero" for 11).
    static std::string standardDescription(int number);

private:
    int number_;
    std::string description_;
    std::string source_;
};

// The numbers the system raises by name.
namespace vberr {
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int SubNotDefined = 35;
inline constexpr int InternalError = 51;
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyExists = 58;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int InvalidFileFormat = 321;
inline constexpr int ObjectNotSet = 91;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int InvalidPropertyIndex = 381;
inline constexpr int NoSuchMember = 438;
inline constexpr int PrinterError = 482;
inline constexpr int DialogCancelled = 32755;
}  // namespace vberr

// The object behind a pointer the IDE handed out, or VB's error 91 for Nothing.
template <class T>
T& objectOf(T* object) {
    if (!object) throw VbError(vberr::ObjectNotSet);
    return *object;
}

}  // namespace runtime

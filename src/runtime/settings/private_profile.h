#pragma once

// The Win32 private-profile functions over INI files (see ini_document.h for the
// rules of the text). A file name without a folder means the Windows directory,
// which here is the settings folder; paths may use backslashes and any case.
//
// Reads never fail: a missing file, section or key gives the caller's default.
// Every write replaces the file atomically and raises VbError on failure: 75 for a
// read-only file or a folder that cannot be written, 76 for a missing folder, 5 for
// a name or value that would not read back as written (a line break, for example,
// would add lines of its own).

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// The buffers the add-in reads into: one value comes back with at most 998
// characters, a whole section with at most 9997.
inline constexpr int kProfileValueBuffer = 999;
inline constexpr int kProfileSectionBuffer = 9999;
// A buffer no section or value fills: for reads that must not come back cut.
inline constexpr int kWholeProfileBuffer = std::numeric_limits<int>::max() / 2;

std::string readProfileString(std::string_view section, std::string_view key,
                              std::string_view defaultValue, std::string_view file,
                              int bufferSize = kProfileValueBuffer);
// The value's leading decimal number; the default when the key is missing or empty.
std::int32_t readProfileInt(std::string_view section, std::string_view key,
                            std::int32_t defaultValue, std::string_view file);
// The entries "key=value", each followed by one NUL, cut to bufferSize - 2 characters
// when they do not fit.
std::string readProfileSection(std::string_view section, std::string_view file,
                               int bufferSize = kProfileSectionBuffer);

// The entries of a section as readProfileSection gives them, without their NULs.
std::vector<std::string_view> profileEntries(std::string_view entries);

void writeProfileString(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view file);
// entries: "key=value" each followed by one NUL, one more NUL at the end. They replace
// the section's entries; only the closing NUL empties the section.
void writeProfileSection(std::string_view section, std::string_view entries, std::string_view file);
// Both tell whether anything was there to delete; the file is left alone if not.
bool deleteProfileKey(std::string_view section, std::string_view key, std::string_view file);
bool deleteProfileSection(std::string_view section, std::string_view file);

// Gathers the writes to one file while it lives: reads of that file see them, and
// commit replaces the file once, so that all of them reach it or, when the file
// cannot be written, none. Without commit nothing is written. One at a time.
class ProfileTransaction {
public:
    explicit ProfileTransaction(std::string_view file);
    ~ProfileTransaction();
    ProfileTransaction(const ProfileTransaction&) = delete;
    ProfileTransaction& operator=(const ProfileTransaction&) = delete;

    void commit();
};

}  // namespace runtime

#pragma once

// Whole files as bytes, with VB's error numbers: a file is read at once, and a file is
// replaced only by writing the new bytes beside it, putting them on the disk and renaming
// them over it, so that nobody ever sees half a file and a failure leaves the old one.

#include <string>
#include <string_view>

namespace runtime {

// The file's bytes. Error 53 when there is no such file, 75 when it is a folder or cannot
// be read, 70 when it may not be opened.
std::string readWholeFile(const std::string& path);

// Replaces the file (or creates it) with the bytes; a new file keeps the old one's
// permissions. Error 75 for a read-only file or a folder, and for any failure of the write,
// which leaves the old file exactly as it was and nothing beside it.
void replaceFile(const std::string& path, std::string_view bytes);

// The file exists and is marked read-only (nobody may write it).
bool isReadOnlyFile(const std::string& path);

}  // namespace runtime

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vbide::model {

// The bytes of a file; nullopt when it cannot be read.
std::optional<std::string> readFileBytes(const std::string& path);

// As readFileBytes; a path that does not name a file as written is looked for
// without regard to case, as Windows would find it, and path becomes the one found.
std::optional<std::string> readFileAnyCase(std::string& path);

// Writes beside the file, then renames over it, so that nobody ever sees half a
// file. A read-only file is not replaced. Returns "" on success, else the reason.
std::string writeFileAtomically(const std::string& path, std::string_view bytes);

// The file may be changed: it is not marked read-only.
bool fileIsWritable(const std::string& path);

}  // namespace vbide::model

#pragma once

#include <string>
#include <string_view>

namespace runtime {

// A path as VB code writes it, made usable on this file system: backslashes become
// slashes, and each existing part is found without regard to case, as Windows
// finds it. Parts that do not exist yet are kept as written.
std::string nativePath(std::string_view path);

bool isPathSeparator(char c);

}  // namespace runtime

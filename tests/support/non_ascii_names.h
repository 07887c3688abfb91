#pragma once

// Folder names as real users have them, for tests of paths end to end (UTF-8, as the
// file system holds them).

#include <string>

namespace testing_support {

inline const std::string kChineseName = "\xE5\xB7\xA5\xE7\xA8\x8B";  // "project" in Chinese
inline const std::string kUmlautName = "M\xC3\xBCller";              // Mueller with u-umlaut

}  // namespace testing_support

#pragma once

#include <string>
#include <string_view>

namespace testing_support {

// The file's bytes; "<missing>" when it cannot be read, so a comparison shows why.
std::string readBytes(const std::string& path);
// Writes the bytes, replacing the file; a failure fails the test.
void writeBytes(const std::string& path, std::string_view bytes);

}  // namespace testing_support

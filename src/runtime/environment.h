#pragma once

// VB's Environ over the process environment: names compare without regard to case, as
// Windows compares them; the value is Windows-1252 text, "" for a variable not set.

#include <string>
#include <string_view>

namespace runtime {

std::string environmentValue(std::string_view name);

}  // namespace runtime

#pragma once

#include <string_view>

#include "runtime/vb_error.h"

namespace runtime {

// A failing file operation, its description naming the file: "Path/File access error:
// '/home/ann/Project1.vbp'", with the system's reason after it when there is one.
VbError fileError(int number, std::string_view path, std::string_view reason = {});

}  // namespace runtime

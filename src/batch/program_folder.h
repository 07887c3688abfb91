#pragma once

#include <filesystem>

namespace vbkamro {

// The folder of the running program, as the file system names it: the batch program's,
// or a test's that runs the commands in its own process.
std::filesystem::path programFolder();

}  // namespace vbkamro

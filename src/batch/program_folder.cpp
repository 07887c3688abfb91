/*
 * Resolves the kernel's link to the running executable; a failed read yields an empty path.
 */
#include "batch/program_folder.h"

#include <system_error>

namespace vbkamro {

std::filesystem::path programFolder() {
    std::error_code failure;
    return std::filesystem::read_symlink("/proc/self/exe", failure).parent_path();
}

}  // namespace vbkamro

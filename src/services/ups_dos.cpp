/*
 * Cuts the folder part out of a path and deletes files, answering with a plain result instead of
 * an error.
 */
#include "services/ups_dos.h"

#include <algorithm>
#include <filesystem>

#include "runtime/paths.h"

namespace UPs_DOS {

std::string DOS_NameOnlyPfad(const std::string& name) {
    // The search runs from the end, and base() points just past the separator found, so
    // "a/b/c.txt" gives "a/b/".
    auto separator = std::find_if(name.rbegin(), name.rend(), runtime::isPathSeparator);
    if (separator == name.rend()) return name;
    return std::string(name.begin(), separator.base());
}

bool DOS_Kill_OK(const std::string& name) {
    namespace fs = std::filesystem;
    std::string path = runtime::nativePath(name);
    std::error_code error;
    // symlink_status looks at the link itself, so a dangling link does not count as already gone.
    if (!fs::exists(fs::symlink_status(path, error))) return true;
    // A link is judged by what it points to; one that points nowhere stays.
    fs::file_status target = fs::status(path, error);
    constexpr fs::perms anyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (!fs::exists(target) || fs::is_directory(target) ||
        (target.permissions() & anyWrite) == fs::perms::none) {
        return false;
    }
    return fs::remove(path, error);
}

}  // namespace UPs_DOS

/*
 * Keeps the ProgID records as key and value lines of one section in an INI file, with the ProgID
 * as key and the library's path as value. Reading and writing go through the private-profile
 * functions, so nothing is cached here and each lookup reads the current text. Paths pass through
 * one normalising helper before they are stored or compared.
 */
#include "runtime/settings/com_registry.h"

#include <dlfcn.h>

#include <filesystem>

#include "runtime/settings/private_profile.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"

namespace runtime {

namespace {

constexpr std::string_view kFile = "classes.ini";
constexpr std::string_view kSection = "InprocServer32";

std::string absolutePath(std::string_view path) {
    // Links and ".." are resolved as far as the path exists, so that two spellings of one library
    // compare equal; if that fails, the path is tidied as text only.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::weakly_canonical(path, error);
    if (error) absolute = std::filesystem::absolute(path).lexically_normal();
    return absolute.string();
}

// Outer blanks are refused because the INI reader trims keys, and the name would come back
// changed.
bool isValidProgId(std::string_view progId) {
    return !progId.empty() && progId.find_first_of("=[]\r\n") == std::string_view::npos &&
           vb::Trim(progId) == progId;
}

struct Entry {
    std::string progId;
    std::string library;
};

std::vector<Entry> entries() {
    std::string section = readProfileSection(kSection, kFile, kWholeProfileBuffer);
    std::vector<Entry> found;
    for (std::string_view entry : profileEntries(section)) {
        auto equals = entry.find('=');
        // A line without "=" names no library. The split is at the first "=", so a path may hold
        // one itself.
        if (equals == std::string_view::npos) continue;
        found.push_back(
            {std::string(entry.substr(0, equals)), std::string(entry.substr(equals + 1))});
    }
    return found;
}

}  // namespace

void registerClass(std::string_view progId, std::string_view libraryPath) {
    if (!isValidProgId(progId) || libraryPath.empty()) throw VbError(vberr::InvalidCall);
    writeProfileString(kSection, progId, absolutePath(libraryPath), kFile);
}

bool unregisterClass(std::string_view progId) {
    if (!isValidProgId(progId)) return false;
    return deleteProfileKey(kSection, progId, kFile);
}

std::string classLibrary(std::string_view progId) {
    // registerClass refuses such a name, so it is answered like an unknown one and raises no
    // error.
    if (!isValidProgId(progId)) return {};
    return readProfileString(kSection, progId, {}, kFile, kWholeProfileBuffer);
}

std::vector<std::string> classesOfLibrary(std::string_view libraryPath) {
    std::string wanted = absolutePath(libraryPath);
    std::vector<std::string> progIds;
    for (const Entry& entry : entries()) {
        // The stored path is normalised again, so a record written by other means still matches.
        if (absolutePath(entry.library) == wanted) progIds.push_back(entry.progId);
    }
    return progIds;
}

std::string moduleFileName(const void* address) {
    Dl_info info{};
    // dladdr gives 0 when the address lies in no loaded object.
    if (dladdr(address, &info) == 0 || !info.dli_fname || !*info.dli_fname) return {};
    return absolutePath(info.dli_fname);
}

}  // namespace runtime

/*
 * Keeps string settings by application, section and key in one INI file per application. The three
 * setting functions get their path from settingsFile, so a bad application name raises an error
 * before any file is touched. Values gain a pair of quotes on saving and lose it on reading.
 */
#include "runtime/settings/program_settings.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "runtime/paths.h"
#include "runtime/settings/private_profile.h"
#include "runtime/vb_error.h"

namespace runtime {

namespace {

// The user's home folder without a slash at its end, so "" for the root, which it is
// when HOME names none.
std::string homeFolder() {
    // The root must become "", or configFolder would build a path that starts with two slashes.
    const char* home = std::getenv("HOME");
    std::string folder = std::filesystem::path(home && *home ? home : "/").lexically_normal();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder == "/" ? std::string() : folder;
}

std::string settingsFile(std::string_view application) {
    bool holdsPath = std::any_of(application.begin(), application.end(), isPathSeparator);
    // A separator, "." or ".." could lead the path out of the settings folder.
    if (application.empty() || holdsPath || application == "." || application == "..") {
        throw VbError(vberr::InvalidCall);
    }
    return configFolder() + "/settings/" + std::string(application) + ".ini";
}

// Values are stored in quotes so that surrounding blanks survive the INI file's trimming.
std::string quoted(std::string_view value) {
    return std::string("\"").append(value).append("\"");
}

// Strips just the outer pair, so a value with quotes of its own keeps them. The length check stops
// a lone quote from counting as both ends.
std::string unquoted(std::string_view stored) {
    if (stored.size() >= 2 && stored.front() == '"' && stored.back() == '"') {
        stored = stored.substr(1, stored.size() - 2);
    }
    return std::string(stored);
}

}  // namespace

std::string configFolder() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    std::string base = configHome ? configHome : "";
    // A relative XDG_CONFIG_HOME is ignored like an empty one, since it would depend on the
    // current folder.
    if (base.empty() || base[0] != '/') base = homeFolder() + "/.config";
    return base + "/vbide";
}

// The large buffer matters: a value cut short would also lose its closing quote, and unquoted
// would then leave the opening one.
std::string getSetting(std::string_view application, std::string_view section, std::string_view key,
                       std::string_view defaultValue) {
    // A saved value is never empty on disk: it has its quotes.
    std::string stored = readProfileString(section, key, {}, settingsFile(application),
                                           std::numeric_limits<int>::max());
    return stored.empty() ? std::string(defaultValue) : unquoted(stored);
}

void saveSetting(std::string_view application, std::string_view section, std::string_view key,
                 std::string_view value) {
    std::string file = settingsFile(application);
    std::error_code ignored;
    // A failure here is left to the write below, which raises the VbError for a missing or
    // unwritable folder.
    std::filesystem::create_directories(configFolder() + "/settings", ignored);
    writeProfileString(section, key, quoted(value), file);
}

void deleteSetting(std::string_view application, std::string_view section, std::string_view key) {
    std::string file = settingsFile(application);
    bool deleted =
        key.empty() ? deleteProfileSection(section, file) : deleteProfileKey(section, key, file);
    if (!deleted) throw VbError(vberr::InvalidCall);
}

}  // namespace runtime

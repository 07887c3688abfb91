/*
 * Turns paths written the Windows way into names this file system has, walking them part by part
 * from the root or the current folder. Each part is looked up in the folder resolved so far, so
 * the corrected case of an earlier part counts for the later ones. pathText goes another way, from
 * file name bytes to text for display.
 */
#include "runtime/paths.h"

#include <filesystem>
#include <system_error>

#include "runtime/ansi_utf8.h"
#include "runtime/vb_string.h"

namespace runtime {

namespace fs = std::filesystem;

bool isPathSeparator(char c) {
    return c == '\\' || c == '/';
}

std::string pathText(std::string_view path) {
    return ansiFromUtf8(path);
}

namespace {

// The entry of folder whose name equals part without regard to case, or part itself.
std::string matchEntry(const fs::path& folder, const std::string& part) {
    std::error_code error;
    // An exact match wins, which also saves reading the folder.
    if (part == "." || part == ".." || fs::exists(folder / part, error)) return part;
    for (const auto& entry : fs::directory_iterator(folder.empty() ? "." : folder, error)) {
        std::string name = entry.path().filename().string();
        if (vb::Equals(name, part, vb::Compare::Text)) return name;
    }
    return part;
}

}  // namespace

std::string nativePath(std::string_view path) {
    std::string slashed(path);
    for (char& c : slashed) {
        if (c == '\\') c = '/';
    }
    fs::path resolved = !slashed.empty() && slashed[0] == '/' ? fs::path("/") : fs::path();
    std::size_t from = 0;
    while (from <= slashed.size()) {
        auto to = slashed.find('/', from);
        if (to == std::string::npos) to = slashed.size();
        std::string part = slashed.substr(from, to - from);
        if (!part.empty()) resolved /= matchEntry(resolved, part);
        from = to + 1;
    }
    std::string result = resolved.string();
    // Joining the parts leaves no closing slash, so one that was written is put back: "Forms\"
    // gives "Forms/".
    if (!slashed.empty() && slashed.back() == '/' && (result.empty() || result.back() != '/')) {
        result += '/';
    }
    return result;
}

}  // namespace runtime

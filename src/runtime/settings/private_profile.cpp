/*
 * Reads and writes single settings in INI files, loading the file for each call and saving it
 * whole when an edit changed it. While a transaction is open for a file, its calls work on one
 * shared document in memory instead, and commit writes that document once. The pending file is a
 * single slot for the process, and calls match it by resolved path. Lists of entries travel as one
 * string with a zero character after each entry.
 */
#include "runtime/settings/private_profile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>

#include "runtime/file_bytes.h"
#include "runtime/file_error.h"
#include "runtime/paths.h"
#include "runtime/settings/ini_document.h"
#include "runtime/settings/program_settings.h"
#include "runtime/vb_error.h"

namespace runtime {

namespace {

bool isBareName(std::string_view file) {
    return std::none_of(file.begin(), file.end(), isPathSeparator);
}

// A name without a separator lies in the configuration folder; with one it is used as a path. The
// result is also what tells whether a call belongs to the open transaction.
std::string resolve(std::string_view file) {
    return nativePath(isBareName(file) ? configFolder() + "/" + std::string(file)
                                       : std::string(file));
}

// What went wrong with a settings file, for the message that reports it.
VbError fileError(int number, const std::string& path, int error) {
    // The qualifier reaches the function of the runtime namespace; the bare name would mean this
    // helper.
    return runtime::fileError(number, path, std::strerror(error));
}

// A missing file reads as empty; one that exists but cannot be read is an error, or
// the next write would replace every section it holds.
IniDocument load(const std::string& path) {
    try {
        return IniDocument(readWholeFile(path));
    } catch (const VbError& error) {
        if (error.number() == vberr::FileNotFound) return IniDocument();
        std::error_code ignored;
        // A folder in the file's place is reported as denied permission, whatever number the
        // failed read gave. The error code version of is_directory is used so that this check does
        // not throw itself.
        if (error.number() == vberr::PermissionDenied ||
            std::filesystem::is_directory(path, ignored)) {
            throw fileError(vberr::PermissionDenied, path, EACCES);
        }
        throw fileError(vberr::PathFileAccess, path, EIO);
    }
}

bool folderExists(const std::filesystem::path& folder, bool create) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return true;
    if (create) std::filesystem::create_directories(folder, error);
    // The folder is looked at again instead of trusting the result of the creation, so one made by
    // another process in the meantime counts as well.
    return std::filesystem::is_directory(folder, error);
}

void save(const std::string& path, const IniDocument& document, bool createFolder) {
    std::error_code error;
    // editFile and the transaction pass createFolder as true only for bare names, so the
    // configuration folder appears when needed, while a folder the caller spelled out must exist
    // already.
    if (!folderExists(std::filesystem::absolute(path, error).parent_path(), createFolder)) {
        throw fileError(vberr::PathNotFound, path, ENOENT);
    }
    replaceFile(path, document.bytes());
}

// The file of the transaction going on, and its text with the writes so far.
struct PendingFile {
    std::string path;
    bool createFolder = false;
    IniDocument document;
    bool changed = false;
};
std::optional<PendingFile>& pending() {
    static std::optional<PendingFile> file;
    return file;
}

// The pointer leads into the shared slot and is valid only until the transaction is reset.
PendingFile* pendingFor(const std::string& path) {
    return pending() && pending()->path == path ? &*pending() : nullptr;
}

IniDocument read(const std::string& path) {
    // Reads inside a transaction see its writes before they reach the disk. The caller gets a
    // copy.
    if (PendingFile* file = pendingFor(path)) return file->document;
    return load(path);
}

// Loads the file, lets edit change it and writes it back if edit says it did.
void editFile(std::string_view file, const std::function<bool(IniDocument&)>& edit) {
    std::string path = resolve(file);
    if (PendingFile* gathering = pendingFor(path)) {
        // The flag is only ever raised here, so a later edit that finds nothing to do does not
        // lose the earlier ones at commit.
        if (edit(gathering->document)) gathering->changed = true;
        return;
    }
    IniDocument document = load(path);
    if (edit(document)) save(path, document, isBareName(file));
}

// A value longer than the caller's buffer comes back cut, without notice.
std::string fitBuffer(std::string_view text, int limit) {
    // A negative limit would turn into a huge size and let the whole text through, so it counts as
    // 0.
    return std::string(text.substr(0, static_cast<std::size_t>(std::max(limit, 0))));
}

std::string_view upToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

}  // namespace

std::string readProfileString(std::string_view section, std::string_view key,
                              std::string_view defaultValue, std::string_view file,
                              int bufferSize) {
    auto value = read(resolve(file)).value(section, key);
    // One place of the buffer is kept for the closing zero character: a size of 4 cuts "abcdef" to
    // "abc". The default is cut in the same way.
    return fitBuffer(upToNul(value ? *value : defaultValue), bufferSize - 1);
}

std::int32_t readProfileInt(std::string_view section, std::string_view key,
                            std::int32_t defaultValue, std::string_view file) {
    std::string text = readProfileString(section, key, "", file);
    // A missing key and an empty value both give the default. Other text is read as far as it is a
    // number, so "12abc" gives 12 and "abc" gives 0.
    if (text.empty()) return defaultValue;
    long long number = std::strtoll(text.c_str(), nullptr, 10);
    // Numbers out of range stop at the limit: "3000000000" gives 2147483647.
    return static_cast<std::int32_t>(
        std::clamp<long long>(number, std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max()));
}

std::string readProfileSection(std::string_view section, std::string_view file, int bufferSize) {
    std::string text;
    for (const std::string& entry : read(resolve(file)).entries(section)) {
        std::string_view kept = upToNul(entry);
        // An entry left empty is dropped, since two zero characters in a row would mark the end of
        // the list.
        if (!kept.empty()) text.append(kept).push_back('\0');
    }
    // Two places are kept for the closing zero characters. With "a=1" and "b=2" the text has 8
    // characters; a size of 8 keeps 6 of them, which cuts the second entry to "b=".
    return fitBuffer(text, bufferSize - 2);
}

std::vector<std::string_view> profileEntries(std::string_view entries) {
    std::vector<std::string_view> found;
    // Only entries closed by a zero character count, so one cut short by the buffer is left out
    // and not returned with half its value.
    for (std::size_t start = 0, end; (end = entries.find('\0', start)) != std::string_view::npos;
         start = end + 1) {
        found.push_back(entries.substr(start, end - start));
    }
    return found;
}

void writeProfileString(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view file) {
    editFile(file, [&](IniDocument& document) {
        document.setValue(section, key, value);
        return true;
    });
}

void writeProfileSection(std::string_view section, std::string_view entries,
                         std::string_view file) {
    std::vector<std::string> lines;
    // The list ends at the first empty entry or at the end of the text, and the last entry may
    // lack its zero character. The length is tested first because from can end up one past it.
    for (std::size_t from = 0; from < entries.size() && entries[from] != '\0';) {
        std::size_t end = std::min(entries.find('\0', from), entries.size());
        lines.emplace_back(entries.substr(from, end - from));
        from = end + 1;
    }
    editFile(file, [&](IniDocument& document) {
        document.replaceEntries(section, lines);
        return true;
    });
}

bool deleteProfileKey(std::string_view section, std::string_view key, std::string_view file) {
    bool removed = false;
    editFile(file,
             [&](IniDocument& document) { return removed = document.removeKey(section, key); });
    return removed;
}

bool deleteProfileSection(std::string_view section, std::string_view file) {
    bool removed = false;
    editFile(file,
             [&](IniDocument& document) { return removed = document.removeSection(section); });
    return removed;
}

ProfileTransaction::ProfileTransaction(std::string_view file) {
    // A second transaction is refused even for another file, as there is only one slot.
    if (pending()) throw VbError(vberr::InvalidCall);
    std::string path = resolve(file);
    // The file is loaded before the slot is filled, so an error while loading leaves no
    // transaction open.
    pending() = PendingFile{path, isBareName(file), load(path)};
}

ProfileTransaction::~ProfileTransaction() {
    // Writes that were not committed are dropped here.
    pending().reset();
}

void ProfileTransaction::commit() {
    if (!pending()) return;
    // The slot is emptied before saving, so a failed save leaves no transaction open and a second
    // commit does nothing. Later writes to the file go straight to disk.
    PendingFile file = std::move(*pending());
    pending().reset();
    if (file.changed) save(file.path, file.document, file.createFolder);
}

}  // namespace runtime

#include "runtime/settings/private_profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>

#include "runtime/ansi.h"
#include "runtime/paths.h"
#include "runtime/settings/ini_document.h"
#include "runtime/settings/program_settings.h"
#include "runtime/vb_error.h"

namespace runtime {

namespace {

bool isBareName(std::string_view file) {
    return std::none_of(file.begin(), file.end(), isPathSeparator);
}

std::string resolve(std::string_view file) {
    return nativePath(isBareName(file) ? configFolder() + "/" + std::string(file)
                                       : std::string(file));
}

// What went wrong with a settings file, for the message that reports it.
VbError fileError(int number, const std::string& path, int error) {
    return VbError(number, VbError::standardDescription(number) + ": '" + pathText(path) + "' (" +
                               std::strerror(error) + ")");
}

// A missing file reads as empty; one that exists but cannot be read is an error, or
// the next write would replace every section it holds.
IniDocument load(const std::string& path) {
    QFile file(qtPath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        if (!file.exists()) return IniDocument();
        throw fileError(vberr::PermissionDenied, path, EACCES);
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError) throw fileError(vberr::PathFileAccess, path, EIO);
    return IniDocument(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Writes every byte into a new file beside the target, puts it on the disk and only
// then renames it over the target: a full disk or any other failure leaves the old
// file exactly as it was, and nothing beside it.
void replaceFile(const std::string& path, std::string_view bytes) {
    std::string beside = path + ".vbk-new";
    int fd = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) throw fileError(vberr::PathFileAccess, path, errno);
    int error = 0;
    // The new file keeps the old one's permissions.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(beside.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(beside.c_str());
        throw fileError(vberr::PathFileAccess, path, error);
    }
}

// The read-only attribute: no write permission for anyone. Checked by hand
// because the rename below would replace such a file, and because access checks
// let the superuser write anything.
bool isReadOnly(const QFileInfo& info) {
    constexpr auto anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !info.isWritable() || !(info.permissions() & anyWrite);
}

void save(const std::string& path, const IniDocument& document, bool createFolder) {
    QFileInfo info(qtPath(path));
    if (info.exists() && (info.isDir() || isReadOnly(info))) {
        throw fileError(vberr::PathFileAccess, path, info.isDir() ? EISDIR : EACCES);
    }
    if (!info.absoluteDir().exists() && !(createFolder && QDir().mkpath(info.absolutePath()))) {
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

PendingFile* pendingFor(const std::string& path) {
    return pending() && pending()->path == path ? &*pending() : nullptr;
}

IniDocument read(const std::string& path) {
    if (PendingFile* file = pendingFor(path)) return file->document;
    return load(path);
}

// Loads the file, lets edit change it and writes it back if edit says it did.
void editFile(std::string_view file, const std::function<bool(IniDocument&)>& edit) {
    std::string path = resolve(file);
    if (PendingFile* gathering = pendingFor(path)) {
        if (edit(gathering->document)) gathering->changed = true;
        return;
    }
    IniDocument document = load(path);
    if (edit(document)) save(path, document, isBareName(file));
}

// A value longer than the caller's buffer comes back cut, without notice.
std::string fitBuffer(std::string_view text, int limit) {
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
    return fitBuffer(upToNul(value ? *value : defaultValue), bufferSize - 1);
}

std::int32_t readProfileInt(std::string_view section, std::string_view key,
                            std::int32_t defaultValue, std::string_view file) {
    std::string text = readProfileString(section, key, "", file);
    if (text.empty()) return defaultValue;
    long long number = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<std::int32_t>(
        std::clamp<long long>(number, std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max()));
}

std::string readProfileSection(std::string_view section, std::string_view file, int bufferSize) {
    std::string text;
    for (const std::string& entry : read(resolve(file)).entries(section)) {
        std::string_view kept = upToNul(entry);
        if (!kept.empty()) text.append(kept).push_back('\0');
    }
    return fitBuffer(text, bufferSize - 2);
}

std::vector<std::string_view> profileEntries(std::string_view entries) {
    std::vector<std::string_view> found;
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
    if (pending()) throw VbError(vberr::InvalidCall);
    std::string path = resolve(file);
    pending() = PendingFile{path, isBareName(file), load(path)};
}

ProfileTransaction::~ProfileTransaction() {
    pending().reset();
}

void ProfileTransaction::commit() {
    if (!pending()) return;
    PendingFile file = std::move(*pending());
    pending().reset();
    if (file.changed) save(file.path, file.document, file.createFolder);
}

}  // namespace runtime

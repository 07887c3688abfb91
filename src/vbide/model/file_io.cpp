#include "vbide/model/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <set>
#include <utility>

#include "runtime/paths.h"

namespace vbide::model {

namespace {

QString qtPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string besidePath(const std::string& path) {
    return path + ".vbide-new";
}

// The file's own read-only mark counts, whoever runs the program.
bool isWritable(const QFileInfo& info) {
    return info.isWritable() && (info.permissions() & QFile::WriteOwner);
}

// The bytes in a new file beside the target, with the target's permissions; a
// read-only target is left alone.
std::string writeBeside(const std::string& path, std::string_view bytes) {
    QFileInfo target(qtPath(path));
    if (target.exists() && !isWritable(target)) return "the file is read-only";
    QFile beside(qtPath(besidePath(path)));
    if (!beside.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // A folder still to be made, or a file left by a run that was cut short.
        if (!QDir().mkpath(target.absolutePath())) return "the folder cannot be made";
        beside.remove();
        if (!beside.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            return beside.errorString().toStdString();
        }
    }
    bool written = beside.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                   static_cast<qint64>(bytes.size());
    if (target.exists()) beside.setPermissions(target.permissions());
    beside.close();
    if (!written || beside.error() != QFile::NoError) {
        std::string reason = beside.errorString().toStdString();
        beside.remove();
        return reason;
    }
    return {};
}

// The standard rename replaces the target in one step.
std::string renameOver(const std::string& path) {
    if (std::rename(besidePath(path).c_str(), path.c_str()) == 0) return {};
    std::remove(besidePath(path).c_str());
    return "the file cannot be replaced";
}

// Puts what was written to the file systems of these files on the disk.
bool syncFileSystems(const std::vector<std::string>& paths) {
    std::set<dev_t> synced;
    bool ok = true;
    for (const std::string& path : paths) {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0 || !synced.insert(status.st_dev).second) continue;
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ok = fd >= 0 && ::syncfs(fd) == 0 && ok;
        if (fd >= 0) ::close(fd);
    }
    return ok;
}

}  // namespace

std::optional<std::string> readFileBytes(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) return std::nullopt;
    std::string bytes;
    struct stat status {};
    if (fstat(fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode)) {
        bytes.reserve(static_cast<std::size_t>(status.st_size));
    }
    char buffer[65536];
    std::size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, read);
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

std::optional<std::string> readFileAnyCase(std::string& path) {
    if (auto bytes = readFileBytes(path)) return bytes;
    std::string found = runtime::nativePath(path);
    if (found == path) return std::nullopt;
    auto bytes = readFileBytes(found);
    if (bytes) path = std::move(found);
    return bytes;
}

bool fileIsWritable(const std::string& path) {
    return isWritable(QFileInfo(qtPath(path)));
}

std::string writeFileAtomically(const std::string& path, std::string_view bytes) {
    if (std::string failure = writeBeside(path, bytes); !failure.empty()) return failure;
    return renameOver(path);
}

DurableWrites::~DurableWrites() {
    for (const std::string& path : staged_)
        std::remove(besidePath(path).c_str());
}

std::string DurableWrites::stage(const std::string& path, std::string_view bytes) {
    std::string failure = writeBeside(path, bytes);
    if (failure.empty()) staged_.push_back(path);
    return failure;
}

std::map<std::string, std::string> DurableWrites::commit() {
    std::vector<std::string> staged = std::exchange(staged_, {});
    std::vector<std::string> besides;
    for (const std::string& path : staged)
        besides.push_back(besidePath(path));
    std::map<std::string, std::string> failures;
    if (!syncFileSystems(besides)) {
        // Replacing a file with bytes that may not be on the disk could lose both.
        for (const std::string& path : staged) {
            std::remove(besidePath(path).c_str());
            failures[path] = "the new bytes cannot be put on the disk";
        }
        return failures;
    }
    for (const std::string& path : staged) {
        if (std::string failure = renameOver(path); !failure.empty()) failures[path] = failure;
    }
    return failures;
}

}  // namespace vbide::model

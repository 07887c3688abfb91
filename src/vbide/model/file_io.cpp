#include "vbide/model/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "runtime/paths.h"
#include "runtime/vb_error.h"

namespace vbide::model {

namespace {

std::string besidePath(const std::string& path) {
    return path + ".vbide-new";
}

// Where a file being replaced is kept until the whole save is done.
std::string keptPath(const std::string& path) {
    return path + ".vbide-old";
}

// What the system said about the call that failed last.
std::string systemReason() {
    return std::generic_category().message(errno);
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now; false when the system reports a failure (errno tells which).
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The bytes in a new file beside the target, with the target's permissions; a
// read-only target is left alone.
std::string writeBeside(const std::string& path, std::string_view bytes) {
    struct stat target {};
    bool exists = ::stat(path.c_str(), &target) == 0;
    // The file's own read-only mark counts, whoever runs the program.
    if (exists && (!(target.st_mode & S_IWUSR) || ::access(path.c_str(), W_OK) != 0)) {
        return "the file is read-only";
    }
    std::string beside = besidePath(path);
    auto create = [&] {
        return ::open(beside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    };
    int fd = create();
    if (fd < 0 && (errno == ENOENT || errno == EEXIST)) {
        // A folder still to be made, or a file left by a run that was cut short.
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        if (error) return "the folder cannot be made: " + error.message();
        std::remove(beside.c_str());
        fd = create();
    }
    if (fd < 0) return systemReason();
    Descriptor file(fd);
    bool written = writeAll(file.get(), bytes) &&
                   (!exists || ::fchmod(file.get(), target.st_mode & 07777) == 0) && file.close();
    if (written) return {};
    // Read before anything else can change it.
    std::string reason = systemReason();
    std::remove(beside.c_str());
    return reason;
}

// The standard rename replaces the target in one step.
std::string renameOver(const std::string& path) {
    if (std::rename(besidePath(path).c_str(), path.c_str()) == 0) return {};
    std::string reason = systemReason();
    std::remove(besidePath(path).c_str());
    return "the file cannot be replaced: " + reason;
}

// Puts what was written to the file systems of these files on the disk; "" when
// done, else the reason.
std::string syncFileSystems(const std::vector<std::string>& paths) {
    // The files are our own, neither folders nor mount points: those of one folder lie on
    // its file system.
    std::set<std::string_view> folders;
    std::set<dev_t> synced;
    for (const std::string& path : paths) {
        std::string_view folder(path.data(), path.find_last_of('/') + 1);
        if (folders.contains(folder)) continue;
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) continue;
        folders.insert(folder);
        if (!synced.insert(status.st_dev).second) continue;
        Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (file.get() < 0 || ::syncfs(file.get()) != 0) return systemReason();
    }
    return {};
}

bool refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
}

constexpr auto kNotFound = "file not found or not readable";

bool isRegularFile(const std::string& path, std::string* why) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return refuse(why, kNotFound);
    if (!S_ISREG(status.st_mode)) return refuse(why, "not a regular file");
    return true;
}

// The path as written, or else the one found without regard to case.
template <class Found>
bool anyCase(std::string& path, Found found) {
    if (found(path)) return true;
    std::string native = runtime::nativePath(path);
    if (native == path || !found(native)) return false;
    path = std::move(native);
    return true;
}

bool readRegularFile(const std::string& path, std::string& bytes, std::string* why) {
    // Looked at before it is opened: opening a device or a FIFO can block or act.
    if (!isRegularFile(path, why)) return false;
    struct stat status {};
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // Checked again on what was opened, which may no longer be what was looked at.
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0) return refuse(why, kNotFound);
    if (!S_ISREG(status.st_mode)) return refuse(why, "not a regular file");
    auto tooLarge = [&] {
        return refuse(why, "larger than " + std::to_string(kLargestFile) + " bytes");
    };
    if (static_cast<std::size_t>(status.st_size) > kLargestFile) return tooLarge();
    bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t size = 0;
    // A file that grows while it is read is read up to the bound.
    for (;;) {
        if (size == bytes.size()) {
            if (size > kLargestFile) return tooLarge();
            bytes.resize(std::min(2 * size, kLargestFile + 1));
        }
        ssize_t read = ::read(file.get(), bytes.data() + size, bytes.size() - size);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return refuse(why, systemReason());
        if (read == 0) break;
        size += static_cast<std::size_t>(read);
    }
    if (size > kLargestFile) return tooLarge();
    bytes.resize(size);
    return true;
}

}  // namespace

std::optional<std::string> readFileBytes(const std::string& path, std::string* why) {
    std::string bytes;
    if (!readRegularFile(path, bytes, why)) return std::nullopt;
    return bytes;
}

bool fileHolds(const std::string& path, std::string_view bytes) {
    // Most files that change change their size: those are not read.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 ||
        static_cast<std::size_t>(status.st_size) != bytes.size())
        return false;
    auto existing = readFileBytes(path);
    return existing && *existing == bytes;
}

std::string readFileOrRaise(const std::string& path) {
    std::string bytes;
    std::string why;
    struct stat status {};
    if (!readRegularFile(path, bytes, &why)) {
        throw runtime::VbError(runtime::vberr::FileNotFound,
                               ::stat(path.c_str(), &status) == 0 ? why : std::string());
    }
    return bytes;
}

std::optional<std::string> readFileAnyCase(std::string& path, std::string* why) {
    std::string bytes;
    if (!anyCase(path, [&](const std::string& p) { return readRegularFile(p, bytes, why); }))
        return std::nullopt;
    return bytes;
}

bool findFileAnyCase(std::string& path, std::string* why) {
    return anyCase(path, [&](const std::string& p) { return isRegularFile(p, why); });
}

std::optional<FileIdentity> fileIdentity(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

bool fileIsWritable(const std::string& path) {
    return whyNotWritable(path).empty();
}

std::string whyNotWritable(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return systemReason();
    // The file's own mark counts whoever runs the program.
    if (!(status.st_mode & S_IWUSR)) return "the file is read-only";
    // Someone else's file, a read-only mount: the system says which.
    // Checked as the program acts, not as the user who started it.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return systemReason();
    return {};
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

namespace {

// A second name for the file, so that it can be put back; a copy where the file system
// has no links. "" when done, else the system's reason.
std::string keep(const std::string& path) {
    std::string kept = keptPath(path);
    auto linked = [&] { return ::link(path.c_str(), kept.c_str()) == 0; };
    if (linked()) return {};
    // Left by a save that was cut short.
    if (errno == EEXIST && std::remove(kept.c_str()) == 0 && linked()) return {};
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV && errno != EMLINK)
        return systemReason();
    std::error_code error;
    std::filesystem::copy_file(path, kept, std::filesystem::copy_options::overwrite_existing,
                               error);
    return error ? error.message() : std::string();
}

// The replaced targets before the one that failed get their old files back; a target
// that had none goes again.
void putBack(const std::vector<std::string>& replaced, const std::vector<bool>& kept) {
    for (std::size_t i = 0; i < replaced.size(); ++i) {
        const std::string& path = replaced[i];
        if (kept[i]) {
            std::rename(keptPath(path).c_str(), path.c_str());
        } else {
            std::remove(path.c_str());
        }
    }
}

}  // namespace

std::optional<WriteFailure> DurableWrites::commit() {
    std::vector<std::string> staged = std::exchange(staged_, {});
    std::vector<bool> kept(staged.size(), false);
    auto dropBeside = [&](std::size_t from) {
        for (std::size_t i = from; i < staged.size(); ++i)
            std::remove(besidePath(staged[i]).c_str());
    };
    auto dropKept = [&] {
        for (std::size_t i = 0; i < staged.size(); ++i)
            if (kept[i]) std::remove(keptPath(staged[i]).c_str());
    };
    std::vector<std::string> besides;
    for (const std::string& path : staged)
        besides.push_back(besidePath(path));
    if (std::string failure = syncFileSystems(besides); !failure.empty()) {
        // Replacing a file with bytes that may not be on the disk could lose both.
        dropBeside(0);
        return WriteFailure{staged.front(), "the new bytes cannot be put on the disk: " + failure};
    }
    for (std::size_t i = 0; i < staged.size(); ++i) {
        struct stat status {};
        if (::stat(staged[i].c_str(), &status) != 0) continue;
        if (std::string failure = keep(staged[i]); !failure.empty()) {
            dropBeside(0);
            dropKept();
            return WriteFailure{staged[i],
                                "the file cannot be kept until the save is done: " + failure};
        }
        kept[i] = true;
    }
    for (std::size_t i = 0; i < staged.size(); ++i) {
        if (std::rename(besidePath(staged[i]).c_str(), staged[i].c_str()) == 0) continue;
        std::string reason = systemReason();
        putBack({staged.begin(), staged.begin() + static_cast<std::ptrdiff_t>(i)}, kept);
        dropBeside(i);
        dropKept();
        return WriteFailure{staged[i], "the file cannot be replaced: " + reason};
    }
    // The new names on the disk before the old files go.
    syncFileSystems(staged);
    dropKept();
    return std::nullopt;
}

}  // namespace vbide::model

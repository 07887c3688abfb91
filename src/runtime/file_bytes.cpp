/*
 * Reads and replaces whole files through POSIX calls, turning each failure into a VbError that
 * names the path and the system's reason. replaceFile works in a fixed order: check the target,
 * write a temporary file beside it, set its mode, sync, close, rename. The first error skips the
 * steps that remain, apart from the close, and removes the temporary file.
 */
#include "runtime/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "runtime/paths.h"
#include "runtime/vb_error.h"

namespace runtime {

namespace {

VbError fileError(int number, const std::string& path, int error) {
    return VbError(number, VbError::standardDescription(number) + ": '" + pathText(path) + "' (" +
                               std::strerror(error) + ")");
}

// Closes the descriptor however the caller leaves.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now; the error of the close, 0 when it succeeded.
    int close() {
        int result = ::close(fd_) == 0 ? 0 : errno;
        // Keeps the destructor from closing the number again, when it may already belong to
        // another file.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

mode_t currentUmask() {
    // The mask can be read only by setting it, so the old one is put back at once.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

}  // namespace

std::string readWholeFile(const std::string& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        // Saved before anything else runs, since later library calls may change errno.
        int error = errno;
        if (error == ENOENT || error == ENOTDIR) throw fileError(vberr::FileNotFound, path, error);
        if (error == EACCES || error == EPERM)
            throw fileError(vberr::PermissionDenied, path, error);
        throw fileError(vberr::PathFileAccess, path, error);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) throw fileError(vberr::PathFileAccess, path, errno);
    if (S_ISDIR(status.st_mode)) throw fileError(vberr::PathFileAccess, path, EISDIR);
    std::string bytes;
    // The size is only a hint for the reservation. The loop reads until end of file, so a file
    // that grows meanwhile, or a pipe without a size, is still read to its end.
    if (S_ISREG(status.st_mode)) bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got > 0) {
            bytes.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            throw fileError(vberr::PathFileAccess, path, errno);
        }
    }
    return bytes;
}

bool isReadOnlyFile(const std::string& path) {
    // The write bits are looked at too: access checks let the superuser write anything, and
    // the rename of a replacement would replace even a file nobody may write.
    struct stat status {};
    // A missing file or a folder counts as not read-only, which lets replaceFile go on to create a
    // new file.
    if (::stat(path.c_str(), &status) != 0 || S_ISDIR(status.st_mode)) return false;
    return ::access(path.c_str(), W_OK) != 0 || (status.st_mode & 0222) == 0;
}

void replaceFile(const std::string& path, std::string_view bytes) {
    struct stat old {};
    bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) throw fileError(vberr::PathFileAccess, path, EISDIR);
    if (exists && isReadOnlyFile(path)) throw fileError(vberr::PathFileAccess, path, EACCES);
    // A name of its own, so that no file that happens to stand beside it is overwritten.
    std::string beside = path + ".vbk-XXXXXX";
    // Standing in the same folder keeps the temporary file on the target's file system, which
    // rename needs.
    Descriptor fd(::mkostemp(beside.data(), O_CLOEXEC));
    if (fd.get() < 0) throw fileError(vberr::PathFileAccess, path, errno);
    int error = 0;
    // mkostemp creates the file with mode 0600, so the mode is set explicitly. For a new file and
    // a mask of 022 it is 0644.
    mode_t mode = exists ? old.st_mode & 07777 : 0666 & ~currentUmask();
    if (::fchmod(fd.get(), mode) != 0) error = errno;
    // A write may take only part of the bytes; done carries on from there, and an interrupted call
    // is repeated.
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        ssize_t written = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    // The bytes must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    if (error == 0 && ::fsync(fd.get()) != 0) error = errno;
    int closed = fd.close();
    // A close can report a delayed write error, which counts only if nothing failed earlier.
    if (error == 0) error = closed;
    if (error == 0 && std::rename(beside.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(beside.c_str());
        throw fileError(vberr::PathFileAccess, path, error);
    }
}

}  // namespace runtime

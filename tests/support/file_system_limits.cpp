/*
 * Mounts a small tmpfs that can be filled up, and moves file access from root to another user so
 * that permission bits count. Each class notes in a flag whether its setup succeeded, and its
 * destructor undoes only what the flag confirms.
 */
#include "support/file_system_limits.h"

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

namespace {

constexpr uid_t kNobody = 65534;

}  // namespace

SmallDisk::SmallDisk(int kilobytes) {
    std::string options = "size=" + std::to_string(kilobytes) + "k";
    mounted_ = folder_.isValid() && ::mount("tmpfs", folder_.path().toLocal8Bit().constData(),
                                            "tmpfs", 0, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH takes the mount away even while files on it are open. This runs before folder_
    // removes its directory.
    if (mounted_) ::umount2(folder_.path().toLocal8Bit().constData(), MNT_DETACH);
}

std::string SmallDisk::path(const std::string& name) const {
    return folder_.path().toStdString() + "/" + name;
}

void SmallDisk::fill() {
    int fd = ::open(path("filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    char block[512] = {};
    // Whole blocks go first, then single bytes use up any space too small for a block.
    while (::write(fd, block, sizeof block) > 0) {
    }
    while (::write(fd, block, 1) > 0) {
    }
    ::close(fd);
}

UnprivilegedFileAccess::UnprivilegedFileAccess(const std::string& folder) {
    if (::geteuid() != 0) return;
    namespace fs = std::filesystem;
    // Ownership must change before the ids do, because giving up file-system user id 0 also gives
    // up the right to chown.
    if (::chown(folder.c_str(), kNobody, kNobody) != 0) return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (::lchown(entry.path().c_str(), kNobody, kNobody) != 0) return;
    }
    ::setfsgid(kNobody);
    ::setfsuid(kNobody);
    switched_ = true;
}

UnprivilegedFileAccess::~UnprivilegedFileAccess() {
    if (!switched_) return;
    ::setfsuid(0);
    ::setfsgid(0);
}

}  // namespace testing_support

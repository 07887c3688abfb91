#pragma once

// File systems that fail the way users' disks do, for tests of what a failing write
// leaves behind. Both need the superuser (as in CI); a test without it skips.

#include <QTemporaryDir>
#include <string>

namespace testing_support {

// A small file system of its own (tmpfs) mounted on a temporary folder, to fill up.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    std::string path(const std::string& name) const;
    // Writes a filler file until the disk is full.
    void fill();

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

// File access as an unprivileged user for the life of the object, so that permission
// bits count even for the superuser: the folder and everything in it are handed to that
// user first. For a user who is not the superuser nothing needs to change.
class UnprivilegedFileAccess {
public:
    explicit UnprivilegedFileAccess(const std::string& folder);
    ~UnprivilegedFileAccess();
    UnprivilegedFileAccess(const UnprivilegedFileAccess&) = delete;
    UnprivilegedFileAccess& operator=(const UnprivilegedFileAccess&) = delete;

private:
    bool switched_ = false;
};

}  // namespace testing_support

#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vbide::model {

// The largest file the model reads: VB's most lines in a module (65,534), each as
// long as VB lets a line be (1,023 characters) with its CR LF, about 64 MB. VB writes
// nothing larger, and reading more would only fill the memory.
inline constexpr std::size_t kLargestFile = 65534 * (1023 + 2);

// The bytes of a regular file of at most kLargestFile bytes; nullopt when it cannot
// be read, with the reason in why. Devices and FIFOs are refused unread: they may
// never end or never answer.
std::optional<std::string> readFileBytes(const std::string& path, std::string* why = nullptr);

// The file holds these bytes exactly.
bool fileHolds(const std::string& path, std::string_view bytes);

// As readFileBytes, raising error 53 when the file cannot be read: "File not found"
// when there is none, else with the reason.
std::string readFileOrRaise(const std::string& path);

// As readFileBytes; a path that does not name a file as written is looked for
// without regard to case, as Windows would find it, and path becomes the one found.
std::optional<std::string> readFileAnyCase(std::string& path, std::string* why = nullptr);

// As readFileAnyCase for a file that is kept as it is, without reading it: true when
// path names a regular file, else false with the reason in why.
bool findFileAnyCase(std::string& path, std::string* why = nullptr);

// Which file a path names, whatever the path: two paths name one file when they give
// the same identity.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long number = 0;
    auto operator<=>(const FileIdentity&) const = default;
};
std::optional<FileIdentity> fileIdentity(const std::string& path);

// Writes beside the file, then renames over it, so that nobody ever sees half a
// file; the system puts the bytes on the disk when it likes, which suits copies that
// can be made again. A read-only file is not replaced. Returns "" on success, else
// the reason, in the system's words where the system gave one.
std::string writeFileAtomically(const std::string& path, std::string_view bytes);

// Why a set of writes failed: the file that failed and the reason.
struct WriteFailure {
    std::string path;
    std::string reason;
};

// The files of one save, changed all together or not at all. Each is written beside
// its target; then all of them are put on the disk with one wait; then each target is
// kept under a second name (a link, no copy where the file system allows) and
// replaced. When a replacement fails, the targets already replaced get their old files
// back. Nobody ever sees half a file, and a save of many files waits for the disk
// twice instead of once a file.
class DurableWrites {
public:
    DurableWrites() = default;
    DurableWrites(const DurableWrites&) = delete;
    DurableWrites& operator=(const DurableWrites&) = delete;
    // Files staged but not committed are removed.
    ~DurableWrites();

    // "" when the bytes wait beside path, else the reason (a read-only file is not
    // replaced).
    std::string stage(const std::string& path, std::string_view bytes);
    // Replaces every staged file, or none of them.
    std::optional<WriteFailure> commit();

private:
    std::vector<std::string> staged_;  // the targets
};

// The file may be changed: it is not marked read-only.
bool fileIsWritable(const std::string& path);
// Why the file may not be changed, in the system's words where the system gave a
// reason; "" when it may.
std::string whyNotWritable(const std::string& path);

}  // namespace vbide::model

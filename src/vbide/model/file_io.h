#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vbide::model {

// The bytes of a file; nullopt when it cannot be read.
std::optional<std::string> readFileBytes(const std::string& path);

// As readFileBytes; a path that does not name a file as written is looked for
// without regard to case, as Windows would find it, and path becomes the one found.
std::optional<std::string> readFileAnyCase(std::string& path);

// Writes beside the file, then renames over it, so that nobody ever sees half a
// file; the system puts the bytes on the disk when it likes, which suits copies that
// can be made again. A read-only file is not replaced. Returns "" on success, else
// the reason.
std::string writeFileAtomically(const std::string& path, std::string_view bytes);

// The files of one save. Each is written beside its target; then all of them are put
// on the disk with one wait, and only then is each renamed over its target. So nobody
// ever sees half a file, a crash leaves every file old or new, and a save of many
// files waits for the disk once instead of once a file.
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
    // Replaces every staged file; the reason for each path that could not be replaced.
    std::map<std::string, std::string> commit();

private:
    std::vector<std::string> staged_;  // the targets
};

// The file may be changed: it is not marked read-only.
bool fileIsWritable(const std::string& path);

}  // namespace vbide::model

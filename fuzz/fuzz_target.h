#pragma once

// What the fuzz targets share: the input as text, a scratch folder for inputs that
// must be files, the bytes that steer edits, and the stop for a broken promise.

#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

// libFuzzer calls this once for each input; the replay calls it for each file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzzing {

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input split at its first NUL: the text of a file before it (VB's text files
// hold none), the bytes that steer edits after it.
struct Split {
    std::string_view text;
    std::string_view steering;
};
inline Split splitAtNul(std::string_view input) {
    auto nul = input.find('\0');
    if (nul == std::string_view::npos) return {input, {}};
    return {input.substr(0, nul), input.substr(nul + 1)};
}

// A folder of this process's own, removed when it ends.
inline const std::string& scratchFolder() {
    static QTemporaryDir dir;
    static const std::string path = dir.path().toStdString();
    return path;
}

// Writes the bytes to a file of that name in the scratch folder; its path.
inline std::string writeScratch(const std::string& name, std::string_view bytes) {
    std::string path = scratchFolder() + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Numbers and texts read off the steering bytes; zeros and "" once they run out.
class Steering {
public:
    explicit Steering(std::string_view bytes) : bytes_(bytes) {}

    bool done() const { return bytes_.empty(); }
    unsigned byte() {
        if (bytes_.empty()) return 0;
        auto value = static_cast<unsigned char>(bytes_.front());
        bytes_.remove_prefix(1);
        return value;
    }
    // A number from 0 to range - 1.
    int below(int range) {
        unsigned value = byte() << 8 | byte();
        return range > 0 ? static_cast<int>(value % static_cast<unsigned>(range)) : 0;
    }
    // A text of at most 31 bytes.
    std::string_view text() {
        std::size_t length = std::min<std::size_t>(byte() % 32, bytes_.size());
        std::string_view text = bytes_.substr(0, length);
        bytes_.remove_prefix(length);
        return text;
    }

private:
    std::string_view bytes_;
};

// A promise every input must keep was broken: the run stops here, and the fuzzer
// keeps the input.
[[noreturn]] inline void broken(const char* promise) {
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

}  // namespace fuzzing

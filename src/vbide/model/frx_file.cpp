#include "vbide/model/frx_file.h"

#include <charconv>
#include <filesystem>

#include "vbide/model/file_io.h"
#include "vbide/model/property_format.h"
#include "vbide/model/vb_syntax.h"

namespace vbide::model {

namespace {

constexpr std::string_view kPictureMark{"lt\0\0", 4};
constexpr std::size_t kPictureHeader = 12;
// The second word of a list: the kind of list the control keeps.
constexpr std::uint32_t kListMarks[] = {3, 7};

}  // namespace

std::optional<FrxReference> parseFrxReference(std::string_view value) {
    std::string_view text = trimCode(value);
    FrxReference reference;
    if (!text.empty() && text.front() == '$') {
        reference.isText = true;
        text.remove_prefix(1);
    }
    auto colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::optional<std::string> file = unquote(text.substr(0, colon));
    std::string_view offset = text.substr(colon + 1);
    if (!file || file->empty() || offset.empty()) return std::nullopt;
    auto [end, error] =
        std::from_chars(offset.data(), offset.data() + offset.size(), reference.offset, 16);
    if (error != std::errc() || end != offset.data() + offset.size()) return std::nullopt;
    reference.file = std::move(*file);
    return reference;
}

std::optional<FrxFile> FrxFile::read(const std::string& formPath, std::string_view name) {
    std::string path = (std::filesystem::path(formPath).parent_path() / std::string(name)).string();
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    std::optional<std::string> bytes = readFileAnyCase(path);
    if (!bytes) return std::nullopt;
    return FrxFile(std::move(*bytes));
}

std::optional<std::uint32_t> FrxFile::number(std::size_t at, std::size_t size) const {
    if (at > bytes_.size() || bytes_.size() - at < size) return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes_[at + i]);
    return value;
}

// VB writes a text's length in one byte, as 0xFF and two bytes, or in four bytes (a
// text box's Text), and nothing marks which. The reading that fits and gives a text
// without a NUL byte is the one: no text holds NUL, and the bytes of the next value
// (a picture, a list, other lengths) nearly always do.
std::optional<std::string> FrxFile::text(std::uint32_t offset) const {
    auto piece = [&](std::size_t header, std::uint32_t length) -> std::optional<std::string> {
        std::size_t start = std::size_t{offset} + header;
        if (start > bytes_.size() || bytes_.size() - start < length) return std::nullopt;
        return bytes_.substr(start, length);
    };
    std::optional<std::uint32_t> first = number(offset, 1);
    if (!first) return std::nullopt;
    if (*first == 0xFF) {
        std::optional<std::uint32_t> length = number(std::size_t{offset} + 1, 2);
        if (auto found = length ? piece(3, *length) : std::nullopt) return found;
    }
    if (std::optional<std::uint32_t> length = number(offset, 4)) {
        std::optional<std::string> found = piece(4, *length);
        if (found && found->find('\0') == std::string::npos) return found;
    }
    return piece(1, *first);
}

std::optional<std::vector<std::string>> FrxFile::list(std::uint32_t offset) const {
    std::optional<std::uint32_t> count = number(offset, 2);
    if (!count) return std::nullopt;
    // Items right after the count, or after a word that marks the kind of list.
    auto itemsFrom = [&](std::size_t at) -> std::optional<std::vector<std::string>> {
        std::vector<std::string> items;
        for (std::uint32_t i = 0; i < *count; ++i) {
            std::optional<std::uint32_t> length = number(at, 2);
            if (!length || bytes_.size() - at - 2 < *length) return std::nullopt;
            items.push_back(bytes_.substr(at + 2, *length));
            at += 2 + *length;
        }
        return items;
    };
    std::optional<std::uint32_t> mark = number(std::size_t{offset} + 2, 2);
    for (std::uint32_t known : kListMarks) {
        if (mark == known) {
            if (auto items = itemsFrom(std::size_t{offset} + 4)) return items;
        }
    }
    return itemsFrom(std::size_t{offset} + 2);
}

std::optional<std::string_view> FrxFile::picture(std::uint32_t offset) const {
    std::optional<std::uint32_t> total = number(offset, 4);
    std::optional<std::uint32_t> size = number(std::size_t{offset} + 8, 4);
    if (!total || !size || std::string_view(bytes_).substr(offset + 4, 4) != kPictureMark ||
        *total < 8 || *size != *total - 8) {
        return std::nullopt;
    }
    std::size_t start = std::size_t{offset} + kPictureHeader;
    if (bytes_.size() - start < *size) return std::nullopt;
    return std::string_view(bytes_).substr(start, *size);
}

}  // namespace vbide::model

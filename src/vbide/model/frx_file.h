#pragma once

// The binary file beside a form (.frx; .ctx, .pgx, .dox for the other designers):
// the values its form file refers to by offset. Texts too long or with line breaks
// for a property line ($"Form1.frx":01A4), lists ("Form1.frx":0000 of a List) and
// pictures. It is only read here: the IDE rewrites it only when the form's binary
// properties change, and this one never changes them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vbide::model {

struct FrxReference {
    std::string file;  // as written: "Form1.frx"
    std::uint32_t offset = 0;
    bool isText = false;  // $"...": a text; else binary (a picture, a list)
};

// The reference a property value holds; nullopt for any other value.
std::optional<FrxReference> parseFrxReference(std::string_view value);

class FrxFile {
public:
    explicit FrxFile(std::string bytes) : bytes_(std::move(bytes)) {}

    // The file a form refers to, beside the form and found without regard to case;
    // nullopt when it cannot be read.
    static std::optional<FrxFile> read(const std::string& formPath, std::string_view name);

    // The text at offset, behind its length: one byte, or 0xFF and two bytes, or four
    // bytes. nullopt when no text fits there.
    std::optional<std::string> text(std::uint32_t offset) const;
    // The items of a list at offset: their count, then each item behind a two-byte
    // length. nullopt when no list fits there.
    std::optional<std::vector<std::string>> list(std::uint32_t offset) const;
    // The picture at offset as the file keeps it: its size, "lt\0\0", the size again
    // less 8, and the picture file's bytes (BMP, ICO, CUR, GIF, JPEG, WMF); empty for a
    // picture that was taken away, nullopt when no picture is there.
    std::optional<std::string_view> picture(std::uint32_t offset) const;

private:
    std::optional<std::uint32_t> number(std::size_t at, std::size_t size) const;

    std::string bytes_;
};

}  // namespace vbide::model

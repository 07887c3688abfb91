// The form's binary file: references in property values, and the texts, lists and
// pictures at their offsets, read as VB writes them and refused where bytes run short.

#include <gtest/gtest.h>

#include <cstdint>

#include "vbide/model/frx_file.h"

using vbide::model::FrxFile;
using vbide::model::FrxReference;
using vbide::model::parseFrxReference;

namespace {

// Little-endian numbers and bytes, as the file holds them.
class Bytes {
public:
    // Writes the low byte first and drops whatever does not fit in size bytes: 300 in two bytes
    // becomes 2C 01. The size must not exceed 4, as a shift by 32 or more is undefined.
    Bytes& number(std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes_ += static_cast<char>((value >> (8 * i)) & 0xFF);
        return *this;
    }
    Bytes& text(std::string_view text) {
        bytes_ += text;
        return *this;
    }
    // Taken before an item is appended, this is the offset at which that item will start.
    std::uint32_t offset() const { return static_cast<std::uint32_t>(bytes_.size()); }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

TEST(FrxReferences, AreReadFromPropertyValues) {
    struct Case {
        const char* value;
        std::optional<FrxReference> expected;
    };
    // The offset is hexadecimal without a prefix, so 1BF0 is 7152. A leading $ marks a text, and
    // trailing spaces are allowed. Without the quotes, the colon or valid hex digits the value is
    // no reference at all.
    const Case cases[] = {
        {"$\"frmAbout.frx\":1BF0", FrxReference{"frmAbout.frx", 0x1BF0, true}},
        {"\"Form1.frx\":0000", FrxReference{"Form1.frx", 0, false}},
        {"\"Big Form.frx\":66C82  ", FrxReference{"Big Form.frx", 0x66C82, false}},
        {"\"Form1.frx\"", std::nullopt},
        {"\"Form1.frx\":", std::nullopt},
        {"\"Form1.frx\":12G4", std::nullopt},
        {"\"A caption: with a colon\"", std::nullopt},
        {"$Form1.frx:0000", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<FrxReference> found = parseFrxReference(c.value);
        // Fatal, so that past the next line both optionals are known to hold a value.
        ASSERT_EQ(found.has_value(), c.expected.has_value()) << c.value;
        if (!found) continue;
        EXPECT_EQ(found->file, c.expected->file) << c.value;
        EXPECT_EQ(found->offset, c.expected->offset) << c.value;
        EXPECT_EQ(found->isText, c.expected->isText) << c.value;
    }
}

// A text is preceded by its length in one byte, in two bytes after an FF byte, or in four bytes.
// Nothing at the offset says which form is used, so the reader has to tell them apart from the
// bytes.
TEST(FrxFile, ReadsTextsWithEachKindOfLength) {
    std::string long300(300, 'x');
    std::string crlf = "First line\r\nSecond line";
    Bytes b;
    std::uint32_t small = b.offset();
    b.number(static_cast<std::uint32_t>(crlf.size()), 1).text(crlf);
    std::uint32_t wide = b.offset();
    b.number(0xFF, 1).number(300, 2).text(long300);
    // Read as a one-byte length, the leading 05 would also fit, but would yield three zero bytes
    // and "He".
    std::uint32_t dword = b.offset();
    b.number(5, 4).text("Hello");
    // Together with the picture's first bytes this is 01 41 0B 00, which as a four-byte length
    // would be 737537, far beyond the end.
    std::uint32_t oneChar = b.offset();
    b.number(1, 1).text("A");
    // A picture follows the one-character text: its bytes are no text of their own.
    b.number(8 + 3, 4).text(std::string("lt\0\0", 4)).number(3, 4).text("BMx");
    // Promises 40 bytes where 9 follow; the result is no text, not a shortened one.
    std::uint32_t cut = b.offset();
    b.number(40, 1).text("too short");
    FrxFile file(b.bytes());

    EXPECT_EQ(file.text(small), crlf);
    EXPECT_EQ(file.text(wide), long300);
    EXPECT_EQ(file.text(dword), "Hello");
    EXPECT_EQ(file.text(oneChar), "A");
    EXPECT_EQ(file.text(cut), std::nullopt);
    EXPECT_EQ(file.text(b.offset()), std::nullopt);
    // The largest 32-bit offset: adding even a small length to it in 32 bits would wrap round to
    // the start of the file.
    EXPECT_EQ(file.text(0xFFFFFFFF), std::nullopt);
}

TEST(FrxFile, ReadsListsWithAndWithoutTheirMark) {
    Bytes b;
    std::uint32_t marked = b.offset();
    // The count, then the mark 3, then each entry behind its two-byte length.
    b.number(2, 2).number(3, 2).number(5, 2).text("Apple").number(4, 2).text("Pear");
    std::uint32_t plain = b.offset();
    // Without the mark, the word after the count is already the length of the first entry, here 6
    // for Cherry.
    b.number(1, 2).number(6, 2).text("Cherry");
    std::uint32_t empty = b.offset();
    b.number(0, 2).number(3, 2);
    std::uint32_t cut = b.offset();
    b.number(3, 2).number(3, 2).number(2, 2).text("ok");
    FrxFile file(b.bytes());

    EXPECT_EQ(file.list(marked), (std::vector<std::string>{"Apple", "Pear"}));
    EXPECT_EQ(file.list(plain), (std::vector<std::string>{"Cherry"}));
    // A list with no entries is a valid, empty result, distinct from the missing one below.
    EXPECT_EQ(file.list(empty), std::vector<std::string>{});
    // Three entries are announced and one is there; the entry that could be read is not returned
    // alone.
    EXPECT_EQ(file.list(cut), std::nullopt);
}

TEST(FrxFile, ReadsPicturesBehindTheirHeader) {
    std::string gif = "GIF89a-picture";
    Bytes b;
    std::uint32_t picture = b.offset();
    // The first number counts the mark and the second length too, so 14 bytes of picture give 22.
    // The explicit length of 4 keeps the two zero bytes, which a plain literal would lose.
    b.number(static_cast<std::uint32_t>(gif.size() + 8), 4)
        .text(std::string("lt\0\0", 4))
        .number(static_cast<std::uint32_t>(gif.size()), 4)
        .text(gif);
    std::uint32_t removed = b.offset();
    b.number(8, 4).text(std::string("lt\0\0", 4)).number(0, 4);
    std::uint32_t wrongMark = b.offset();
    b.number(9, 4).text("xx\0\0").number(1, 4).text("z");
    std::uint32_t cut = b.offset();
    b.number(108, 4).text(std::string("lt\0\0", 4)).number(100, 4).text("short");
    FrxFile file(b.bytes());

    EXPECT_EQ(file.picture(picture), gif);
    // A header with a length of zero is a picture without bytes, which differs from having no
    // picture to read.
    EXPECT_EQ(file.picture(removed), "");
    EXPECT_EQ(file.picture(wrongMark), std::nullopt);
    // The header promises 100 bytes and 5 follow.
    EXPECT_EQ(file.picture(cut), std::nullopt);
    EXPECT_EQ(file.picture(b.offset() + 100), std::nullopt);
}

}  // namespace

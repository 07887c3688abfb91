#include "runtime/ansi.h"

#include <gtest/gtest.h>

#include "runtime/ansi_utf8.h"

namespace {

std::string everyByte() {
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    return all;
}

TEST(Ansi, RoundTripsEveryWindows1252Byte) {
    EXPECT_EQ(runtime::toAnsi(runtime::fromAnsi(everyByte())), everyByte());
    EXPECT_EQ(runtime::ansiFromUtf8(runtime::utf8FromAnsi(everyByte())), everyByte());
    EXPECT_EQ(runtime::utf8FromAnsi(everyByte()), runtime::fromAnsi(everyByte()).toStdString());
}

TEST(Ansi, MapsTheHighControlsAndReplacesTheRest) {
    EXPECT_EQ(runtime::fromAnsi("\x80\xB5\x85"), QString::fromUtf8("\u20AC\u00B5\u2026"));
    EXPECT_EQ(runtime::toAnsi(QString::fromUtf8("\u00C4\u4E2D")), "\xC4?");
}

// UTF-8 as the system gives it (file names, the environment) becomes VB text with one
// "?" for each UTF-16 unit Windows-1252 cannot hold, as it does through Qt's strings, and
// one for each byte that is not UTF-8.
TEST(Ansi, Utf8BecomesWindows1252) {
    struct Case {
        const char* utf8;
        const char* ansi;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"plain", "plain"},
             {"Gr\xC3\xBC\xC3\x9F", "Gr\xFC\xDF"},
             {"\xE2\x82\xAC 5 \xE2\x80\xA6", "\x80 5 \x85"},
             {"\xE4\xB8\xAD\xE6\x96\x87", "??"},
             {"\xF0\x9F\x98\x80.", "??."},
             {"a\xFF"
              "b",
              "a?b"},
             {"cut \xC3", "cut ?"},
             {"\xC0\x80", "??"},
             {"\xED\xA0\x80", "???"},
         }) {
        EXPECT_EQ(runtime::ansiFromUtf8(c.utf8), c.ansi) << c.utf8;
        EXPECT_EQ(runtime::ansiFromUtf8(c.utf8), runtime::toAnsi(QString::fromUtf8(c.utf8)))
            << c.utf8;
    }
}

}  // namespace

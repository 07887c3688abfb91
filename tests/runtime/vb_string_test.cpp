/*
 * Checks the VB string and number functions on single-byte text: cutting, trimming, changing case,
 * searching, and converting between text and numbers. Positions count from 1, and 0 means not
 * found. Arguments out of range raise a VbError, while strings that are merely too short do not.
 */
#include "runtime/vb_string.h"

#include <gtest/gtest.h>

#include "runtime/vb_error.h"

namespace {

using namespace vb;

TEST(VbString, TrimRemovesBlanksOnly) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(LTrim("  a  "), "a  ");
    EXPECT_EQ(RTrim("  a  "), "  a");
    EXPECT_EQ(Trim("    "), "");
}

TEST(VbString, CaseFollowsWindows1252) {
    // Most pairs lie 0x20 apart, but \x9A and \xFF have their capitals at \x8A and \x9F. \xDF and
    // \xB5 have no capital in this code page, and \xF7 and \xD7 are signs, not letters, so they
    // stay.
    EXPECT_EQ(UCase("abc \xE4\xF6\xFC \xDF\xB5 \x9A\xFF \xF7"),
              "ABC \xC4\xD6\xDC \xDF\xB5 \x8A\x9F \xF7");
    EXPECT_EQ(LCase("ABC \xC4\xD6\xDC \x8A\x9F \xD7"), "abc \xE4\xF6\xFC \x9A\xFF \xD7");
}

TEST(VbString, LeftMidRightNeverFailOnShortStrings) {
    EXPECT_EQ(Left("abc", 5), "abc");
    EXPECT_EQ(Right("abc", 5), "abc");
    EXPECT_EQ(Right("abc", 2), "bc");
    EXPECT_EQ(Mid("abc", 2), "bc");
    EXPECT_EQ(Mid("abc", 2, 1), "b");
    EXPECT_EQ(Mid("abc", 9, 2), "");
    EXPECT_THROW(Mid("abc", 0), runtime::VbError);
    EXPECT_THROW(Left("abc", -1), runtime::VbError);
}

TEST(VbString, InStrWithAndWithoutCase) {
    EXPECT_EQ(InStr("On Error GoTo x", "GoTo"), 10);
    EXPECT_EQ(InStr("On Error GOTO x", "GoTo"), 0);
    EXPECT_EQ(InStr("On Error GOTO x", "GoTo", Compare::Text), 10);
    // The last "abc" starts at 10, so a search from 11 finds nothing.
    EXPECT_EQ(InStr(11, "abcabcabcabc", "abc"), 0);
    // An empty search text is found at the start position itself, unless that lies beyond the
    // string, as 8 does for "abc".
    EXPECT_EQ(InStr(5, "abcabc", ""), 5);
    EXPECT_EQ(InStr(8, "abc", ""), 0);
    EXPECT_EQ(InStrRev("a\\b\\c", "\\"), 4);
    EXPECT_EQ(Replace("a + vbCrLf + b", " + VBCRLF + ", "|", Compare::Text), "a|b");
}

TEST(VbString, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    // Blanks inside the number are skipped, four hex digits are read as a signed 16-bit value, so
    // &HFFFF is -1, and an exponent without digits is ignored.
    for (auto c : std::initializer_list<Case>{{"  42abc", 42},
                                              {"1 2 3", 123},
                                              {"-3.5e2x", -350},
                                              {"&H1F", 31},
                                              {"&HFFFF", -1},
                                              {"&O17", 15},
                                              {"abc", 0},
                                              {"", 0},
                                              {".5", 0.5},
                                              {"1e", 1}}) {
        EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
    }
}

TEST(VbString, CIntRoundsHalfToEvenAndOverflows) {
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    // The range is checked after rounding: 32767.4 becomes 32767 and fits, whereas 32767.5 becomes
    // 32768 and overflows.
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
    try {
        CInt(32767.5);
        FAIL() << "no overflow";
    } catch (const runtime::VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
    EXPECT_THROW(CLng(3e9), runtime::VbError);
}

TEST(VbString, NumberTextAsCStr) {
    EXPECT_EQ(NumberText(50010), "50010");
    EXPECT_EQ(NumberText(-1.0), "-1");
    EXPECT_EQ(NumberText(0.5), "0.5");
    EXPECT_EQ(NumberText(1e20), "1E+20");
}

}  // namespace

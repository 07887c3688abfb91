/*
 * Checks how a Variant converts between text, numbers and Booleans, when it refuses to, and how
 * two of them compare.
 */
#include "runtime/variant.h"

#include <gtest/gtest.h>

#include "runtime/vb_error.h"

namespace {

using runtime::Variant;

TEST(Variant, ConvertsAsVb) {
    EXPECT_EQ(Variant(true).toString(), "True");
    EXPECT_EQ(Variant(true).toLong(), -1);
    EXPECT_EQ(Variant(std::int16_t(7)).toString(), "7");
    // A half goes to the even neighbour, so 2.5 gives 2.
    EXPECT_EQ(Variant(2.5).toInteger(), 2);
    EXPECT_EQ(Variant(1.5f).toString(), "1.5");
    EXPECT_EQ(Variant(" 12 ").toLong(), 12);
    EXPECT_EQ(Variant("&H10").toLong(), 16);
    EXPECT_TRUE(Variant("true").toBoolean());
    EXPECT_FALSE(Variant("0").toBoolean());
    EXPECT_EQ(Variant().toString(), "");
    EXPECT_EQ(Variant().toLong(), 0);
}

TEST(Variant, BadTextIsATypeMismatch) {
    // An empty text fails here, although an empty Variant converts to 0. Trailing letters fail
    // too: "12x" is not read as 12.
    for (const char* text : {"abc", "", "12x"}) {
        try {
            Variant(text).toDouble();
            FAIL() << text;
        } catch (const runtime::VbError& e) {
            EXPECT_EQ(e.number(), 13) << text;
        }
    }
    EXPECT_FALSE(Variant("abc").isNumeric());
    EXPECT_TRUE(Variant("-1").isNumeric());
}

TEST(Variant, ComparesNumbersByValue) {
    EXPECT_EQ(Variant(std::int16_t(1)), Variant(1.0));
    // Text equals a number by value, but text against text depends on case.
    EXPECT_EQ(Variant("1"), Variant(1));
    EXPECT_FALSE(Variant("a") == Variant("A"));
    EXPECT_EQ(Variant(true), Variant(-1));
}

}  // namespace

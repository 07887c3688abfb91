/*
 * Checks that a SendKeys string becomes a flat list of key strokes carrying their own modifiers
 * and text, and that malformed strings throw.
 */
#include "runtime/send_keys.h"

#include <gtest/gtest.h>

#include "runtime/vb_error.h"

namespace {

using runtime::KeyStroke;
using runtime::parseSendKeys;

TEST(SendKeys, ParsesNamedKeysModifiersAndGroups) {
    EXPECT_EQ(parseSendKeys("{F1}"), (std::vector<KeyStroke>{{Qt::Key_F1, {}, {}}}));
    EXPECT_EQ(parseSendKeys("^c"), (std::vector<KeyStroke>{{'C', Qt::ControlModifier, {}}}));
    EXPECT_EQ(
        parseSendKeys("+{TAB}~"),
        (std::vector<KeyStroke>{{Qt::Key_Tab, Qt::ShiftModifier, {}}, {Qt::Key_Return, {}, {}}}));
    // The shift covers the group in parentheses and ends with it, so c is the third stroke and has
    // no modifier.
    EXPECT_EQ(parseSendKeys("+(ab)c").size(), 3u);
    EXPECT_EQ(parseSendKeys("+(ab)c")[1].modifiers, Qt::ShiftModifier);
    EXPECT_EQ(parseSendKeys("+(ab)c")[2].modifiers, Qt::NoModifier);
    EXPECT_EQ(parseSendKeys("{LEFT 3}").size(), 3u);
    // Braces make the next character literal, even a closing brace: "{}}" is the stroke "}".
    EXPECT_EQ(parseSendKeys("{+}{}}")[1].text, "}");
}

TEST(SendKeys, MalformedInputIsError5) {
    for (const char* bad : {"{F1", "(a", "a)", "{NOSUCHKEY}", "}"}) {
        EXPECT_THROW(parseSendKeys(bad), runtime::VbError) << bad;
    }
}

}  // namespace

/*
 * Checks the translation between VB colour numbers and QColor in both directions, the system
 * colours that are looked up in the application's palette, and the refusal of numbers that are
 * neither. RGB colours must survive the round trip unchanged.
 */
#include "runtime/vb_qcolor.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "runtime/vb_error.h"

namespace {

// The byte order is the reverse of the usual RRGGBB: 12648447 is 0xC0FFFF, whose low byte 255 is
// red, the middle byte 255 green and the high byte 192 blue.
TEST(VbColor, RgbLongsHaveRedInTheLowByte) {
    struct Case {
        std::int32_t vb;
        QColor qt;
    };
    const Case cases[] = {
        {runtime::vbRed, QColor(255, 0, 0)},
        {runtime::vbBlue, QColor(0, 0, 255)},
        {runtime::vbYellow, QColor(255, 255, 0)},
        {12648447, QColor(255, 255, 192)},
        {runtime::rgb(192, 192, 192), QColor(192, 192, 192)},
        {runtime::rgb(1, 2, 3), QColor(1, 2, 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runtime::toQColor(c.vb), c.qt) << c.vb;
        EXPECT_EQ(runtime::toVbColor(c.qt), c.vb) << c.vb;
    }
    EXPECT_EQ(runtime::rgb(255, 255, 192), 12648447);
}

TEST(VbColor, SystemColoursFollowThePalette) {
    // Expected colours come from the running palette, so the test holds under any desktop theme.
    QPalette palette = QGuiApplication::palette();
    EXPECT_EQ(runtime::toQColor(runtime::vbButtonFace), palette.color(QPalette::Button));
    EXPECT_EQ(runtime::toQColor(runtime::vbWindowBackground), palette.color(QPalette::Base));
    EXPECT_EQ(runtime::toQColor(runtime::vbHighlight), palette.color(QPalette::Highlight));
    EXPECT_EQ(runtime::toQColor(runtime::vbInfoBackground), palette.color(QPalette::ToolTipBase));
    EXPECT_EQ(runtime::vbButtonFace, static_cast<std::int32_t>(0x8000000F));
}

TEST(VbColor, ValuesThatAreNoColourRaiseError380) {
    EXPECT_TRUE(runtime::isVbColor(runtime::vbWhite));
    EXPECT_TRUE(runtime::isVbColor(runtime::vbInfoBackground));
    // The first is one above the largest RGB value, 0xFFFFFF.
    for (std::int32_t bad : {0x01000000, static_cast<std::int32_t>(0x80000019), -1}) {
        EXPECT_FALSE(runtime::isVbColor(bad)) << bad;
        try {
            runtime::toQColor(bad);
            ADD_FAILURE() << bad;
        } catch (const runtime::VbError& error) {
            EXPECT_EQ(error.number(), 380);
        }
    }
}

}  // namespace

// Font records: kept in the settings file in tenths of a point, chosen in the font
// dialog, shown on a control and as a sample.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>

#include "addin/settings/ups_ini.h"
#include "runtime/picture_box.h"
#include "runtime/vb_color.h"
#include "services/ups_fonts.h"
#include "support/files.h"
#include "support/scripted_ui.h"

namespace {

using UPs_Fonts::FontRec;

struct Fonts : ::testing::Test {
    Fonts() {
        // Runs after folder has been created, so ini() already has a valid path. The prefix set
        // next turns "Font1" into the section SourcePrint_Font1.
        UPs_Ini::Ini_Init(ini());
        UPs_Ini::Ini_Kamro("SourcePrint");
    }
    std::string ini() const { return folder.filePath("VBKAMRO5.INI").toStdString(); }

    QTemporaryDir folder;
    testing_support::ScriptedUi ui;
};

TEST_F(Fonts, AMissingFontLoadsItsDefaults) {
    // Differs from the defaults in every field, so a field that loading left alone would show.
    FontRec font{"Arial", 12, -1, -1, -1, -1, 255};
    UPs_Fonts::Font_LaSi(font, 1, "Font3");
    EXPECT_EQ(font, (FontRec{"Courier New", 7, 0, 0, 0, 0, 0}));
}

TEST_F(Fonts, TheSizeIsKeptInTenthsOfAPointAndFlagsAsNumbers) {
    // Size 95 loads as 9.5 points. Bold=1 and Strike=7 are flags that are set but not -1; loading
    // turns each non-zero number into -1, and saving then writes -1.
    testing_support::writeBytes(ini(),
                                "[SourcePrint_Font1]\r\nName=Arial\r\nSize=95\r\nBold=1\r\n"
                                "Italic=0\r\nUnderl=-1\r\nStrike=7\r\nColor=255\r\n");
    FontRec font;
    UPs_Fonts::Font_LaSi(font, 1, "Font1");
    EXPECT_EQ(font, (FontRec{"Arial", 9.5f, -1, 0, -1, -1, 255}));
    // Mode 2 saves what mode 1 loaded. The text is searched for, not compared as a whole, because
    // the section of Font1 is in the same file.
    UPs_Fonts::Font_LaSi(font, 2, "Font2");
    std::string written = testing_support::readBytes(ini());
    EXPECT_NE(written.find("[SourcePrint_Font2]\r\nName=Arial\r\nSize=95\r\nBold=-1\r\nItalic=0\r\n"
                           "Underl=-1\r\nStrike=-1\r\nColor=255\r\n"),
              std::string::npos)
        << written;
}

TEST_F(Fonts, TheDialogStartsFromTheRecordAndACancelChangesNothing) {
    FontRec font{"Courier New", 7, 0, 0, 0, 0, 0};
    // An empty optional stands for Cancel.
    ui.answerFontDialog(std::nullopt);
    UPs_Fonts::Font_Dialog(font, 1);
    EXPECT_EQ(font, (FontRec{"Courier New", 7, 0, 0, 0, 0, 0}));
    ASSERT_EQ(ui.fontDialogs.size(), 1u);
    // Mode 1 offers fixed-pitch fonts only; mode 2, further down, hides the effects instead.
    EXPECT_EQ(ui.fontDialogs[0].options, runtime::fontFixedPitchOnly);
    EXPECT_EQ(ui.fontDialogs[0].initial,
              (runtime::FontChoice{"Courier New", 7, false, false, false, false, 0}));

    ui.answerFontDialog(runtime::FontChoice{"Mono", 10.5, true, false, true, false, 0xFF0000});
    UPs_Fonts::Font_Dialog(font, 2);
    // 10.5 is exact in binary, so the size survives the step from double to float and can be
    // compared for equality.
    EXPECT_EQ(font, (FontRec{"Mono", 10.5f, -1, 0, -1, 0, 0xFF0000}));
    EXPECT_EQ(ui.fontDialogs[1].options, runtime::fontNoEffects);
}

TEST_F(Fonts, ApplyingARecordSetsTheControlsFontAndColour) {
    QLabel control;
    UPs_Fonts::Font_Apply({"Courier New", 9.5f, -1, 0, -1, -1, runtime::vbRed}, control);
    EXPECT_EQ(control.font().family(), "Courier New");
    EXPECT_DOUBLE_EQ(control.font().pointSizeF(), 9.5);
    EXPECT_TRUE(control.font().bold());
    EXPECT_FALSE(control.font().italic());
    EXPECT_TRUE(control.font().underline());
    EXPECT_TRUE(control.font().strikeOut());
    EXPECT_EQ(control.palette().color(QPalette::WindowText), QColor(Qt::red));

    // A value that is no colour leaves the control's colour.
    UPs_Fonts::Font_Apply({"Courier New", 9, 0, 0, 0, 0, 0x7F000000}, control);
    // Only the colour is skipped: the same call still switches bold off.
    EXPECT_EQ(control.palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(control.font().bold());
}

// The rows of the box's picture that hold drawn pixels.
std::pair<int, int> inkRows(runtime::PictureBox& box) {
    QImage& picture = box.picture();
    // The top right pixel is taken as the background, so a drawing that reached this corner would
    // turn the result around.
    QRgb ground = picture.pixel(picture.width() - 1, 0);
    // Stays -1 if nothing is drawn, which the caller rules out before it compares rows.
    int first = -1;
    int last = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // An exact comparison, so the faint edge pixels of smoothed letters count as drawn
            // too.
            if (picture.pixel(x, y) == ground) continue;
            if (first < 0) first = y;
            last = y;
        }
    }
    return {first, last};
}

TEST_F(Fonts, ASampleIsCentredUnlessItIsTooHighForItsBox) {
    runtime::PictureBox box;
    box.resize(200, 60);
    UPs_Fonts::Font_Apply({"DejaVu Sans", 8, 0, 0, 0, 0, 0}, box);
    UPs_Fonts::Font_BspTextOut(box, "Hello");
    auto [top, bottom] = inkRows(box);
    // Taken from the picture itself, since a frame can make it lower than the 60 pixels of the
    // box.
    int inner = box.picture().height();
    ASSERT_GE(top, 0);
    // The small text has to lie within the middle half of the height, which leaves room for
    // differences between font versions.
    EXPECT_GT(top, inner / 4);
    EXPECT_LT(bottom, inner * 3 / 4);

    // At 96 dpi, 60 points are 80 pixels, more than the box is high, so centring no longer
    // applies.
    UPs_Fonts::Font_Apply({"DejaVu Sans", 60, 0, 0, 0, 0, 0}, box);
    UPs_Fonts::Font_BspTextOut(box, "Hello");
    std::tie(top, bottom) = inkRows(box);
    EXPECT_EQ(top, 0) << "the tall text is cut at the top";
    EXPECT_GT(bottom, inner * 3 / 4) << "its baseline stands on the bottom edge";
}

TEST_F(Fonts, ARecordBecomesTheEnginesFont) {
    // The record's -1 and 0 become true and false, and the size is widened from float to double.
    runtime::PrintFont font = UPs_Fonts::printFont({"Arial", 9.5f, -1, 0, 0, -1, 255});
    EXPECT_EQ(font, (runtime::PrintFont{"Arial", 9.5, true, false, false, true}));
}

}  // namespace

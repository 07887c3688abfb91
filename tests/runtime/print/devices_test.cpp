// The print engine's devices and page measures: the system's printers with their
// ports and the PDF device that is always there, the default printer, and the sheet
// measured with and without the border the device cannot print on.

#include "engine_fixture.h"
#include "support/error_number.h"

namespace {

using testing_support::errorOf;

// The margins are in points, QPageLayout's default unit, and stand for the border a printer cannot
// print on.
QPageLayout letterWithBorder(double left, double top, double right, double bottom) {
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                       QMarginsF(left, top, right, bottom));
}

// Stands in for the system's printers. Tests fill printerList before they create an engine and
// call refreshDevices() after changing it.
struct Devices : ::testing::Test {
    testing_support::ScriptedUi ui;
};

TEST_F(Devices, WithoutPrintersThePdfDeviceIsThereAndIsTheDefault) {
    runtime::PrintEngine engine;
    ASSERT_EQ(engine.deviceCount(), 1);
    EXPECT_EQ(engine.deviceName(0), "PDF file");
    EXPECT_EQ(engine.device(), "PDF file");
    EXPECT_EQ(engine.portCount(), 1);
    EXPECT_EQ(engine.portName(0), "FILE:");
    EXPECT_EQ(engine.port(), "FILE:");
}

TEST_F(Devices, ThePrintersComeFirstAndAnEmptyNameChoosesTheDefaultOne) {
    // Office is marked as the default, so it is chosen although Laser comes first.
    ui.printerList = {{"Laser", {"CUPS"}, false, {}}, {"Office", {"A", "B"}, true, {}}};
    runtime::PrintEngine engine;
    EXPECT_EQ(engine.deviceCount(), 3);
    EXPECT_EQ(engine.deviceName(0), "Laser");
    EXPECT_EQ(engine.deviceName(2), "PDF file");
    EXPECT_EQ(engine.device(), "Office");
    EXPECT_EQ(engine.port(), "A");
    engine.setPort("B");
    EXPECT_EQ(engine.port(), "B");
    // The name matches whatever its case and reads back as listed. The port changes along, since B
    // belongs to Office.
    engine.setDevice("laser");
    EXPECT_EQ(engine.device(), "Laser");
    EXPECT_EQ(engine.port(), "CUPS");
    engine.setDevice("");
    EXPECT_EQ(engine.device(), "Office");
    EXPECT_EQ(errorOf([&] { engine.setDevice("Gone"); }), 380);
    EXPECT_EQ(errorOf([&] { engine.setPort("C"); }), 380);
    // Two printers and the PDF device take the indexes 0 to 2.
    EXPECT_EQ(errorOf([&] { (void)engine.deviceName(3); }), 381);
}

TEST_F(Devices, ARefreshKeepsTheDeviceWhileItIsThereAndFallsBackToTheDefault) {
    ui.printerList = {{"Laser", {"CUPS"}, false, {}}};
    runtime::PrintEngine engine;
    engine.setDevice("Laser");
    engine.refreshDevices();
    EXPECT_EQ(engine.device(), "Laser");
    // The chosen printer disappears, which leaves the PDF device as the default.
    ui.printerList.clear();
    engine.refreshDevices();
    EXPECT_EQ(engine.device(), "PDF file");
}

TEST_F(Devices, PageMeasuresWithAndWithoutTheSheetsBorder) {
    // Letter is 8.5 x 11 inches; the printer cannot print on 18 points left and right,
    // 9 at the top and 27 at the bottom (20 twips to a point).
    ui.printerList = {{"Laser", {"CUPS"}, true, letterWithBorder(18, 9, 18, 27)}};
    runtime::PrintEngine engine;
    engine.setPhysicalPage(true);
    EXPECT_DOUBLE_EQ(engine.pageWidth(), 8.5 * 1440);
    EXPECT_DOUBLE_EQ(engine.pageHeight(), 11 * 1440);
    engine.setPhysicalPage(false);
    // 18 + 18 points are 36, or 720 twips: 12240 - 720 = 11520.
    EXPECT_DOUBLE_EQ(engine.pageWidth(), 8.5 * 1440 - 36 * 20);
    EXPECT_DOUBLE_EQ(engine.pageHeight(), 11 * 1440 - 36 * 20);
    // Turns the sheet, so width and height change places. Top and bottom add up to 36 points as
    // well (9 + 27), so 720 twips come off either side whichever way the border turns.
    engine.setOrientation(1);
    EXPECT_DOUBLE_EQ(engine.pageWidth(), 11 * 1440 - 36 * 20);
    EXPECT_DOUBLE_EQ(engine.pageHeight(), 8.5 * 1440 - 36 * 20);
    engine.setPhysicalPage(true);
    EXPECT_DOUBLE_EQ(engine.pageWidth(), 11 * 1440);

    // The PDF device prints on the whole sheet.
    engine.setDevice("PDF file");
    // Measured with the physical page still on, to compare with the printable width after
    // switching it off.
    double whole = engine.pageWidth();
    engine.setPhysicalPage(false);
    EXPECT_DOUBLE_EQ(engine.pageWidth(), whole);
    EXPECT_EQ(errorOf([&] { engine.setOrientation(2); }), 380);
}

TEST_F(Devices, MarginsPlaceTheTextAndAreReadBack) {
    // No printers are listed, so this runs on the PDF device.
    runtime::PrintEngine engine;
    engine.setMarginLeft(2880);
    engine.setMarginTop(1440);
    engine.setMarginRight(720);
    engine.setMarginBottom(360);
    EXPECT_EQ(engine.marginLeft(), 2880);
    EXPECT_EQ(engine.marginTop(), 1440);
    EXPECT_EQ(engine.marginRight(), 720);
    EXPECT_EQ(engine.marginBottom(), 360);
    engine.startDoc();
    engine.appendText("x\r\n");
    engine.endDoc();
    auto texts = engine.pageTexts(1);
    ASSERT_EQ(texts.size(), 1u);
    // The text starts exactly at the left margin. Its baseline lies below the top margin by less
    // than one line's height.
    EXPECT_EQ(texts[0].x, 2880);
    EXPECT_GT(texts[0].baseline, 1440);
    EXPECT_LT(texts[0].baseline, 1440 + engine.textHeight("x"));
    EXPECT_EQ(errorOf([&] { engine.setMarginLeft(-1); }), 380);
}

}  // namespace

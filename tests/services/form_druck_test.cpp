// The print preview: its buttons, how they leaf through the pages and zoom within
// their limits, Esc, and printing from it; and the end of a job that shows it or prints.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "runtime/forms.h"
#include "runtime/print/page_preview.h"
#include "services/form_druck.h"
#include "services/ups_vsprinter.h"
#include "support/files.h"
#include "support/scripted_ui.h"

namespace {

// Covers the four page buttons only, in the order first, previous, next, last.
std::vector<bool> enabled(const Form_Druck& window) {
    std::vector<bool> states;
    for (int i = 0; i < 4; ++i)
        states.push_back(window.cmdDruck[i]->isEnabled());
    return states;
}

// Shows the preview with a finished document of several pages. The form comes from runtime::Forms,
// which also hands it to the code under test, so the destructor unloads it; otherwise the page and
// zoom of one test would carry over into the next.
struct Preview : ::testing::Test {
    Preview() : window(runtime::Forms::get<Form_Druck>()) {
        window.vsP.startDoc();
        // Enough lines for more than two pages, which the paging test insists on.
        for (int i = 0; i < 400; ++i)
            window.vsP.appendText("Line " + std::to_string(i) + "\r\n");
        window.vsP.endDoc();
        window.resize(500, 700);
        window.show();
        window.activateWindow();
        // Lets the pending show, resize and activation events run, so that positions are final and
        // the window can take keys.
        QApplication::processEvents();
    }
    ~Preview() override { runtime::Forms::unload<Form_Druck>(); }

    void click(int index) { window.cmdDruck[index]->click(); }

    testing_support::ScriptedUi ui;
    Form_Druck& window;
};

TEST_F(Preview, TheButtonsStandInTheirOrderWithTheirCaptionsAndTips) {
    // Button indexes from left to right: 6 stands before 5, so "1:1" lies between "++" and "--".
    const int order[] = {0, 1, 2, 3, 4, 6, 5, 7};
    const char* captions[] = {"|<<", "<", ">", ">>|", "++", "--", "1:1", "&Print"};
    const char* tips[] = {"1st page", "Previous page", "Next page",  "Last page",
                          "Zoom in",  "Zoom out",      "Whole page", ""};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(window.cmdDruck[i]->text(), captions[i]);
        EXPECT_EQ(window.cmdDruck[i]->toolTip(), tips[i]);
    }
    for (int i = 0; i + 1 < 8; ++i)
        EXPECT_LT(window.cmdDruck[order[i]]->x(), window.cmdDruck[order[i + 1]]->x());
    EXPECT_EQ(window.windowTitle(), "Printpreview");
    // The area starts right below the buttons and fills the rest of the window.
    EXPECT_EQ(window.previewArea->y(), window.cmdDruck[0]->height());
    EXPECT_EQ(window.previewArea->width(), window.width());
    EXPECT_EQ(window.previewArea->height(), window.height() - window.cmdDruck[0]->height());
}

TEST_F(Preview, TheButtonsLeafThroughThePagesAndAreEnabledWhereTheyLead) {
    int last = window.vsP.pageCount();
    // With only two pages, page 2 would be the last and its forward buttons disabled.
    ASSERT_GT(last, 2);
    click(2);
    EXPECT_EQ(window.vsP.previewPage(), 2);
    EXPECT_EQ(enabled(window), (std::vector<bool>{true, true, true, true}));
    click(3);
    EXPECT_EQ(window.vsP.previewPage(), last);
    EXPECT_EQ(enabled(window), (std::vector<bool>{true, true, false, false}));
    click(1);
    EXPECT_EQ(window.vsP.previewPage(), last - 1);
    click(0);
    EXPECT_EQ(window.vsP.previewPage(), 1);
    EXPECT_EQ(enabled(window), (std::vector<bool>{false, false, true, true}));
}

TEST_F(Preview, ZoomDoublesAndHalvesWithinItsLimits) {
    window.vsP.setZoom(150);
    click(4);
    EXPECT_EQ(window.vsP.zoom(), 300);
    // Doubling 150 gives exactly 300, which is allowed. 151 would give 302, so the click beeps and
    // leaves the zoom as it was, not cut to 300.
    window.vsP.setZoom(151);
    click(4);
    EXPECT_EQ(window.vsP.zoom(), 151);
    EXPECT_EQ(ui.beeps, 1);
    // Halving 20 reaches the lower limit of 10; the next step would be 5 and is refused with the
    // second beep.
    window.vsP.setZoom(20);
    click(5);
    EXPECT_EQ(window.vsP.zoom(), 10);
    click(5);
    EXPECT_EQ(window.vsP.zoom(), 10);
    EXPECT_EQ(ui.beeps, 2);
}

TEST_F(Preview, WholePageFitsThePageIntoTheAreasHeight) {
    // Starts far too large, so the button has to shrink the page.
    window.vsP.setZoom(300);
    click(6);
    double area = window.previewArea->viewport()->height() * 15.0;
    // The percentage of the page height that fits, less 5: an area 0.6 times as high as the page
    // gives 55. The check allows a difference of 1 for rounding.
    int expected = static_cast<int>(std::lround(100 * area / window.vsP.pageHeight() - 5));
    EXPECT_NEAR(window.vsP.zoom(), expected, 1);
    EXPECT_LT(window.vsP.zoom(), 100);
}

TEST_F(Preview, EscClosesTheWindow) {
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(Preview, PrintWritesTheDocumentAndCloses) {
    QTemporaryDir folder;
    std::string pdf = folder.filePath("preview.pdf").toStdString();
    // Shared by all tests in the process, so it is reset before each check.
    UPs_vsPrinter::PrintDone = 0;
    // The answer has to be ready before the click, because the file dialog is asked for while the
    // click is being handled.
    ui.answerFileDialog(pdf);
    click(7);
    EXPECT_EQ(UPs_vsPrinter::PrintDone, -1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(testing_support::readBytes(pdf).starts_with("%PDF-"));
}

TEST_F(Preview, ACancelledPdfDialogPrintsNothingAndCountsForNothing) {
    UPs_vsPrinter::PrintDone = 0;
    // An empty file name stands for Cancel. The window closes all the same, but PrintDone stays 0.
    ui.answerFileDialog("");
    click(7);
    EXPECT_EQ(UPs_vsPrinter::PrintDone, 0);
    EXPECT_FALSE(window.isVisible());
}

// Does not load the form itself, as the jobs do so when needed. The destructor also runs after the
// preview test, where the form is already gone.
struct JobEnd : ::testing::Test {
    ~JobEnd() override { runtime::Forms::unload<Form_Druck>(); }
    testing_support::ScriptedUi ui;
};

TEST_F(JobEnd, APrintGoesToThePrinterAndTheWindowStaysLoaded) {
    ui.printerList = {{"Laser", {"CUPS"}, true, {}}};
    runtime::PrintEngine& engine = UPs_vsPrinter::previewEngine();
    // Starts at a value other than 0, so the check below proves that vsPrinter_Init set it.
    std::int16_t status = -1;
    // The printer is named by its name and port, "Laser" and "CUPS", joined by " on ".
    UPs_vsPrinter::vsPrinter_Init(engine, {"Laser on CUPS", 0, {5, 5, 5, 5}}, status, true);
    ASSERT_EQ(status, 0);
    engine.startDoc();
    engine.appendText("x\r\n");
    UPs_vsPrinter::PrintDone = 0;
    // The document is still open here, without an endDoc, and must still come out as one page.
    UPs_vsPrinter::vsPrinter_Ende(false);
    EXPECT_EQ(UPs_vsPrinter::PrintDone, -1);
    ASSERT_EQ(ui.printed.size(), 1u);
    EXPECT_EQ(ui.printed[0].pages, 1);
    EXPECT_TRUE(runtime::Forms::isLoaded<Form_Druck>());
}

TEST_F(JobEnd, APreviewShowsTheWindowAndUnloadsItWhenTheUserClosesIt) {
    runtime::PrintEngine& engine = UPs_vsPrinter::previewEngine();
    engine.startDoc();
    engine.appendText("x\r\n");
    int pages = 0;
    // Has to be set before vsPrinter_Ende(true), which returns only when the modal window has
    // closed; this handler plays the user meanwhile.
    ui.onModal([&](QDialog& window) {
        auto& preview = static_cast<Form_Druck&>(window);
        // Copied out now, because the form no longer exists once vsPrinter_Ende has returned.
        pages = preview.vsP.pageCount();
        // The preview opens as a square at the left edge of the usable screen.
        EXPECT_EQ(preview.x(), preview.screen()->availableGeometry().x());
        EXPECT_EQ(preview.width(), preview.height());
        QTest::keyClick(&preview, Qt::Key_Escape);
        return 0;
    });
    UPs_vsPrinter::vsPrinter_Ende(true);
    EXPECT_EQ(pages, 1);
    EXPECT_FALSE(runtime::Forms::isLoaded<Form_Druck>());
}

}  // namespace

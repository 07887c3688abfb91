// The print engine's output: a PDF file written whole or not at all, a printer of the
// system getting every page, and the preview's page and zoom within their limits.

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "engine_fixture.h"
#include "support/error_number.h"
#include "support/files.h"

namespace {

using testing_support::errorOf;

// Holds no engine: each test builds its own, which lets the printer test list its printer before
// the engine is constructed.
struct Output : ::testing::Test {
    testing_support::ScriptedUi ui;
    QTemporaryDir folder;

    std::string path(const char* name) const { return folder.filePath(name).toStdString(); }
    // Lays the document out and sends it nowhere; output starts with printDoc.
    static void printLines(runtime::PrintEngine& engine, int lines) {
        engine.startDoc();
        for (int i = 0; i < lines; ++i)
            engine.appendText("Line " + std::to_string(i) + "\r\n");
        engine.endDoc();
    }
};

TEST_F(Output, ThePdfDeviceWritesTheFileTheUserChooses) {
    runtime::PrintEngine engine;
    engine.setDocumentName("Module1");
    printLines(engine, 200);
    // The answer has to be waiting before printDoc, which opens the dialog and needs the reply
    // within the call.
    ui.answerFileDialog(path("out.pdf"));
    EXPECT_TRUE(engine.printDoc());
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].fileName, "Module1.pdf");
    std::string bytes = testing_support::readBytes(path("out.pdf"));
    EXPECT_TRUE(bytes.starts_with("%PDF-"));
    // The opening mark and the end mark together show that the file was written through to its
    // end.
    EXPECT_NE(bytes.find("%%EOF"), std::string::npos);
}

TEST_F(Output, ACancelledFileDialogWritesNothing) {
    runtime::PrintEngine engine;
    printLines(engine, 3);
    // An empty answer stands for a cancelled dialog. That is no error: printDoc returns false.
    ui.answerFileDialog("");
    EXPECT_FALSE(engine.printDoc());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(Output, APdfThatCannotBeWrittenFailsAndLeavesNoFile) {
    runtime::PrintEngine engine;
    printLines(engine, 3);
    testing_support::writeBytes(path("plain.txt"), "keep");
    QDir(folder.path()).mkdir("folder");
    // Three targets that cannot be created: below a plain file, in a folder that does not exist,
    // and on the name of an existing folder.
    for (const char* target : {"plain.txt/out.pdf", "missing/out.pdf", "folder"}) {
        engine.setOutputFile(path(target));
        // The output file is already named, so no answer for a dialog is prepared. 75 is the
        // path/file access error.
        EXPECT_EQ(errorOf([&] { engine.printDoc(); }), 75) << target;
    }
    // Just the two entries made above may remain, so a half-written or temporary file would be
    // noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"folder", "plain.txt"}));
    EXPECT_TRUE(QDir(folder.filePath("folder")).isEmpty());
    EXPECT_EQ(testing_support::readBytes(path("plain.txt")), "keep");
}

TEST_F(Output, APrinterGetsEveryPageInTheChosenOrientation) {
    ui.printerList = {{"Laser", {"CUPS"}, true, {}}};
    runtime::PrintEngine engine;
    engine.setOrientation(1);
    engine.setDocumentName("Module1");
    printLines(engine, 300);
    // With a single page the count compared below could not show that later pages reach the
    // printer.
    ASSERT_GT(engine.pageCount(), 1);
    EXPECT_TRUE(engine.printDoc());
    ASSERT_EQ(ui.printed.size(), 1u);
    EXPECT_EQ(ui.printed[0].printer, "Laser");
    EXPECT_EQ(ui.printed[0].title, "Module1");
    // Orientation 1 has to arrive as landscape.
    EXPECT_EQ(ui.printed[0].orientation, QPageLayout::Landscape);
    EXPECT_EQ(ui.printed[0].pages, engine.pageCount());
}

TEST_F(Output, PrintingWithoutADocumentIsRefused) {
    runtime::PrintEngine engine;
    // 5 is Visual Basic's invalid procedure call.
    EXPECT_EQ(errorOf([&] { engine.printDoc(); }), 5);
}

TEST_F(Output, ThePreviewPageAndZoomStayWithinTheirLimits) {
    runtime::PrintEngine engine;
    printLines(engine, 300);
    int pages = engine.pageCount();
    // Values out of range are moved to the nearest limit without an error: pages to 1 and the last
    // page, zoom to 1 and 1000.
    engine.setPreviewPage(pages + 5);
    EXPECT_EQ(engine.previewPage(), pages);
    engine.setPreviewPage(0);
    EXPECT_EQ(engine.previewPage(), 1);
    engine.setZoom(5000);
    EXPECT_EQ(engine.zoom(), 1000);
    engine.setZoom(-3);
    EXPECT_EQ(engine.zoom(), 1);
}

}  // namespace

// Help asked for by a modal window comes up above it and takes input while that
// window waits for its answer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include "runtime/help_viewer.h"
#include "runtime/qt_ui.h"

namespace {

// Writes a help book long enough to scroll into a temporary directory and gives the tests a
// desktop to open it with.
class HelpFromAModalWindow : public ::testing::Test {
protected:
    void SetUp() override {
        QString html = "<html><body><a name=\"context0\"></a><h1>Contents</h1>";
        for (int i = 0; i < 400; ++i)
            html += QString("<p>Line %1 of the book.</p>").arg(i);
        html += "</body></html>";
        // Closed when SetUp ends, so the text is on disk before a test opens the book.
        QFile file(dir.filePath("BOOK.HLP"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html.toUtf8());
    }
    std::string book() const { return dir.filePath("BOOK.HLP").toStdString(); }

    // Gives null when no viewer is visible; hidden ones are passed over.
    static runtime::HelpViewer* shownViewer() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* viewer = qobject_cast<runtime::HelpViewer*>(window);
            if (viewer && viewer->isVisible()) return viewer;
        }
        return nullptr;
    }

    QTemporaryDir dir;
    runtime::QtUi desktop;
};

TEST_F(HelpFromAModalWindow, ComesUpAboveItAndScrollsWhileItWaits) {
    QDialog asker;
    asker.setWindowTitle("Wizard");
    runtime::HelpViewer* viewer = nullptr;
    int before = -1;
    int after = -1;
    // Fires once exec() below runs its event loop, so the help is asked for while the dialog is
    // modal.
    QTimer::singleShot(0, [&] {
        desktop.showHelp(book(), 0);
        viewer = shownViewer();
        if (viewer) {
            QApplication::processEvents();
            QScrollBar* bar = viewer->browser().verticalScrollBar();
            before = bar->value();
            // Sent to the native window, so the key takes Qt's normal input path, where windows
            // blocked by a modal one get nothing.
            QTest::keyClick(viewer->windowHandle(), Qt::Key_PageDown);
            after = bar->value();
        }
        // Outside the condition, because exec() would otherwise never return when no viewer came
        // up.
        asker.reject();
    });
    asker.exec();

    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowHandle()->transientParent(), asker.windowHandle());
    EXPECT_GT(after, before) << "the help took the key while the modal window waited";
}

}  // namespace

#include "runtime/help_viewer.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include "runtime/ansi.h"
#include "runtime/paths.h"

namespace runtime {

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
    setWindowTitle("Help");
    setModal(false);
    resize(640, 520);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenExternalLinks(true);
}

QString HelpViewer::anchorName(int context) {
    return QString("context%1").arg(context);
}

// A window owned by another (its transient parent) is shown above it by the window
// system, and a modal owner does not block it.
void HelpViewer::keepAbove(QWidget* asker) {
    winId();
    QWindow* owner = asker ? asker->window()->windowHandle() : nullptr;
    if (windowHandle()->transientParent() == owner) return;
    // The window system reads the owner when the window is mapped.
    if (isVisible()) hide();
    windowHandle()->setTransientParent(owner);
}

bool HelpViewer::showTopic(const std::string& helpFile, int context, QWidget* asker) {
    if (helpFile != book_) {
        QFile file(QString::fromStdString(nativePath(helpFile)));
        if (!file.open(QIODevice::ReadOnly)) return false;
        browser_->setHtml(QString::fromUtf8(file.readAll()));
        book_ = helpFile;
    }
    browser_->scrollToAnchor(anchorName(context));
    keepAbove(asker);
    show();
    raise();
    activateWindow();
    return true;
}

}  // namespace runtime

#include "runtime/help_viewer.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>
#include <cstring>

#include "runtime/ansi.h"
#include "runtime/paths.h"

namespace runtime {

namespace {

std::map<int, QString>& helpNotes() {
    static std::map<int, QString> notes;
    return notes;
}

// The book with each note under its topic's heading (or its anchor, when the topic
// has no heading); a note for a topic the book does not have is left out.
QString withNotes(QString book, const std::map<int, QString>& notes) {
    for (const auto& [context, note] : notes) {
        QString anchor = QString("<a name=\"%1\"></a>").arg(HelpViewer::anchorName(context));
        qsizetype at = book.indexOf(anchor);
        if (at < 0) continue;
        at += anchor.size();
        qsizetype nextTopic = book.indexOf("<a name=\"context", at);
        if (nextTopic < 0) nextTopic = book.size();
        for (const char* headingEnd : {"</h1>", "</h2>"}) {
            qsizetype end = book.indexOf(headingEnd, at);
            if (end >= 0 && end < nextTopic) {
                at = end + static_cast<qsizetype>(std::strlen(headingEnd));
                break;
            }
        }
        book.insert(at, "\n" + note);
    }
    return book;
}

}  // namespace

void setHelpNotes(std::map<int, QString> notes) {
    helpNotes() = std::move(notes);
}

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
    if (helpFile != book_ || helpNotes() != notes_) {
        QFile file(QString::fromStdString(nativePath(helpFile)));
        if (!file.open(QIODevice::ReadOnly)) return false;
        browser_->setHtml(withNotes(QString::fromUtf8(file.readAll()), helpNotes()));
        book_ = helpFile;
        notes_ = helpNotes();
    }
    browser_->scrollToAnchor(anchorName(context));
    keepAbove(asker);
    show();
    raise();
    activateWindow();
    return true;
}

}  // namespace runtime

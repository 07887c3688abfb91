#pragma once

#include <QDialog>
#include <string>

class QTextBrowser;

namespace runtime {

// The window that shows one topic of a help book: an HTML file whose topics are
// anchors named "context" + the help context number ("context1000").
class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Loads the book if it is not the one shown, scrolls to the topic and brings the
    // window up; false when the book cannot be read. With a window that asked for it
    // (a modal one waiting for its answer), the help stays above that window and takes
    // input while it waits.
    bool showTopic(const std::string& helpFile, int context, QWidget* asker = nullptr);

    QTextBrowser& browser() { return *browser_; }

    static QString anchorName(int context);

private:
    void keepAbove(QWidget* asker);

    QTextBrowser* browser_;
    std::string book_;
};

}  // namespace runtime

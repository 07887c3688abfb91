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

    // Loads the book if it is not the one shown and scrolls to the topic; false when
    // the book cannot be read.
    bool showTopic(const std::string& helpFile, int context);

    static QString anchorName(int context);

private:
    QTextBrowser* browser_;
    std::string book_;
};

}  // namespace runtime

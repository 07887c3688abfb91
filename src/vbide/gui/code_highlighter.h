#pragma once

#include <QSyntaxHighlighter>

namespace vbide::gui {

// Colours VB code as the IDE does: keywords blue, comments green.
class CodeHighlighter : public QSyntaxHighlighter {
public:
    explicit CodeHighlighter(QTextDocument* document);

protected:
    void highlightBlock(const QString& text) override;
};

}  // namespace vbide::gui

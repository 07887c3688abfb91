/*
 * Colours one line at a time by scanning it from left to right. The scan tells four things apart:
 * string literals, comments, words and the rest. Words are looked up in a keyword set without
 * regard to case, and a comment ends the scan because it runs to the end of the line. No state
 * passes from one line to the next.
 */
#include "vbide/gui/code_highlighter.h"

#include <QSet>

namespace vbide::gui {

namespace {

// Built once, on the first call. The words are stored in upper case because highlightBlock looks
// them up in upper case, so "dim" and "Dim" both match.
const QSet<QString>& keywords() {
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char* word :
             {"AddressOf", "And",     "As",         "Boolean",    "ByRef",      "ByVal",
              "Byte",      "Call",    "Case",       "Const",      "Currency",   "Date",
              "Declare",   "Dim",     "Do",         "Double",     "Each",       "Else",
              "ElseIf",    "End",     "Enum",       "Erase",      "Error",      "Event",
              "Exit",      "False",   "For",        "Friend",     "Function",   "Get",
              "GoSub",     "GoTo",    "If",         "Implements", "In",         "Integer",
              "Is",        "Let",     "Lib",        "Like",       "Long",       "Loop",
              "Me",        "Mod",     "New",        "Next",       "Not",        "Nothing",
              "Object",    "On",      "Option",     "Optional",   "Or",         "ParamArray",
              "Preserve",  "Private", "Property",   "Public",     "RaiseEvent", "ReDim",
              "Resume",    "Return",  "Select",     "Set",        "Single",     "Static",
              "Step",      "Stop",    "String",     "Sub",        "Then",       "To",
              "True",      "Type",    "TypeOf",     "Until",      "Variant",    "Wend",
              "While",     "With",    "WithEvents", "Xor",        "Explicit",   "Compare",
              "Base",      "Binary"}) {
            set.insert(QString::fromLatin1(word).toUpper());
        }
        return set;
    }();
    return words;
}

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

}  // namespace

CodeHighlighter::CodeHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

void CodeHighlighter::highlightBlock(const QString& text) {
    QTextCharFormat keyword;
    keyword.setForeground(QColor(0x00, 0x00, 0x80));
    QTextCharFormat comment;
    comment.setForeground(QColor(0x00, 0x80, 0x00));

    bool inString = false;
    int i = 0;
    while (i < text.size()) {
        QChar c = text[i];
        if (c == u'"') {
            // A doubled quote inside a string flips the flag twice, so in "a""b" the scan is back
            // inside the string when it reaches b.
            inString = !inString;
            ++i;
        } else if (inString) {
            // Skipped without a look, so an apostrophe or a keyword within a string gets no
            // colour.
            ++i;
        } else if (c == u'\'') {
            setFormat(i, static_cast<int>(text.size()) - i, comment);
            return;
        } else if (isWordCharacter(c)) {
            // The whole word is taken before the lookup, underscores and digits included, so
            // "EndDate" or "End_1" is not coloured for its "End".
            int start = i;
            while (i < text.size() && isWordCharacter(text[i]))
                ++i;
            QString word = text.mid(start, i - start).toUpper();
            // True when nothing but white space precedes the word: "  Rem note" is a comment,
            // while in "x = Rem" the word is not treated as one.
            bool statementStart = text.left(start).trimmed().isEmpty();
            if (word == u"REM" && statementStart) {
                setFormat(start, static_cast<int>(text.size()) - start, comment);
                return;
            }
            if (keywords().contains(word)) setFormat(start, i - start, keyword);
        } else {
            ++i;
        }
    }
}

}  // namespace vbide::gui

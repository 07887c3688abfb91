/*
 * Both editors end an edit by hiding themselves, either on Enter or Escape through one shared key
 * check or when the focus goes elsewhere. Escape sets Tag to "-1" before the editor hides, so that
 * code reacting to the hiding already finds the mark. Keys that do not end the edit go on to the
 * Qt base class, in the text box after a digit filter.
 */
#include "services/fa_cell_editors.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace UPs_FA {

namespace {

// Leaving the editor by Escape asks to keep the old value.
bool handledLeaveKey(QWidget& editor, std::string& tag, const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Escape:
            tag = "-1";
            editor.hide();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            editor.hide();
            return true;
        default:
            return false;
    }
}

bool leavesEditor(const QFocusEvent& event) {
    // The drop-down's own list takes the focus while it is open.
    return event.reason() != Qt::PopupFocusReason;
}

}  // namespace

FaTextBox::FaTextBox(QWidget* parent) : QLineEdit(parent) {
    hide();
}

void FaTextBox::keyPressEvent(QKeyEvent* event) {
    if (handledLeaveKey(*this, Tag, *event)) return;
    QString typed = event->text();
    bool character = !typed.isEmpty() && typed.front().isPrint();
    // Only printable characters are filtered. Backspace and the arrow keys carry no printable text
    // and still reach the line edit. With Tag "1", "7" passes and "a" is swallowed.
    if (character && Tag != "0" && !(typed.front() >= '0' && typed.front() <= '9')) return;
    QLineEdit::keyPressEvent(event);
}

void FaTextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (leavesEditor(*event)) hide();
}

FaComboBox::FaComboBox(QWidget* parent) : QComboBox(parent) {
    hide();
}

void FaComboBox::hidePopup() {
    QComboBox::hidePopup();
    hide();
}

void FaComboBox::keyPressEvent(QKeyEvent* event) {
    if (handledLeaveKey(*this, Tag, *event)) return;
    QComboBox::keyPressEvent(event);
}

void FaComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (leavesEditor(*event)) hide();
}

}  // namespace UPs_FA

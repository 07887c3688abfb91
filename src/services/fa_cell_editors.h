#pragma once

// The editor controls that a window lays over a grid cell for the in-place editing of
// UPs_FA: a text box and a drop-down list. Each stays hidden until an editing helper shows
// it, and hides itself when the user is done: Enter, Tab, a click elsewhere, or Escape,
// which also sets its Tag to "-1" so that the helper keeps the old value.

#include <QComboBox>
#include <QLineEdit>
#include <string>

namespace UPs_FA {

class FaTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit FaTextBox(QWidget* parent = nullptr);

    // VB's Tag: "0" takes any character, any other text but "-1" only the digits 0 to 9;
    // "-1" after Escape.
    std::string Tag = "0";

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class FaComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit FaComboBox(QWidget* parent = nullptr);

    std::string Tag = "0";

    // Closing the list, with a choice or without, ends the editing.
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace UPs_FA

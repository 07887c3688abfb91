#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace vbide::gui {

// "Save changes to the following files?": the files in a list that scrolls, never
// taller than the screen allows, so that the buttons stay on the screen however many
// files changed; a line under the list counts those below what it shows. The dialog
// ends with VB's answer: vbYes, vbNo or vbCancel.
class SaveChangesDialog : public QDialog {
    Q_OBJECT

public:
    explicit SaveChangesDialog(const std::vector<std::string>& files, QWidget* parent = nullptr);

    QListWidget& files() { return *files_; }
    // "... and 12 more"; hidden when the list shows every file at once.
    QLabel& more() { return *more_; }
    QPushButton& button(int answer);
    // How many files the list shows without scrolling.
    int rowsShown() const { return rowsShown_; }

public slots:
    // Escape and the window's close button answer Cancel.
    void reject() override;

private:
    QListWidget* files_;
    QLabel* more_;
    std::vector<std::pair<int, QPushButton*>> buttons_;
    int rowsShown_ = 0;
};

}  // namespace vbide::gui

/*
 * Builds a modal question about changed files and turns each way of closing it into a VB answer
 * code. The constructor does nearly all the work: it fills the list, measures a row, settles how
 * many rows to show and fixes the list's size before the layout arranges it. Each button ends the
 * dialog through done() with its own code, and reject() does the same with vbCancel, so the caller
 * reads the answer from the dialog's result.
 */
#include "vbide/gui/save_changes_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "runtime/ansi.h"
#include "runtime/ui.h"

namespace vbide::gui {

namespace {

constexpr int kFewestRows = 4;
constexpr int kMostRows = 20;
// What the question, the count and the buttons take besides the list, with room for
// the window's frame, in list rows of the screen's height.
constexpr int kRowsAroundTheList = 10;

// The rows a list can show when the whole dialog fits on the screen.
int rowsThatFit(int rowHeight, const QWidget* near) {
    // Without a parent's screen the primary one counts, and without any screen a height of 600.
    // With rows 20 high that gives 600 / 20 - 10 = 20 rows; a height of 240 gives 2, which is
    // raised to 4.
    QScreen* screen = near && near->screen() ? near->screen() : QGuiApplication::primaryScreen();
    int height = screen ? screen->availableGeometry().height() : 600;
    return std::clamp(height / std::max(1, rowHeight) - kRowsAroundTheList, kFewestRows, kMostRows);
}

}  // namespace

SaveChangesDialog::SaveChangesDialog(const std::vector<std::string>& files, QWidget* parent)
    : QDialog(parent), files_(new QListWidget(this)), more_(new QLabel(this)) {
    setWindowTitle(runtime::fromAnsi(runtime::applicationTitle()));
    for (const std::string& file : files)
        files_->addItem(runtime::fromAnsi(file));
    files_->setSelectionMode(QAbstractItemView::NoSelection);
    files_->setFocusPolicy(Qt::NoFocus);

    // An empty list has no row to measure and sizeHintForRow gives -1, so the font's height stands
    // in.
    int rowHeight = std::max(files_->sizeHintForRow(0), files_->fontMetrics().height());
    int total = static_cast<int>(files.size());
    rowsShown_ = std::min(total, rowsThatFit(rowHeight, parent));
    files_->setFixedHeight(rowsShown_ * rowHeight + 2 * files_->frameWidth());
    // A vertical scroll bar takes its width from the rows, so it is added when the list has to
    // scroll.
    files_->setMinimumWidth(
        files_->sizeHintForColumn(0) + 2 * files_->frameWidth() +
        (total > rowsShown_ ? files_->verticalScrollBar()->sizeHint().width() : 0));
    more_->setText(QStringLiteral("... and %1 more").arg(total - rowsShown_));
    more_->setVisible(total > rowsShown_);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    for (auto [text, answer] : {std::pair{"&Yes", runtime::vbYes}, std::pair{"&No", runtime::vbNo},
                                std::pair{"Cancel", runtime::vbCancel}}) {
        auto* button = new QPushButton(QString::fromLatin1(text), this);
        connect(button, &QPushButton::clicked, this, [this, answer] { done(answer); });
        buttonRow->addWidget(button);
        buttons_.emplace_back(answer, button);
    }
    // Relies on the order of the loop above: Yes comes first, and Cancel last, which button()
    // uses.
    buttons_.front().second->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Save changes to the following files?"), this));
    layout->addWidget(files_);
    layout->addWidget(more_);
    layout->addLayout(buttonRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// QDialog's own reject would end with 0, which is none of VB's answers.
void SaveChangesDialog::reject() {
    done(runtime::vbCancel);
}

QPushButton& SaveChangesDialog::button(int answer) {
    for (auto& [which, button] : buttons_) {
        if (which == answer) return *button;
    }
    // An answer without a button of its own gets the Cancel button.
    return *buttons_.back().second;
}

}  // namespace vbide::gui

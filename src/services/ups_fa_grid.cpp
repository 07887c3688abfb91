// The helpers of UPs_FA that work on the grid control itself: the saved painting state,
// in-place editing and printing.

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <algorithm>
#include <array>

#include "runtime/ansi.h"
#include "runtime/grid/flex_grid.h"
#include "runtime/grid/grid_table.h"
#include "runtime/guard.h"
#include "runtime/print/print_engine.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "services/fa_cell_editors.h"
#include "services/ups_fa.h"
#include "services/ups_vsprinter.h"

namespace UPs_FA {

namespace {

// What FA__Push notes about a grid and FA__Pop gives back. Row and column are cut to 16 bits, so
// indexes above 32767 do not survive the round trip.
struct SavedPosition {
    std::int16_t row = 0;
    std::int16_t col = 0;
    std::int16_t redrawOff = 0;  // -1 when painting was off
};

// The highest index, not the count: positions has 21 slots, 0 to 20.
constexpr std::int16_t kStackTop = 20;
// One ring shared by the grids. An entry does not say which grid it came from, so pushes and pops
// have to nest across grids as well.
std::array<SavedPosition, kStackTop + 1> positions;
// Index of the latest entry. The first push moves it to 1; slot 0 is filled when the index wraps
// after 20.
std::int16_t stackPointer = 0;

// Lays the editor over the current cell, shows it, gives it the focus and lets the
// window's events run until the editor hides again (or goes away with its window).
void editOverCell(QWidget& editor, runtime::FlexGrid& FA, int minimumWidth = 0) {
    QPoint cell(FA.cellLeft() / runtime::FlexGrid::kTwipsPerPixel,
                FA.cellTop() / runtime::FlexGrid::kTwipsPerPixel);
    QWidget* parent = editor.parentWidget();
    // A child editor is placed in its parent's coordinates, a window of its own in screen
    // coordinates. Qt's mapTo needs that parent to be an ancestor of the grid.
    QPoint place = parent ? FA.mapTo(parent, cell) : FA.mapToGlobal(cell);
    // minimumWidth is in twips like the cell's width, so the two are compared before the division.
    int width = std::max(FA.cellWidth(), minimumWidth) / runtime::FlexGrid::kTwipsPerPixel;
    editor.setGeometry(
        place.x(), place.y(), width,
        std::max(editor.sizeHint().height(), FA.cellHeight() / runtime::FlexGrid::kTwipsPerPixel));
    // The nested loop runs arbitrary events, which may delete the editor or the grid; both are
    // touched afterwards only through these pointers.
    QPointer<QWidget> watched(&editor);
    QPointer<runtime::FlexGrid> grid(&FA);
    editor.raise();
    editor.show();
    editor.setFocus(Qt::OtherFocusReason);
    QEventLoop loop;
    struct HideWatch : QObject {
        explicit HideWatch(QEventLoop& loop) : loop_(loop) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Hide) loop_.quit();
            // The event is only observed; true would keep it from the editor.
            return false;
        }
        QEventLoop& loop_;
    } watch(loop);
    editor.installEventFilter(&watch);
    QObject::connect(&editor, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Giving the focus can already have hidden the editor, before the filter was there to see it.
    // Without this test the loop would wait for a Hide that has passed.
    if (editor.isVisible()) loop.exec();
    if (watched) watched->removeEventFilter(&watch);
    if (grid) grid->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void FA__Push(runtime::FlexGrid& FA) {
    runtime::guarded("UPs_FA", "FA__Push", [&](runtime::Guard& g) {
        // After slot 20 the index wraps to 0, so the 22nd push without a pop overwrites the first.
        stackPointer = stackPointer == kStackTop ? 0 : static_cast<std::int16_t>(stackPointer + 1);
        SavedPosition& saved = positions[static_cast<std::size_t>(stackPointer)];
        saved.row = static_cast<std::int16_t>(FA.table().row());
        saved.col = static_cast<std::int16_t>(FA.table().col());
        saved.redrawOff = FA.redraw() ? 0 : -1;
        // Painting goes off after its state was noted; the other way round each entry would record
        // it as off.
        g([&] { FA.setRedraw(false); });
    });
}

void FA__Pop(runtime::FlexGrid& FA) {
    runtime::guarded("UPs_FA", "FA__Pop", [&](runtime::Guard& g) {
        SavedPosition saved = positions[static_cast<std::size_t>(stackPointer)];
        stackPointer = stackPointer == 0 ? kStackTop : static_cast<std::int16_t>(stackPointer - 1);
        runtime::GridTable& table = FA.table();
        // Rows may have gone since the push, so the row is held to the last one: row 12 in a grid
        // that now has 10 rows becomes 9.
        g([&] { table.setRow(std::min<int>(saved.row, table.rows() - 1)); });
        g([&] { table.setCol(saved.col); });
        // With nested pushes the inner entry holds -1, so its pop leaves painting off and the
        // outer pop turns it on again.
        g([&] { FA.setRedraw(saved.redrawOff == 0); });
    });
}

// The reference points into the live slot: writing to it changes the row the next FA__Pop goes to.
// Another push or pop makes a different slot the current one.
std::int16_t& FA__PushedRow() {
    return positions[static_cast<std::size_t>(stackPointer)].row;
}

// Tag goes in holding the mode and is read again after the edit: "-1" means that text stays as it
// was. In mode 2 the quotes are taken off for editing and put back afterwards, so they do not
// count towards maxLength.
void FA__EditText(FaTextBox& box, runtime::FlexGrid& FA, std::string& text, int maxLength,
                  std::int16_t mode) {
    runtime::guarded("UPs_FA", "FA__EditText", [&](runtime::Guard& g) {
        box.Tag = std::to_string(mode);
        box.setMaxLength(maxLength);
        std::string shown = text;
        if (mode == 2) {
            shown = vb::Unquoted(text);
            box.Tag = '0';
        }
        box.setText(runtime::fromAnsi(shown));
        box.end(false);
        g([&] { editOverCell(box, FA); });
        if (box.Tag == "-1") return;
        std::string typed = vb::Trim(runtime::toAnsi(box.text()));
        text = mode == 2 ? vb::Quoted(typed) : typed;
    });
}

// A negative number stands for an empty field, and an empty result comes back as -1. A value such
// as -5 therefore turns into -1 even when the edit is dropped.
void FA__EditZahl(FaTextBox& box, runtime::FlexGrid& FA, std::int32_t& number, int maxLength) {
    runtime::guarded("UPs_FA", "FA__EditZahl", [&](runtime::Guard& g) {
        std::string text = number < 0 ? std::string() : std::to_string(number);
        FA__EditText(box, FA, text, maxLength, 1);
        number = text.empty() ? -1 : g([&] { return vb::CLng(vb::Val(text)); });
    });
}

// Works on the items' data, not their texts. A code that is not in the list starts with no
// selection, and leaving it so without the "-1" tag empties the code.
void FA__EditCombo(FaComboBox& list, runtime::FlexGrid& FA, std::string& code) {
    runtime::guarded("UPs_FA", "FA__EditCombo", [&](runtime::Guard& g) {
        list.setCurrentIndex(list.findData(runtime::fromAnsi(code)));
        list.Tag = '0';
        g([&] { editOverCell(list, FA); });
        if (list.Tag == "-1") return;
        int chosen = list.currentIndex();
        code = chosen < 0 ? std::string() : runtime::toAnsi(list.itemData(chosen).toString());
    });
}

void FA__EditCombo2(FaComboBox& list, runtime::FlexGrid& FA, std::int16_t& index) {
    runtime::guarded("UPs_FA", "FA__EditCombo2", [&](runtime::Guard& g) {
        // An index outside the list starts with no selection instead of reaching the control.
        list.setCurrentIndex(index >= 0 && index < list.count() ? index : -1);
        list.Tag = '0';
        g([&] { editOverCell(list, FA, 1000); });
        if (list.Tag != "-1") index = static_cast<std::int16_t>(list.currentIndex());
    });
}

void FA__Print(runtime::FlexGrid& FA) {
    runtime::guarded("UPs_FA", "FA__Print", [&](runtime::Guard&) {
        constexpr std::int32_t kHeaderShade = 65535;  // yellow
        runtime::Hourglass hourglass;
        try {
            runtime::PrintEngine& vsP = UPs_vsPrinter::previewEngine();
            vsP.startDoc();
            vsP.setFont({"Arial", FA.font().pointSizeF(), true, true});
            const runtime::GridTable& table = FA.table();
            double printable = vsP.pageWidth() - vsP.marginLeft() - vsP.marginRight();
            // The lower bound of 1 keeps the division below from dividing by zero when the grid
            // has no width.
            double gridWidth = std::max(1, FA.width() * runtime::FlexGrid::kTwipsPerPixel);
            std::string format;
            std::string header;
            for (int col = 0; col < table.cols(); ++col) {
                if (col > 0) {
                    format += "|";
                    header += "|";
                }
                // Columns keep their share of the grid's width: 1500 of 6000 on a printable width
                // of 9000 gives 2250. The fraction is cut off.
                auto width = static_cast<long>(FA.shownColWidth(col) * printable / gridWidth);
                format += "<+" + std::to_string(width);
                header += table.textMatrix(0, col);
            }
            // The header, row 0, goes out with an empty body first, so a grid without data rows
            // still sends it.
            vsP.addTable(format, header, "", kHeaderShade);
            for (int row = 1; row < table.rows(); ++row) {
                // Each cell is followed by a bar, the last one too: a and b give "a|b|", while the
                // header is joined as "a|b".
                std::string body;
                for (int col = 0; col < table.cols(); ++col)
                    body += table.textMatrix(row, col) + "|";
                vsP.addTable(format, header, body, kHeaderShade, runtime::PrintEngine::kNoShade,
                             true);
            }
            vsP.endDoc();
            vsP.printDoc();
        } catch (const runtime::VbError& error) {
            runtime::ui().msgBox("Printing error !\r(Err: " + std::to_string(error.number()));
        }
    });
}

}  // namespace UPs_FA

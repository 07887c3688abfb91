/*
 * Lets the user edit a tool's templates in memory and writes them back only on OK. Form_Load fills
 * the grid, with the name in column 0 and the text in a hidden column 1, and keeps the names it
 * found in a hidden list. The text box shows the current row's text, and each change in it goes
 * straight back to the grid. On OK the names are checked for duplicates, then save deletes the
 * sections in the hidden list and writes the grid's rows, so the grid is the only source of what
 * is saved.
 */
#include "templates/template_config_window.h"

#include <QFont>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "addin/settings/ups_ini.h"
#include "runtime/ansi.h"
#include "runtime/control_array.h"
#include "runtime/grid/flex_grid.h"
#include "runtime/guard.h"
#include "runtime/multiline_text.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "services/ups_wizard.h"
#include "templates/kamro_comment.h"

namespace {

// The grid starts at 12 and ends at 182, which leaves 8 pixels before the text box; the box ends
// at 490.
constexpr int kGridWidth = 170;
constexpr int kTextLeft = 190;
constexpr int kTextWidth = 300;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;

// The window is the parent and deletes the button with itself. The object name carries the index,
// as for the members of a control array.
QPushButton* button(QWidget& window, int index, const char* text, const char* tip) {
    auto* push = new QPushButton(text, &window);
    push->setObjectName(runtime::controlArrayName("Command1", index));
    if (tip) push->setToolTip(tip);
    // In a dialog, Enter may press an auto-default button; here it must not save or close the
    // window while a name is being typed.
    push->setAutoDefault(false);
    return push;
}

}  // namespace

// The kind is copied, but its texts are plain pointers, so they have to live as long as the
// window. The settings are not read here: that is left to Form_Load, since it calls the virtual
// loadOptions, which would not reach a derived class from this constructor.
TemplateConfigWindow::TemplateConfigWindow(const Kind& kind, int width)
    : AddInWindow(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      kind_(kind) {
    setObjectName(kind.module);
    setWindowTitle(kind.caption);
    runtime::setHelpContextId(*this, kind.helpContext);
    // The buttons start at 12 + 290 + 14 = 316, and the window is 316 + 26 + 14 = 356 high.
    int buttonsTop = kTop + kListHeight + 14;
    setFixedSize(width, buttonsTop + kButtonHeight + 14);

    FA = new runtime::FlexGrid(this);
    FA->setObjectName("FA");
    FA->setGeometry(12, kTop, kGridWidth, kListHeight);
    FA->setEditable(true);
    txt = new QPlainTextEdit(this);
    txt->setObjectName("txt");
    txt->setGeometry(kTextLeft, kTop, kTextWidth, kListHeight);
    txt->setLineWrapMode(QPlainTextEdit::NoWrap);
    txt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont courier("Courier New");
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(8.25);
    txt->setFont(courier);
    lst = new QListWidget(this);
    lst->setObjectName("lst");
    // Never shown: it only remembers which sections save has to delete.
    lst->hide();

    Command1[0] = button(*this, 0, "&Add", nullptr);
    Command1[1] = button(*this, 1, "&Del", nullptr);
    Command1[2] = button(*this, 2, "&OK", "Exit and save");
    Command1[3] = button(*this, 3, "&Cancel", "Exit WITHOUT save");
    Command1[3]->setShortcut(Qt::Key_Escape);
    // The first two buttons keep to the left edge, the others to the right. With a width of 502,
    // OK is at 306 and Cancel at 402, again with 8 pixels between them.
    int lefts[] = {12, 12 + kButtonWidth + 8, width - 2 * (kButtonWidth + 12) + 4,
                   width - kButtonWidth - 12};
    for (int i = 0; i < 4; ++i) {
        Command1[i]->setGeometry(lefts[i], buttonsTop, kButtonWidth, kButtonHeight);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    connect(FA, &runtime::FlexGrid::rowColChange, this, [this] { FA_RowColChange(); });
    connect(FA, &runtime::FlexGrid::afterEdit, this,
            [this](int row, int col) { FA_AfterEdit(row, col); });
    connect(txt, &QPlainTextEdit::textChanged, this, [this] { txt_Change(); });
}

void TemplateConfigWindow::Form_Load() {
    runtime::guarded(kind_.module, "Form_Load", [&](runtime::Guard& g) {
        runtime::GridTable& table = FA->table();
        table.setFixedRows(0);
        table.setFixedCols(0);
        table.setCols(2);
        // The grid is not shown yet, so its width is taken from its place, inside the frame.
        int inner = FA->width() - 2 * FA->frameWidth();
        table.setColWidth(0, inner * runtime::FlexGrid::kTwipsPerPixel);
        // The hidden column still holds the template's text, which the text box and save read from
        // it.
        table.setColWidth(1, 0);
        // Has to come before the names, texts and options are read, as they belong to this prefix.
        g([&] { UPs_Ini::Ini_Kamro(kind_.prefix); });
        table.setRows(0);
        lst->clear();
        // A settings file that is not there yet has no templates; OK creates it.
        std::vector<std::string> names = g([&] {
            try {
                return Kamro_Comment::templateNames(kind_.sectionHead, kind_.skipConfig);
            } catch (const runtime::VbError& error) {
                // Any other error, such as a file that may not be read, goes on to the guard and
                // is not taken for an empty list.
                if (error.number() != runtime::vberr::FileNotFound) throw;
                return std::vector<std::string>();
            }
        });
        for (const std::string& name : names) {
            auto* item = new QListWidgetItem(runtime::fromAnsi(name), lst);
            // save needs the name byte for byte to find the section, so it is kept beside the
            // converted text that the list item shows.
            item->setData(Qt::UserRole, QByteArray::fromStdString(name));
            table.addItem(name);
        }
        for (int row = 0; row < table.rows(); ++row) {
            table.setTextMatrix(row, 1, UPs_Wizard::HoleBlocktext(table.textMatrix(row, 0)));
        }
        loadOptions();
        if (table.rows() > 0) table.select(0, 0, 0, 0);
        // Called directly, so that with no templates, where no row is selected, the text box is
        // still emptied and disabled.
        FA_RowColChange();
    });
}

void TemplateConfigWindow::FA_RowColChange() {
    runtime::guarded(kind_.module, "FA_RowColChange", [&](runtime::Guard&) {
        const runtime::GridTable& table = FA->table();
        // The current row can lie outside the table, when it is empty or its last row was just
        // removed. The box is then disabled, as its text would belong to no template.
        bool selected = table.row() >= 0 && table.row() < table.rows();
        txt->setEnabled(selected);
        runtime::setMultilineText(*txt, selected ? table.textMatrix(table.row(), 1) : "");
    });
}

void TemplateConfigWindow::txt_Change() {
    runtime::guarded(kind_.module, "txt_Change", [&](runtime::Guard&) {
        runtime::GridTable& table = FA->table();
        // Filling the text box from FA_RowColChange can also lead here. With a valid row the same
        // text is written back; without one, this test keeps the empty text out of the table.
        if (table.row() < 0 || table.row() >= table.rows()) return;
        table.setTextMatrix(table.row(), 1, runtime::multilineText(*txt));
    });
}

// The template's text is edited in the text box, so a new name leads there.
void TemplateConfigWindow::FA_AfterEdit(int row, int col) {
    runtime::guarded(kind_.module, "FA_AfterEdit", [&](runtime::Guard&) {
        const runtime::GridTable& table = FA->table();
        // After an edit in another column the selection moves on to the next row's name, and in
        // the last row it stays.
        if (col == 0) {
            txt->setFocus();
        } else if (row < table.rows() - 1) {
            FA->table().select(row + 1, 0, row + 1, 0);
        }
    });
}

void TemplateConfigWindow::Command1_Click(int index) {
    runtime::guarded(kind_.module, "Command1_Click", [&](runtime::Guard& g) {
        runtime::GridTable& table = FA->table();
        switch (index) {
            case 0: {
                table.addItem("?\t???");
                int row = table.rows() - 1;
                table.select(row, 0, row, 0);
                FA->setFocus();
                FA->editCell();
                FA_RowColChange();
                break;
            }
            case 1:
                if (table.row() >= 0 && table.row() < table.rows()) table.removeItem(table.row());
                // After a removal the same row number may mean the next template or none, so the
                // text box is filled again.
                FA_RowColChange();
                break;
            case 2: {
                std::string name;
                // Checked before anything is written, since a template is stored under its name
                // and two rows with one name would share a section. The later of the two rows is
                // opened for editing, and the window stays open.
                if (int row = duplicateRow(name); row >= 0) {
                    runtime::ui().msgBox("Multiple entries are not permitted. '" + name +
                                         "' is already present in the list.");
                    table.select(row, 0, row, 0);
                    FA->setFocus();
                    FA->editCell();
                    return;
                }
                // All of it or nothing reaches the file; when it cannot be written, the
                // window stays open with what was entered.
                bool saved = false;
                g([&] {
                    UPs_Ini::Ini_WriteAtOnce([&] { save(); });
                    saved = true;
                });
                if (saved) accept();
                break;
            }
            default:
                reject();
                break;
        }
    });
}

int TemplateConfigWindow::duplicateRow(std::string& name) const {
    const runtime::GridTable& table = FA->table();
    for (int upper = 0; upper < table.rows(); ++upper) {
        // Names are compared without outer blanks and without regard to case. With "Header",
        // "Footer" and "header " in rows 0 to 2, the result is row 2, and name gets "Header", the
        // spelling of the earlier row.
        std::string word = vb::Trim(table.textMatrix(upper, 0));
        for (int lower = upper + 1; lower < table.rows(); ++lower) {
            if (vb::Equals(word, vb::Trim(table.textMatrix(lower, 0)), vb::Compare::Text)) {
                name = table.textMatrix(upper, 0);
                return lower;
            }
        }
    }
    return -1;
}

// Templates that were renamed or deleted go with the sections of the names read at load.
void TemplateConfigWindow::save() {
    const runtime::GridTable& table = FA->table();
    // Selected again, because the prefix is a shared setting that may have changed since the
    // window was loaded.
    UPs_Ini::Ini_Kamro(kind_.prefix);
    // Deleting comes first: the other way round, templates that kept their names would be deleted
    // right after being written. The names come from the list made at load, so a renamed
    // template's old section goes too.
    for (int i = 0; i < lst->count(); ++i)
        UPs_Ini::Ini_DelSection(lst->item(i)->data(Qt::UserRole).toByteArray().toStdString());
    for (int row = 0; row < table.rows(); ++row)
        UPs_Wizard::PutBlocktext(table.textMatrix(row, 0), table.textMatrix(row, 1));
    saveOptions();
}

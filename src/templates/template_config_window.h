#pragma once

// What the settings windows of CommentKamro and CodeKamro share: the grid of template
// names, the text of the selected template, adding, deleting, and writing everything
// back on OK only.

#include <array>
#include <string>

#include "runtime/add_in_window.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace runtime {
class FlexGrid;
}

class TemplateConfigWindow : public runtime::AddInWindow {
    Q_OBJECT
public:
    // What tells the two windows apart.
    struct Kind {
        const char* module;  // the window's name, for the guard
        const char* caption;
        int helpContext;
        const char* prefix;       // the settings prefix of its options
        const char* sectionHead;  // how its templates' section headers begin
        bool skipConfig;          // whether a template named CONFIG is the options
    };

    // Column 0 the template's name, column 1 its text (hidden).
    runtime::FlexGrid* FA;
    QPlainTextEdit* txt;
    // The template names found when the window opened (each item's data: the name as
    // the settings file writes it).
    QListWidget* lst;
    // 0 "&Add", 1 "&Del", 2 "&OK", 3 "&Cancel".
    std::array<QPushButton*, 4> Command1{};

protected:
    TemplateConfigWindow(const Kind& kind, int width);

    // Fills the grid and the text box from the settings file.
    void Form_Load();
    // The window's own options: read at load, written with the templates on OK.
    virtual void loadOptions() {}
    virtual void saveOptions() {}

    static constexpr int kTop = 12;
    static constexpr int kListHeight = 290;

private:
    void Command1_Click(int index);
    void FA_RowColChange();
    void FA_AfterEdit(int row, int col);
    void txt_Change();
    // The first row whose name another row has too; -1 when every name is its own.
    int duplicateRow(std::string& name) const;
    void save();

    Kind kind_;
};

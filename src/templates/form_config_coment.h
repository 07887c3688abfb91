#pragma once

// The settings of CommentKamro: its templates, the macros they may hold, and the column
// of line-end comments.

#include "templates/template_config_window.h"

class QLabel;
class QScrollBar;

class Form_Config_Coment : public TemplateConfigWindow {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 2000;

    Form_Config_Coment();

    QListWidget* List1;
    QScrollBar* sclEinrueck;
    QLabel* lblEinrueck;

protected:
    void loadOptions() override;
    void saveOptions() override;

private:
    void List1_DblClick();
    void sclEinrueck_Change();
};

#pragma once

// The About window: product, version and a way to the product's web page. Shown modal
// from the configuration window, which unloads it when it closes.

#include "runtime/add_in_window.h"

class QLabel;
class QPushButton;

class Form_VBP_Info_USA : public runtime::AddInWindow {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 110;

    Form_VBP_Info_USA();

    QLabel* Picture1;
    QLabel* lblProduct;
    QLabel* lblVersion;
    QLabel* lblText;
    QPushButton* cmdOK;
    QPushButton* cmdWeb;

private:
    void Form_Load();
    void cmdWeb_Click();
};

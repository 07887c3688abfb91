#pragma once

// The print preview: the pages of the print engine, a button strip above them to leaf
// through the pages, zoom and print. Every print job of the add-in goes through the
// engine of this window, which lives from its first use until the user closes the
// preview.

#include <array>

#include "runtime/add_in_window.h"
#include "runtime/print/print_engine.h"

class QPushButton;

namespace runtime {
class PagePreview;
}

class Form_Druck : public runtime::AddInWindow {
    Q_OBJECT
public:
    Form_Druck();

    runtime::PrintEngine vsP;
    QWidget* Picture1;
    // 0 first, 1 previous, 2 next, 3 last page, 4 zoom in, 5 zoom out, 6 whole page,
    // 7 print.
    std::array<QPushButton*, 8> cmdDruck{};
    runtime::PagePreview* previewArea;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void cmdDruck_Click(int index);
    void Form_Activate();
    void Form_Resize();
    void wholePage();
    void updateButtons();

    bool inResize_ = false;
};

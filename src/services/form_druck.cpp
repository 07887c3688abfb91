/*
 * Shows the pages of the print engine vsP in a preview area below a strip of buttons. A click
 * changes the engine's page or zoom, or prints and closes the window; after a change of page or
 * zoom the page buttons are enabled anew. Activating the window fits the whole page, lays out the
 * controls and sets the buttons, while a resize only repeats the layout.
 */
#include "services/form_druck.h"

#include <QKeyEvent>
#include <QPushButton>

#include "runtime/control_array.h"
#include "runtime/guard.h"
#include "runtime/print/page_preview.h"
#include "runtime/ui.h"
#include "runtime/vb_string.h"
#include "services/ups_vsprinter.h"

namespace {

// At 96 pixels to the inch, the 1440 twips of an inch make 15 to a pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int kButtonHeight = 28;
// Both limits are tested before a step, so they bound where it may start, not where it ends: 150
// is still doubled to 300, and 20 is still halved to 10.
constexpr int kZoomInLimit = 150;
constexpr int kZoomOutLimit = 20;

// index is the button's place in cmdDruck and its case in cmdDruck_Click, not its place in the
// strip: 6 stands to the left of 5.
struct ButtonFace {
    int index;
    const char* caption;
    const char* tooltip;
    int width;
};

// Left to right.
constexpr ButtonFace kButtons[] = {
    {0, "|<<", "1st page", 40},  {1, "<", "Previous page", 40}, {2, ">", "Next page", 40},
    {3, ">>|", "Last page", 40}, {4, "++", "Zoom in", 40},      {6, "1:1", "Whole page", 40},
    {5, "--", "Zoom out", 40},   {7, "&Print", nullptr, 72},
};

}  // namespace

// The preview can take vsP here because vsP is declared before previewArea and so is already
// built.
Form_Druck::Form_Druck()
    : AddInWindow(nullptr, Qt::Window),
      Picture1(new QWidget(this)),
      previewArea(new runtime::PagePreview(vsP, this)) {
    setObjectName("Form_Druck");
    setWindowTitle("Printpreview");
    setCentredWhenShown(false);
    Picture1->setObjectName("Picture1");
    previewArea->setObjectName("vsP");
    int left = 0;
    for (const ButtonFace& face : kButtons) {
        auto* button = new QPushButton(face.caption, Picture1);
        button->setObjectName(runtime::controlArrayName("cmdDruck", face.index));
        if (face.tooltip) button->setToolTip(face.tooltip);
        button->setGeometry(left, 0, face.width, kButtonHeight);
        // Keeps Enter from pressing one of these buttons as a dialog's default.
        button->setAutoDefault(false);
        left += face.width;
        cmdDruck[static_cast<std::size_t>(face.index)] = button;
        connect(button, &QPushButton::clicked, this, [this, i = face.index] { cmdDruck_Click(i); });
    }
    resize(600, 600);
}

bool Form_Druck::event(QEvent* event) {
    bool handled = AddInWindow::event(event);
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return handled;
}

// The window sees every key first; Esc closes it.
void Form_Druck::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        runtime::guarded("Form_Druck", "Form_KeyPress", [&](runtime::Guard&) { reject(); });
        return;
    }
    AddInWindow::keyPressEvent(event);
}

void Form_Druck::resizeEvent(QResizeEvent* event) {
    AddInWindow::resizeEvent(event);
    Form_Resize();
}

void Form_Druck::Form_Activate() {
    runtime::guarded("Form_Druck", "Form_Activate", [&](runtime::Guard&) {
        wholePage();
        Form_Resize();
        updateButtons();
    });
}

// The flag makes a nested call return at once, and it is cleared only after the guarded layout has
// ended. A minimized window keeps its last layout.
void Form_Druck::Form_Resize() {
    if (inResize_ || isMinimized()) return;
    inResize_ = true;
    runtime::guarded("Form_Druck", "Form_Resize", [&](runtime::Guard&) {
        int top = cmdDruck[0]->height();
        Picture1->setGeometry(0, 0, width(), top);
        previewArea->setGeometry(0, top, width(), std::max(0, height() - top));
    });
    inResize_ = false;
}

// Finds the zoom at which the page's height fills the viewport, then takes off 5 points so that
// some space stays free. A viewport of 570 pixels is 8550 twips; for a page of 17100 twips that
// gives 50, less 5 makes 45.
void Form_Druck::wholePage() {
    double area = previewArea->viewport()->height() * kTwipsPerPixel;
    vsP.setZoom(vb::CInt(100.0 * area / vsP.pageHeight() - 5));
}

// A document of one page is on its first and last page at once, so all four buttons go grey.
void Form_Druck::updateButtons() {
    bool first = vsP.previewPage() == 1;
    bool last = vsP.previewPage() == vsP.pageCount();
    cmdDruck[0]->setEnabled(!first);
    cmdDruck[1]->setEnabled(!first);
    cmdDruck[2]->setEnabled(!last);
    cmdDruck[3]->setEnabled(!last);
}

void Form_Druck::cmdDruck_Click(int index) {
    runtime::guarded("Form_Druck", "cmdDruck_Click", [&](runtime::Guard& g) {
        switch (index) {
            case 0:
                vsP.setPreviewPage(1);
                break;
            case 1:
                vsP.setPreviewPage(vsP.previewPage() - 1);
                break;
            case 2:
                vsP.setPreviewPage(vsP.previewPage() + 1);
                break;
            case 3:
                vsP.setPreviewPage(vsP.pageCount());
                break;
            case 4:
                if (vsP.zoom() > kZoomInLimit) {
                    runtime::ui().beep();
                    return;
                }
                vsP.setZoom(vsP.zoom() * 2);
                break;
            case 5:
                if (vsP.zoom() < kZoomOutLimit) {
                    runtime::ui().beep();
                    return;
                }
                // Dividing by 2.0 keeps the half of an odd zoom, which leaves the rounding to
                // CInt.
                vsP.setZoom(vb::CInt(vsP.zoom() / 2.0));
                break;
            case 6:
                wholePage();
                break;
            case 7:
                // Done counts only what reached a printer or a file.
                if (g([&] { return vsP.printDoc(); })) UPs_vsPrinter::PrintDone = -1;
                // The window closes whether printDoc answered true or false; only PrintDone tells
                // the two apart.
                reject();
                return;
            default:
                break;
        }
        updateButtons();
    });
}

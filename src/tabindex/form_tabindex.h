#pragma once

// The overlay laid over a form designer: the designer's frozen picture with a tag on
// every control, a strip of buttons at the top, and the keys and clicks that edit the
// tab order and the control arrays. It shows what its model says and hands it every
// command; it ends by unloading itself, cancelled or not.

#include <QImage>
#include <QRect>
#include <array>
#include <vector>

#include "runtime/add_in_window.h"
#include "tabindex/tag_overlay_model.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace runtime {
class PictureBox;
}

class Form_TabIndex : public runtime::AddInWindow {
    Q_OBJECT
public:
    Form_TabIndex();

    // Starts a run on the rows (kept by the caller until the window unloads).
    void Init(tabindex::TagTable& rows);
    tabindex::TagOverlayModel& model() { return *model_; }
    // Lays the window over the designer window's rectangle (pixels on the screen).
    void placeOver(const QRect& designer);
    // Places one tag per row with a TabIndex and one per row with a position, each at
    // its control's top-left corner (in pixels of picForm), and applies the fonts.
    void createTags(int clientLeft, int clientTop);
    // The designer's picture as it was when the run started.
    void freezePicture();
    void NeuZeigen(int mode);
    bool cancelled() const { return cancelled_; }

    // What a mouse-down on a tag of the visible set does (VB's button number).
    void tagMouseDown(bool tabTag, int tag, int button);
    // The window's key handlers, which see every key first.
    void keyDown(int keyCode, int shift);
    void keyUp();

    QWidget* picLeiste;
    std::array<QPushButton*, 2> cmdTabIndex;
    std::array<QPushButton*, 2> cmdAuto;
    QLabel* lblNext;
    QPushButton* cmdHelp;
    std::array<QPushButton*, 2> cmdClose;
    runtime::PictureBox* picForm;
    std::vector<QLabel*> lblTab;
    std::vector<QLabel*> lblIndex;
    QScrollBar* cmdFocus;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeControls();
    void apply();
    void cancel();
    void changeFont();
    void refresh();
    void refreshTags(std::vector<QLabel*>& tags, bool tabTags);
    void drawChain();
    QLabel* newTag(QLabel* model, int tag, bool tabTag);

    tabindex::TagTable* rows_ = nullptr;
    std::unique_ptr<tabindex::TagOverlayModel> model_;
    QImage frozen_;
    bool cancelled_ = false;
    // What each tag shows now, so a redraw touches only the tags that changed.
    struct Shown {
        tabindex::TagLook look;
        tabindex::TagCursor cursor = tabindex::TagCursor::Default;
        bool front = false;
        bool valid = false;
    };
    std::vector<Shown> shownTab_;
    std::vector<Shown> shownIndex_;
    std::vector<tabindex::ChainLine> shownChain_;
    bool chainValid_ = false;
};

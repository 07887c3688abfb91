/*
 * Builds the widgets of the error dialog once and arranges them as often as the settings change.
 * The constructor creates each frame at the window's origin with its contents at fixed places
 * inside it; ErrKamro_Layout then stacks the visible frames from top to bottom, shows or hides
 * single buttons and fits the window to the result. Until that layout has run, the frames lie on
 * top of each other. Qt's parent ownership deletes the widgets together with the window.
 */
#include "errorkamro/dialog/errkamro_controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>

#include "runtime/add_in_window.h"
#include "runtime/control_array.h"

namespace {

// Design-time geometry in pixels (the form's twips / 15).
constexpr int kFrameWidth = 416;
// The margins are equal on both sides: 8 + 400 + 8 gives the frame width of 416.
constexpr int kInnerLeft = 8;
constexpr int kInnerWidth = 400;

QGroupBox* frame(QWidget& window, const char* name, const char* caption, int height) {
    auto* box = new QGroupBox(caption, &window);
    box->setObjectName(name);
    box->setGeometry(0, 0, kFrameWidth, height);
    return box;
}

QLabel* label(QWidget& parent, const QString& name, const char* caption, QRect place) {
    auto* text = new QLabel(caption, &parent);
    text->setObjectName(name);
    text->setGeometry(place);
    return text;
}

QPushButton* button(QWidget& parent, const QString& name, const char* caption, QRect place) {
    auto* push = new QPushButton(caption, &parent);
    push->setObjectName(name);
    push->setGeometry(place);
    return push;
}

// y is the running top edge: a shown frame is put there and moves it down by its height, while a
// hidden one takes no room. A setting other than 1 hides the frame.
void placeFrame(QGroupBox& box, std::int16_t shown, int& y) {
    box.setVisible(shown == 1);
    if (shown != 1) return;
    box.move(0, y);
    y += box.height();
}

}  // namespace

ErrKamroControls::ErrKamroControls(QWidget& window) {
    framComment = frame(window, "framComment", "Comments:", 73);
    lblComment = label(*framComment, "lblComment", "", {kInnerLeft, 16, kInnerWidth, 49});
    lblComment->setWordWrap(true);
    lblComment->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    framFehler = frame(window, "framFehler", "Error description:", 105);
    Label1 = label(*framFehler, "Label1", " ! ", {kInnerLeft, 20, 49, 65});
    Label1->setAlignment(Qt::AlignCenter);
    QFont sign("Arial", 36, QFont::Bold);
    Label1->setFont(sign);
    Label1->setStyleSheet("color: #FF0000;");
    const char* titles[] = {"Error No.:", "Module:", "Procedure:", "Line No.:"};
    for (int i = 0; i < 4; ++i) {
        // Rows are 20 pixels apart and 17 high: tops 16, 36, 56 and 76, so the last ends at 93
        // within the frame's 105.
        int top = 16 + 20 * i;
        lblErrTitel[i] = label(*framFehler, runtime::controlArrayName("lblErrTitel", i), titles[i],
                               {72, top, 81, 17});
        lblError[i] =
            label(*framFehler, runtime::controlArrayName("lblError", i), "", {160, top, 248, 17});
    }

    framProgInfo = frame(window, "framProgInfo", "Program info:", 49);
    lblProgInfo = label(*framProgInfo, "lblProgInfo", "", {kInnerLeft, 18, kInnerWidth, 25});
    lblProgInfo->setAlignment(Qt::AlignCenter);

    framProtocol = frame(window, "framProtocol", "Error protocol ...", 49);
    const char* protocolCaptions[] = {"&Print", "&Save", "&EMail", "&WWW"};
    for (int i = 0; i < 4; ++i) {
        // The index fixes the action, since ErrKamro connects its handlers by it. The left edges
        // are 8, 108, 208 and 308.
        cmdProtocol[i] = button(*framProtocol, runtime::controlArrayName("cmdProtocol", i),
                                protocolCaptions[i], {kInnerLeft + 100 * i, 16, 93, 25});
    }

    framCallStack = frame(window, "framCallStack", "CallStack:", 145);
    lstCallStack = new QListWidget(framCallStack);
    lstCallStack->setObjectName("lstCallStack");
    lstCallStack->setGeometry(kInnerLeft, 16, kInnerWidth, 121);

    framContinue = frame(window, "framContinue", "Program continuation ...", 83);
    const char* continueCaptions[] = {"&Repeat command", "Continue with &next command",
                                      "&Leave procedure", "E&xit program"};
    for (int i = 0; i < 4; ++i) {
        // Two rows of two: buttons 0 and 1 at the top, 2 and 3 below. The right column ends at 212
        // + 196 = 408, level with the other contents.
        QRect place(i % 2 == 0 ? kInnerLeft : 212, i < 2 ? 16 : 48, 196, 25);
        cmdContinue[i] = button(*framContinue, runtime::controlArrayName("cmdContinue", i),
                                continueCaptions[i], place);
    }
    // Enter therefore chooses answer 1 unless another button has the focus.
    cmdContinue[1]->setDefault(true);
}

void ErrKamro_Layout(ErrKamroControls& controls, QWidget& window, const DialogSettings& settings) {
    // With the call stack hidden and the other frames shown, y runs 73, 178, 227, 276, and the
    // continuation frame brings the window to 359.
    int y = 0;
    placeFrame(*controls.framComment, settings.fram_Comment, y);
    placeFrame(*controls.framFehler, settings.fram_ErrInfo, y);
    placeFrame(*controls.framProgInfo, settings.fram_ProgInfo, y);
    placeFrame(*controls.framProtocol, settings.fram_Protocol, y);
    placeFrame(*controls.framCallStack, settings.fram_CallStack, y);
    if (settings.fram_Protocol == 1) {
        // Listed in button order, with saving before mail, whereas DialogSettings declares
        // cmd_EMail before cmd_FileSave.
        const std::int16_t protocolShown[] = {settings.cmd_Print, settings.cmd_FileSave,
                                              settings.cmd_EMail, settings.cmd_WWW};
        for (int i = 0; i < 4; ++i)
            controls.cmdProtocol[i]->setVisible(protocolShown[i] == 1);
    }

    // This frame has no setting of its own and is placed last, so the way to an answer stays at
    // the bottom.
    controls.framContinue->move(0, y);
    y += controls.framContinue->height();
    const std::int16_t continueShown[] = {settings.cmd_Resume, settings.cmd_Next, settings.cmd_Exit,
                                          settings.cmd_End};
    for (int i = 0; i < 4; ++i)
        controls.cmdContinue[i]->setVisible(continueShown[i] == 1);

    // A hidden framFehler still keeps its width, so it can serve as the measure here. Centring
    // follows because it depends on the final size.
    window.setFixedSize(controls.framFehler->width(), y);
    runtime::centreOnScreen(window);
}

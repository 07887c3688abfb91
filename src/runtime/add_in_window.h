#pragma once

// What every window of the add-in does, as VB's forms do: it centres itself on the
// screen the first time it shows, and F1 anywhere in it (typed, or sent with SendKeys
// by a Help button) opens the help topic of the focused control's help context, else
// the nearest parent's, else the window's own, in the application's help book.

#include <QDialog>
#include <string>

namespace runtime {

// The help book that F1 opens (VB's App.HelpFile).
void setHelpFile(std::string file);
const std::string& helpFile();

// A control's help context id (VB's HelpContextID); 0 means it has none.
void setHelpContextId(QWidget& widget, int context);
int helpContextId(const QWidget& widget);

// Centres the window (its frame) on the screen it is on.
void centreOnScreen(QWidget& window);

class AddInWindow : public QDialog {
    Q_OBJECT
public:
    explicit AddInWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Opens the topic for a control of the window, as F1 there does: the control's own
    // help context, else the nearest parent's, else the window's.
    void showContextHelp(QWidget* control);

protected:
    void showEvent(QShowEvent* event) override;
    // A window that places itself (over a designer, for instance) turns centring off.
    void setCentredWhenShown(bool centred) { centred_ = centred; }

private:
    bool centred_ = true;
    bool shownBefore_ = false;
};

}  // namespace runtime

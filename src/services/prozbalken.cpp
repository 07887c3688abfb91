/*
 * Draws the progress window and registers it as the display that ProgressWindow calls. Showing,
 * setting a value and hiding go through three plain functions to the one ProzBalken that Forms
 * hands out. Each of the three steps ends by letting pending events run, so the window can repaint
 * while the caller's long work holds the thread.
 */
#include "services/prozbalken.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "runtime/ansi.h"
#include "runtime/forms.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "services/progress_window.h"
#include "services/ups_hwnd.h"

namespace {

constexpr int kLabelLeft = 16;
constexpr int kLabelWidth = 268;

}  // namespace

ProzBalken::ProzBalken()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::Tool),
      Proz(new QLabel("0 %", this)),
      Balken(new QFrame(this)) {
    setWindowTitle("Wait ...");
    setFixedSize(kLabelLeft * 2 + kLabelWidth, 84);
    QFont big = Proz->font();
    big.setPointSize(18);
    Proz->setFont(big);
    Proz->setAlignment(Qt::AlignCenter);
    Proz->setGeometry(kLabelLeft, 8, kLabelWidth, 36);
    Balken->setGeometry(kLabelLeft, 52, 0, 18);
    Balken->setAutoFillBackground(true);
    Balken->setStyleSheet("background-color: #00FF00; border: none;");
    // A new window starts in the same state as one between two uses: parked, hidden and at 0 %.
    Del();
    SetValue(0);
}

void ProzBalken::SetValue(std::int16_t percent) {
    runtime::guarded("ProzBalken", "SetValue", [&](runtime::Guard& g) {
        g([&] { Proz->setText(QString("%1 %").arg(percent)); });
        // The label's width stands for 100 %. In whole numbers, 50 gives 268 * 50 / 100 = 134
        // pixels.
        g([&] { Balken->resize(Proz->width() * percent / 100, Balken->height()); });
        runtime::ui().doEvents();
    });
}

void ProzBalken::Zeigen(const std::string& title) {
    runtime::guarded("ProzBalken", "Zeigen", [&](runtime::Guard& g) {
        // Clears the value of the run before while the window is still hidden, so the old bar does
        // not flash up.
        SetValue(0);
        setWindowTitle(runtime::fromAnsi(title.empty() ? "Please wait ..." : title));
        g([&] {
            QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            move(screen.center() - rect().center());
        });
        g([&] { show(); });
        UPs_hWnd::SetFormOnTop(*this);
        runtime::ui().doEvents();
    });
}

void ProzBalken::Del() {
    runtime::guarded("ProzBalken", "Del", [&](runtime::Guard& g) {
        // Moving left by the full frame width puts the right edge at the screen's zero line; the
        // height on the screen stays.
        g([&] { move(-frameGeometry().width(), y()); });
        // A window manager may pull a window back onto the screen; a hidden one covers
        // nothing wherever it is.
        g([&] { hide(); });
        runtime::ui().doEvents();
    });
}

namespace {

// The window is the progress display wherever it is linked in, as long as the
// application has windows.
bool showProgress(const std::string& title) {
    // With no application object or one without widgets the cast gives null. The false answer
    // makes ProgressWindow work without a display, and no widget is created.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    runtime::Forms::get<ProzBalken>().Zeigen(title);
    return true;
}

void showPercent(std::int16_t percent) {
    runtime::Forms::get<ProzBalken>().SetValue(percent);
}

void hideProgress() {
    runtime::Forms::get<ProzBalken>().Del();
}

constexpr ProgressDisplay kProgressWindow{&showProgress, &showPercent, &hideProgress};
// The initializer exists for its call: it registers the display during static initialization, and
// the comma expression only supplies the bool.
[[maybe_unused]] const bool installed = (setProgressDisplay(&kProgressWindow), true);

}  // namespace

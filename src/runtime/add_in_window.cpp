/*
 * Gives the add-in's dialogs their F1 help and their first placement. The first window built puts
 * one event filter on the application; that filter turns a plain F1 into showContextHelp for the
 * widget that received it, which climbs the parents to a help context and passes it with the
 * shared help book to ui().
 */
#include "runtime/add_in_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

#include "runtime/ui.h"

namespace runtime {

namespace {

constexpr const char* kHelpContextProperty = "HelpContextID";

std::string& helpBook() {
    static std::string file;
    return file;
}

// Both event types are QKeyEvents, so the cast holds. F1 with Shift, Ctrl or Alt is refused; the
// keypad flag alone is ignored.
bool isPlainF1(const QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// One filter for the whole application sees F1 wherever the focus is, also when the
// key was posted by SendKeys and so never passed Qt's shortcut handling.
class F1Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!isPlainF1(event) || !receiver->isWidgetType()) return false;
        auto* window = qobject_cast<AddInWindow*>(static_cast<QWidget*>(receiver)->window());
        if (!window) return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // Keep the IDE's own shortcuts from taking the key away from the window.
            event->accept();
            return true;
        }
        window->showContextHelp(static_cast<QWidget*>(receiver));
        return true;
    }
};

void installF1Filter() {
    // The pointer turns null when the application object destroys its filter, so a later
    // application gets a new one. While it lives no second is added, and one F1 opens help once.
    static QPointer<F1Filter> filter;
    if (filter || !qApp) return;
    filter = new F1Filter(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace

void setHelpFile(std::string file) {
    helpBook() = std::move(file);
}

const std::string& helpFile() {
    return helpBook();
}

void setHelpContextId(QWidget& widget, int context) {
    widget.setProperty(kHelpContextProperty, context);
}

int helpContextId(const QWidget& widget) {
    return widget.property(kHelpContextProperty).toInt();
}

void centreOnScreen(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->geometry().center());
    window.move(frame.topLeft());
}

AddInWindow::AddInWindow(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {
    installF1Filter();
}

void AddInWindow::showContextHelp(QWidget* control) {
    int context = 0;
    // The climb stops at this window even when its context is 0, so a window that owns the dialog
    // never lends its topic. With 0 on the control, 20 on its frame and 5 on the window, the topic
    // is 20.
    for (QWidget* widget = control ? control : this; widget; widget = widget->parentWidget()) {
        context = helpContextId(*widget);
        if (context != 0 || widget == this) break;
    }
    ui().showHelp(helpFile(), context);
}

void AddInWindow::showEvent(QShowEvent* event) {
    if (centred_ && !shownBefore_) centreOnScreen(*this);
    // Set even when centring is off, and so a window hidden and shown again stays where the user
    // left it.
    shownBefore_ = true;
    QDialog::showEvent(event);
}

}  // namespace runtime

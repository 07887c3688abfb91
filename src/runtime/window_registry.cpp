/*
 * Gives Qt widgets numeric window handles and answers Windows-style questions about them:
 * relations, class, text, position, visibility and image. One shared Handles object maps both
 * ways; a widget gets its number when it is first asked about or met in a search. The desktop has
 * a fixed handle with no widget behind it, so functions that support it test for it separately. A
 * handle that belongs to no living widget yields 0, false or an empty result.
 */
#include "runtime/window_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <map>
#include <vector>

#include "runtime/ansi.h"
#include "runtime/vb_string.h"

namespace runtime {

namespace {

// The value the desktop window has on Windows; ours only needs to be no widget's.
constexpr WindowHandle kDesktop = 0x10010;

// The two maps mirror each other: entries are added together in of and removed together when the
// widget is destroyed.
class Handles {
public:
    WindowHandle of(const QWidget& widget) {
        QWidget* key = const_cast<QWidget*>(&widget);
        auto found = handles_.find(key);
        if (found != handles_.end()) return found->second;
        WindowHandle handle = next_;
        // Numbers only go up and are not given out again, so a handle kept after its window is
        // gone finds nothing instead of some newer window. The first one is 0x10012.
        next_ += 2;
        handles_[key] = handle;
        widgets_[handle] = key;
        // The entries must go with the widget, because a new one may be created at the same
        // address and would inherit the old handle. The lambda uses key only as a map key, since
        // the widget is already being torn down by then.
        QObject::connect(key, &QObject::destroyed, &context_, [this, key, handle] {
            handles_.erase(key);
            widgets_.erase(handle);
        });
        return handle;
    }

    QWidget* widget(WindowHandle handle) const {
        auto found = widgets_.find(handle);
        return found == widgets_.end() ? nullptr : found->second.data();
    }

private:
    // Receiver of the destroyed connections; they end with it, so the lambdas are not called on a
    // Handles object that is gone.
    QObject context_;
    std::map<QWidget*, WindowHandle> handles_;
    std::map<WindowHandle, QPointer<QWidget>> widgets_;
    WindowHandle next_ = kDesktop + 2;
};

Handles& handles() {
    static Handles instance;
    return instance;
}

// Top-level windows in the order they were first seen, which is the order of
// their handles.
std::vector<QWidget*> topLevelWindows() {
    std::vector<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Registers the widgets before sorting, so the comparisons below only look up numbers. The
        // order then stays the same from call to call, which stepping through siblings in
        // getWindow depends on.
        windowHandle(*widget);
        windows.push_back(widget);
    }
    std::sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
        return windowHandle(*a) < windowHandle(*b);
    });
    return windows;
}

// Child windows in their stacking order, which is the order of QObject's children.
std::vector<QWidget*> childWindows(const QWidget& parent) {
    std::vector<QWidget*> children;
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // QObject children also include layouts and other objects that are no widgets. Dialogs
        // with a parent are windows of their own and are listed by topLevelWindows instead.
        if (widget && !widget->isWindow()) children.push_back(widget);
    }
    return children;
}

std::vector<QWidget*> childrenOf(WindowHandle window) {
    if (window == kDesktop) return topLevelWindows();
    QWidget* widget = windowWidget(window);
    return widget ? childWindows(*widget) : std::vector<QWidget*>();
}

QString textOf(const QWidget& widget) {
    // A property set on the widget wins over its own text, even if it is set to an empty string,
    // since only its validity is tested.
    QVariant own = widget.property(kWindowTextProperty);
    if (own.isValid()) return own.toString();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) return group->title();
    return widget.windowTitle();
}

// The desktop window covers the primary screen.
QRect desktopArea() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QString classOf(const QWidget& widget) {
    QVariant own = widget.property(kWindowClassProperty);
    if (own.isValid()) return own.toString();
    return QString::fromLatin1(widget.metaObject()->className());
}

}  // namespace

WindowHandle desktopWindow() {
    return kDesktop;
}

WindowHandle windowHandle(const QWidget& widget) {
    return handles().of(widget);
}

QWidget* windowWidget(WindowHandle window) {
    return handles().widget(window);
}

WindowHandle getWindow(WindowHandle window, WindowRelation relation) {
    if (relation == WindowRelation::FirstChild) {
        std::vector<QWidget*> children = childrenOf(window);
        return children.empty() ? 0 : windowHandle(*children.front());
    }
    QWidget* widget = windowWidget(window);
    if (!widget) return 0;
    std::vector<QWidget*> siblings =
        widget->isWindow() ? topLevelWindows() : childWindows(*widget->parentWidget());
    auto at = std::find(siblings.begin(), siblings.end(), widget);
    // ++at moves on to the next sibling as part of the test; behind the last one the answer is 0,
    // which ends a caller's walk. Every relation other than FirstChild is answered this way.
    if (at == siblings.end() || ++at == siblings.end()) return 0;
    return windowHandle(**at);
}

WindowHandle findWindow(std::string_view className, std::string_view windowText) {
    for (QWidget* widget : topLevelWindows()) {
        WindowHandle handle = windowHandle(*widget);
        // An empty class or text matches every window, so with both empty the first top-level
        // window is returned, hidden or not.
        bool classMatches =
            className.empty() || vb::Equals(getClassName(handle), className, vb::Compare::Text);
        bool textMatches =
            windowText.empty() || vb::Equals(getWindowText(handle), windowText, vb::Compare::Text);
        if (classMatches && textMatches) return handle;
    }
    return 0;
}

std::string getClassName(WindowHandle window) {
    if (window == kDesktop) return "#32769";  // the desktop's class on Windows
    QWidget* widget = windowWidget(window);
    return widget ? toAnsi(classOf(*widget)) : std::string();
}

std::string getWindowText(WindowHandle window) {
    QWidget* widget = windowWidget(window);
    return widget ? toAnsi(textOf(*widget)) : std::string();
}

bool getWindowRect(WindowHandle window, WindowRect& rect) {
    QWidget* widget = windowWidget(window);
    QRect area;
    if (window == kDesktop) {
        area = desktopArea();
    } else if (!widget) {
        return false;
    } else {
        // frameGeometry includes the title bar and borders and is already in screen coordinates; a
        // child's position has to be mapped to the screen.
        area = widget->isWindow() ? widget->frameGeometry()
                                  : QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    }
    // Right and bottom lie one past the last pixel. QRect::right() would be one less: left 10 and
    // width 100 give 110 here, but 109 there.
    rect = {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
    return true;
}

bool getClientRect(WindowHandle window, WindowRect& rect) {
    QWidget* widget = windowWidget(window);
    if (window != kDesktop && !widget) return false;
    QSize client = widget ? widget->contentsRect().size() : desktopArea().size();
    // The origin is always 0, 0; clientToScreen tells where that point lies, measured from the
    // same contentsRect.
    rect = {0, 0, client.width(), client.height()};
    return true;
}

WindowHandle findChildWindow(WindowHandle parent, std::string_view className) {
    for (QWidget* child : childrenOf(parent)) {
        // Looks at direct children only, and an empty class name is no wildcard here, unlike in
        // findWindow.
        if (vb::Equals(toAnsi(classOf(*child)), className, vb::Compare::Text))
            return windowHandle(*child);
    }
    return 0;
}

bool clientToScreen(WindowHandle window, int& x, int& y) {
    QPoint origin;
    if (window == kDesktop) {
        origin = desktopArea().topLeft();
    } else if (QWidget* widget = windowWidget(window)) {
        origin = widget->mapToGlobal(widget->contentsRect().topLeft());
    } else {
        return false;
    }
    // The point is moved in place, so x and y must hold client coordinates on entry; on failure
    // they stay unchanged.
    x += origin.x();
    y += origin.y();
    return true;
}

bool isWindowVisible(WindowHandle window) {
    if (window == kDesktop) return true;
    QWidget* widget = windowWidget(window);
    // isVisible is also false for a widget whose parent is hidden.
    return widget && widget->isVisible();
}

WindowHandle findWindowByText(WindowHandle parent, std::string_view upperCaption) {
    for (QWidget* child : childrenOf(parent)) {
        WindowHandle handle = windowHandle(*child);
        // Descendants are searched before the child itself, so the innermost match wins: of a
        // frame and a button inside it with the same caption, the button is found.
        if (WindowHandle inside = findWindowByText(handle, upperCaption)) return inside;
        // Only the window's text is put in capitals, so upperCaption must already be in capitals
        // or nothing with letters in it matches.
        if (vb::UCase(getWindowText(handle)) == upperCaption) return handle;
    }
    return 0;
}

WindowHandle findThunderChild(WindowHandle parent) {
    for (QWidget* child : childrenOf(parent)) {
        WindowHandle handle = windowHandle(*child);
        if (vb::StartsWith(getClassName(handle), "THUNDER", vb::Compare::Text)) return handle;
    }
    return 0;
}

QImage windowImage(WindowHandle window) {
    QWidget* widget = windowWidget(window);
    // grab has the widget paint itself with its children, so other windows covering it do not
    // show. The desktop handle gives a null image, as no widget stands behind it.
    return widget ? widget->grab().toImage() : QImage();
}

}  // namespace runtime

/*
 * Keeps a map from the model's windows to MDI sub-windows and carries changes both ways between
 * them. Model changes arrive as listener calls and are applied by show() and
 * activeWindowChanged(); user actions arrive through eventFilter() and subWindowActivated() and
 * are written to the model. syncing_ is set while one side updates the other, so that the echo of
 * a change is not taken for a new one. The map does not own the model's windows, and entries whose
 * window has left the Ide are dropped by dropGoneWindows().
 */
#include "vbide/gui/mdi_windows.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <set>

#include "runtime/ansi.h"
#include "vbide/gui/code_view.h"
#include "vbide/gui/designer_view.h"
#include "vbide/gui/form_surface.h"
#include "vbide/gui/window_icons.h"
#include "vbide/model/component.h"
#include "vbide/model/ide.h"
#include "vbide/model/ide_window.h"
#include "vbide/model/module_code.h"

namespace vbide::gui {

MdiWindows::MdiWindows(model::Ide& ide, QMdiArea& area) : ide_(ide), area_(area) {
    connect(&area_, &QMdiArea::subWindowActivated, this, &MdiWindows::subWindowActivated);
    ide_.addListener(*this);
    // Windows that were visible before this object became a listener are not announced again, so
    // they get their views here.
    for (model::IdeWindow* window : ide_.windows()) {
        if (window->visible()) windowChanged(*window);
    }
}

MdiWindows::~MdiWindows() {
    ide_.removeListener(*this);
}

QMdiSubWindow* MdiWindows::subWindow(const model::IdeWindow& window) const {
    // The map's key type is a non-const pointer, hence the cast; the lookup compares addresses and
    // changes nothing.
    auto found = views_.find(const_cast<model::IdeWindow*>(&window));
    return found == views_.end() ? nullptr : found->second;
}

QWidget* MdiWindows::viewOf(const model::Component& component, WindowType type) const {
    for (const auto& [window, sub] : views_) {
        if (&window->component() == &component && window->type() == type) return sub->widget();
    }
    return nullptr;
}

CodeView* MdiWindows::codeView(const model::Component& component) const {
    return static_cast<CodeView*>(viewOf(component, WindowType::CodeWindow));
}

DesignerView* MdiWindows::designerView(const model::Component& component) const {
    return static_cast<DesignerView*>(viewOf(component, WindowType::Designer));
}

QSize MdiWindows::fittingSize(const model::IdeWindow& window) const {
    QMdiSubWindow* sub = subWindow(window);
    if (!sub) return {window.width(), window.height()};
    // The frame is what the sub-window adds around its view. A sub-window of 320 x 240 with a view
    // of 312 x 210 has a frame of 8 x 30, so a form surface of 400 x 300 gives 408 x 330.
    QSize frame = sub->size() - sub->widget()->size();
    if (auto* designer = qobject_cast<DesignerView*>(sub->widget()))
        return frame + designer->surface().size();
    return sub->size();
}

// Takes a plain QObject and compares addresses, so it can be asked about any object; nullptr means
// it is not one of the sub-windows kept here.
model::IdeWindow* MdiWindows::windowOf(const QObject* sub) const {
    for (const auto& [window, view] : views_) {
        if (view == sub) return window;
    }
    return nullptr;
}

// Returns nullptr when the component has neither a form designer nor code to show. The new
// sub-window has no caption or model geometry yet; windowChanged() applies them through show()
// right after.
QMdiSubWindow* MdiWindows::create(model::IdeWindow& window) {
    model::Component& component = window.component();
    QWidget* view = nullptr;
    QIcon icon;
    if (window.type() == WindowType::Designer && component.formDesigner()) {
        view = new DesignerView(component);
        icon = designerWindowIcon();
    } else if (component.moduleCode()) {
        view = new CodeView(*component.moduleCode());
        icon = codeWindowIcon();
    } else {
        return nullptr;
    }
    auto* sub = new QMdiSubWindow;
    sub->setWidget(view);
    sub->setWindowIcon(icon);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    area_.addSubWindow(sub);
    // The filter and the map entry come after addSubWindow(), so moves, resizes or an activation
    // caused by adding the sub-window do not reach the model.
    sub->installEventFilter(this);
    views_[&window] = sub;
    // The MDI area may destroy its sub-windows before this object goes.
    connect(sub, &QObject::destroyed, this, [this, key = &window] { views_.erase(key); });
    return sub;
}

void MdiWindows::windowChanged(Window& changed) {
    auto* window = dynamic_cast<model::IdeWindow*>(&changed);
    if (!window || syncing_) return;
    QMdiSubWindow* sub = subWindow(*window);
    if (!sub && window->visible()) sub = create(*window);
    if (!sub) return;
    // Must be read before show(), since hiding the sub-window can change which one is active.
    bool wasActive = area_.activeSubWindow() == sub;
    show(*window, *sub);
    if (wasActive && !window->visible()) activateTopmost();
}

// What the MDI area does when its active window closes: the one below comes up.
void MdiWindows::activateTopmost() {
    QList<QMdiSubWindow*> stack = area_.subWindowList(QMdiArea::StackingOrder);
    // StackingOrder lists the bottom window first, so the search runs backwards from the top and
    // skips hidden windows.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (!(*it)->isVisible()) continue;
        area_.setActiveSubWindow(*it);
        // Tells the model directly, which also covers the case where the area emits no activation
        // signal.
        if (model::IdeWindow* window = windowOf(*it)) ide_.activateWindow(*window);
        return;
    }
}

void MdiWindows::show(model::IdeWindow& window, QMdiSubWindow& sub) {
    // The setters below trigger move, resize and activation events; without the guard these would
    // be written back to the model.
    QScopedValueRollback<bool> guard(syncing_, true);
    QString caption = runtime::fromAnsi(window.caption());
    sub.widget()->setWindowTitle(caption);
    sub.setWindowTitle(caption);
    // The model's rectangle is that of the whole sub-window with its frame, as eventFilter() also
    // reports it.
    QRect geometry(window.left(), window.top(), window.width(), window.height());
    if (sub.geometry() != geometry) sub.setGeometry(geometry);
    if (sub.isVisible() != window.visible()) sub.setVisible(window.visible());
}

void MdiWindows::activeWindowChanged(Window* changed) {
    auto* window = dynamic_cast<model::IdeWindow*>(changed);
    QMdiSubWindow* sub = window ? subWindow(*window) : nullptr;
    // When the user activated the window, subWindowActivated() holds the guard, so the call ends
    // here and the focus stays where the click put it.
    if (!sub || syncing_) return;
    if (area_.activeSubWindow() != sub) {
        QScopedValueRollback<bool> guard(syncing_, true);
        area_.setActiveSubWindow(sub);
    }
    // A window the IDE brings up takes the keys, as one the user clicks does.
    sub->widget()->setFocus();
}

void MdiWindows::subWindowActivated(QMdiSubWindow* sub) {
    model::IdeWindow* window = sub ? windowOf(sub) : nullptr;
    // The area passes nullptr when no sub-window is active; the model then keeps its active
    // window.
    if (!window || syncing_ || !window->visible()) return;
    QScopedValueRollback<bool> guard(syncing_, true);
    ide_.activateWindow(*window);
}

void MdiWindows::projectsChanged() {
    dropGoneWindows();
}

void MdiWindows::componentsChanged(VBProject&) {
    dropGoneWindows();
}

// The windows of closed projects and removed components go with their views.
void MdiWindows::dropGoneWindows() {
    std::vector<model::IdeWindow*> current = ide_.windows();
    std::set<model::IdeWindow*> alive(current.begin(), current.end());
    for (auto it = views_.begin(); it != views_.end();) {
        // Keys of gone windows are compared by address and not dereferenced, since the objects may
        // no longer exist.
        if (alive.count(it->first)) {
            ++it;
            continue;
        }
        QMdiSubWindow* sub = it->second;
        // The entry and the filter go before removeSubWindow(), so events it causes cannot lead
        // back to the gone window. deleteLater() leaves the deletion to the event loop, which lets
        // a handler of the sub-window that is still running finish.
        it = views_.erase(it);
        sub->removeEventFilter(this);
        area_.removeSubWindow(sub);
        sub->deleteLater();
    }
}

bool MdiWindows::eventFilter(QObject* watched, QEvent* event) {
    QEvent::Type type = event->type();
    if (type != QEvent::Close && type != QEvent::Move && type != QEvent::Resize)
        return QObject::eventFilter(watched, event);
    // A sub-window being destroyed is no QMdiSubWindow any more.
    auto* sub = qobject_cast<QMdiSubWindow*>(watched);
    model::IdeWindow* window = sub ? windowOf(sub) : nullptr;
    if (!window) return QObject::eventFilter(watched, event);
    if (type == QEvent::Close) {
        // Closing a code or designer window only hides it, as in the IDE.
        event->ignore();
        // The guard is not set here, because windowChanged() has to act when the model reports the
        // window as hidden. Returning true keeps the close event from the sub-window itself.
        window->close();
        return true;
    }
    // Hidden sub-windows and changes made by show() are left out, so what gets through is a move
    // or resize of a window on screen.
    if (!syncing_ && sub->isVisible()) {
        QScopedValueRollback<bool> guard(syncing_, true);
        QRect geometry = sub->geometry();
        window->setGeometry(geometry.x(), geometry.y(), geometry.width(), geometry.height());
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vbide::gui

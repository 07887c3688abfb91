/*
 * Keeps a window's visibility and geometry and reports changes to the IDE's listeners. Activation
 * is left to Ide, which calls back into setVisible, and hiding is passed to it so that it can drop
 * the window as active.
 */
#include "vbide/model/ide_window.h"

#include "runtime/vb_error.h"
#include "vbide/model/component.h"
#include "vbide/model/ide.h"

namespace vbide::model {

IdeWindow::IdeWindow(Component& component, WindowType type, std::function<std::string()> caption)
    : component_(component), type_(type), caption_(std::move(caption)) {}

Ide& IdeWindow::ide() {
    return component_.ide();
}

void IdeWindow::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    // visible_ is already false here, so listeners told of the lost active window find it hidden.
    if (!visible) ide().windowHidden(*this);
    ide().listeners().notify([this](ModelListener& listener) { listener.windowChanged(*this); });
}

void IdeWindow::setGeometry(int left, int top, int width, int height) {
    // Checked before anything is stored, so a refused size leaves the old geometry whole.
    if (width < 0 || height < 0) throw runtime::VbError(runtime::vberr::InvalidPropertyValue);
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ide().listeners().notify([this](ModelListener& listener) { listener.windowChanged(*this); });
}

void IdeWindow::setFocus() {
    ide().activateWindow(*this);
}

void IdeWindow::captionChanged() {
    ide().listeners().notify([this](ModelListener& listener) { listener.windowChanged(*this); });
}

}  // namespace vbide::model

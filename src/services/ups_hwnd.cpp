/*
 * Passes the topmost request to the ui layer and turns its answer into 1 or 0.
 */
#include "services/ups_hwnd.h"

#include "runtime/ui.h"

namespace UPs_hWnd {

long SetFormOnTop(QWidget& window) {
    return runtime::ui().setTopmost(window) ? 1 : 0;
}

}  // namespace UPs_hWnd

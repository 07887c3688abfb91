#include "addin/form_hook.h"

#include "addin/vbp_addin.h"
#include "runtime/guard.h"

Form_Hook::Form_Hook() {
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    WinHook1.setCombinations({{Qt::Key_R, ctrlAlt},
                              {Qt::Key_C, ctrlAlt},
                              {Qt::Key_D, ctrlAlt},
                              {Qt::Key_S, ctrlAlt},
                              {Qt::Key_T, ctrlAlt}});
    WinHook1.setKeyDownHandler(
        [this](int keyCode, bool& discard) { KeyDownHook(keyCode, discard); });
}

void Form_Hook::KeyDownHook(int keyCode, bool& discard) {
    discard = true;
    runtime::guarded("Form_Hook", "KeyDownHook", [&](runtime::Guard&) {
        switch (keyCode) {
            case Qt::Key_R:
                vbp_AddIn::AddIn_MenuHandler_All(2);
                break;
            case Qt::Key_C:
                vbp_AddIn::AddIn_MenuHandler_All(3);
                break;
            case Qt::Key_D:
                vbp_AddIn::AddIn_MenuHandler_All(4);
                break;
            case Qt::Key_S:
            case Qt::Key_T:
                vbp_AddIn::AddIn_MenuHandler_All(6);
                break;
            default:
                break;
        }
    });
}

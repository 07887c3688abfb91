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
            case 82:
                vbp_AddIn::AddIn_MenuHandler_All(2);
                break;  // R
            case 67:
                vbp_AddIn::AddIn_MenuHandler_All(3);
                break;  // C
            case 68:
                vbp_AddIn::AddIn_MenuHandler_All(4);
                break;  // D
            case 83:    // S
            case 84:
                vbp_AddIn::AddIn_MenuHandler_All(6);
                break;  // T
            default:
                break;
        }
    });
}

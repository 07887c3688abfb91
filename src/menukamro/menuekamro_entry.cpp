/*
 * Runs the menu editor once, from resetting the shared menu data to closing the window. The menu
 * is put into the editor's grid and the buttons are updated before the modal call, which holds the
 * function until the user is done.
 */
#include "menukamro/form_menue_main.h"
#include "menukamro/kamro_menue_ups1.h"
#include "menukamro/menukamro_entry.h"
#include "runtime/forms.h"
#include "runtime/grid/flex_grid.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "runtime/window_services.h"

namespace Kamro_Menue_UPs2 {

namespace {

// The editor is loaded fresh for one run of the tool and unloaded however the run ends.
class EditorLoaded {
public:
    EditorLoaded() : editor(runtime::Forms::get<Form_Menue_Main>()) {}
    ~EditorLoaded() { runtime::Forms::unload<Form_Menue_Main>(); }
    EditorLoaded(const EditorLoaded&) = delete;
    EditorLoaded& operator=(const EditorLoaded&) = delete;

    Form_Menue_Main& editor;
};

}  // namespace

void MenueKamro() {
    runtime::guarded("Kamro_Menue_UPs2", "MenueKamro", [&](runtime::Guard&) {
        Kamro_Menue_UPs1::Menue_Init();
        // Removes an editor left from before, so that the get in EditorLoaded creates a new one.
        runtime::Forms::unload<Form_Menue_Main>();
        EditorLoaded loaded;
        Kamro_Menue_UPs1::Load_Menu_VB(loaded.editor.FA->table());
        loaded.editor.updateButtons();
        runtime::windowServices().showModal(loaded.editor);
    });
}

}  // namespace Kamro_Menue_UPs2

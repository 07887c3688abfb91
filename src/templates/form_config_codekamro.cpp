/*
 * Provides the settings window for the CodeKamro templates. The window is a TemplateConfigWindow
 * described by one constant and adds no controls or options of its own; showCodeSettings shows it
 * modally and unloads it after showModal has returned, so the form stays alive while it is in use.
 */
#include "templates/form_config_codekamro.h"

#include "runtime/forms.h"
#include "runtime/ui.h"
#include "runtime/window_services.h"
#include "templates/kamro_comment.h"
#include "templates/templates_entry.h"

namespace {

// Every section of the tool is a template here, one named CONFIG too.
constexpr TemplateConfigWindow::Kind kCodeKamro{"Form_Config_CodeKamro",
                                                "CodeKamro - Configuration",
                                                Form_Config_CodeKamro::kHelpContext,
                                                "CodeKamro",
                                                Kamro_Comment::kCodeHead,
                                                false};

}  // namespace

Form_Config_CodeKamro::Form_Config_CodeKamro() : TemplateConfigWindow(kCodeKamro, 502) {
    Form_Load();
}

void Kamro_Comment::showCodeSettings() {
    runtime::windowServices().showModal(runtime::Forms::get<Form_Config_CodeKamro>());
    runtime::Forms::unload<Form_Config_CodeKamro>();
}

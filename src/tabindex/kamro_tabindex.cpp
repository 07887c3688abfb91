/*
 * Runs one session of the tag overlay from the first checks to the write-back. The selected form's
 * controls are captured into a table of rows, the overlay is laid over the designer and shown
 * modally on that table, and the rows are written to the designer unless the user cancelled. The
 * capture has to come first, as both the rows and the window's place are taken from what it leaves
 * in shared state.
 */
#include "tabindex/kamro_tabindex.h"

#include "addin/settings/ups_ini.h"
#include "runtime/forms.h"
#include "runtime/guard.h"
#include "runtime/picture_box.h"
#include "runtime/ui.h"
#include "runtime/window_services.h"
#include "services/prozbalken.h"
#include "services/ups_hwnd.h"
#include "services/ups_wizard.h"
#include "services/ups_wizard_cntrarray.h"
#include "services/vb_inst.h"
#include "tabindex/form_tabindex.h"
#include "tabindex/tab_index_write_back.h"

namespace Kamro_TabIndex {

// Set to 0 just before the overlay is shown, so a run that stops at an earlier check leaves the
// previous value.
std::int16_t TabIndexCancelled = 0;

namespace {

constexpr int kTwipsPerPixelX = UPs_hWnd::kTwipsPerPixelX;
constexpr int kTwipsPerPixelY = UPs_hWnd::kTwipsPerPixelY;

// The overlay is loaded for one run and unloaded however the run ends; so is the
// hourglass.
class OverlayLoaded {
public:
    OverlayLoaded() : overlay(runtime::Forms::get<Form_TabIndex>()) {}
    // Runs on early returns and on exceptions too, so neither the window nor the hourglass
    // outlasts the run.
    ~OverlayLoaded() {
        runtime::Forms::unload<Form_TabIndex>();
        runtime::ui().setMousePointer(runtime::vbDefault);
    }
    OverlayLoaded(const OverlayLoaded&) = delete;
    OverlayLoaded& operator=(const OverlayLoaded&) = delete;

    Form_TabIndex& overlay;
};

// Relies on the designer types lying side by side in the enumeration; the caller's -1 for no
// component falls outside.
bool isDesignerComponent(int type) {
    return type >= static_cast<int>(vbide::ComponentType::VBForm) &&
           type <= static_cast<int>(vbide::ComponentType::DocObject);
}

void writeBack(vbide::VBForm& designer, const tabindex::TagTable& rows) {
    ProzBalken& progress = runtime::Forms::get<ProzBalken>();
    progress.Zeigen();
    runtime::ui().setMousePointer(runtime::vbHourglass);
    TabIndex_WriteBack(designer, rows,
                       [&](int percent) { progress.SetValue(static_cast<std::int16_t>(percent)); });
    progress.Del();
    runtime::ui().setMousePointer(runtime::vbDefault);
}

}  // namespace

tabindex::TagTable rowsOfCapture() {
    tabindex::TagTable rows;
    for (std::size_t r = 0; r < UPs_Wizard::CntrArray.size(); ++r) {
        const UPs_Wizard::CntrEntry& entry = UPs_Wizard::CntrArray[r];
        // Row 0 is the form and stays even without a class name. Skipping entries closes the gaps,
        // so a row's number can differ from its number in CntrArray.
        if (r > 0 && entry.ClassName.empty()) continue;
        tabindex::TagRow row;
        row.Name = entry.Name;
        row.Index = entry.Index;
        row.DisplayName = entry.DisplayName;
        row.ClassName = entry.ClassName;
        row.RawLeft = entry.RawLeft;
        row.X = entry.X;
        row.Y = entry.Y;
        // Slots 1 and 2 are TabIndex and TabStop because TabIndexKamro() asks for them in that
        // order before the capture.
        row.TabIndex = entry.Props[1];
        row.TabStop = entry.Props[2];
        rows.push_back(std::move(row));
    }
    return rows;
}

void TabIndexKamro(std::int16_t mode) {
    runtime::guarded("Kamro_TabIndex", "TabIndexKamro", [&](runtime::Guard& g) {
        UPs_Ini::Ini_Kamro("TabIndex");
        vbide::VBE& vbe = VBInst();
        if (g([&] { return vbe.vbProjects().count(); }) == 0) {
            runtime::ui().msgBox("No project loaded !");
            return;
        }
        vbide::VBComponent* component = vbe.selectedVBComponent();
        int type = component ? static_cast<int>(component->type()) : -1;
        if (!isDesignerComponent(type)) {
            runtime::ui().beep();
            runtime::ui().msgBox("No active form module !");
            return;
        }
        std::string formName =
            g([&] { return component->properties().item("Name").value().toString(); });
        if (UPs_Wizard::VBP_ModuleLocked(formName, true)) return;

        // Created only after the checks, so a refused run does not load the overlay.
        OverlayLoaded loaded;
        Form_TabIndex& overlay = loaded.overlay;
        UPs_Wizard::CntrPropCount = 2;
        UPs_Wizard::CntrPropNames[1] = "TabIndex";
        UPs_Wizard::CntrPropNames[2] = "TabStop";
        UPs_Wizard::VBP_CntrArray_Read(formName, false, true);
        tabindex::TagTable rows = rowsOfCapture();
        overlay.Init(rows);
        // The form itself takes one row, so a single row means there are no controls.
        if (rows.size() <= 1) {
            runtime::ui().setMousePointer(runtime::vbDefault);
            runtime::ui().beep();
            runtime::ui().msgBox("Form has no controls !");
            return;
        }

        const UPs_hWnd::FormXYInfoRec& xy = UPs_hWnd::FormXYInfo;
        overlay.placeOver(QRect(xy.DesLeft / kTwipsPerPixelX, xy.DesTop / kTwipsPerPixelY,
                                xy.DesWidth / kTwipsPerPixelX, xy.DesHeight / kTwipsPerPixelY));
        // The picture below is thus taken of the active designer with no control selected.
        g([&] {
            component->activate();
            component->designerWindow().setFocus();
            component->designer()->selectedVBControls().clear();
        });
        UPs_hWnd::FormPrint_Form2Picture(formName, *overlay.picForm, false);
        // Must follow the capture and precede NeuZeigen(), which draws lines into the same
        // picture.
        overlay.freezePicture();
        runtime::ui().setMousePointer(runtime::vbHourglass);
        overlay.createTags(xy.ClientLeft, xy.ClientTop);

        TabIndexCancelled = 0;
        overlay.show();
        overlay.NeuZeigen(mode);
        runtime::ui().setMousePointer(runtime::vbDefault);
        // Qt ignores a change of modality on a visible window, so the overlay is hidden before its
        // modal run.
        overlay.hide();
        runtime::windowServices().showModal(overlay);
        if (overlay.cancelled()) TabIndexCancelled = -1;
        // The overlay was given these same rows by reference.
        if (TabIndexCancelled != -1) writeBack(*component->designer(), rows);
    });
}

}  // namespace Kamro_TabIndex

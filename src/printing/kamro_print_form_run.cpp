// FormPrintKamro's entry, its settings in the wizard and a print run.

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

#include "printing/formprint_entry.h"
#include "printing/frm_form_print.h"
#include "printing/kamro_print_form.h"
#include "runtime/ansi.h"
#include "runtime/forms.h"
#include "runtime/guard.h"
#include "runtime/list_index.h"
#include "runtime/picture_box.h"
#include "runtime/print/print_engine.h"
#include "runtime/ui.h"
#include "runtime/vb_string.h"
#include "runtime/window_services.h"
#include "services/ups_wizard.h"
#include "services/vb_inst.h"
#include "vbide/api/vbide.h"

namespace Kamro_PrintForm {

namespace {

// The wizard is loaded for one run of the tool and unloaded however the run ends.
class WizardLoaded {
public:
    // The reference points at the instance held by the form registry, so it must not be used once
    // this object is gone.
    WizardLoaded() : wizard(runtime::Forms::get<frmFormPrint>()) {}
    ~WizardLoaded() { runtime::Forms::unload<frmFormPrint>(); }
    WizardLoaded(const WizardLoaded&) = delete;
    WizardLoaded& operator=(const WizardLoaded&) = delete;

    frmFormPrint& wizard;
};

// The pointer is restored in the destructor, so an early return or an exception between the two
// cannot leave the hourglass standing.
class Hourglass {
public:
    Hourglass() { runtime::ui().setMousePointer(runtime::vbHourglass); }
    ~Hourglass() { runtime::ui().setMousePointer(runtime::vbDefault); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

// Fills both lists in step, so that row i of either list is column i of PropCols and bit i of its
// mask; selectedMask relies on this when it reads them back. The first blank name ends the
// filling, so columns behind a gap are not offered.
void fillColumnLists(frmFormPrint& wizard, const FormPrintSettings& record) {
    wizard.lstCntrTab->clear();
    wizard.lstCntrMap->clear();
    for (int i = 0; i < kPropCols; ++i) {
        const PropCol& column = record.PropCols[static_cast<std::size_t>(i)];
        if (vb::Trim(column.Bez).empty()) break;
        wizard.lstCntrMap->addItem(runtime::fromAnsi(column.Bez));
        // The item must already be in the list before it can be selected, hence add first, then
        // select. The shift binds tighter than the &, so a mask of 5 selects rows 0 and 2.
        wizard.lstCntrMap->item(i)->setSelected((record.CntrMap >> i & 1) != 0);
        wizard.lstCntrTab->addItem(
            runtime::fromAnsi(std::to_string(column.TabLeng) + "\t" + column.Bez));
        wizard.lstCntrTab->item(i)->setSelected((record.CntrTab >> i & 1) != 0);
    }
}

// Turns the selected rows back into a mask: rows 0 and 3 give 1 + 8 = 9. The limit of 31 entries
// keeps the largest shift at 30, clear of the sign bit.
std::int32_t selectedMask(const QListWidget& list, int entries) {
    std::int32_t mask = 0;
    for (int i = 0; i < entries && i < kPropCols; ++i)
        if (list.item(i) && list.item(i)->isSelected()) mask |= std::int32_t{1} << i;
    return mask;
}

}  // namespace

// One routine serves both directions, so a setting added to one half needs its counterpart in the
// other. With toRecord the controls are read into the record and the lambda returns early;
// otherwise the record is shown in the controls.
void FormPrint_Einst2Ini2Einst(frmFormPrint& wizard, bool toRecord) {
    runtime::guarded("Kamro_PrintForm", "FormPrint_Einst2Ini2Einst", [&](runtime::Guard& g) {
        FormPrintSettings& record = settings();
        UPs_vsPrinter::vsPrinter_Einst2Ini2Einst_DrKoFu(wizard.printerControls(), toRecord,
                                                        record.Printer, record.KoFu);
        if (toRecord) {
            for (std::size_t i = 0; i < 3; ++i)
                record.Inhalt[i] = wizard.chkInhalt[i]->isChecked() ? 1 : 0;
            record.BmpVerh = static_cast<std::int16_t>(wizard.cmbVerh->currentIndex());
            // The row count of one list serves for both, since fillColumnLists gives them equal
            // lengths; selectedMask passes over a row that does not exist.
            int entries = wizard.lstCntrTab->count();
            record.CntrTab = selectedMask(*wizard.lstCntrTab, entries);
            record.CntrMap = selectedMask(*wizard.lstCntrMap, entries);
            return;
        }
        for (std::size_t i = 0; i < 3; ++i)
            wizard.chkInhalt[i]->setChecked(record.Inhalt[i] != 0);
        g([&] { runtime::setListIndex(*wizard.cmbVerh, record.BmpVerh); });
        fillColumnLists(wizard, record);
        for (std::size_t k = 0; k < record.Fonts.size(); ++k) {
            // FontUse names just the slots 0, 1 and 5 of the six fonts, so a slot may have no
            // sample label in this wizard.
            if (!wizard.lblFontBsp[k]) continue;
            UPs_Fonts::Font_Apply(record.Fonts[k], *wizard.lblFontBsp[k]);
            UPs_Fonts::Font_BspTextOut(*wizard.lblFontBsp[k], wizard.lblFontBsp[k]->tag);
        }
        wizard.showContentFrames();
    });
}

// Works with or without the wizard, which is why it is looked up with isLoaded first instead of
// being created by get. The preview flag matters only at the end, when vsPrinter_Ende closes the
// document.
void FormPrint_Drucken(const std::string& formName, bool preview) {
    runtime::guarded("Kamro_PrintForm", "FormPrint_Drucken", [&](runtime::Guard&) {
        if (UPs_Wizard::VBP_ModuleLocked(formName, true)) return;
        Hourglass hourglass;
        runtime::PrintEngine& vsP = UPs_vsPrinter::previewEngine();
        // Starts as a failure: unless vsPrinter_Init sets 0, nothing is printed.
        std::int16_t status = -1;
        UPs_vsPrinter::vsPrinter_Init(vsP, settings().Printer, status, true);
        frmFormPrint* wizard = runtime::Forms::isLoaded<frmFormPrint>()
                                   ? &runtime::Forms::get<frmFormPrint>()
                                   : nullptr;
        if (status == 0) {
            startFormDocument(vsP, formName);
            runtime::PictureBox scratch;
            // Without a wizard the local picture box serves as the drawing surface; it has to live
            // until printForm returns.
            printForm(vsP, formName, wizard ? *wizard->pic : scratch);
            if (wizard) wizard->activateWindow();
            UPs_vsPrinter::vsPrinter_Ende(preview);
        }
        if (wizard) wizard->activateWindow();
    });
}

void FormPrintKamro() {
    runtime::guarded("Kamro_PrintForm", "FormPrintKamro", [&](runtime::Guard& g) {
        bool hasProject = g([] { return VBInst().vbProjects().count() > 0; });
        if (!hasProject) {
            runtime::ui().msgBox("No project loaded !");
            return;
        }
        WizardLoaded loaded;
        frmFormPrint& wizard = loaded.wizard;
        UPs_Wizard::VBP_FormList(*wizard.List1);
        if (wizard.List1->count() == 0) {
            runtime::ui().beep();
            runtime::ui().msgBox("Active project contains no forms!");
            return;
        }
        // The record must be loaded before it is shown in the controls, and before its printer
        // name is handed to the printer list.
        FormPrint_LaSi_Ini(1);
        FormPrint_Einst2Ini2Einst(wizard, false);
        UPs_vsPrinter::vsPrinter_Printerlist2Combo(UPs_vsPrinter::previewEngine(),
                                                   *wizard.cmbDrucker, settings().Printer.Name);
        // With no printer to choose, the wizard is not shown; leaving here still unloads it
        // through loaded.
        if (wizard.cmbDrucker->count() == 0) return;
        UPs_vsPrinter::PrintDone = 0;
        runtime::windowServices().showModal(wizard);
    });
}

}  // namespace Kamro_PrintForm

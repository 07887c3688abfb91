/*
 * Prints chosen procedures of the active code module, or whole modules, as a styled listing. The
 * entry finds the module and stores it in sourceModule(), then loads the wizard, the keywords and
 * the settings and shows the wizard modally. A print run prepares the engine, opens the document
 * with startListing and hands line ranges to printSection, which looks words up in the shared
 * keyword table. Settings, keywords and module are single shared instances, so they must be filled
 * before a run reads them. The settings move between ini file, record and controls in separate
 * steps.
 */
#include "printing/kamro_print_source.h"

#include <QComboBox>
#include <QListWidget>

#include "addin/settings/ups_ini.h"
#include "errorkamro/pattern/pattern_string.h"
#include "printing/frm_source_print.h"
#include "printing/sourceprint_entry.h"
#include "runtime/forms.h"
#include "runtime/guard.h"
#include "runtime/list_index.h"
#include "runtime/picture_box.h"
#include "runtime/print/print_engine.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "runtime/window_services.h"
#include "services/prozbalken.h"
#include "services/ups_wizard.h"
#include "services/vb_inst.h"
#include "vbide/api/vbide.h"

namespace Kamro_PrintSource {

namespace {

constexpr const char* kTool = "SourcePrint";
// Bounds the keys read by buildKeywordList; a key "w10" would be passed over.
constexpr int kKeywordKeys = 9;

// The wizard is loaded for one run of the tool and unloaded however the run ends; so
// is the hold on the code module.
class WizardLoaded {
public:
    WizardLoaded() : wizard(runtime::Forms::get<frmSourcePrint>()) {}
    // The form goes first and the module pointer after it, so that the form can still reach the
    // module while it is being unloaded.
    ~WizardLoaded() {
        runtime::Forms::unload<frmSourcePrint>();
        sourceModule() = nullptr;
    }
    WizardLoaded(const WizardLoaded&) = delete;
    WizardLoaded& operator=(const WizardLoaded&) = delete;

    frmSourcePrint& wizard;
};

// The hourglass and the progress window of a print run, taken away however it ends.
class PrintRunShown {
public:
    PrintRunShown() { runtime::ui().setMousePointer(runtime::vbHourglass); }
    // The window is absent when the run ended before showProgress or after hideProgress, hence the
    // test; the mouse pointer is reset in either case.
    ~PrintRunShown() {
        if (progress_) progress_->Del();
        runtime::ui().setMousePointer(runtime::vbDefault);
    }
    PrintRunShown(const PrintRunShown&) = delete;
    PrintRunShown& operator=(const PrintRunShown&) = delete;

    ProzBalken& showProgress() {
        progress_ = &runtime::Forms::get<ProzBalken>();
        progress_->Zeigen();
        return *progress_;
    }
    // Clearing the pointer keeps the destructor from calling Del a second time.
    void hideProgress() {
        if (progress_) progress_->Del();
        progress_ = nullptr;
    }

private:
    // Borrowed from the form registry, not owned; null while no progress window is up.
    ProzBalken* progress_ = nullptr;
};

// The entry's own handler: from the code pane on, a statement that fails is passed
// over without a report.
void resumeNext(const std::function<void()>& statement) {
    try {
        statement();
    } catch (const std::exception&) {
    }
}

}  // namespace

SourcePrintSettings& settings() {
    static SourcePrintSettings record;
    return record;
}

KeywordTable& keywords() {
    static KeywordTable table;
    return table;
}

// Returns the pointer by reference so that the entry can set it and WizardLoaded can clear it. The
// module is not owned here.
vbide::CodeModule*& sourceModule() {
    static vbide::CodeModule* module = nullptr;
    return module;
}

// The index takes its copy before the string is moved into the list. As the list begins with an
// empty entry 0, KeywordCount is also the position of the last word: after two calls the words
// stand at 1 and 2. A duplicate is listed and counted again but indexed once.
void KeywordTable::add(std::string upperCased) {
    index_.insert(upperCased);
    KeywordList.push_back(std::move(upperCased));
    ++KeywordCount;
}

void buildKeywordList() {
    runtime::guarded("Kamro_PrintSource", "buildKeywordList", [&](runtime::Guard& g) {
        KeywordTable& table = keywords();
        // Puts back the empty entry 0 and a count of 0, so a second run of the tool does not pile
        // up words.
        table = {};
        pattern::PatternString& words = pattern::sharedPatternString();
        // The pattern is set once for all keys; as the pattern object is shared, nothing inside
        // the loop may give it another one.
        g([&] { words.SetPattern("{[A-Za-z]+}|"); });
        for (int n = 1; n <= kKeywordKeys; ++n) {
            std::string value =
                UPs_Ini::Ini_GetString("Keywords", std::string("w").append(std::to_string(n)), "");
            // A missing or empty key is passed over rather than ending the loop, so gaps in the
            // numbering do no harm.
            if (value.empty()) continue;
            g([&] { words.SetText(value); });
            for (int match = 0; match < words.MatchCount(); ++match) {
                words.SelectMatch(match);
                words.SelectTag(0);
                // Stored upper-cased because cutLine upper-cases a word before looking it up.
                table.add(vb::UCase(words.TagText()));
            }
        }
    });
}

// Reading and writing share the calls for printer, header, footer and fonts, which take the mode
// themselves; only the two page values need a branch.
void SourcePrint_LaSi_Ini(std::int16_t mode) {
    runtime::guarded("Kamro_PrintSource", "SourcePrint_LaSi_Ini", [&](runtime::Guard& g) {
        SourcePrintSettings& record = settings();
        g([] { UPs_Ini::Ini_Kamro(kTool); });
        UPs_vsPrinter::vsPrinter_LaSi_DrKoFu(mode, "Config", record.Printer, record.KoFu);
        if (mode == 1) {
            // The fallbacks 2 and 7 repeat the initial values in SourcePrintSettings; change both
            // together.
            record.Columns =
                g([] { return vb::CInt(UPs_Ini::Ini_GetLong("Config", "Spalten", 2)); });
            record.PageFrame =
                g([] { return vb::CInt(UPs_Ini::Ini_GetLong("Config", "Rahmen", 7)); });
        } else {
            UPs_Ini::Ini_PutVar("Config", "Spalten", record.Columns);
            UPs_Ini::Ini_PutVar("Config", "Rahmen", record.PageFrame);
        }
        // The keys are "Font0" to "Font5", so the Style numbers are part of the stored format:
        // renumbering them would give saved fonts to other styles.
        for (std::size_t k = 0; k < record.Fonts.size(); ++k)
            UPs_Fonts::Font_LaSi(record.Fonts[k], mode, "Font" + std::to_string(k));
    });
}

void SourcePrint_Einst2Ini2Einst(frmSourcePrint& wizard, bool toRecord) {
    runtime::guarded("Kamro_PrintSource", "SourcePrint_Einst2Ini2Einst", [&](runtime::Guard& g) {
        SourcePrintSettings& record = settings();
        UPs_vsPrinter::vsPrinter_Einst2Ini2Einst_DrKoFu(wizard.printerControls(), toRecord,
                                                        record.Printer, record.KoFu);
        if (toRecord) {
            // The combo box counts rows from 0 while the record holds the number of columns: row 1
            // means 2 columns, and the other half subtracts the 1 again. The frame is stored as
            // the row itself.
            record.Columns = static_cast<std::int16_t>(wizard.cmbSpalten->currentIndex() + 1);
            record.PageFrame = static_cast<std::int16_t>(wizard.cmbRahmen->currentIndex());
            return;
        }
        g([&] { runtime::setListIndex(*wizard.cmbSpalten, record.Columns - 1); });
        g([&] { runtime::setListIndex(*wizard.cmbRahmen, record.PageFrame); });
        for (std::size_t k = 0; k < record.Fonts.size(); ++k) {
            // Every one of the six fonts needs its sample label here, as the label is used without
            // a test.
            UPs_Fonts::Font_Apply(record.Fonts[k], *wizard.lblFontBsp[k]);
            UPs_Fonts::Font_BspTextOut(*wizard.lblFontBsp[k], wizard.lblFontBsp[k]->tag);
        }
    });
}

// Everything that shapes the first page is set before startDoc. The document stays open for the
// caller to write into and to close.
void startListing(runtime::PrintEngine& vsP, const std::string& moduleName) {
    runtime::guarded("Kamro_PrintSource", "startListing", [&](runtime::Guard& g) {
        const SourcePrintSettings& record = settings();
        UPs_vsPrinter::vsPrinter_KopfFuss(vsP, moduleName, record.Fonts[styleKoFu], record.KoFu);
        g([&] { vsP.setColumns(record.Columns); });
        g([&] { vsP.setPageBorder(record.PageFrame); });
        vsP.setDocumentName(moduleName);
        vsP.startDoc();
    });
}

// The first module opens the document and later ones only break the page, so an empty list opens
// no document at all.
void printModules(runtime::PrintEngine& vsP, const std::vector<ListedModule>& modules) {
    runtime::guarded("Kamro_PrintSource", "printModules", [&](runtime::Guard& g) {
        const SourcePrintSettings& record = settings();
        for (std::size_t i = 0; i < modules.size(); ++i) {
            const ListedModule& module = modules[i];
            if (i == 0) {
                startListing(vsP, module.name);
            } else {
                // The page is broken while the previous module's header and footer are still set;
                // the new ones follow directly.
                g([&] { vsP.newPage(); });
                UPs_vsPrinter::vsPrinter_KopfFuss(vsP, module.name, record.Fonts[styleKoFu],
                                                  record.KoFu);
            }
            auto sections = g([&] { return moduleSections(*module.code); });
            for (const Section& section : sections)
                printSection(vsP, *module.code, section);
        }
    });
}

// The document is opened only after the engine and the module have proved usable, so the early
// returns leave nothing to close; shown restores the mouse pointer on those paths.
void SourcePrint_Drucken(QListWidget& list, bool preview) {
    runtime::guarded("Kamro_PrintSource", "SourcePrint_Drucken", [&](runtime::Guard& g) {
        PrintRunShown shown;
        runtime::PrintEngine& vsP = UPs_vsPrinter::previewEngine();
        std::int16_t status = -1;
        UPs_vsPrinter::vsPrinter_Init(vsP, settings().Printer, status, true);
        if (status != 0) return;
        vbide::CodeModule* module = g([] { return &runtime::objectOf(sourceModule()); });
        if (!module) return;
        std::string moduleName = g([&] { return module->parent().name(); });
        startListing(vsP, moduleName);
        ProzBalken& progress = shown.showProgress();
        int count = list.count();
        for (int i = 0; i < count; ++i) {
            // Progress counts all rows, selected or not. The 100.0 makes the division a floating
            // one: row 1 of 3 gives 33.3, shown as 33. An empty list never gets here, so there is
            // no division by zero.
            progress.SetValue(vb::CInt(100.0 * i / count));
            QListWidgetItem* item = list.item(i);
            if (!item->isSelected()) continue;
            // The ProcTable index comes from the item's data, so the listing does not depend on a
            // row's position in the list.
            int entry = item->data(Qt::UserRole).toInt();
            Section section = g([&] { return sectionOfEntry(*module, entry); });
            printSection(vsP, *module, section);
        }
        // Taken down before vsPrinter_Ende, so the progress window does not stay up while the
        // document is being finished.
        shown.hideProgress();
        UPs_vsPrinter::vsPrinter_Ende(preview);
    });
}

void SourcePrintKamro() {
    runtime::guarded("Kamro_PrintSource", "SourcePrintKamro", [&](runtime::Guard& g) {
        vbide::VBE& vbe = VBInst();
        if (g([&] { return vbe.vbProjects().count(); }) == 0) {
            runtime::ui().msgBox("No project loaded !");
            return;
        }
        // buildKeywordList reads its keys without calling Ini_Kamro itself, so it depends on this
        // call having been made first.
        resumeNext([] { UPs_Ini::Ini_Kamro(kTool); });
        // Stays null when the query fails, so a failure and a missing code pane end in the same
        // message.
        vbide::CodePane* pane = nullptr;
        resumeNext([&] { pane = vbe.activeCodePane(); });
        if (!pane) {
            runtime::ui().beep();
            runtime::ui().msgBox("No active code module !");
            return;
        }
        // Must be set before the procedure list is filled from it. From the next line on,
        // WizardLoaded clears it again on every way out.
        resumeNext([&] { sourceModule() = &pane->codeModule(); });
        WizardLoaded loaded;
        frmSourcePrint& wizard = loaded.wizard;
        resumeNext([&] { UPs_Wizard::VBP_ProcedureList(*wizard.List1, *sourceModule()); });
        if (wizard.List1->count() == 0) {
            runtime::ui().beep();
            runtime::ui().msgBox("Active module has no procedures !");
            return;
        }
        buildKeywordList();
        SourcePrint_LaSi_Ini(1);
        SourcePrint_Einst2Ini2Einst(wizard, false);
        UPs_vsPrinter::PrintDone = 0;
        resumeNext([&] {
            UPs_vsPrinter::vsPrinter_Printerlist2Combo(UPs_vsPrinter::previewEngine(),
                                                       *wizard.cmbDrucker, settings().Printer.Name);
        });
        if (wizard.cmbDrucker->count() == 0) return;
        // Modal, so loaded and the module pointer stay valid until the user closes the wizard.
        runtime::windowServices().showModal(wizard);
    });
}

}  // namespace Kamro_PrintSource

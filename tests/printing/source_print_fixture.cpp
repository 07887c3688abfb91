/*
 * Prepares a listing test and reads back what was printed. The constructor copies the shipped
 * settings file into a temporary folder and works on that copy, so a test that saves leaves the
 * original as it is. Opening a module then loads the project and shows its code window. Afterwards
 * the forms that may still be loaded are unloaded.
 */
#include "source_print_fixture.h"

#include "addin/settings/ups_ini.h"
#include "printing/frm_source_print.h"
#include "runtime/ansi.h"
#include "runtime/forms.h"
#include "runtime/guard.h"
#include "services/form_druck.h"
#include "services/prozbalken.h"
#include "support/files.h"

namespace source_print_testing {

NoGuardedErrors::NoGuardedErrors() {
    runtime::setErrorHandler([](const runtime::ErrorReport& report) {
        ADD_FAILURE() << report.module << "." << report.procedure << ": error " << report.number
                      << " (" << report.description << ")";
        return runtime::kAnswerLeave;
    });
}

NoGuardedErrors::~NoGuardedErrors() {
    runtime::setErrorHandler({});
}

SourcePrintTest::SourcePrintTest() {
    testing_support::writeBytes(
        settingsFile(),
        testing_support::readBytes(testing_support::sourceFolder() + "/resources/VBKAMRO5.INI"));
    UPs_Ini::Ini_Init(settingsFile());
}

SourcePrintTest::~SourcePrintTest() {
    runtime::Forms::unload<frmSourcePrint>();
    runtime::Forms::unload<Form_Druck>();
    runtime::Forms::unload<ProzBalken>();
}

void SourcePrintTest::open(const std::string& module) {
    vbInst.emplace(tp.load());
    tp.codeModule(module).codePane().show();
}

std::string SourcePrintTest::settingsFile() const {
    return settingsFolder.filePath("VBKAMRO5.INI").toStdString();
}

std::vector<std::string> printedLines(const runtime::PrintEngine& engine) {
    std::vector<std::string> lines;
    for (int page = 1; page <= engine.pageCount(); ++page) {
        // Reset for each page, so a page's first piece begins a new line even at the height where
        // the last page ended.
        double baseline = -1;
        double lastX = 0;
        for (const runtime::PlacedText& piece : engine.pageTexts(page)) {
            // A step back to the left also begins a line, even when the baseline is unchanged.
            if (lines.empty() || piece.baseline != baseline || piece.x < lastX)
                lines.emplace_back();
            lines.back() += runtime::toAnsi(piece.text);
            baseline = piece.baseline;
            lastX = piece.x;
        }
    }
    return lines;
}

}  // namespace source_print_testing

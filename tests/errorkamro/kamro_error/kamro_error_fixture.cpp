/*
 * Prepares the add-in's global state for a test and drives the apply run on a grid without the
 * wizard. The constructor sets the resource folder, the settings file and the display settings;
 * load() then opens the project and makes it the add-in's. selectProcedure and Apply::run come
 * after load(), as they work on that project.
 */
#include "kamro_error_fixture.h"

#include "addin/settings/ups_ini.h"
#include "errorkamro/kamro_error/kamro_error_ide.h"
#include "runtime/guard.h"
#include "runtime/vb_string.h"
#include "services/app_object.h"
#include "services/ups_fa.h"
#include "support/scoped_vb_inst.h"

namespace kamro_error_testing {

void selectProcedure(const std::string& component, const std::string& name, vbide::ProcKind kind,
                     const std::string& kindWord, const std::string& displayName) {
    Kamro_Error::CurrentProcedure& current = Kamro_Error::currentProcedure();
    // Clears the shared record first, so that nothing of an earlier selection is left in fields
    // not set here.
    current = {};
    current.component = component;
    current.module = VBInst().activeVBProject()->vbComponents().item(component).codeModule();
    current.name = name;
    current.kind = static_cast<int>(kind);
    current.kindWord = kindWord;
    current.displayName = displayName.empty() ? name : displayName;
}

ErrorKamroTest::ErrorKamroTest() {
    App().Path = testing_support::sourceFolder() + "/resources";
    UPs_Ini::Ini_Init(settingsFile());
    // The record outlives a test, so it goes back to its defaults for each one.
    Kamro_Error::displaySettings() = {};
}

ErrorKamroTest::~ErrorKamroTest() = default;

vbide::model::Ide& ErrorKamroTest::load() {
    vbide::model::Ide& ide = tp.load();
    // vbInst is the last member of the fixture and is therefore destroyed before tp, which owns
    // the project.
    vbInst.emplace(ide);
    return ide;
}

std::int16_t Apply::run(bool insert, const DialogSettings& settings) {
    // The scan has to come first, because markAll only recolours cells according to the state they
    // already show. The settings are assigned directly before the apply, which finds them in the
    // shared record.
    Kamro_Error::ErrKamro_Scan(FA);
    markAll(FA, insert);
    std::int16_t result = 0;
    Kamro_Error::displaySettings() = settings;
    Kamro_Error::ErrKamro_Apply(FA, result);
    return result;
}

Cell cellAt(const runtime::GridTable& FA, int row, int col) {
    Kamro_Error::StateCell cell = Kamro_Error::stateCell(FA, row, col);
    return {cell.text, cell.color};
}

std::ostream& operator<<(std::ostream& out, const Cell& cell) {
    // std::hex stays in force on the stream, so std::dec is needed to keep later numbers decimal.
    return out << "\"" << cell.text << "\" &H" << std::hex << cell.color << std::dec;
}

int rowOf(const runtime::GridTable& FA, const std::string& text) {
    for (int row = 1; row < FA.rows(); ++row) {
        // Leading blanks are dropped so that indented names match. Row 0 is left out, and the
        // first match wins.
        if (vb::LTrim(FA.textMatrix(row, Kamro_Error::colName)) == text) return row;
    }
    return -1;
}

void markAll(runtime::GridTable& FA, bool insert) {
    for (int row = 1; row < FA.rows(); ++row) {
        if (FA.isGroupRow(row)) continue;
        for (int col :
             {Kamro_Error::colLineNo, Kamro_Error::colOnError, Kamro_Error::colCallStack}) {
            std::string text = FA.textMatrix(row, col);
            // The colour alone carries the request; the text is written back unchanged. Cells that
            // fit neither condition keep their colour, so existing entries are not marked for
            // insertion and foreign ones not for removal.
            if (insert && text.empty()) {
                UPs_FA::FA__SetText(FA, text, row, col, Kamro_Error::kInsertColor,
                                    runtime::vbBlack);
            }
            if (!insert && text == Kamro_Error::kStateErrKamro) {
                UPs_FA::FA__SetText(FA, text, row, col, Kamro_Error::kRemoveColor,
                                    runtime::vbBlack);
            }
        }
    }
}

}  // namespace kamro_error_testing

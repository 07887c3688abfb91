#pragma once

// What the add-in shell calls of SourcePrintKamro.

namespace Kamro_PrintSource {

// The tool's entry: lists the procedures of the active code module and shows the wizard.
void SourcePrintKamro();

}  // namespace Kamro_PrintSource

#pragma once

// What the add-in shell calls of FormPrintKamro.

namespace Kamro_PrintForm {

// The tool's entry: lists the project's forms and shows the wizard.
void FormPrintKamro();

}  // namespace Kamro_PrintForm

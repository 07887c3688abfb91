/*
 * Writes the support addresses to an INI file in a temporary folder, hands that file to Ini_Init
 * and makes the dialog the run-time error handler. failWith throws inside a guarded call, so the
 * guard's report reaches the dialog through that handler and a scripted click answers it.
 */
#include "errkamro_fixture.h"

#include <QPushButton>

#include "addin/settings/ups_ini.h"
#include "runtime/guard.h"
#include "runtime/settings/private_profile.h"
#include "runtime/vb_error.h"
#include "services/app_object.h"

ErrKamroDialogTest::ErrKamroDialogTest() {
    App().Path = folder.path().toStdString();
    App().EXEName = "vbkamro";
    std::string ini = file("VBKAMRO5.INI");
    runtime::writeProfileString("VBKamro", "SupportEMail", "help@vbkamro.example", ini);
    runtime::writeProfileString("VBKamro", "SupportWWW", "https://vbkamro.example/help", ini);
    UPs_Ini::Ini_Init(ini);
    dialog.SetProgInfo("VBKamro 5.0e Rev. 5.0.1");
    runtime::setErrorHandler([this](const runtime::ErrorReport& report) {
        return dialog.OnError(report.module, report.procedure);
    });
}

ErrKamroDialogTest::~ErrKamroDialogTest() {
    // The handler captures this, so it has to go before the dialog member is destroyed.
    runtime::setErrorHandler({});
}

void ErrKamroDialogTest::failWith(int number, int answer) {
    // Queued first, because the throw below opens the dialog modally.
    ui.onModal([answer](QDialog& window) {
        dynamic_cast<ErrKamro&>(window).cmdContinue[answer]->click();
        return 0;
    });
    runtime::guarded("Module1", "Calculate",
                     [&](runtime::Guard& g) { g([&] { throw runtime::VbError(number); }); });
}

std::string ErrKamroDialogTest::file(const std::string& name) const {
    return folder.filePath(QString::fromStdString(name)).toStdString();
}

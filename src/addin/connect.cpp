#include "addin/connect.h"

#include <QApplication>

#include "addin/form_hook.h"
#include "addin/vbp_addin.h"
#include "errorkamro/dialog/errkamro.h"
#include "runtime/forms.h"
#include "runtime/guard.h"
#include "runtime/vb_error.h"
#include "services/after_project_save.h"
#include "services/vb_inst.h"

namespace {

int liveConnects = 0;
// The error dialog and the IDE root serve every connected object; the last one to go
// takes them away.
int connectedConnects = 0;

int showErrorDialog(const runtime::ErrorReport& report) {
    return runtime::Forms::get<ErrKamro>().OnError(report.module, report.procedure);
}

}  // namespace

Connect::Connect() {
    ++liveConnects;
}

Connect::~Connect() {
    --liveConnects;
}

int Connect::liveObjects() {
    return liveConnects;
}

void Connect::onConnection(vbide::VBE& vbInst, vbide::ConnectMode) {
    // The add-in lives in windows; a run without a widget application (the IDE's
    // headless export) has none, and the add-in stays inert there.
    if (connected_ || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    connected_ = true;
    if (connectedConnects++ == 0) runtime::setErrorHandler(showErrorDialog);

    vbide::CommandBar* toolbarBefore = vbp_AddIn::Toolbar;
    runtime::guarded("Connect", "IDTExtensibility_OnConnection", [&](runtime::Guard& g) {
        setVBInst(&vbInst);
        bool failed = true;
        g([&] { vbp_AddIn::AddIn_OnConnection(failed); });
        if (failed) return;
        for (std::size_t n = 1; n <= MenuHandlers_.size(); ++n) {
            g([&] {
                vbide::CommandBarButton& button = runtime::objectOf(vbp_AddIn::ToolbarButtons[n]);
                MenuHandlers_[n - 1] = vbInst.events().commandBarEvents(button).onClick(
                    [this](vbide::CommandBarButton& control, bool&, bool&) {
                        MenuHandler_All(control);
                    });
            });
        }
        g([&] { runtime::Forms::get<Form_Hook>(); });
    });
    ownsToolbar_ = !toolbarBefore && vbp_AddIn::Toolbar;
}

void Connect::onDisconnection(vbide::DisconnectMode) {
    if (!connected_) return;
    connected_ = false;
    runtime::guarded("Connect", "IDTExtensibility_OnDisconnection", [&](runtime::Guard& g) {
        // A connection that met another one's toolbar has none of its own to put away.
        if (ownsToolbar_) vbp_AddIn::AddIn_OnDisconnection();
        ownsToolbar_ = false;
        g([] {
            while (runtime::Forms::unloadFirst()) {
            }
        });
    });
    for (vbide::EventConnection& handler : MenuHandlers_)
        handler.reset();
    if (--connectedConnects == 0) {
        after_project_save::dropAll();
        runtime::setErrorHandler({});
        setVBInst(nullptr);
    }
}

void Connect::MenuHandler_All(vbide::CommandBarButton& control) {
    runtime::guarded("Connect", "MenuHandler_All", [&](runtime::Guard& g) {
        int index = g([&] { return control.index(); });
        vbp_AddIn::AddIn_MenuHandler_All(static_cast<std::int16_t>(index));
    });
}

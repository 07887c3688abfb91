// A small add-in library for the IDE's tests: it registers itself, and while it
// is connected it shows a command bar and a window of its own, whose Close only
// hides it, as the add-in's own windows do. Every call the IDE makes is written,
// one line each, to test_addin.log in the settings folder.

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <atomic>
#include <memory>
#include <string>

#include "runtime/settings/com_registry.h"
#include "runtime/settings/program_settings.h"
#include "runtime/vb_error.h"
#include "vbide/api/vbide.h"

namespace {

constexpr const char* kProgId = "VbideTest.Connect";
// Not registered by DllRegisterServer: a test registers it when it wants an add-in
// whose connection fails.
constexpr const char* kFailingProgId = "VbideTest.Failing";
constexpr const char* kBarName = "Test Add-In";
constexpr const char* kWindowTitle = "Test Add-In Window";

std::atomic<int> liveObjects{0};

void log(const std::string& line) {
    QFile file(QString::fromStdString(runtime::configFolder() + "/test_addin.log"));
    if (file.open(QIODevice::Append)) file.write((line + "\n").c_str());
}

class TestConnect : public vbide::IDTExtensibility {
public:
    explicit TestConnect(bool failing) : failing_(failing) { ++liveObjects; }
    ~TestConnect() override { --liveObjects; }

    void onConnection(vbide::VBE& vbe, vbide::ConnectMode mode) override {
        log("connect " + std::to_string(static_cast<int>(mode)));
        if (failing_) throw runtime::VbError(runtime::vberr::FileNotFound);
        bar_ = &vbe.commandBars().add(kBarName, vbide::BarPosition::Top, false, true);
        bar_->controls().add().setCaption("Test Button");
        bar_->setVisible(true);
        // Only a program with windows has one to show.
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            window_ = std::make_unique<QDialog>();
            window_->setWindowTitle(kWindowTitle);
            window_->show();
        }
    }

    void onDisconnection(vbide::DisconnectMode mode) override {
        log("disconnect " + std::to_string(static_cast<int>(mode)));
        if (bar_) bar_->deleteBar();
        bar_ = nullptr;
        window_.reset();
    }

    void onStartupComplete() override { log("startup complete"); }
    void onAddInsUpdate() override { log("add-ins update"); }

private:
    bool failing_;
    vbide::CommandBar* bar_ = nullptr;
    std::unique_ptr<QDialog> window_;
};

std::string ownPath() {
    return runtime::moduleFileName(reinterpret_cast<const void*>(&ownPath));
}

}  // namespace

extern "C" {

int DllRegisterServer() {
    try {
        runtime::registerClass(kProgId, ownPath());
        return vbide::S_OK;
    } catch (const runtime::VbError&) {
        return vbide::E_FAIL;
    }
}

int DllUnregisterServer() {
    runtime::unregisterClass(kProgId);
    return vbide::S_OK;
}

int DllGetClassObject(const char* progId, vbide::IDTExtensibility** object) {
    std::string wanted(progId ? progId : "");
    if (wanted != kProgId && wanted != kFailingProgId) return vbide::CLASS_E_CLASSNOTAVAILABLE;
    *object = new TestConnect(wanted == kFailingProgId);
    return vbide::S_OK;
}

int DllCanUnloadNow() {
    return liveObjects == 0 ? vbide::S_OK : vbide::S_FALSE;
}
}

#pragma once

// The add-in's class: the IDE creates it by its ProgID and connects it.

#include <array>

#include "addin/command_table.h"
#include "vbide/api/vbide.h"

class Connect : public vbide::IDTExtensibility {
public:
    static constexpr const char* kProgId = "VBKamro.Connect";

    Connect();
    ~Connect() override;

    void onConnection(vbide::VBE& vbInst, vbide::ConnectMode mode) override;
    void onDisconnection(vbide::DisconnectMode mode) override;
    void onStartupComplete() override {}
    void onAddInsUpdate() override {}

    // How many objects of the class are alive (the library may go when none is).
    static int liveObjects();

private:
    // Passes the clicked button's position on to the dispatcher.
    void MenuHandler_All(vbide::CommandBarButton& control);

    // The event sinks MenuHandler_01 to MenuHandler_20: the click of button n stays
    // bound while entry n - 1 lives.
    std::array<vbide::EventConnection, command_table::kButtonCount> MenuHandlers_;
    bool connected_ = false;
    bool ownsToolbar_ = false;
};

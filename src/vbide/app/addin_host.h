#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vbide/api/extensibility.h"

namespace vbide::app {

// Connects add-ins to the IDE as COM would: the class registry names the library
// of a ProgID, the library's DllGetClassObject creates the add-in, and the add-in
// is handed the IDE's root object. An add-in that cannot be loaded or fails to
// connect is left out, with a problem text for the caller to report; the IDE
// goes on without it.
class AddInHost {
public:
    explicit AddInHost(VBE& vbe);
    // Disconnects every add-in still connected, as at shutdown.
    ~AddInHost();

    // Connects every add-in the add-in list names with value 1, then tells them
    // that the start is complete. One problem per add-in that was left out.
    std::vector<std::string> connectListed();
    // "" when connected (or already connected), else what went wrong.
    std::string connect(std::string_view progId, ConnectMode mode);
    void disconnect(std::string_view progId, DisconnectMode mode);
    void disconnectAll(DisconnectMode mode);
    bool isConnected(std::string_view progId) const;
    // Tells every connected add-in that the add-in list changed.
    void addInsUpdated();

private:
    struct Connection {
        std::string progId;
        std::unique_ptr<IDTExtensibility> addIn;
    };

    std::unique_ptr<IDTExtensibility> create(std::string_view progId, std::string& problem);

    VBE& vbe_;
    std::vector<Connection> connected_;
};

}  // namespace vbide::app

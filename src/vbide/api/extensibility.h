#pragma once

// What an add-in implements, and the entry points its library exports, in the
// manner of an in-process COM server.

#include "vbide/api/vbe.h"

namespace vbide {

enum class ConnectMode : int { AfterStartup = 0, Startup = 1, External = 2, CommandLine = 3 };
enum class DisconnectMode : int { HostShutdown = 0, UserClosed = 1 };

class IDTExtensibility {
public:
    virtual ~IDTExtensibility() = default;
    virtual void onConnection(VBE& vbInst, ConnectMode mode) = 0;
    virtual void onDisconnection(DisconnectMode mode) = 0;
    virtual void onStartupComplete() = 0;
    virtual void onAddInsUpdate() = 0;
};

// Result codes of the entry points.
inline constexpr int S_OK = 0;
inline constexpr int S_FALSE = 1;
inline constexpr int E_FAIL = -2147467259;                     // 0x80004005
inline constexpr int CLASS_E_CLASSNOTAVAILABLE = -2147221231;  // 0x80040111

}  // namespace vbide

extern "C" {
// Records the library's ProgIDs and its path in the per-user store.
using DllRegisterServerFunction = int (*)();
using DllUnregisterServerFunction = int (*)();
// Creates the object registered under progId; the caller owns it.
using DllGetClassObjectFunction = int (*)(const char* progId, vbide::IDTExtensibility** object);
// S_OK when no object of the library is alive any more.
using DllCanUnloadNowFunction = int (*)();
}

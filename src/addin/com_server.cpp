// The library's entry points, in the manner of an in-process COM server: the IDE
// registers the library with them and creates the add-in's object through them.

#include "addin/connect.h"
#include "runtime/settings/com_registry.h"
#include "runtime/vb_string.h"

namespace {

std::string thisLibrary() {
    return runtime::moduleFileName(reinterpret_cast<const void*>(&thisLibrary));
}

}  // namespace

extern "C" {

int DllRegisterServer() {
    try {
        runtime::registerClass(Connect::kProgId, thisLibrary());
        return vbide::S_OK;
    } catch (...) {
        return vbide::E_FAIL;
    }
}

int DllUnregisterServer() {
    try {
        return runtime::unregisterClass(Connect::kProgId) ? vbide::S_OK : vbide::S_FALSE;
    } catch (...) {
        return vbide::E_FAIL;
    }
}

int DllGetClassObject(const char* progId, vbide::IDTExtensibility** object) {
    if (!object) return vbide::E_FAIL;
    *object = nullptr;
    if (!progId || !vb::Equals(progId, Connect::kProgId, vb::Compare::Text)) {
        return vbide::CLASS_E_CLASSNOTAVAILABLE;
    }
    try {
        *object = new Connect();
        return vbide::S_OK;
    } catch (...) {
        return vbide::E_FAIL;
    }
}

int DllCanUnloadNow() {
    return Connect::liveObjects() == 0 ? vbide::S_OK : vbide::S_FALSE;
}

}  // extern "C"

/*
 * Registers an add-in library or takes it out again. Both commands load the library, call the
 * entry point it exports and then work through the ProgIDs that the class registry holds for its
 * path. The order of lookup and call differs: registering fills the registry, so the lookup
 * follows the call, while unregistering has to look first.
 */
#include "vbide/app/register_command.h"

#include <ostream>
#include <vector>

#include "runtime/settings/com_registry.h"
#include "runtime/vb_error.h"
#include "vbide/app/addin_library.h"
#include "vbide/app/addin_list.h"

namespace vbide::app {

namespace {

// Null means the load failed and the reason has already been written, so callers just return 1.
const AddInLibrary* load(const std::string& path, std::ostream& errors) {
    std::string problem;
    const AddInLibrary* library = loadAddInLibrary(path, problem);
    if (!library) errors << "vbide: cannot load " << path << ": " << problem << "\n";
    return library;
}

// A server that throws has failed as surely as one that says so; as in COM, a
// negative result is a failure and S_FALSE still a success.
int callServer(int (*entry)()) {
    try {
        return entry();
    } catch (...) {
        return E_FAIL;
    }
}

}  // namespace

int registerCommand(const std::string& path, std::ostream& out, std::ostream& errors) {
    const AddInLibrary* library = load(path, errors);
    if (!library) return 1;
    if (!library->registerServer) {
        errors << "vbide: " << library->path << " exports no DllRegisterServer\n";
        return 1;
    }
    // A result of 1 (S_FALSE) passes this test; E_FAIL, which is negative, does not.
    if (int result = callServer(library->registerServer); result < 0) {
        errors << "vbide: DllRegisterServer of " << library->path << " failed (" << result << ")\n";
        return 1;
    }
    std::vector<std::string> progIds = runtime::classesOfLibrary(library->path);
    if (progIds.empty()) {
        errors << "vbide: " << library->path << " registered no add-in\n";
        return 1;
    }
    try {
        // An error part way stops the loop, but the ProgIDs handled before it stay in the add-in
        // list.
        for (const std::string& progId : progIds) {
            addToAddInList(progId);
            out << "Registered " << progId << " (" << library->path << ")\n";
        }
    } catch (const runtime::VbError& error) {
        errors << "vbide: the add-in list cannot be written: " << error.description() << "\n";
        return 1;
    }
    return 0;
}

int unregisterCommand(const std::string& path, std::ostream& out, std::ostream& errors) {
    const AddInLibrary* library = load(path, errors);
    if (!library) return 1;
    if (!library->unregisterServer) {
        errors << "vbide: " << library->path << " exports no DllUnregisterServer\n";
        return 1;
    }
    // Collected before the call, since the library's own DllUnregisterServer may remove the very
    // entries this lookup reads.
    std::vector<std::string> progIds = runtime::classesOfLibrary(library->path);
    if (int result = callServer(library->unregisterServer); result < 0) {
        errors << "vbide: DllUnregisterServer of " << library->path << " failed (" << result
               << ")\n";
        return 1;
    }
    try {
        // An empty list is no failure here, unlike in registerCommand: the loop does nothing and
        // the result is 0.
        for (const std::string& progId : progIds) {
            runtime::unregisterClass(progId);
            removeFromAddInList(progId);
            out << "Unregistered " << progId << "\n";
        }
    } catch (const runtime::VbError& error) {
        errors << "vbide: the add-in list cannot be written: " << error.description() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace vbide::app

#pragma once

#include <string>

#include "vbide/api/extensibility.h"

namespace vbide::app {

// The entry points of an add-in library. A library, once loaded, stays loaded
// until the program ends: its objects and windows may outlive their connection.
struct AddInLibrary {
    std::string path;
    DllRegisterServerFunction registerServer = nullptr;
    DllUnregisterServerFunction unregisterServer = nullptr;
    DllGetClassObjectFunction getClassObject = nullptr;
};

// Loads the library at path (made absolute); nullptr with the reason in problem
// when it cannot be loaded or exports none of the entry points.
const AddInLibrary* loadAddInLibrary(const std::string& path, std::string& problem);

}  // namespace vbide::app

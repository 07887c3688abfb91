#pragma once

#include <iosfwd>
#include <string>

namespace vbide::app {

// vbide --register LIBRARY: loads the add-in library and calls its
// DllRegisterServer, which records its ProgIDs and its path in the class registry;
// each ProgID of the library not in the add-in list yet is listed there with
// value 1. Returns the exit code: 0 done, 1 failed (the reason goes to errors).
int registerCommand(const std::string& library, std::ostream& out, std::ostream& errors);

// vbide --unregister LIBRARY: calls DllUnregisterServer and takes the library's
// ProgIDs out of the class registry and the add-in list.
int unregisterCommand(const std::string& library, std::ostream& out, std::ostream& errors);

}  // namespace vbide::app

#pragma once

// The per-user class registry of in-process servers: which library creates the
// objects of a ProgID. An add-in library's DllRegisterServer records its classes
// here, the IDE looks them up when it connects an add-in. Kept in
// configFolder()/classes.ini, written atomically.

#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// Records that the library at libraryPath serves progId, replacing an earlier
// record; the path is stored absolute. An empty path, or a ProgID that is empty
// or holds a character an INI key cannot hold ("=", "[", "]", a line break),
// raises error 5.
void registerClass(std::string_view progId, std::string_view libraryPath);
// Forgets the ProgID; false when it was not registered.
bool unregisterClass(std::string_view progId);
// The absolute path of the library that serves progId; "" when none does.
std::string classLibrary(std::string_view progId);
// The ProgIDs the library serves, in the order they were first registered.
std::vector<std::string> classesOfLibrary(std::string_view libraryPath);

// The absolute path of the shared library (or program) whose code or data holds
// address, as GetModuleFileName tells a server where it lives; "" when unknown.
std::string moduleFileName(const void* address);

}  // namespace runtime

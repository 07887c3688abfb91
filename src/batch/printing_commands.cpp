/*
 * Loads the printing library from the program's folder on first demand and hands out the table of
 * functions found in it.
 */
#include "batch/printing_commands.h"

#include <dlfcn.h>

#include "batch/program_folder.h"

namespace vbkamro {

const PrintingCommands* printingCommands(std::string& error) {
    // Loaded once and kept: Qt's libraries it brings are never unloaded either.
    static const PrintingCommands* loaded = nullptr;
    if (loaded) return loaded;
    std::string path = (programFolder() / kPrintingLibrary).string();
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        error = std::string("cannot load the printing commands: ") + dlerror();
        return nullptr;
    }
    // A failed attempt leaves the pointer null, so the next call tries again.
    loaded = static_cast<const PrintingCommands*>(dlsym(library, kPrintingCommandsSymbol));
    if (!loaded) error = std::string("cannot load the printing commands: ") + dlerror();
    return loaded;
}

}  // namespace vbkamro

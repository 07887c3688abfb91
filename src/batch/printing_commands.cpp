#include "batch/printing_commands.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace vbkamro {

namespace {

// The folder of the running program: the batch program's, or a test's that runs the
// commands in its own process.
std::filesystem::path programFolder() {
    std::error_code failure;
    return std::filesystem::read_symlink("/proc/self/exe", failure).parent_path();
}

}  // namespace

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
    loaded = static_cast<const PrintingCommands*>(dlsym(library, kPrintingCommandsSymbol));
    if (!loaded) error = std::string("cannot load the printing commands: ") + dlerror();
    return loaded;
}

}  // namespace vbkamro

#include <iostream>
#include <memory>

#include "batch/printing_commands.h"
#include "batch/program_folder.h"
#include "batch/vbkamro_command.h"
#include "runtime/memory.h"

// The procedures work on plain tables and files, on the run time's core, which has no
// Qt: a run loads none of Qt's libraries, so no window can come up, and the program
// starts in a fraction of the time those take to map and relocate. The printing
// commands are the exception: their library brings Qt's GUI part and makes the
// application they need (drawing forms runs on Qt's offscreen platform, so no display is
// needed).
int main(int argc, char** argv) {
    runtime::keepFreedMemory();
    // A run loads a whole project, changes it and ends: most of its memory is touched
    // once, and page faults of small pages cost more than the work on them.
    constexpr std::size_t kHeap = 64 * 1024 * 1024;
    runtime::growHeapInHugePages(kHeap);
    std::vector<std::string> args(argv + 1, argv + argc);
    // A printing library that cannot be loaded is reported by the command itself.
    std::string unloaded;
    const vbkamro::PrintingCommands* printing =
        !args.empty() && args[0] == "print" ? vbkamro::printingCommands(unloaded) : nullptr;
    std::shared_ptr<void> application =
        printing ? printing->application({args.begin() + 1, args.end()}, argc, argv) : nullptr;
    return vbkamro::runCommand(args, vbkamro::programFolder().string(), std::cout, std::cerr);
}

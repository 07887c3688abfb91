#pragma once

// The printing commands (print source, print form) draw with Qt's GUI part. They live in
// a library of their own beside the program, which is loaded only when one of them is
// asked for: the other commands start without Qt.

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vbkamro {

struct PrintingCommands {
    // The application object that the command of these arguments (those after "print")
    // needs, made before anything else of Qt runs: drawing forms needs a GUI
    // application, on Qt's offscreen platform. It lives as long as what is returned.
    std::shared_ptr<void> (*application)(const std::vector<std::string>& args, int& argc,
                                         char** argv);
    // Runs the command of the arguments after "print"; nothing, with the reason in
    // error, when they make no command.
    std::optional<int> (*run)(const std::vector<std::string>& args, const std::string& addInFolder,
                              std::ostream& out, std::ostream& err, std::string& error);
};

// The library's file name, and the name of its PrintingCommands.
inline constexpr char kPrintingLibrary[] = "libvbkamro_print.so";
inline constexpr char kPrintingCommandsSymbol[] = "vbkamroPrintingCommands";

// The printing commands, from the library in the program's folder, loaded the first
// time; nullptr, with the reason in error, when it cannot be loaded.
const PrintingCommands* printingCommands(std::string& error);

}  // namespace vbkamro

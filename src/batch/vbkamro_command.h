#pragma once

// The batch command: the add-in's procedures without windows, for build pipelines.

#include <ostream>
#include <string>
#include <vector>

namespace vbkamro {

// Runs "vbkamro SUBCOMMAND ..." (args without the program name) with the add-in's files
// in addInFolder; returns the exit code.
int runCommand(const std::vector<std::string>& args, const std::string& addInFolder,
               std::ostream& out, std::ostream& err);

}  // namespace vbkamro

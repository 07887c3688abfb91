#include "batch/vbkamro_command.h"

#include "batch/errorkamro_command.h"

namespace vbkamro {

namespace {

constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "usage: vbkamro errorkamro (--insert | --remove) [--lines] [--handlers] [--callstack]\n"
    "                          [--module NAME]... PROJECT.vbp\n";

}  // namespace

int runCommand(const std::vector<std::string>& args, const std::string& addInFolder,
               std::ostream& out, std::ostream& err) {
    if (args.empty() || args.front() != "errorkamro") {
        err << kUsage;
        return kUsageError;
    }
    std::string error;
    auto options = parseErrorKamroArguments({args.begin() + 1, args.end()}, error);
    if (!options) {
        err << "vbkamro: " << error << "\n" << kUsage;
        return kUsageError;
    }
    return runErrorKamro(*options, addInFolder, out, err);
}

}  // namespace vbkamro

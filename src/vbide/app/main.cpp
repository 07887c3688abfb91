#include <iostream>
#include <string>
#include <vector>

#include "vbide/app/export_command.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "--export") {
        return vbide::app::exportCommand(arguments[1], arguments[2], std::cerr);
    }
    std::cerr << "usage: vbide --export FOLDER PROJECT.vbp\n";
    return 1;
}

#pragma once

// Programs run as child processes, measured by the CPU time the system counted for
// them (user and system), as a shell's `time` reports it.

#include <string>
#include <vector>

namespace bench {

struct ChildRun {
    int exitCode = -1;
    double cpuSeconds = 0;
    double wallSeconds = 0;
    long minorFaults = 0;
    long majorFaults = 0;
};

// Runs program with args (the program's path first) and waits for it; its standard
// output and error go to /dev/null. Throws when it cannot be started.
ChildRun runChild(const std::vector<std::string>& args);

}  // namespace bench

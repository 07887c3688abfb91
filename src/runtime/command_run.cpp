/*
 * Numbers each outermost command run and announces its end; inner CommandRun objects change
 * nothing.
 */
#include "runtime/command_run.h"

namespace runtime {

CommandRuns& commandRuns() {
    static CommandRuns runs;
    return runs;
}

CommandRun::CommandRun() : outermost_(commandRuns().current_ == 0) {
    CommandRuns& runs = commandRuns();
    if (outermost_) runs.current_ = ++runs.last_;
}

CommandRun::~CommandRun() {
    if (!outermost_) return;
    CommandRuns& runs = commandRuns();
    quint64 run = runs.current_;
    // Cleared before the signal, so listeners already see current() as 0.
    runs.current_ = 0;
    emit runs.ended(run);
}

}  // namespace runtime

/*
 * Installs an error handler that turns a guarded procedure's report into a test failure and
 * answers kAnswerLeave.
 */
#include "support/no_guarded_errors.h"

#include <gtest/gtest.h>

#include "runtime/guard.h"

namespace testing_support {

NoGuardedErrors::NoGuardedErrors() {
    runtime::setErrorHandler([](const runtime::ErrorReport& report) {
        ADD_FAILURE() << report.module << "." << report.procedure << ": error " << report.number
                      << " (" << report.description << ")";
        return runtime::kAnswerLeave;
    });
}

NoGuardedErrors::~NoGuardedErrors() {
    // Sets an empty handler, not the one installed before, so these objects must not be nested.
    runtime::setErrorHandler({});
}

}  // namespace testing_support

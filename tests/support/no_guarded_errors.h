#pragma once

namespace testing_support {

// Makes any error that a guarded procedure reports fail the test.
class NoGuardedErrors {
public:
    NoGuardedErrors();
    ~NoGuardedErrors();
    NoGuardedErrors(const NoGuardedErrors&) = delete;
    NoGuardedErrors& operator=(const NoGuardedErrors&) = delete;
};

}  // namespace testing_support

/*
 * Saves a variable's state before overwriting it and restores it on destruction.
 */
#include "support/scoped_environment.h"

#include <QtGlobal>

namespace testing_support {

// had_ is needed because qgetenv gives an empty value for an unset variable too. The name is kept
// as a pointer and must outlive the object.
ScopedEnvironment::ScopedEnvironment(const char* name, const QByteArray& value)
    : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
}

ScopedEnvironment::~ScopedEnvironment() {
    if (had_)
        qputenv(name_, old_);
    else
        qunsetenv(name_);
}

}  // namespace testing_support

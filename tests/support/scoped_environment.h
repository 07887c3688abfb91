#pragma once

#include <QByteArray>

namespace testing_support {

// Points an environment variable elsewhere for one test; afterwards it has its old
// value again, or is unset again when it was unset.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

}  // namespace testing_support

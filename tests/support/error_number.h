#pragma once

#include <functional>
#include <string>

#include "runtime/vb_error.h"

namespace testing_support {

// The VB error number the call raises, 0 when it raises none.
inline int errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const runtime::VbError& error) {
        return error.number();
    }
    return 0;
}

// What the error the call raises says, empty when it raises none.
inline std::string errorTextOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const runtime::VbError& error) {
        return error.description();
    }
    return {};
}

}  // namespace testing_support

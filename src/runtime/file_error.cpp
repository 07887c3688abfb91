/*
 * Joins the number's standard description, the quoted path and, unless it is empty, the reason in
 * parentheses.
 */
#include "runtime/file_error.h"

#include "runtime/paths.h"

namespace runtime {

VbError fileError(int number, std::string_view path, std::string_view reason) {
    std::string description = VbError::standardDescription(number) + ": '" + pathText(path) + "'";
    if (!reason.empty()) description += " (" + std::string(reason) + ")";
    return VbError(number, description);
}

}  // namespace runtime

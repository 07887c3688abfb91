/*
 * Sets the numeric category alone; the locale's other categories stay as they were.
 */
#include "runtime/decimal_point.h"

#include <clocale>

namespace runtime {

void keepDecimalPoint() {
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace runtime

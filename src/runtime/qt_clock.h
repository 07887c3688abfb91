#pragma once

// The services' clock (runtime::LocalTime) in Qt's terms, and VB's Time as text, which
// takes the system's time format from Qt.

#include <QDateTime>
#include <string>

#include "runtime/ui.h"

namespace runtime {

QDateTime qtDateTime(LocalTime time);
LocalTime localTime(const QDateTime& time);

// VB's Time as text: the services' clock in the system's time format with seconds,
// without a time zone; Windows-1252.
std::string timeText();

}  // namespace runtime

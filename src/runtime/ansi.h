#pragma once

// The one crossing between the system's Windows-1252 byte strings and Qt's Unicode.

#include <QString>
#include <string>
#include <string_view>

namespace runtime {

QString fromAnsi(std::string_view ansi);
// Characters Windows-1252 cannot hold become "?", as the ANSI functions write them.
std::string toAnsi(const QString& text);

}  // namespace runtime

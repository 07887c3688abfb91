#pragma once

// The one crossing between paths (runtime/paths.h) and Qt's file names.

#include <QString>
#include <string>
#include <string_view>

namespace runtime {

QString qtPath(std::string_view path);
std::string fsPath(const QString& path);

}  // namespace runtime

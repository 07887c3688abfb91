#include "services/ups_dos.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "runtime/paths.h"

namespace UPs_DOS {

std::string DOS_NameOnlyPfad(const std::string& name) {
    auto separator = std::find_if(name.rbegin(), name.rend(), runtime::isPathSeparator);
    if (separator == name.rend()) return name;
    return std::string(name.begin(), separator.base());
}

bool DOS_Kill_OK(const std::string& name) {
    QString path = runtime::qtPath(runtime::nativePath(name));
    QFileInfo file(path);
    if (!file.exists() && !file.isSymLink()) return true;
    constexpr auto anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (file.isDir() || !(file.permissions() & anyWrite)) return false;
    return QFile::remove(path);
}

}  // namespace UPs_DOS

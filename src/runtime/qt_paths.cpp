/*
 * Converts file names between bytes and QString with QFile's own encoding, the same in both
 * directions.
 */
#include "runtime/qt_paths.h"

#include <QFile>

namespace runtime {

QString qtPath(std::string_view path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string fsPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace runtime

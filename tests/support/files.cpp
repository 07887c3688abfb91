/*
 * Reads and writes whole files without QIODevice::Text, so line ends such as CRLF pass through
 * unchanged.
 */
#include "support/files.h"

#include <gtest/gtest.h>

#include <QFile>

namespace testing_support {

std::string readBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void writeBytes(const std::string& path, std::string_view bytes) {
    QFile file(QString::fromStdString(path));
    // A failed ASSERT returns from this function only; the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

}  // namespace testing_support

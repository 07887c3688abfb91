/*
 * Converts one unit at a time through the mapping in ansi_utf8, so text length never changes in
 * either direction.
 */
#include "runtime/ansi.h"

#include "runtime/ansi_utf8.h"

namespace runtime {

QString fromAnsi(std::string_view ansi) {
    QString text(static_cast<qsizetype>(ansi.size()), Qt::Uninitialized);
    auto* out = text.data();
    for (char c : ansi) {
        *out++ = QChar(unicodeOfAnsi(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string toAnsi(const QString& text) {
    std::string ansi;
    ansi.reserve(static_cast<std::size_t>(text.size()));
    for (QChar ch : text)
        ansi += ansiOfUnicode(ch.unicode());
    return ansi;
}

}  // namespace runtime

#include "runtime/environment.h"

#include <QProcessEnvironment>

#include "runtime/ansi.h"

namespace runtime {

std::string environmentValue(std::string_view name) {
    QString wanted = fromAnsi(name);
    if (wanted.isEmpty()) return {};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.contains(wanted)) return toAnsi(environment.value(wanted));
    for (const QString& key : environment.keys()) {
        if (key.compare(wanted, Qt::CaseInsensitive) == 0) return toAnsi(environment.value(key));
    }
    return {};
}

}  // namespace runtime

#include "runtime/user_account.h"

#include <pwd.h>
#include <unistd.h>

#include <QString>
#include <vector>

#include "runtime/ansi.h"

namespace runtime {

namespace {

// The first field of the account's comment is its owner's full name.
QString fullNameOf(const passwd& account) {
    QString comment = QString::fromLocal8Bit(account.pw_gecos ? account.pw_gecos : "");
    QString name = comment.section(QLatin1Char(','), 0, 0).trimmed();
    return name.isEmpty() ? QString::fromLocal8Bit(account.pw_name) : name;
}

}  // namespace

std::string accountOwnerName() {
    passwd account{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (getpwuid_r(getuid(), &account, buffer.data(), buffer.size(), &found) == 0 && found) {
        return toAnsi(fullNameOf(account));
    }
    return toAnsi(qEnvironmentVariable("USER"));
}

std::string accountOrganization() {
    return toAnsi(qEnvironmentVariable("ORGANIZATION").trimmed());
}

}  // namespace runtime

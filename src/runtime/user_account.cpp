/*
 * Finds the user's name in the account database, or in USER when there is no entry, and the
 * organisation in the environment. Text is converted to Windows-1252 before it is trimmed.
 */
#include "runtime/user_account.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "runtime/ansi_utf8.h"

namespace runtime {

namespace {

std::string trimmed(std::string text) {
    // \xA0 is the no-break space in Windows-1252; in UTF-8 that byte can be part of a letter, so
    // trimming must follow the conversion.
    constexpr std::string_view kSpace = " \t\n\v\f\r\xA0";
    auto first = text.find_first_not_of(kSpace);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The first field of the account's comment is its owner's full name.
std::string fullNameOf(const passwd& account) {
    std::string_view comment = account.pw_gecos ? account.pw_gecos : "";
    std::string name = trimmed(ansiFromUtf8(comment.substr(0, comment.find(','))));
    return name.empty() ? ansiFromUtf8(account.pw_name) : name;
}

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return ansiFromUtf8(value ? value : "");
}

}  // namespace

std::string accountOwnerName() {
    passwd account{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    // A result of 0 with found still null means no such account. The strings in account point into
    // buffer, which must outlive their use.
    if (getpwuid_r(getuid(), &account, buffer.data(), buffer.size(), &found) == 0 && found) {
        return fullNameOf(account);
    }
    return variable("USER");
}

std::string accountOrganization() {
    return trimmed(variable("ORGANIZATION"));
}

}  // namespace runtime

#include "runtime/environment.h"

#include <unistd.h>

#include <cstdlib>

#include "runtime/ansi_utf8.h"
#include "runtime/vb_string.h"

namespace runtime {

std::string environmentValue(std::string_view name) {
    // No variable's name holds "=", which ends the name, or a NUL, which ends the entry.
    if (name.empty() || name.find_first_of(std::string_view("=\0", 2)) != std::string_view::npos) {
        return {};
    }
    std::string wanted = utf8FromAnsi(name);
    if (const char* value = ::getenv(wanted.c_str())) return ansiFromUtf8(value);
    for (char** entry = ::environ; *entry; ++entry) {
        std::string_view variable(*entry);
        std::string_view key = variable.substr(0, variable.find('='));
        if (key.size() == variable.size()) continue;
        // A name the code page cannot hold is no VB text's: its "?" stand for letters.
        std::string shown = ansiFromUtf8(key);
        if (vb::Equals(shown, name, vb::Compare::Text) && utf8FromAnsi(shown) == key) {
            return ansiFromUtf8(variable.substr(key.size() + 1));
        }
    }
    return {};
}

}  // namespace runtime

#include "runtime/environment.h"

#include <unistd.h>

#include <cstdlib>

#include "runtime/ansi_utf8.h"
#include "runtime/vb_string.h"

namespace runtime {

std::string environmentValue(std::string_view name) {
    // No variable's name holds "=": that ends the name.
    if (name.empty() || name.find('=') != std::string_view::npos) return {};
    std::string wanted = utf8FromAnsi(name);
    if (const char* value = ::getenv(wanted.c_str())) return ansiFromUtf8(value);
    for (char** entry = ::environ; *entry; ++entry) {
        std::string_view variable(*entry);
        auto equals = variable.find('=');
        if (equals == std::string_view::npos) continue;
        if (vb::Equals(ansiFromUtf8(variable.substr(0, equals)), name, vb::Compare::Text)) {
            return ansiFromUtf8(variable.substr(equals + 1));
        }
    }
    return {};
}

}  // namespace runtime

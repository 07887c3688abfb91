#pragma once

// VB's per-user program settings (GetSetting, SaveSetting, DeleteSetting): string
// values by application, section and key. Each application keeps them in its own
// INI file, configFolder()/settings/<application>.ini, written atomically.

#include <string>
#include <string_view>

namespace runtime {

// $XDG_CONFIG_HOME/vbide, by default ~/.config/vbide; created by the first write.
std::string configFolder();

// The caller's default when the value was never saved.
std::string getSetting(std::string_view application, std::string_view section, std::string_view key,
                       std::string_view defaultValue = {});
void saveSetting(std::string_view application, std::string_view section, std::string_view key,
                 std::string_view value);
// Without a key the whole section goes. As in VB, deleting what is not there raises
// error 5, and so does an application name that is empty or holds a path.
void deleteSetting(std::string_view application, std::string_view section,
                   std::string_view key = {});

}  // namespace runtime

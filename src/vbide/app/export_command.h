#pragma once

#include <iosfwd>
#include <string>

namespace vbide::app {

// vbide --export FOLDER PROJECT.vbp: loads the project without any window and
// writes the project file and every component, with their side files, into the
// folder under the same relative paths. Problems go to errors. Returns the exit
// code: 0 done, 1 some file could not be written, 2 the project cannot be loaded.
int exportCommand(const std::string& folder, const std::string& project, std::ostream& errors);

}  // namespace vbide::app

#pragma once

// RemKamro's rule for a block of lines: when most of them are code, every line gets an
// apostrophe in column 1; otherwise every comment line loses its first apostrophe.

#include <string>
#include <vector>

namespace Kamro_REM {

// Comments or uncomments the lines in place, by majority.
void toggleComments(std::vector<std::string>& lines);

}  // namespace Kamro_REM

#pragma once

// The code of the generated modules the benchmarks run on, apart from the benchmark
// library, so that tests can build the same project.

#include <string>

namespace bench {

// The text of generated module Module<number>, lines long: procedures of 25 lines (a
// comment above each, a continued declaration, a loop, a label, a Select Case, strings,
// directives), filled up with comment lines.
std::string generatedModuleText(int number, int lines);

}  // namespace bench

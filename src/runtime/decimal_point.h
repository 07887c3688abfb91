#pragma once

namespace runtime {

// The C library's numbers (VB's Val and Str, the numbers of form files) take a point,
// as VB's do, whatever locale the user runs: Qt's application object takes the locale
// from the environment, and a German one would bring a decimal comma. Call it right
// after making that object.
void keepDecimalPoint();

}  // namespace runtime

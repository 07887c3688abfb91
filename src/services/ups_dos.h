#pragma once

// File and path helpers. Both "\" and "/" separate folders; neither helper reports
// errors to the user.

#include <string>

namespace UPs_DOS {

// The folder part of a file name with its final separator; a name without one as it is.
std::string DOS_NameOnlyPfad(const std::string& name);

// Deletes the file; true when it is gone afterwards or was never there. A read-only
// file stays, as Windows will not delete it either.
bool DOS_Kill_OK(const std::string& name);

}  // namespace UPs_DOS

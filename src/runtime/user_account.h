#pragma once

// Who uses the system, as Windows keeps it for its registered owner and organisation:
// the account's full name (its login name when it has none) and the organisation the
// environment names (ORGANIZATION, as mail and news programs read it). Windows-1252
// text; "" when the system has none.

#include <string>

namespace runtime {

std::string accountOwnerName();
std::string accountOrganization();

}  // namespace runtime

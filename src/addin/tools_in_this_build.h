#pragma once

// Which tools this build has, as the command table tells: a tool whose button only says
// that it is not available is not in it. The help book says so from here, so a tool
// that comes into the table shows as working everywhere without touching the book.

#include <QString>
#include <map>
#include <string>
#include <vector>

namespace tools_in_this_build {

// The captions of the buttons whose tools are in this build, or not, in button order.
std::vector<std::string> captions(bool inThisBuild);

// The notes for the help book: on its first page which tools this build has and which
// it has not yet, on the page of each tool it has not that its button only says so, and
// on the configuration window's page which settings windows are missing.
std::map<int, QString> helpNotes();

}  // namespace tools_in_this_build

#pragma once

// The print engine on the scripted services: the printers a test lists, and the text
// of laid-out pages read back.

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "runtime/print/print_engine.h"
#include "support/scripted_ui.h"

namespace print_testing {

// Every piece of text of every page, in page order, joined.
QString allText(const runtime::PrintEngine& engine);

// The lines of a page: its pieces grouped by baseline, in order.
std::vector<QString> pageLines(const runtime::PrintEngine& engine, int page);

// Lines of varied length: short ones, some longer than any column, blanks, a tab and
// Windows-1252 characters above 127.
std::vector<std::string> sampleLines(int count);

std::string joinedWithCrLf(const std::vector<std::string>& lines);

}  // namespace print_testing

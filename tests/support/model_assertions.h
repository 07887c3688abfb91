#pragma once

// Assertions for tests over the IDE stand-in, with a line diff on failure:
//
//   EXPECT_TRUE(moduleHasLines(module, {"Option Explicit", "Sub Main()", "End Sub"}));
//   EXPECT_TRUE(fileHasBytes(path, expectedBytes));

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "vbide/api/code.h"

namespace testing_support {

// The module's whole text equals the lines.
::testing::AssertionResult moduleHasLines(const vbide::CodeModule& module,
                                          const std::vector<std::string>& expected);

// The file holds exactly the bytes.
::testing::AssertionResult fileHasBytes(const std::string& path, std::string_view expected);

// A readable difference of two texts, line by line ("-" expected, "+" actual),
// with line ends shown.
std::string lineDiff(const std::vector<std::string>& expected,
                     const std::vector<std::string>& actual);

}  // namespace testing_support

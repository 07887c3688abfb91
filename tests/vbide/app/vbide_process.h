#pragma once

// Runs the built vbide program as a user would, and the small add-in library
// built for these tests.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>

namespace testing_support {

struct Outcome {
    int exitCode = -1;  // -1 when it crashed or hung
    std::string output;
    std::string errors;
};

// Runs vbide with the arguments and the environment (the test's own by default).
Outcome runVbide(const QStringList& arguments,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The environment without any display to talk to.
QProcessEnvironment withoutDisplay();
// The offscreen display, with the settings folder (add-in list, class registry) at
// configHome.
QProcessEnvironment offscreenWithConfig(const QString& configHome);

// The test add-in library next to the test programs, and its ProgID.
QString testAddInPath();
inline constexpr const char* kTestAddIn = "VbideTest.Connect";

}  // namespace testing_support

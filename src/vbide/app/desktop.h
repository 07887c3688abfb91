#pragma once

#include <QSize>
#include <iosfwd>
#include <string>

namespace vbide::app {

// The size of the main window in a screenshot, in pixels.
inline constexpr QSize kScreenshotSize{1280, 800};

// vbide [PROJECT]: the desktop IDE, with the add-ins of the add-in list connected.
// Needs a QApplication; returns its exit code.
int runDesktop(const std::string& project);

// vbide --screenshot FILE.png PROJECT: opens the project, connects the add-ins,
// shows the first form's designer and the first module's code window side by
// side and writes the main window as a PNG. Messages go to errors; nobody is
// asked anything. Needs a QApplication. Returns 0 when the picture was written,
// 1 when it could not be, 2 when the project cannot be opened.
int screenshotCommand(const std::string& png, const std::string& project, std::ostream& errors);

}  // namespace vbide::app

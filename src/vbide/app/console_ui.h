#pragma once

#include <iosfwd>

#include "runtime/qt_ui.h"

namespace vbide::app {

// The run-time services of a run nobody watches (vbide --screenshot): messages go
// to a stream and get their default answer, input boxes and modal windows are
// cancelled at once; everything else is the desktop's.
class ConsoleUi : public runtime::QtUi {
public:
    explicit ConsoleUi(std::ostream& messages) : messages_(messages) {}

    int msgBox(std::string_view prompt, int buttons, std::string_view title) override;
    std::string inputBox(std::string_view prompt, std::string_view title,
                         std::string_view defaultText) override;
    int showModal(QDialog& window) override;

private:
    std::ostream& messages_;
};

}  // namespace vbide::app

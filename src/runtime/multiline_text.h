#pragma once

// Multi-line texts of the settings (lines joined by CR LF) in Qt's widgets, which join
// their lines with LF.

#include <QPlainTextEdit>
#include <string>

#include "runtime/ansi.h"
#include "runtime/vb_string.h"

namespace runtime {

inline QString fromAnsiLines(const std::string& text) {
    return runtime::fromAnsi(vb::Replace(text, vb::vbCrLf, vb::vbLf));
}

inline void setMultilineText(QPlainTextEdit& box, const std::string& text) {
    box.setPlainText(fromAnsiLines(text));
}

inline std::string multilineText(const QPlainTextEdit& box) {
    return vb::Replace(runtime::toAnsi(box.toPlainText()), vb::vbLf, vb::vbCrLf);
}

}  // namespace runtime

#pragma once

// Multi-line texts of the settings (lines joined by CR LF) in a multi-line text box,
// which joins its lines with LF.

#include <QPlainTextEdit>
#include <string>

#include "runtime/ansi.h"
#include "runtime/vb_string.h"

namespace errorkamro {

inline void setMultilineText(QPlainTextEdit& box, const std::string& text) {
    box.setPlainText(runtime::fromAnsi(vb::Replace(text, vb::vbCrLf, vb::vbLf)));
}

inline std::string multilineText(const QPlainTextEdit& box) {
    return vb::Replace(runtime::toAnsi(box.toPlainText()), vb::vbLf, vb::vbCrLf);
}

}  // namespace errorkamro

#pragma once

// The error protocol: what the error dialog logs, prints, saves and mails.

#include <QDateTime>
#include <string>
#include <string_view>
#include <vector>

#include "errorkamro/dialog/errkamro_controls.h"
#include "runtime/ui.h"

// The protocol of the error the dialog shows, with every section whatever the display
// settings hide; each line ends in CR LF.
std::string protocolText(const ErrKamroControls& dialog, const QDateTime& now,
                         const runtime::OsVersion& os);

// The protocol as it is printed: each line split into words at blanks and filled up to
// 73 columns; the lines a long line continues on are indented by 20 blanks.
std::vector<std::string> printLines(std::string_view protocol);

// Prints the lines on the system's default printer or, when there is none, into the PDF
// file pdfFile. True when the lines went into the PDF file; a failure raises error 57.
bool printOnPrinter(const std::vector<std::string>& lines, const std::string& pdfFile);

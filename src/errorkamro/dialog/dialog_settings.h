#pragma once

#include <cstdint>
#include <string>

// What the run-time error dialog shows: 1 shows a frame or button, 0 hides it. The
// same record drives the add-in's own dialog, the preview of the wizard, and the
// constants written into a project's dialog form.
struct DialogSettings {
    std::int16_t fram_Comment = 1;
    std::int16_t fram_ErrInfo = 1;
    std::int16_t fram_ProgInfo = 1;
    std::int16_t fram_Protocol = 1;
    std::int16_t cmd_Print = 1;
    std::int16_t cmd_EMail = 1;
    std::int16_t cmd_FileSave = 1;
    std::int16_t cmd_WWW = 1;
    std::int16_t fram_CallStack = 1;
    std::int16_t cmd_Resume = 1;
    std::int16_t cmd_Next = 1;
    std::int16_t cmd_Exit = 1;
    std::int16_t cmd_End = 1;
    std::int16_t LogFile = 1;
    std::string Comment;
    std::string EMail;
    std::string WWW;

    friend bool operator==(const DialogSettings&, const DialogSettings&) = default;
};

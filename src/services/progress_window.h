#pragma once

// The progress of a long run: the progress window on screen for as long as a
// ProgressWindow lives, showing a new value only when the whole percentage changes. The
// window itself (prozbalken.h) sets itself up as the display wherever it is linked in
// and an application with windows runs; a program without windows (the batch command)
// shows no progress.

#include <cstdint>
#include <string>

// What shows progress: show answers whether it could (with a title, "" for the
// window's own), then setValue and hide follow.
struct ProgressDisplay {
    bool (*show)(const std::string& title);
    void (*setValue)(std::int16_t percent);
    void (*hide)();
};
void setProgressDisplay(const ProgressDisplay* display);

class ProgressWindow {
public:
    explicit ProgressWindow(const std::string& title = {});
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    void setValue(double percent);

private:
    const ProgressDisplay* display_;
    std::int16_t shown_ = 0;
};

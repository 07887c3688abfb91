#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

class QFrame;
class QLabel;

// The progress window: a percentage and a green bar growing under it. It exists
// for the whole connection, parked off screen and hidden between uses.
class ProzBalken : public QDialog {
    Q_OBJECT
public:
    ProzBalken();

    // Brings the window on screen at 0 %, captioned title or "Please wait ...".
    void Zeigen(const std::string& title = {});
    void SetValue(std::int16_t percent);
    // Takes the window off screen and hides it.
    void Del();

    QLabel* Proz;
    QFrame* Balken;
};

// The progress window on screen for as long as the object lives; it shows a new value
// only when the whole percentage changes. A program without windows (the batch
// command) shows no progress.
class ProgressWindow {
public:
    explicit ProgressWindow(const std::string& title = {});
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    void setValue(double percent);

private:
    bool onScreen_;
    std::int16_t shown_ = 0;
};

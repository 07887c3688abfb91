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

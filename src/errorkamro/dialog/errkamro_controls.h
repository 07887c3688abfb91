#pragma once

// The six frames of the run-time error dialog and their controls, as the add-in's own
// dialog shows them and as the wizard's preview shows a project's dialog. Every
// control carries its VB name as its object name ("cmdContinue(1)" for an array).

#include <array>

#include "errorkamro/dialog/dialog_settings.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

struct ErrKamroControls {
    // Builds the frames inside window, at their design-time places.
    explicit ErrKamroControls(QWidget& window);

    QGroupBox* framComment;
    QLabel* lblComment;

    QGroupBox* framFehler;
    QLabel* Label1;
    std::array<QLabel*, 4> lblErrTitel;
    std::array<QLabel*, 4> lblError;

    QGroupBox* framProgInfo;
    QLabel* lblProgInfo;

    QGroupBox* framProtocol;
    std::array<QPushButton*, 4> cmdProtocol;

    QGroupBox* framCallStack;
    QListWidget* lstCallStack;

    QGroupBox* framContinue;
    std::array<QPushButton*, 4> cmdContinue;
};

// Stacks the frames the settings show from the top down, hides the others, shows the
// protocol and continuation buttons the settings ask for, fits the window around the
// frames and centres it on the screen.
void ErrKamro_Layout(ErrKamroControls& controls, QWidget& window, const DialogSettings& settings);

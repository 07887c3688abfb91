#pragma once

// The ErrorKamro wizard: an introduction, the procedure grid where the developer marks
// what to insert (red) or remove (blue), the look of the project's error dialog, and a
// last page whose Finish carries it all out.

#include <array>
#include <cstdint>

#include "runtime/add_in_window.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace runtime {
class FlexGrid;
}

class frmErrorKamro : public runtime::AddInWindow {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 11000;
    static constexpr int kSteps = 4;

    frmErrorKamro();

    // Runs ErrKamro_Scan on the grid and sizes its visible columns in the wizard's font.
    void scanProject();

    // Shows step (0 to 3); direction (0 start, 1 back, 2 next) changes nothing.
    void SetStep(std::int16_t step, std::int16_t direction);
    void SetNavBtns(std::int16_t step);
    std::int16_t currentStep() const { return step_; }

    std::array<QGroupBox*, kSteps> fraStep{};
    QCheckBox* chkShowIntro;
    runtime::FlexGrid* FA;
    std::array<QLabel*, 3> Maus{};

    QCheckBox* chkHinweis;
    QPlainTextEdit* txtHinweis;
    QCheckBox* chkFehler;
    QCheckBox* chkProtokoll;
    // 0 Print, 1 EMail, 2 Save, 3 WWW; 4 to 7 the continuation buttons.
    std::array<QCheckBox*, 8> chkResume{};
    QLineEdit* txtEMail;
    QLineEdit* txtWWW;
    QCheckBox* chkInfo;
    QCheckBox* chkCallStack;
    QCheckBox* chkLogDatei;
    QPushButton* cmdTesten;

    // 0 Help, 1 Cancel, 2 Back, 3 Next, 4 Finish.
    std::array<QPushButton*, 5> cmdNav{};

private:
    void buildIntroduction();
    void buildProcedures();
    void buildDialogSettings();
    void buildFinish();
    void buildNavigation();
    void connectHandlers();

    void Form_Load();
    void cmdNav_Click(int index);
    void chkShowIntro_Click();
    void chkHinweis_Click();
    void chkProtokoll_Click();
    void chkResume_Click(int index);
    void cmdTesten_Click();
    void FA_MouseMove(int button, int shift, int x, int y);
    void FA_MouseDown(int button, int shift, int x, int y);

    void markCells(int row, int col, int button);
    void updateAddressBoxes();

    std::int16_t step_ = 0;
    bool finishAllowed_ = false;
};

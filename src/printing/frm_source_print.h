#pragma once

// The SourcePrintKamro wizard: an introduction, the procedures to print, the printer,
// fonts, page layout, header and footer, and a last page that prints into the preview
// or on the printer.

#include <array>
#include <cstdint>

#include "runtime/add_in_window.h"
#include "services/ups_vsprinter.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace runtime {
class PictureBox;
}

class frmSourcePrint : public runtime::AddInWindow {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 9000;
    static constexpr int kSteps = 4;
    static constexpr int kFonts = 6;

    frmSourcePrint();

    // Shows page step (0 to 3); direction (0 start, 1 back, 2 next) changes nothing.
    void SetStep(std::int16_t step, std::int16_t direction);
    void SetNavBtns(std::int16_t step);
    std::int16_t currentStep() const { return step_; }

    // The controls the printer and header/footer settings go between.
    UPs_vsPrinter::DrKoFuControls printerControls() const;

    std::array<QGroupBox*, kSteps> fraStep{};
    QCheckBox* chkShowIntro;
    QListWidget* List1;
    // 0 "Select all", 1 "Select none".
    std::array<QPushButton*, 2> cmdSelect{};
    QComboBox* cmbDrucker;
    QComboBox* cmbOrient;
    std::array<QComboBox*, 4> cmbRand{};
    // The font samples and their font buttons of styles 0 to 5.
    std::array<runtime::PictureBox*, kFonts> lblFontBsp{};
    std::array<QPushButton*, kFonts> cmdFontauswahl{};
    QComboBox* cmbSpalten;
    QComboBox* cmbRahmen;
    std::array<QCheckBox*, 2> chkKoFu{};
    std::array<QLineEdit*, 2> txtKoFu{};
    QPushButton* cmdVorschau;
    QPushButton* cmdDrucken;
    // 0 Help, 1 Cancel, 2 Back, 3 Next, 4 Done.
    std::array<QPushButton*, 5> cmdNav{};

private:
    void buildIntroduction();
    void buildProcedures();
    void buildOptions();
    void buildFinish();
    void buildNavigation();
    void connectHandlers();

    void Form_Load();
    void cmdNav_Click(int index);
    void chkShowIntro_Click();
    void List1_Click();
    void cmdSelect_Click(int index);
    void cmdFontauswahl_Click(int index);
    void cmdPrint_Click(bool preview);

    std::int16_t step_ = 0;
    bool doneAllowed_ = false;
};

#pragma once

// The FormPrintKamro wizard: an introduction, the form to print, what to print with
// its columns, fonts, printer, header and footer, and a last page that prints into the
// preview or on the printer.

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

class frmFormPrint : public runtime::AddInWindow {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 10000;
    static constexpr int kSteps = 4;
    static constexpr int kFonts = 6;

    frmFormPrint();

    void SetStep(std::int16_t step, std::int16_t direction);
    void SetNavBtns(std::int16_t step);
    std::int16_t currentStep() const { return step_; }
    // Shows the table, map and ratio frames for the ticked contents.
    void showContentFrames();

    UPs_vsPrinter::DrKoFuControls printerControls() const;

    std::array<QGroupBox*, kSteps> fraStep{};
    QCheckBox* chkShowIntro;
    QListWidget* List1;
    // 0 Bitmap, 1 Control table, 2 ControlMap.
    std::array<QCheckBox*, 3> chkInhalt{};
    // 1 table, 2 map, 3 screen size ratio.
    std::array<QGroupBox*, 4> framInhalt{};
    QListWidget* lstCntrTab;
    QListWidget* lstCntrMap;
    QComboBox* cmbVerh;
    QComboBox* cmbDrucker;
    QComboBox* cmbOrient;
    std::array<QComboBox*, 4> cmbRand{};
    // The font samples of the map, the table and the header/footer (0, 1, 5); the
    // fonts 2 to 4 are kept in the settings but have no line.
    std::array<runtime::PictureBox*, kFonts> lblFontBsp{};
    std::array<QPushButton*, kFonts> cmdFontauswahl{};
    std::array<QCheckBox*, 2> chkKoFu{};
    std::array<QLineEdit*, 2> txtKoFu{};
    QPushButton* cmdVorschau;
    QPushButton* cmdDrucken;
    std::array<QPushButton*, 5> cmdNav{};
    // Scratch space for the bitmap and the map.
    runtime::PictureBox* pic;

    // The right mouse button on a table column: asks for its width.
    void lstCntrTab_RightClick(int row);
    void lstCntrMap_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildIntroduction();
    void buildForms();
    void buildOptions();
    void buildFinish();
    void buildNavigation();
    void connectHandlers();

    void Form_Load();
    void cmdNav_Click(int index);
    void chkShowIntro_Click();
    void cmdFontauswahl_Click(int index);
    void cmdPrint_Click(bool preview);

    std::int16_t step_ = 0;
    bool doneAllowed_ = false;
};

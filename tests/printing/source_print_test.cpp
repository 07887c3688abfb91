// SourcePrintKamro from its button to the printed page: the checks at its start, the
// wizard's pages and buttons, the listing in the list's order with each piece in its
// style, and the Done question.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "addin/settings/ups_ini.h"
#include "addin/settings/vbkamro_registry.h"
#include "printing/frm_source_print.h"
#include "printing/kamro_print_source.h"
#include "printing/sourceprint_entry.h"
#include "runtime/ansi.h"
#include "runtime/forms.h"
#include "runtime/picture_box.h"
#include "services/form_druck.h"
#include "services/ups_vsprinter.h"
#include "services/ups_wizard.h"
#include "source_print_fixture.h"
#include "support/files.h"

namespace {

using namespace Kamro_PrintSource;
using source_print_testing::printedLines;
using source_print_testing::SourcePrintTest;

// Colours hold blue in the highest of the three bytes and red in the lowest, so 0x800000 is a dark
// blue and 0x000080 a dark red.
constexpr std::int32_t kNavy = 0x800000;    // keywords and header lines in the shipped file
constexpr std::int32_t kGreen = 0x008000;   // remarks
constexpr std::int32_t kMaroon = 0x000080;  // strings

// B stands before A, so the order of the sorted list differs from that of the module. A's
// declaration has blanks around it to show the trimming, and its body has a string, a lone colon
// and a Rem in one line.
const std::vector<std::string> kModule = {
    "Option Explicit",         "Private m As Long", "", "Sub B()",
    "    m = 2 ' two",         "End Sub",           "", "  Public Function A() As String  ",
    "    A = \"x\": Rem done", "End Function",
};

// By index the buttons are help, leave, back, next and done; the expected vectors below are in
// this order.
std::vector<bool> navEnabled(const frmSourcePrint& wizard) {
    std::vector<bool> enabled;
    for (QPushButton* button : wizard.cmdNav)
        enabled.push_back(button->isEnabled());
    return enabled;
}

// The current step is the frame that is enabled and stands at the left edge. The result is -1 if
// no frame meets both conditions.
int shownStep(const frmSourcePrint& wizard) {
    for (int i = 0; i < frmSourcePrint::kSteps; ++i) {
        if (wizard.fraStep[i]->x() == 0 && wizard.fraStep[i]->isEnabled()) return i;
    }
    return -1;
}

// Adds to the selection and leaves other items as they are. A text that isn't in the list selects
// nothing and reports nothing.
void select(QListWidget& list, const QString& text) {
    for (QListWidgetItem* item : list.findItems(text, Qt::MatchExactly))
        item->setSelected(true);
}

TEST_F(SourcePrintTest, WithoutAProjectItSaysSo) {
    // Declared before root, which refers to it, so it is destroyed after root.
    vbide::model::Ide empty;
    testing_support::ScopedVBInst root(empty);
    ui.expectMessage("No project loaded !");
    SourcePrintKamro();
    EXPECT_EQ(ui.beeps, 0);
}

TEST_F(SourcePrintTest, WithoutACodeWindowItBeepsAndSaysSo) {
    tp.module("Module1", kModule);
    // The project is loaded without open(), so there is no code window when the button is pressed.
    vbInst.emplace(tp.load());
    ui.expectMessage("No active code module !");
    SourcePrintKamro();
    EXPECT_EQ(ui.beeps, 1);
}

TEST_F(SourcePrintTest, AnEmptyModuleHasNothingToPrint) {
    tp.module("Module1", {});
    open("Module1");
    ui.expectMessage("Active module has no procedures !");
    SourcePrintKamro();
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_FALSE(runtime::Forms::isLoaded<frmSourcePrint>());
}

TEST_F(SourcePrintTest, TheWizardWalksToThePreviewOfTheChosenProceduresInTheListsOrder) {
    tp.module("Module1", kModule);
    open("Module1");
    // Set explicitly, as the walk starts on the introduction and counts its steps from there.
    vbkamro_registry::saveIntroductionScreenSkipped(vbkamro_registry::Wizard::SourcePrint, false);
    std::vector<std::string> lines;
    std::vector<runtime::PlacedText> firstPage;
    ui.onModal([&](QDialog& window) {
        auto& wizard = static_cast<frmSourcePrint&>(window);
        EXPECT_EQ(wizard.windowTitle(), "VBKamro - SourcePrint");
        EXPECT_EQ(shownStep(wizard), 0);
        EXPECT_EQ(navEnabled(wizard), (std::vector<bool>{true, true, false, true, false}));
        wizard.cmdNav[3]->click();
        EXPECT_EQ(shownStep(wizard), 1);
        EXPECT_EQ(navEnabled(wizard), (std::vector<bool>{true, true, true, false, false}))
            << "nothing chosen yet";
        QListWidget& list = *wizard.List1;
        EXPECT_EQ(list.item(0)->text(), "(Declarations)");
        EXPECT_EQ(list.item(1)->text(), "A");
        EXPECT_EQ(list.item(2)->text(), "B");
        // Next follows the selection: the first button fills it and the second clears it again.
        wizard.cmdSelect[0]->click();
        EXPECT_TRUE(wizard.cmdNav[3]->isEnabled());
        wizard.cmdSelect[1]->click();
        EXPECT_FALSE(wizard.cmdNav[3]->isEnabled());
        // Selected from the bottom up, to show that the listing follows the list and not the order
        // of the clicks.
        select(list, "B");
        select(list, "A");
        select(list, "(Declarations)");
        wizard.cmdNav[3]->click();
        EXPECT_EQ(shownStep(wizard), 2);
        // These three values come from the settings, nothing has been changed in the wizard yet.
        EXPECT_EQ(wizard.cmbDrucker->currentText(), "PDF file on FILE:");
        EXPECT_EQ(wizard.cmbSpalten->currentText(), "2");
        EXPECT_EQ(wizard.cmbRahmen->currentText(), "All");
        wizard.cmdNav[3]->click();
        EXPECT_EQ(shownStep(wizard), 3);
        EXPECT_EQ(navEnabled(wizard), (std::vector<bool>{true, true, true, false, true}));
        ui.onModal([&](QDialog& shown) {
            auto& preview = static_cast<Form_Druck&>(shown);
            // Everything needed from the engine is copied here, because closing the preview
            // unloads the form that holds it.
            lines = printedLines(preview.vsP);
            firstPage = preview.vsP.pageTexts(1);
            EXPECT_EQ(preview.vsP.pageHeader(1), "|Project1|Module1");
            EXPECT_EQ(preview.vsP.columns(), 2);
            QTest::keyClick(&preview, Qt::Key_Escape);
            return 0;
        });
        wizard.cmdVorschau->click();
        wizard.cmdNav[1]->click();
        return 0;
    });
    SourcePrintKamro();
    // The declarations, then A, then B; A's declaration line is printed trimmed.
    EXPECT_EQ(lines, (std::vector<std::string>{" Option Explicit ", " Private m As Long ", "  ",
                                               "Public Function A() As String",
                                               "     A = \"x\": Rem done ", " End Function ", "  ",
                                               "Sub B()", "     m = 2 ' two ", " End Sub "}));
    ASSERT_FALSE(firstPage.empty());
    // Finds the first piece on page 1 with exactly this text. If there is none it fails the test,
    // lists all pieces in brackets and returns an empty piece, so the remaining checks still run.
    auto piece = [&](const QString& text) {
        for (const auto& placed : firstPage) {
            if (placed.text == text) return placed;
        }
        std::string all;
        for (const auto& placed : firstPage)
            all.append("[").append(placed.text.toStdString()).append("]");
        ADD_FAILURE() << "no piece " << text.toStdString() << " in " << all;
        return runtime::PlacedText{};
    };
    EXPECT_EQ(piece("Public Function A() As String").color, kNavy);
    EXPECT_TRUE(piece("Public Function A() As String").font.bold) << "the header style";
    // The line's added blank takes the font of the text before it, the keyword of the
    // line above; so does the lone colon after the string.
    EXPECT_EQ(piece(" Private ").color, kNavy);
    EXPECT_EQ(piece("m ").color, 0);
    // Neighbouring pieces in the same font are placed as one text: cutLine gives "As " and "Long "
    // separately, the page has "As Long ".
    EXPECT_EQ(piece("As Long ").color, kNavy);
    EXPECT_EQ(piece("\"x\": ").color, kMaroon);
    EXPECT_EQ(piece("Rem done ").color, kGreen);
    EXPECT_EQ(piece("' two ").color, kGreen);
    EXPECT_FALSE(runtime::Forms::isLoaded<frmSourcePrint>());
    EXPECT_FALSE(runtime::Forms::isLoaded<Form_Druck>()) << "closing the preview unloads it";
}

// Sets the wizard up step by step and shows it without a modal loop, so a test can click and check
// in turn. load() has to come first in a test, after any printers are listed.
struct Wizard : SourcePrintTest {
    frmSourcePrint& load() {
        tp.module("Module1", kModule);
        open("Module1");
        vbkamro_registry::saveIntroductionScreenSkipped(vbkamro_registry::Wizard::SourcePrint,
                                                        true);
        // A shared pointer to the module being printed; the list of procedures is filled from it.
        sourceModule() = &tp.codeModule("Module1");
        frmSourcePrint& wizard = runtime::Forms::get<frmSourcePrint>();
        UPs_Wizard::VBP_ProcedureList(*wizard.List1, *sourceModule());
        buildKeywordList();
        // The settings are read from the file first and then put into the wizard's controls; in
        // the other order the controls would show old values.
        SourcePrint_LaSi_Ini(1);
        SourcePrint_Einst2Ini2Einst(wizard, false);
        // Shared by all tests of the program. A print in an earlier test would otherwise keep Done
        // from asking its question.
        UPs_vsPrinter::PrintDone = 0;
        UPs_vsPrinter::vsPrinter_Printerlist2Combo(UPs_vsPrinter::previewEngine(),
                                                   *wizard.cmbDrucker, settings().Printer.Name);
        wizard.show();
        return wizard;
    }
    // The module belongs to this test's project, so the shared pointer must not outlive it.
    ~Wizard() override { sourceModule() = nullptr; }
};

TEST_F(Wizard, TheIntroductionIsSkippedOnceTheUserSaidSoAndTheBoxUndoesIt) {
    frmSourcePrint& wizard = load();
    EXPECT_EQ(shownStep(wizard), 1);
    // The box is checked while the introduction is skipped; unchecking it brings the introduction
    // back.
    EXPECT_TRUE(wizard.chkShowIntro->isChecked());
    // Skipping only changes where the wizard starts, the introduction can still be reached with
    // Back.
    wizard.cmdNav[2]->click();
    EXPECT_EQ(shownStep(wizard), 0);
    wizard.chkShowIntro->click();
    EXPECT_FALSE(
        vbkamro_registry::introductionScreenSkipped(vbkamro_registry::Wizard::SourcePrint));
    wizard.cmdNav[0]->click();
    EXPECT_EQ(ui.sentKeys, (std::vector<std::string>{"{F1}"}));
}

TEST_F(Wizard, DoneIsOnlyOfferedFromTheLastPageOn) {
    frmSourcePrint& wizard = load();
    select(*wizard.List1, "A");
    wizard.cmdNav[3]->click();
    wizard.cmdNav[3]->click();
    EXPECT_TRUE(wizard.cmdNav[4]->isEnabled());
    // Done is tied to the last page being shown, so going back takes it away again.
    wizard.cmdNav[2]->click();
    EXPECT_EQ(shownStep(wizard), 2);
    EXPECT_FALSE(wizard.cmdNav[4]->isEnabled());
    wizard.cmdNav[2]->click();
    EXPECT_EQ(shownStep(wizard), 1);
    EXPECT_FALSE(wizard.cmdNav[4]->isEnabled());
}

TEST_F(Wizard, DoneAsksWhileNothingWasPrintedAndSavesTheSettings) {
    frmSourcePrint& wizard = load();
    select(*wizard.List1, "A");
    wizard.cmdNav[3]->click();
    // The index counts from 0 and the columns from 1, so index 3 is saved as "4". The frame's
    // index in the next line is saved unchanged.
    wizard.cmbSpalten->setCurrentIndex(3);
    wizard.cmbRahmen->setCurrentIndex(4);
    wizard.txtKoFu[1]->setText("%PAGE");
    wizard.cmdNav[3]->click();
    ui.expectMessage("Nothing printed yet! Continue anway?", runtime::vbNo);
    wizard.cmdNav[4]->click();
    EXPECT_TRUE(wizard.isVisible()) << "No stays in the wizard";
    // No must not save anything: the file still has the 2 columns from before, although the wizard
    // already shows 4.
    EXPECT_EQ(UPs_Ini::Ini_GetString("Config", "Spalten", ""), "2");
    // The question comes again, as still nothing has been printed.
    ui.expectMessage("Nothing printed yet! Continue anway?", runtime::vbYes);
    wizard.cmdNav[4]->click();
    EXPECT_FALSE(wizard.isVisible());
    UPs_Ini::Ini_Kamro("SourcePrint");
    EXPECT_EQ(UPs_Ini::Ini_GetString("Config", "Spalten", ""), "4");
    EXPECT_EQ(UPs_Ini::Ini_GetString("Config", "Rahmen", ""), "4");
    EXPECT_EQ(UPs_Ini::Ini_GetString("Config", "KoFuT1", ""), "%PAGE");
    EXPECT_EQ(UPs_Ini::Ini_GetString("Config", "dr_Name", ""), "PDF file on FILE:");
}

TEST_F(Wizard, AfterAPrintDoneClosesAtOnce) {
    frmSourcePrint& wizard = load();
    select(*wizard.List1, "B");
    wizard.cmdNav[3]->click();
    wizard.cmdNav[3]->click();
    QTemporaryDir folder;
    std::string pdf = folder.filePath("Module1.pdf").toStdString();
    // The PDF printer asks for a file name, so the answer has to be ready before the button is
    // clicked.
    ui.answerFileDialog(pdf);
    wizard.cmdDrucken->click();
    // -1 is True in Visual Basic.
    EXPECT_EQ(UPs_vsPrinter::PrintDone, -1);
    EXPECT_TRUE(testing_support::readBytes(pdf).starts_with("%PDF-"));
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].fileName, "Module1.pdf");
    // No message is announced here, as after a print Done closes without asking.
    wizard.cmdNav[4]->click();
    EXPECT_FALSE(wizard.isVisible());
}

TEST_F(Wizard, AFontButtonOffersFixedPitchFontsAndShowsTheChoice) {
    frmSourcePrint& wizard = load();
    ui.answerFontDialog(runtime::FontChoice{"Mono", 11, true, false, false, false, 0xFF});
    // Index 2 links the button, the font record and the sample label, so the choice has to arrive
    // in both of the others.
    wizard.cmdFontauswahl[2]->click();
    ASSERT_EQ(ui.fontDialogs.size(), 1u);
    EXPECT_EQ(ui.fontDialogs[0].options, runtime::fontFixedPitchOnly);
    EXPECT_EQ(ui.fontDialogs[0].initial.name, "Courier New");
    // The record keeps its switches as numbers, so bold is -1 and not 1.
    EXPECT_EQ(settings().Fonts[2], (UPs_Fonts::FontRec{"Mono", 11, -1, 0, 0, 0, 0xFF}));
    EXPECT_TRUE(wizard.lblFontBsp[2]->font().bold());
    EXPECT_EQ(wizard.lblFontBsp[2]->tag, "Rem abcde");
}

TEST_F(Wizard, APrinterThatVanishedIsReportedAndNothingIsPrinted) {
    frmSourcePrint& wizard = load();
    select(*wizard.List1, "A");
    // The test lists no printers, so this name can't be found when the listing starts.
    settings().Printer.Name = "Laser on CUPS";
    ui.expectMessage("Error during printer select !");
    SourcePrint_Drucken(*wizard.List1, false);
    EXPECT_EQ(UPs_vsPrinter::PrintDone, 0);
    EXPECT_EQ(UPs_vsPrinter::previewEngine().pageCount(), 0);
    // The pointer has to be back to normal on the failing path as well.
    EXPECT_EQ(ui.pointerHistory.back(), runtime::vbDefault);
}

TEST_F(Wizard, AListedPrinterGetsTheListing) {
    // Set before load(), which fills the printer box from this list.
    ui.printerList = {{"Laser", {"CUPS"}, true, {}}};
    frmSourcePrint& wizard = load();
    EXPECT_EQ(wizard.cmbDrucker->currentText(), "Laser on CUPS");
    select(*wizard.List1, "A");
    // Printing takes the printer from settings() and not from the box, so the wizard's choices are
    // carried over first.
    SourcePrint_Einst2Ini2Einst(wizard, true);
    SourcePrint_Drucken(*wizard.List1, false);
    EXPECT_EQ(UPs_vsPrinter::PrintDone, -1);
    ASSERT_EQ(ui.printed.size(), 1u);
    // The job goes to the device name alone, without the " on CUPS" that the box shows.
    EXPECT_EQ(ui.printed[0].printer, "Laser");
    EXPECT_EQ(ui.printed[0].title, "Module1");
}

TEST(SourcePrintSettings, TheShippedFileListsTheLanguagesKeywords) {
    // Reads the shipped file itself and not a copy, so nothing in this test may save settings.
    UPs_Ini::Ini_Init(testing_support::sourceFolder() + "/resources/VBKAMRO5.INI");
    UPs_Ini::Ini_Kamro("SourcePrint");
    buildKeywordList();
    const KeywordTable& table = keywords();
    for (const char* word : {"IF", "THEN", "DIM", "AS", "LONG", "SUB", "END", "PRIVATE"})
        EXPECT_TRUE(table.contains(word)) << word;
    EXPECT_FALSE(table.contains("X"));
    // KeywordCount is the highest index and not the number of entries: a list of 3 has a count of
    // 2.
    EXPECT_EQ(table.KeywordCount, static_cast<std::int32_t>(table.KeywordList.size()) - 1);
}

}  // namespace

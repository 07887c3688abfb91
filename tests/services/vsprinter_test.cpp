// Printer and page services: the printer list with its entries built up port by port,
// the job start that finds the saved entry again and sets the page up, the header and
// footer macros, the settings they keep and the wizard controls they fill.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <optional>

#include "addin/settings/ups_ini.h"
#include "runtime/forms.h"
#include "runtime/print/print_engine.h"
#include "services/form_druck.h"
#include "services/ups_vsprinter.h"
#include "support/files.h"
#include "support/scoped_vb_inst.h"
#include "support/scripted_ui.h"
#include "support/test_project.h"

namespace {

using namespace UPs_vsPrinter;

QStringList entries(const QComboBox& combo) {
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

// QPageLayout takes margins in points unless told otherwise, so 18 here is 18 points, which is 360
// twips at 20 twips to the point.
QPageLayout a4WithBorder(double points) {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(points, points, points, points));
}

// Gives each test its own settings file, scripted printers and a German locale. The members are
// constructed before the constructor body runs, so the folder exists when Ini_Init gets its path.
// They are destroyed in reverse order, so the engine goes before the scripted services.
struct PrinterServices : ::testing::Test {
    PrinterServices() {
        UPs_Ini::Ini_Init(folder.filePath("VBKAMRO5.INI").toStdString());
        UPs_Ini::Ini_Kamro("SourcePrint");
        // The German locale makes the decimal sign a comma, which the margin entries of the wizard
        // test rely on.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~PrinterServices() override {
        // The default locale belongs to the whole process, so it is set to C here to keep the
        // German one out of later tests.
        QLocale::setDefault(QLocale::c());
        runtime::Forms::unload<Form_Druck>();
    }

    // The engine over the printers the test listed.
    runtime::PrintEngine& engine() {
        // The engine is constructed on first use, not with the fixture, so a test can fill
        // ui.printerList beforehand.
        if (!engine_) engine_.emplace();
        return *engine_;
    }
    // Fills a new combo box on each call, leaves its entries in list and returns the selected
    // text. A combo box without entries gives an empty string.
    std::string listed(const std::string& saved) {
        QComboBox combo;
        vsPrinter_Printerlist2Combo(engine(), combo, saved);
        list = entries(combo);
        return combo.currentText().toStdString();
    }

    QTemporaryDir folder;
    testing_support::ScriptedUi ui;
    QStringList list;
    // Optional so that a test can drop the engine with reset() and have engine() construct another
    // after changing the printers.
    std::optional<runtime::PrintEngine> engine_;
};

// A device's entry grows with each of its ports: P with ports A and B gives "P on A" and then "P
// on A on B", so the last entry names every port. Q starts again from its own name, and the PDF
// device closes the list.
TEST_F(PrinterServices, EachPortAddsToItsDevicesEntry) {
    ui.printerList = {{"P", {"A", "B"}, false, {}}, {"Q", {"CUPS"}, false, {}}};
    EXPECT_EQ(listed("P on A on B"), "P on A on B");
    EXPECT_EQ(list, (QStringList{"P on A", "P on A on B", "Q on CUPS", "PDF file on FILE:"}));
    EXPECT_EQ(listed("p ON a"), "P on A") << "names compare without case";
}

// Here Q is the default printer and is listed after P. A saved entry that matches one of P's must
// survive the later walk over Q. An empty or unknown saved name falls to Q's longest entry, "Q on
// X on Y", not to "Q on X".
TEST_F(PrinterServices, TheListSelectsTheSavedEntryElseTheDefaultPrinterElseTheFirst) {
    ui.printerList = {{"P", {"A"}, false, {}}, {"Q", {"X", "Y"}, true, {}}};
    EXPECT_EQ(listed("P on A"), "P on A") << "a match before the default printer stays";
    EXPECT_EQ(listed(""), "Q on X on Y") << "the default printer's last entry";
    EXPECT_EQ(listed("Gone on A"), "Q on X on Y");
    ui.printerList = {{"P", {"A"}, false, {}}};
    // Without the reset engine() would hand back the engine constructed while Q was still the
    // default printer. P remains listed but is not marked as default, and the PDF entry is the one
    // expected.
    engine_.reset();
    EXPECT_EQ(listed("Gone on A"), "PDF file on FILE:") << "without printers the PDF device";
}

// Neither value set here is one the engine could end up with by chance: P is not the default
// printer and B is not P's first port. A listing that left its own last or default choice behind
// would show in one of the two checks.
TEST_F(PrinterServices, TheListLeavesTheEnginesPrinterAsItWas) {
    ui.printerList = {{"P", {"A", "B"}, false, {}}, {"Q", {"CUPS"}, true, {}}};
    engine().setDevice("P");
    engine().setPort("B");
    listed("Q on CUPS");
    EXPECT_EQ(engine().device(), "P");
    EXPECT_EQ(engine().port(), "B");
}

// P is listed as default but has no port to build an entry from. The combo box then stays empty,
// without even the PDF entry, and the user gets a message. The message is queued before the call
// because an unannounced one fails the test.
TEST_F(PrinterServices, ADefaultPrinterWithoutAPortMeansNoPrinter) {
    ui.printerList = {{"P", {}, true, {}}};
    ui.expectMessage("No printer found !");
    EXPECT_EQ(listed("P"), "");
    EXPECT_TRUE(list.isEmpty());
}

// The saved entry leads back to device P and to B, the last port it names. Margins are stored in
// tenths of an inch, 144 twips each: 20 gives 2880 for top and left. Right and bottom have the 720
// twips of dx and dy added, so 5 gives 720 + 720 and 0 gives 720.
TEST_F(PrinterServices, TheJobStartChoosesTheSavedPortAndSetsThePageUp) {
    // Borders of 18 points (360 twips) on every side: dx and dy are 720 twips.
    ui.printerList = {{"P", {"A", "B"}, true, a4WithBorder(18)}};
    PrinterSetup setup{"P on A on B", 1, {20, 20, 5, 0}};
    // Starts at the failure value, so the 0 checked below must have been written by
    // vsPrinter_Init.
    std::int16_t status = -1;
    vsPrinter_Init(engine(), setup, status, true);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(engine().device(), "P");
    EXPECT_EQ(engine().port(), "B");
    EXPECT_EQ(engine().orientation(), 1);
    EXPECT_TRUE(engine().physicalPage());
    EXPECT_TRUE(engine().preview());
    EXPECT_EQ(engine().marginTop(), 2880);
    EXPECT_EQ(engine().marginLeft(), 2880);
    EXPECT_EQ(engine().marginRight(), 720 + 720);
    EXPECT_EQ(engine().marginBottom(), 720 + 0);
}

// Port B is set first, so a kept port can be told from P's first one. The status starts at 0 and
// must come back as -1. The last pointer set must be the default one, so the failing path may not
// leave a busy pointer behind.
TEST_F(PrinterServices, AVanishedPrinterIsReportedAndTheEngineKeepsItsPrinter) {
    ui.printerList = {{"P", {"A", "B"}, true, {}}};
    engine().setPort("B");
    std::int16_t status = 0;
    ui.expectMessage("Error during printer select !");
    vsPrinter_Init(engine(), {"Gone on A", 0, {20, 20, 20, 20}}, status, true);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(engine().device(), "P");
    EXPECT_EQ(engine().port(), "B");
    EXPECT_EQ(ui.pointerHistory.back(), runtime::vbDefault);
}

// Adds a loaded project named AddressBook as the add-in's IDE root. vbInst is declared after tp
// and so destroyed first, which takes the root away from the add-in before the project goes.
struct Macros : PrinterServices {
    Macros() {
        tp.name("AddressBook").module("Module1", {"Sub A()", "End Sub"});
        vbInst.emplace(tp.load());
    }
    testing_support::TestProject tp;
    std::optional<testing_support::ScopedVBInst> vbInst;
};

// Macro names match in any case and every occurrence is replaced, so "%PAGE/%PAGE" gives "%d/%d".
// Page numbers stay open as %d, while the other values are put in at once. %MODULNAME is accepted
// beside %MODULENAME, and a percent sign that starts no macro is left alone. The expected date and
// time are constants, so the test needs a fixed clock.
TEST_F(Macros, HeaderAndFooterMacrosExpand) {
    struct Case {
        const char* text;
        const char* expanded;
    };
    const Case cases[] = {
        {"|%projectname|%modulename", "|AddressBook|Module1"},
        {"%PAGE/%PAGE", "%d/%d"},
        {"%PROJECTNAME %MODULENAME", "AddressBook Module1"},
        {"%MODULNAME = %MODULENAME", "Module1 = Module1"},
        {"%DATE  %TIME||Seite: %PAGE", "14.03.26  09:26:53||Seite: %d"},
        {"no macro, 100% sure", "no macro, 100% sure"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KoFu_Expand(c.text, "Module1"), c.expanded) << c.text;
}

// The module name passed in is itself the macro's text. An expansion that searched the inserted
// value again would find the macro each time and not come to an end.
TEST_F(Macros, AValueHoldingItsOwnMacroIsPutInOnce) {
    EXPECT_EQ(KoFu_Expand("[%MODULENAME]", "%MODULENAME"), "[%MODULENAME]");
}

// A line with Enabled 0 reaches the engine as empty text even though it holds some, and -1 counts
// as enabled. The font is handed over regardless of the disabled header: the first of its four
// flags turns from -1 into true, and 255 becomes the header colour.
TEST_F(Macros, OnlyEnabledLinesReachTheEngine) {
    UPs_Fonts::FontRec font{"Arial", 9, -1, 0, 0, 0, 255};
    KoFuLines lines{{{0, "|%PROJECTNAME|"}, {-1, "%PAGE"}}};
    vsPrinter_KopfFuss(engine(), "Module1", font, lines);
    EXPECT_EQ(engine().header(), "");
    EXPECT_EQ(engine().footer(), "%d");
    EXPECT_EQ(engine().headerFont(), (runtime::PrintFont{"Arial", 9, true, false, false, false}));
    EXPECT_EQ(engine().headerColor(), 255);
}

// Mode 1 loads the records from the settings and mode 2 saves them. The records start with other
// values, so the first load shows that missing settings replace what was there with defaults.
TEST_F(PrinterServices, SettingsLoadTheirDefaultsAndGoBackAsWritten) {
    PrinterSetup setup{"X", 1, {1, 2, 3, 4}};
    KoFuLines lines{{{0, "a"}, {0, "b"}}};
    vsPrinter_LaSi_DrKoFu(1, "Config", setup, lines);
    EXPECT_EQ(setup.Name, "");
    EXPECT_EQ(setup.Orient, 0);
    EXPECT_EQ(setup.Margin, (std::array<std::int16_t, 4>{20, 20, 20, 20}));
    EXPECT_EQ(lines[0].Enabled, -1);
    EXPECT_EQ(lines[0].Text, "|%PROJECTNAME|%MODULENAME");
    EXPECT_EQ(lines[1].Text, "%DATE  %TIME||Seite: %PAGE");

    // These values differ from the defaults and include a margin of 0 and an Enabled of 1 instead
    // of -1, so a value lost or converted on the way would show.
    setup = {"P on A", 1, {0, 5, 10, 20}};
    lines = {{{1, "left|centre|right"}, {0, "%PAGE"}}};
    vsPrinter_LaSi_DrKoFu(2, "Config", setup, lines);
    // New records take the second load, so what is checked comes from the settings and not from
    // the records that were saved.
    PrinterSetup read;
    KoFuLines readLines;
    vsPrinter_LaSi_DrKoFu(1, "Config", read, readLines);
    EXPECT_EQ(read.Name, "P on A");
    EXPECT_EQ(read.Orient, 1);
    EXPECT_EQ(read.Margin, setup.Margin);
    EXPECT_EQ(readLines[0].Enabled, 1);
    EXPECT_EQ(readLines[0].Text, "left|centre|right");
    EXPECT_EQ(readLines[1].Enabled, 0);
}

// The flag gives the direction: false fills the controls from the records, true fills the records
// from the controls. All controls are children of window, which owns them and deletes them at the
// end of the test.
TEST_F(PrinterServices, TheWizardsControlsAndTheRecordsTrade) {
    QWidget window;
    DrKoFuControls controls;
    for (int i = 0; i < 2; ++i) {
        controls.chkKoFu[i] = new QCheckBox(&window);
        controls.txtKoFu[i] = new QLineEdit(&window);
    }
    controls.cmbDrucker = new QComboBox(&window);
    controls.cmbDrucker->addItems({"P on A", "PDF file on FILE:"});
    controls.cmbOrient = new QComboBox(&window);
    controls.cmbOrient->addItems({"Portrait", "Landscape"});
    for (auto& margin : controls.cmbRand) {
        margin = new QComboBox(&window);
        margin->addItems(marginEntries());
    }
    EXPECT_EQ(controls.cmbRand[0]->itemText(5), "0,5") << "the system's decimal sign";
    // The 21 entries run from 0 to 20 tenths, so an entry's index is the stored margin: 5 shows
    // "0,5" and 20 shows "2,0".
    EXPECT_EQ(controls.cmbRand[0]->count(), 21);

    PrinterSetup setup{"ignored", 1, {0, 5, 10, 20}};
    KoFuLines lines{{{-1, "head"}, {0, "foot"}}};
    vsPrinter_Einst2Ini2Einst_DrKoFu(controls, false, setup, lines);
    EXPECT_TRUE(controls.chkKoFu[0]->isChecked()) << "the stored -1 ticks the box";
    EXPECT_FALSE(controls.chkKoFu[1]->isChecked());
    EXPECT_EQ(controls.txtKoFu[0]->text(), "head");
    EXPECT_EQ(controls.cmbOrient->currentIndex(), 1);
    EXPECT_EQ(controls.cmbRand[3]->currentText(), "2,0");

    // The printer is chosen by hand because the saved name "ignored" is not among the entries of
    // the combo box.
    controls.cmbDrucker->setCurrentIndex(1);
    controls.txtKoFu[1]->setText("new foot");
    PrinterSetup back;
    KoFuLines backLines;
    vsPrinter_Einst2Ini2Einst_DrKoFu(controls, true, back, backLines);
    EXPECT_EQ(back.Name, "PDF file on FILE:");
    EXPECT_EQ(back.Orient, 1);
    EXPECT_EQ(back.Margin, setup.Margin);
    // The round trip does not keep the stored form: -1 ticked the box, and a ticked box is read
    // back as 1.
    EXPECT_EQ(backLines[0].Enabled, 1);
    EXPECT_EQ(backLines[1].Enabled, 0);
    EXPECT_EQ(backLines[1].Text, "new foot");
}

}  // namespace

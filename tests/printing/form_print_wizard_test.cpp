// FormPrintKamro from the button on: the wizard with the shipped settings file's
// columns, walked to the preview of a form open in the desktop IDE.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "addin/settings/vbkamro_registry.h"
#include "printing/formprint_entry.h"
#include "printing/frm_form_print.h"
#include "runtime/ansi.h"
#include "runtime/forms.h"
#include "services/form_druck.h"
#include "source_print_fixture.h"
#include "vbide/gui/main_window.h"

using testing_support::formFile;

namespace {

using FormPrintWizard = source_print_testing::SourcePrintTest;

// Texts in the list's order, either of all items or of the selected ones only.
std::vector<std::string> itemTexts(const QListWidget& list, bool selectedOnly) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.count(); ++i)
        if (!selectedOnly || list.item(i)->isSelected())
            texts.push_back(runtime::toAnsi(list.item(i)->text()));
    return texts;
}

TEST_F(FormPrintWizard, WalksToThePreviewWithTheShippedColumns) {
    tp.form("Form1",
            formFile("Form1",
                     {"   Begin VB.CommandButton cmdGo ", "      Caption         =   \"Go\"",
                      "      Height          =   300", "      Left            =   600",
                      "      Top             =   300", "      Width           =   900", "   End"},
                     {}));
    vbInst.emplace(tp.load());
    vbide::gui::MainWindow ide(tp.load());
    ide.show();
    // With the introduction skipped the wizard opens on the list of forms, so the first click on
    // cmdNav[3] already leads to the columns.
    vbkamro_registry::saveIntroductionScreenSkipped(vbkamro_registry::Wizard::FormPrint, true);
    std::vector<std::string> texts;
    // Has to be registered before FormPrintKamro is called, which shows the wizard modally and
    // returns only when it is closed. The clicks below therefore run inside that call.
    ui.onModal([&](QDialog& window) {
        auto& wizard = static_cast<frmFormPrint&>(window);
        EXPECT_EQ(wizard.windowTitle(), "VBKamro - FormPrint");
        EXPECT_EQ(itemTexts(*wizard.List1, false), (std::vector<std::string>{"Form1"}));
        wizard.List1->item(0)->setSelected(true);
        wizard.cmdNav[3]->click();
        // An item is the column's width, a tab and its name. Only the selected ones are compared,
        // as the list may offer more.
        EXPECT_EQ(itemTexts(*wizard.lstCntrTab, true),
                  (std::vector<std::string>{"3\t[LfdNr]", "16\t[Name+Index]", "12\t[TypeName]",
                                            "11\t[Left/Top]", "16\tCaption"}));
        EXPECT_EQ(itemTexts(*wizard.lstCntrMap, true), (std::vector<std::string>{"[Name+Index]"}));
        // isVisibleTo asks whether the frame would show together with the wizard, so the answer
        // doesn't depend on the wizard's own visibility.
        EXPECT_TRUE(wizard.framInhalt[1]->isVisibleTo(&wizard));
        wizard.chkInhalt[1]->click();
        EXPECT_FALSE(wizard.framInhalt[1]->isVisibleTo(&wizard)) << "no table, no columns";
        // The second click switches the table on again; without it the preview would lack the row
        // checked at the end.
        wizard.chkInhalt[1]->click();
        wizard.cmdNav[3]->click();
        // Registered just before the click that opens the preview, so it meets that window and not
        // the wizard.
        ui.onModal([&](QDialog& shown) {
            auto& preview = static_cast<Form_Druck&>(shown);
            // The texts are copied while the preview is open, since Escape closes it and the
            // checks come after the wizard has ended.
            for (const runtime::PlacedText& piece : preview.vsP.pageTexts(1))
                texts.push_back(runtime::toAnsi(piece.text));
            QTest::keyClick(&preview, Qt::Key_Escape);
            return 0;
        });
        wizard.cmdVorschau->click();
        wizard.cmdNav[1]->click();
        return 0;
    });
    Kamro_PrintForm::FormPrintKamro();
    // Looks for a piece with exactly this text, so "cmdGo" in the table and " cmdGo" in the map
    // are found separately.
    auto has = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(has("cmdGo")) << "the table's row";
    EXPECT_TRUE(has("CommandButton"));
    EXPECT_TRUE(has("600/300"));
    EXPECT_TRUE(has(" cmdGo")) << "the map's label";
    EXPECT_FALSE(runtime::Forms::isLoaded<frmFormPrint>());
}

}  // namespace

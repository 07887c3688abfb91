// The settings windows of CommentKamro and CodeKamro: what they show, and what OK, and
// only OK, writes.

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "addin/command_table.h"
#include "runtime/forms.h"
#include "runtime/grid/flex_grid.h"
#include "services/ups_wizard.h"
#include "support/code_tool_fixture.h"
#include "templates/form_config_codekamro.h"
#include "templates/form_config_coment.h"

namespace {

// Both tools have a Config section, with Einrueck at 72 and 60, so a window reading the wrong one
// would be noticed. The last literal is split after \xB5 because the F of "For" is a hex digit and
// would be taken into the escape.
constexpr std::string_view kSettings =
    "[Comment_Config]\r\n"
    "Einrueck=72\r\n"
    "[COMMENT_Header]\r\n"
    "z1= \xB5' Header\r\n"
    "z2= \xB5'   {CURSOR}\r\n"
    "[comment_note]\r\n"
    "z1= \xB5' note\r\n"
    "[CODEKAMRO_Config]\r\n"
    "Einrueck=60\r\n"
    "[CODEKAMRO_Loop]\r\n"
    "z1= \xB5"
    "For i = 1 To 10\r\n";

std::vector<std::string> names(const TemplateConfigWindow& window) {
    std::vector<std::string> found;
    const runtime::GridTable& table = window.FA->table();
    for (int row = 0; row < table.rows(); ++row)
        found.push_back(table.textMatrix(row, 0));
    return found;
}

// Ini_Kamro sets the prefix under which later reads look up their sections. It stays set after
// this returns, so a read that follows directly uses the same prefix.
std::string block(const char* prefix, const std::string& name) {
    UPs_Ini::Ini_Kamro(prefix);
    return UPs_Wizard::HoleBlocktext(name);
}

class TemplateWindows : public testing_support::CodeToolTest {
protected:
    TemplateWindows() { writeSettings(kSettings); }
};

TEST_F(TemplateWindows, CommentWindowShowsTemplatesMacrosAndIndent) {
    Form_Config_Coment window;

    EXPECT_EQ(window.windowTitle(), "CommentKamro - Configuration");
    EXPECT_EQ(names(window), (std::vector<std::string>{"Header", "note"}));
    // The first template is selected from the start; the editor shows its line ends as \n, not as
    // the file's \r\n.
    EXPECT_EQ(window.txt->toPlainText(), "' Header\n'   {CURSOR}");
    EXPECT_TRUE(window.txt->isEnabled());
    EXPECT_EQ(window.FA->table().colWidth(1), 0) << "the text column is hidden";
    // Column widths count in twips, so the pixels between the two frame edges are converted before
    // comparing.
    int inner = window.FA->width() - 2 * window.FA->frameWidth();
    EXPECT_EQ(window.FA->table().colWidth(0), inner * runtime::FlexGrid::kTwipsPerPixel)
        << "the names fill the grid";
    std::vector<std::string> macros;
    for (int i = 0; i < window.List1->count(); ++i)
        macros.push_back(window.List1->item(i)->text().toStdString());
    // {DATE} and {RND} are expanded in templates as well but do not appear in this list.
    EXPECT_EQ(macros, (std::vector<std::string>{"{COMPANY}", "{CRIGHT}", "{CURSOR}", "{EDATE}",
                                                "{ENVIRON:???}", "{GDATE}", "{PARAMLIST}",
                                                "{SOURCE}", "{TIME}", "{USERNAME}"}));
    EXPECT_EQ(window.sclEinrueck->value(), 72);
    EXPECT_EQ(window.lblEinrueck->text(), "72");

    // Moving to another row is enough to load its text into the editor.
    window.FA->table().select(1, 0, 1, 0);
    EXPECT_EQ(window.txt->toPlainText(), "' note");
}

TEST_F(TemplateWindows, OkWritesRenamedEditedAndNewTemplatesAndNothingElse) {
    Form_Config_Coment window;
    runtime::GridTable& table = window.FA->table();
    table.setTextMatrix(0, 0, "Title");
    // The editor works on the current row, so the row is changed before the text; otherwise the
    // new text would go to Title.
    window.FA->table().select(1, 0, 1, 0);
    window.txt->setPlainText("' first\n\n    ' second");
    // Command1[0] adds a template and makes it current, [1] deletes the current one, [2] is OK and
    // [3] is Cancel.
    window.Command1[0]->click();
    EXPECT_EQ(names(window), (std::vector<std::string>{"Title", "note", "?"}));
    EXPECT_EQ(window.txt->toPlainText(), "???");
    window.sclEinrueck->setValue(40);

    window.Command1[2]->click();

    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(block("COMMENT", "Title"), "' Header\r\n'   {CURSOR}");
    EXPECT_EQ(block("COMMENT", "Header"), "") << "the old name is gone";
    EXPECT_EQ(block("COMMENT", "note"), "' first\r\n    ' second") << "empty lines are dropped";
    EXPECT_EQ(block("COMMENT", "?"), "???");
    // Reads the comment tool's Config section, since the block call before it left the prefix at
    // COMMENT; the next line switches it to CODEKAMRO.
    EXPECT_EQ(UPs_Ini::Ini_GetLong("Config", "Einrueck", 0), 40);
    EXPECT_EQ(block("CODEKAMRO", "Loop"), "For i = 1 To 10");
    // An empty block could also come from a section left without lines; the raw text shows that
    // the heading itself is gone.
    EXPECT_EQ(settingsText().find("[COMMENT_Header]"), std::string::npos);
}

TEST_F(TemplateWindows, DeletingEveryTemplateKeepsTheCommentSettings) {
    Form_Config_Coment window;
    // Deleting the first template makes the remaining one current, so the second click removes
    // that and leaves none.
    window.Command1[1]->click();
    window.Command1[1]->click();
    EXPECT_FALSE(window.txt->isEnabled());

    window.Command1[2]->click();

    EXPECT_EQ(settingsText(),
              "[Comment_Config]\r\nEinrueck=72\r\n[CODEKAMRO_Config]\r\nEinrueck=60\r\n"
              "[CODEKAMRO_Loop]\r\nz1= \xB5"
              "For i = 1 To 10\r\n");
}

TEST_F(TemplateWindows, CancelWritesNothing) {
    Form_Config_Coment window;
    window.Command1[1]->click();
    window.sclEinrueck->setValue(10);

    window.Command1[3]->click();

    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(settingsText(), kSettings);
}

TEST_F(TemplateWindows, CodeKamroWindowTakesAConfigSectionForATemplate) {
    Form_Config_CodeKamro window;
    EXPECT_EQ(window.windowTitle(), "CodeKamro - Configuration");
    EXPECT_EQ(names(window), (std::vector<std::string>{"Config", "Loop"}));

    // OK without an edit still rewrites the sections, now with the prefix spelled CodeKamro_.
    // Config is saved as a template without lines, so nothing, not even its Einrueck entry, stands
    // between the two headings.
    window.Command1[2]->click();

    EXPECT_NE(settingsText().find("[CodeKamro_Config]\r\n[CodeKamro_Loop]"), std::string::npos)
        << settingsText();
}

TEST_F(TemplateWindows, DoubleClickOnAMacroTypesItAtTheCaret) {
    Form_Config_Coment window;
    QListWidgetItem* environ = window.List1->findItems("{ENVIRON:???}", Qt::MatchExactly).front();
    window.List1->setCurrentItem(environ);
    // The text goes out in SendKeys notation, where braces are special, so each is wrapped in
    // braces of its own: { becomes {{} and } becomes {}}.
    emit window.List1->itemDoubleClicked(environ);

    EXPECT_EQ(ui.sentKeys, (std::vector<std::string>{"{{}ENVIRON:???{}}"}));
}

TEST_F(TemplateWindows, TwoTemplatesOfOneNameAreRefused) {
    Form_Config_Coment window;
    // Differs from "Header" in case only. The clash is found before anything is written, and row
    // 1, the second holder of the name, becomes the current row.
    window.FA->table().setTextMatrix(1, 0, "HEADER");
    ui.expectMessage(
        "Multiple entries are not permitted. 'Header' is already present in the list.");

    window.Command1[2]->click();

    EXPECT_NE(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.FA->table().row(), 1);
    EXPECT_EQ(settingsText(), kSettings);
}

// A file that cannot be written is reported; the window stays open with what was entered
// and the file stays whole.
TEST_F(TemplateWindows, ASettingsFileThatCannotBeWrittenLosesNothing) {
    Form_Config_Coment window;
    window.Command1[0]->click();
    QFile::setPermissions(QString::fromStdString(settingsFile()), QFile::ReadOwner);
    std::vector<int> errors;
    runtime::setErrorHandler([&](const runtime::ErrorReport& report) {
        errors.push_back(report.number);
        // This answer lets the code go on after the failed write, and the window must still not be
        // accepted.
        return runtime::kAnswerNext;
    });

    window.Command1[2]->click();

    EXPECT_EQ(errors, std::vector<int>{75});
    EXPECT_NE(window.result(), QDialog::Accepted);
    EXPECT_EQ(names(window), (std::vector<std::string>{"Header", "note", "?"}));
    EXPECT_EQ(settingsText(), kSettings);
}

TEST_F(TemplateWindows, WithoutASettingsFileTheWindowStartsEmptyAndOkMakesOne) {
    QFile::remove(QString::fromStdString(settingsFile()));
    Form_Config_CodeKamro window;
    EXPECT_TRUE(names(window).empty());
    window.Command1[0]->click();

    window.Command1[2]->click();

    EXPECT_EQ(settingsText(), "[CodeKamro_?]\r\nz1= \xB5???\r\n");
}

TEST_F(TemplateWindows, TheConfigurationWindowOpensThemForRowsThreeAndFour) {
    const std::pair<int, const char*> rows[] = {{3, "CommentKamro - Configuration"},
                                                {4, "CodeKamro - Configuration"}};
    for (const auto& [row, caption] : rows) {
        // A structured binding cannot be captured by its plain name before C++20, hence the copy.
        // The window runs modally, so its caption has to be checked inside this callback, whose
        // result closes it.
        ui.onModal([caption = caption](QDialog& window) {
            EXPECT_EQ(window.windowTitle(), caption);
            return int{QDialog::Rejected};
        });
        command_table::command(row).showSettings();
    }
    EXPECT_FALSE(runtime::Forms::isLoaded<Form_Config_Coment>());
    EXPECT_FALSE(runtime::Forms::isLoaded<Form_Config_CodeKamro>());
}

}  // namespace

/*
 * Checks the add-in's help book against the program it describes. The first test reads the file's
 * bytes and cuts them up at the context anchors; the later ones open the book in HelpViewer and
 * read the text it shows, which depends on the command table. Table entries are therefore set
 * before connect() and before the viewer loads the book. The last test holds a line of the README
 * to the same list of tools.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <set>

#include "addin/form_vbp_config.h"
#include "addin/form_vbp_info_usa.h"
#include "addin/tools_in_this_build.h"
#include "addin_fixture.h"
#include "errorkamro/dialog/errkamro.h"
#include "runtime/ansi.h"
#include "runtime/help_viewer.h"
#include "support/test_project.h"

namespace {

// The topic's text: from its anchor to the next topic's anchor.
std::string topic(const std::string& book, int context) {
    // The closing quote belongs to the search text, so context 40 does not match the anchor of
    // context 4000.
    std::string anchor = "<a name=\"context" + std::to_string(context) + "\"></a>";
    auto start = book.find(anchor);
    // A missing topic gives an empty text, which then fails the test's minimum of 200 bytes.
    if (start == std::string::npos) return {};
    // The search starts behind the topic's own anchor, as it would otherwise find that one again;
    // the last topic runs to the end of the book.
    auto end = book.find("<a name=\"context", start + anchor.size());
    return book.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST_F(AddInTest, HelpBookHasATopicForEveryHelpContextOfTheAddIn) {
    connect();
    // A set, because several windows or buttons may share one help context and each topic needs
    // checking once.
    std::set<int> contexts = {Form_VBP_Config::kHelpContext, Form_VBP_Info_USA::kHelpContext,
                              ErrKamro::kHelpContext};
    for (int n = 1; n <= 12; ++n)
        contexts.insert(button(n).helpContextId());
    // The bytes are later walked as unsigned char: as a signed char, byte 0xE4 would be -28 and
    // slip through the check for values below 128.
    std::string book = testing_support::readBytes(addInFile("VBKAMRO5.HLP"));

    for (int context : contexts) {
        EXPECT_GT(topic(book, context).size(), 200u) << "topic of help context " << context;
    }
    // Plain ASCII: everything else is written as an entity.
    for (unsigned char c : book)
        ASSERT_LT(c, 128);
}

TEST_F(AddInTest, HelpViewerOpensTheBooksTopics) {
    runtime::HelpViewer viewer;
    EXPECT_TRUE(viewer.showTopic(addInFile("VBKAMRO5.HLP"), 4000));
    EXPECT_FALSE(viewer.showTopic(addInFile("MISSING.HLP"), 4000));
}

// The shown book's text from the heading of one topic to the heading of the next.
QString shownTopic(runtime::HelpViewer& viewer, const QString& heading, const QString& next) {
    QString text = viewer.browser().toPlainText();
    // The line breaks on both sides make sure that a heading is matched on a line of its own and
    // not where running text mentions the tool. The result begins with that first line break.
    qsizetype start = text.indexOf("\n" + heading + "\n");
    // With the heading at 100 and the next one at 400, mid() takes 300 characters. The search from
    // start + 1 passes over the line break already matched.
    return text.mid(start, text.indexOf("\n" + next + "\n", start + 1) - start);
}

TEST_F(AddInTest, TheHelpSaysWhichToolsAreInThisBuildAsTheCommandTableDoes) {
    // An empty lambda still counts as a tool that is present; a function made by notInThisBuild
    // marks it as absent.
    command_table::command(2).run = [] {};
    command_table::command(7).run = command_table::notInThisBuild("SourcePrintKamro");
    command_table::command(3).showSettings = command_table::notInThisBuild("CommentKamro");
    command_table::command(4).showSettings = [] {};
    connect();
    runtime::HelpViewer viewer;
    // The viewer holds the whole book after one call, so shownTopic can cut different topics out
    // of it.
    ASSERT_TRUE(viewer.showTopic(addInFile("VBKAMRO5.HLP"), 0));

    QString firstPage = shownTopic(viewer, "VBKamro 5", "Configuration window");
    EXPECT_TRUE(firstPage.contains("In this build: VBKamro Help/Configuration, RemKamro,"))
        << firstPage.toStdString();
    EXPECT_TRUE(
        firstPage.contains(QRegularExpression("Not in this build yet: .*SourcePrintKamro")));
    EXPECT_FALSE(shownTopic(viewer, "RemKamro", "CommentKamro").contains("Not in this build"));
    // CommentKamro must come first in the list, followed by a comma or semicolon; command 4 has a
    // settings window and so does not precede it.
    EXPECT_TRUE(shownTopic(viewer, "Configuration window", "About VBKamro")
                    .contains(QRegularExpression("Not in this build: the settings windows of "
                                                 "CommentKamro[,;]")));
    QString printing = shownTopic(viewer, "SourcePrintKamro", "FormPrintKamro");
    EXPECT_TRUE(
        printing.startsWith("\nSourcePrintKamro\nNot in this build. "
                            "This page describes the tool as it will work; in this "
                            "build its button only answers \"SourcePrintKamro is not "
                            "available in this build yet.\""))
        << printing.toStdString();
}

// The README's line that names the tools of this build, kept to the command table.
TEST(Readme, NamesTheToolsOfThisBuildAsTheCommandTableDoes) {
    QFile readme(QString::fromStdString(testing_support::sourceFolder() + "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString prefix = "This build has these tools: ";
    QString line;
    for (QString read : QString::fromUtf8(readme.readAll()).split('\n')) {
        // If no line has the prefix, line stays empty and the comparison fails, since the expected
        // text ends in a full stop at least.
        if (read.startsWith(prefix)) line = read.mid(prefix.size());
    }
    QStringList expected;
    // Captions are ANSI bytes and need converting before they can be compared with the README's
    // UTF-8 text.
    for (const std::string& caption : tools_in_this_build::captions(true))
        expected << runtime::fromAnsi(caption);
    EXPECT_EQ(line, expected.join(", ") + ".")
        << "the README names the tools of this build on the line that begins \""
        << prefix.toStdString() << "\"";
}

}  // namespace

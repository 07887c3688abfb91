// The whole Demo project as one listing: every code line of every module once and in
// order, each module from a new page, and the header and footer on every page.

#include "addin/settings/ups_ini.h"
#include "printing/kamro_print_source.h"
#include "runtime/ansi.h"
#include "runtime/vb_string.h"
#include "source_print_fixture.h"
#include "support/test_project.h"

namespace {

using namespace Kamro_PrintSource;
using source_print_testing::SourcePrintTest;

// Cuts at each CRLF and keeps empty lines, so "a\r\n\r\nb" gives "a", "" and "b", and an empty
// text gives one empty line. For the last line end is npos; the count passed to substr is then far
// too large, and substr stops at the end of the text.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return lines;
}

TEST_F(SourcePrintTest, TheDemoPrintsEveryLineOnceInOrderWithHeaderAndFooterOnEveryPage) {
    tp.copyOf(testing_support::sourceFolder() + "/examples/Demo", "Demo.vbp");
    vbInst.emplace(tp.load());
    UPs_Ini::Ini_Kamro("SourcePrint");
    buildKeywordList();
    SourcePrint_LaSi_Ini(1);
    // Only the footer is replaced: module name, an empty middle part, then the page number. The
    // header stays as the settings file has it.
    settings().KoFu[1].Text = "%MODULENAME||Page %PAGE";

    std::vector<ListedModule> modules;
    std::string expected;
    for (vbide::VBComponent& component : tp.project().vbComponents()) {
        vbide::CodeModule* code = component.codeModule();
        // Left out of the expected text and of the module list alike, since a component without
        // code lines would have no page to compare with.
        if (!code || code->countOfLines() == 0) continue;
        modules.push_back({component.name(), code});
        for (const Section& section : moduleSections(*code)) {
            std::vector<std::string> lines = splitLines(code->lines(section.first, section.count));
            for (std::size_t i = 0; i < lines.size(); ++i) {
                // section.first + i is the line's number in the module. Lines count from 1, so the
                // 0 that the declarations have as headerLine matches none of them.
                bool header = section.first + static_cast<int>(i) == section.headerLine;
                // A header line is printed trimmed and without added blanks. Other lines get one
                // blank on each side, so an empty line still adds two blanks.
                expected += header ? vb::Trim(lines[i]) : " " + lines[i] + " ";
            }
        }
    }
    // Keeps the comparisons below from passing with both sides empty.
    ASSERT_EQ(modules.size(), 8u);

    runtime::PrintEngine engine;
    printModules(engine, modules);
    engine.endDoc();
    QString printed;
    for (int page = 1; page <= engine.pageCount(); ++page) {
        for (const auto& piece : engine.pageTexts(page))
            printed += piece.text;
    }
    EXPECT_EQ(printed, runtime::fromAnsi(expected));

    // Every page has the header and footer of its module, the footer with the page's
    // number; each module has pages of its own, in the project's order.
    std::vector<std::string> pageModules;
    for (int page = 1; page <= engine.pageCount(); ++page) {
        std::string header = runtime::toAnsi(engine.pageHeader(page));
        // The prefix is 13 characters long, so the module's name starts at index 13. The assertion
        // ends the test before substr could throw on a shorter header.
        ASSERT_TRUE(header.starts_with("|AddressBook|")) << header;
        std::string name = header.substr(13);
        EXPECT_EQ(runtime::toAnsi(engine.pageFooter(page)),
                  name + "||Page " + std::to_string(page));
        // Pages of one module in a row count once. A module whose pages were torn apart by another
        // would be entered twice and fail the comparison with names.
        if (pageModules.empty() || pageModules.back() != name) pageModules.push_back(name);
    }
    std::vector<std::string> names;
    for (const ListedModule& module : modules)
        names.push_back(module.name);
    EXPECT_EQ(pageModules, names);
}

TEST_F(SourcePrintTest, AProcedureOfFiveThousandLinesRunsOverManyPagesWholeAndInOrder) {
    std::vector<std::string> lines = {"Sub Long()"};
    // The running number makes each line unlike the others, so a lost or swapped one shows. The
    // strings grow from 0 to 96 characters and start again (i = 97 gives an empty one), which
    // varies the line widths.
    for (int i = 1; i <= 4998; ++i)
        lines.push_back("    x" + std::to_string(i) + " = \"" + std::string(i % 97, 'v') + "\" ' " +
                        std::to_string(i));
    lines.push_back("End Sub");
    tp.module("Module1", lines);
    vbInst.emplace(tp.load());
    UPs_Ini::Ini_Kamro("SourcePrint");
    SourcePrint_LaSi_Ini(1);
    runtime::PrintEngine engine;
    printModules(engine, {{"Module1", &tp.codeModule("Module1")}});
    engine.endDoc();
    // The declaration line is printed without added blanks, so it stands outside the loop, which
    // starts at index 1.
    std::string expected = "Sub Long()";
    for (std::size_t i = 1; i < lines.size(); ++i)
        expected += " " + lines[i] + " ";
    QString printed;
    for (int page = 1; page <= engine.pageCount(); ++page) {
        for (const auto& piece : engine.pageTexts(page))
            printed += piece.text;
        EXPECT_TRUE(engine.pageFooter(page).endsWith(QString::number(page)));
    }
    EXPECT_EQ(printed, runtime::fromAnsi(expected));
    EXPECT_GT(engine.pageCount(), 20);
}

}  // namespace

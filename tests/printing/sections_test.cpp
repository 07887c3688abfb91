// The parts of a module a listing prints: the declarations, then every procedure with
// its declaration line, together every line of the module once and in order.

#include "printing/kamro_print_source.h"
#include "source_print_fixture.h"

namespace {

using Kamro_PrintSource::moduleSections;
using Kamro_PrintSource::Section;
using source_print_testing::SourcePrintTest;

TEST_F(SourcePrintTest, AModulesSectionsCoverEveryLineOnceAndInOrder) {
    tp.module("Module1", {"Option Explicit", "", "' about B", "Sub B()", "End Sub", "",
                          "Property Get P() As Long", "End Property",
                          "Property Let P(ByVal v As Long)", "End Property", "' the end"});
    open("Module1");
    std::vector<Section> sections = moduleSections(tp.codeModule("Module1"));
    int next = 1;
    for (const Section& section : sections) {
        EXPECT_EQ(section.first, next);
        next += section.count;
    }
    EXPECT_EQ(next, tp.codeModule("Module1").countOfLines() + 1);
    ASSERT_GE(sections.size(), 4u);
    EXPECT_EQ(sections[0].headerLine, 0) << "the declarations have no header line";
    EXPECT_EQ(sections[1].headerLine, 4);
    EXPECT_EQ(sections[2].headerLine, 7);
    EXPECT_EQ(sections[3].headerLine, 9);
}

TEST_F(SourcePrintTest, AModuleOfOneLineIsOneSection) {
    tp.module("Module1", {"Option Explicit"});
    open("Module1");
    std::vector<Section> sections = moduleSections(tp.codeModule("Module1"));
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].count, 1);
}

}  // namespace

// The four write-back passes on a form in the IDE stand-in: from the rows as the
// overlay left them to the designer's controls and the saved form file.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "runtime/guard.h"
#include "runtime/vb_string.h"
#include "support/error_number.h"
#include "support/model_assertions.h"
#include "support/scripted_ui.h"
#include "support/test_project.h"
#include "tabindex/tab_index_write_back.h"
#include "vbide/api/vbide.h"

using runtime::Variant;
using tabindex::TagRow;
using tabindex::TagTable;
using testing_support::fileHasBytes;
using testing_support::formFile;
using testing_support::TestProject;

namespace {

// Row 0 of a table stands for the form. The controls follow from row 1, so rows[r] is the control
// at position r - 1 of a Ctl list.
TagRow formRow() {
    TagRow row;
    row.Name = "Form1";
    row.DisplayName = "Form1";
    return row;
}

// One control of the fixture as the file holds it; the caption tells them apart.
struct Ctl {
    std::string progId;
    std::string name;
    // -1 marks a control outside any array and leaves the Index line out of the file; 0 is a real
    // index.
    int index;
    int tabIndex;
    std::string caption;
    bool tabStop = true;
};

// Top grows by 480 with each place in the list, so an expected list must keep the order of the
// original; moving an entry would change its Top and fail the byte comparison.
std::vector<std::string> controlLines(const std::vector<Ctl>& controls) {
    std::vector<std::string> lines;
    int top = 120;
    for (const Ctl& c : controls) {
        std::vector<std::pair<std::string, std::string>> properties = {
            {c.progId == "VB.TextBox" ? "Text" : "Caption", "\"" + c.caption + "\""},
            {"Height", "375"},
            {"Left", "120"},
            {"TabIndex", std::to_string(c.tabIndex)},
            {"Top", std::to_string(top)},
            {"Width", "1215"}};
        if (c.index >= 0) properties.emplace_back("Index", std::to_string(c.index));
        if (!c.tabStop) properties.emplace_back("TabStop", "0   'False");
        // Index and TabStop are appended last but belong among the others. The sort gives an array
        // button without a tab stop the order Caption, Height, Index, Left, TabIndex, TabStop,
        // Top, Width.
        std::sort(properties.begin(), properties.end(), [](const auto& a, const auto& b) {
            return vb::UCase(a.first) < vb::UCase(b.first);
        });
        lines.push_back("   Begin " + c.progId + " " + c.name + " ");
        for (const auto& [key, value] : properties) {
            std::string padded = key;
            padded.resize(16, ' ');
            lines.push_back("      " + padded + "=   " + value);
        }
        lines.push_back("   End");
        top += 480;
    }
    return lines;
}

// The same code goes into the files before and after, so renaming cmd or cmdHelp must leave their
// event procedures as they are.
const std::vector<std::string> kCode = {"Option Explicit",
                                        "",
                                        "Private Sub cmd_Click(Index As Integer)",
                                        "    Beep",
                                        "End Sub",
                                        "",
                                        "Private Sub cmdHelp_Click()",
                                        "    Beep",
                                        "End Sub"};

std::string fixture(const std::vector<Ctl>& controls) {
    return formFile("Form1", controlLines(controls), kCode);
}

const std::vector<Ctl> kControls = {
    {"VB.CommandButton", "cmd", 0, 0, "c0"}, {"VB.CommandButton", "cmd", 1, 1, "c1"},
    {"VB.CommandButton", "cmd", 2, 2, "c2"}, {"VB.CommandButton", "cmdHelp", -1, 3, "help"},
    {"VB.Label", "lblName", -1, 4, "label"}, {"VB.TextBox", "txtName", -1, 5, "name"},
};

// A control without the property raises VbError, as a label does for TabStop; the row then carries
// the marker kNoProperty instead.
Variant propertyOr(vbide::VBControl& control, const char* name) {
    try {
        return control.properties().item(name).value();
    } catch (const runtime::VbError&) {
        return Variant(tabindex::kNoProperty);
    }
}

// The rows as a capture gives them, in the designer's order.
TagTable rowsOf(vbide::VBForm& designer) {
    TagTable rows{formRow()};
    for (vbide::VBControl& control : designer.vbControls()) {
        TagRow row;
        row.Name = control.properties().item("Name").value().toString();
        row.Index = control.properties().item("Index").value().toInteger();
        row.DisplayName =
            row.Index < 0 ? row.Name : row.Name + "(" + std::to_string(row.Index) + ")";
        row.ClassName = control.className();
        row.RawLeft = 120;
        row.TabIndex = propertyOr(control, "TabIndex");
        row.TabStop = propertyOr(control, "TabStop");
        rows.push_back(row);
    }
    return rows;
}

vbide::VBForm& designerOf(TestProject& tp) {
    return *tp.project().vbComponents().item("Form1").designer();
}

// Name and index pairs the designer holds more than once, without regard to case.
std::vector<std::string> sharedIdentities(vbide::VBForm& designer) {
    std::set<std::string> seen;
    std::vector<std::string> shared;
    for (vbide::VBControl& control : designer.vbControls()) {
        std::string key = vb::UCase(control.properties().item("Name").value().toString()) + "(" +
                          control.properties().item("Index").value().toString() + ")";
        // insert returns false in second for a key already held, so a second cmd(0) adds "CMD(0)"
        // to the result.
        if (!seen.insert(key).second) shared.push_back(key);
    }
    return shared;
}

}  // namespace

// Each case goes from fixture file to designer, rows, edit, write-back and save. The byte
// comparison with a file built from the expected controls also checks whatever the case leaves
// unchanged.
TEST(WriteBack, ThePassesLeaveTheDesignerAsEditedAndTheRestOfTheFileAsRead) {
    struct Case {
        const char* what;
        std::function<void(TagTable&)> edit;
        std::vector<Ctl> after;
    };
    // Takes the list by value, so each case changes its own copy and kControls stays the common
    // starting point.
    auto with = [](std::vector<Ctl> controls, std::function<void(std::vector<Ctl>&)> change) {
        change(controls);
        return controls;
    };
    const Case cases[] = {
        {"nothing edited", [](TagTable&) {}, kControls},
        {"indexes 0 and 1 exchanged",
         [](TagTable& rows) {
             // Each control wants the index the other still holds, so writing either one directly
             // would make two controls share a name and index for a while.
             rows[1].Index = 1;
             rows[2].Index = 0;
         },
         with(kControls,
              [](auto& c) {
                  c[0].index = 1;
                  c[1].index = 0;
              })},
        {"a member leaves its array",
         [](TagTable& rows) {
             rows[2].Name = "cmd_340130";
             rows[2].Index = -1;
         },
         with(kControls,
              [](auto& c) {
                  c[1].name = "cmd_340130";
                  c[1].index = -1;
              })},
        {"a single control joins, another starts an array under a new name",
         [](TagTable& rows) {
             // cmd holds 0 to 2, so 3 is free for cmdHelp. txtField(0) becomes an array of one
             // because its name changes with its index; the next case keeps the name.
             rows[4].Name = "cmd";
             rows[4].Index = 3;
             rows[6].Name = "txtField";
             rows[6].Index = 0;
         },
         with(kControls,
              [](auto& c) {
                  c[3].name = "cmd";
                  c[3].index = 3;
                  c[5].name = "txtField";
                  c[5].index = 0;
              })},
        {"an array renamed; a single control made index 0 under its name stays as it was",
         [](TagTable& rows) {
             for (int r = 1; r <= 3; ++r)
                 rows[static_cast<std::size_t>(r)].Name = "btnNav";
             // The expected list has no change for txtName: index 0 under the old name, with no
             // other row of that name, leaves a single control single.
             rows[6].Index = 0;
         },
         with(kControls,
              [](auto& c) {
                  for (int i = 0; i < 3; ++i)
                      c[static_cast<std::size_t>(i)].name = "btnNav";
              })},
        {"a single control made index 0 under its name, joined by another",
         [](TagTable& rows) {
             rows[1].Name = "cmdHelp";
             rows[1].Index = 1;
             // Unlike the case before, index 0 takes effect here, because row 1 now bears the name
             // cmdHelp too.
             rows[4].Index = 0;
         },
         with(kControls,
              [](auto& c) {
                  c[0].name = "cmdHelp";
                  c[0].index = 1;
                  c[3].index = 0;
              })},
        {"tab order reversed, a tab stop taken away",
         [](TagTable& rows) {
             // Row r gets 6 - r, so row 1 goes from 0 to 5 and row 6 from 5 to 0. The numbers are
             // handed over as text.
             for (std::size_t r = 1; r < rows.size(); ++r)
                 rows[r].TabIndex = Variant(std::to_string(6 - r));
             rows[4].TabStop = Variant(false);
         },
         with(kControls,
              [](auto& c) {
                  for (std::size_t i = 0; i < c.size(); ++i)
                      c[i].tabIndex = static_cast<int>(5 - i);
                  c[3].tabStop = false;
              })},
    };
    for (const Case& c : cases) {
        testing_support::ScriptedUi ui;
        TestProject tp;
        tp.form("Form1", fixture(kControls)).load();
        TagTable rows = rowsOf(designerOf(tp));
        c.edit(rows);
        std::vector<int> progress;
        Kamro_TabIndex::TabIndex_WriteBack(designerOf(tp), rows,
                                           [&](int percent) { progress.push_back(percent); });
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << c.what;
        // Stops before back() is called on an empty vector. Equal reports in a row pass is_sorted;
        // a step back does not.
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.back(), 100) << c.what;
        ASSERT_TRUE(tp.project().save().empty()) << c.what;
        EXPECT_TRUE(fileHasBytes(tp.path("Form1.frm"), fixture(c.after))) << c.what;
    }
}

TEST(WriteBack, TemporaryIndexesNeverMeetRealOnes) {
    struct Case {
        const char* what;
        std::vector<int> indexes;
    };
    std::vector<int> many(1600);
    for (int i = 0; i < 1600; ++i)
        many[static_cast<std::size_t>(i)] = i;
    // The first list uses numbers that a small table gets as temporaries, as the end of this test
    // shows: 16500 for parking and 15002 for row 2, which here is the real index of row 3. The
    // second list is long instead: counting up by one a row from 15000, row 1500 would reach
    // 16500.
    const Case cases[] = {
        {"indexes where the temporary ones would go", {16500, 15001, 15002, 0}},
        {"more than 1,500 controls", many},
    };
    for (const Case& c : cases) {
        testing_support::ScriptedUi ui;
        std::vector<Ctl> controls;
        // The caption keeps the original index, so the saved file shows which control moved where.
        for (int index : c.indexes)
            controls.push_back({"VB.TextBox", "txt", index, 0, std::to_string(index)});
        for (std::size_t i = 0; i < controls.size(); ++i)
            controls[i].tabIndex = static_cast<int>(i);
        TestProject tp;
        tp.form("Form1", fixture(controls)).load();
        TagTable rows = rowsOf(designerOf(tp));
        // Every member takes the index of the one listed after it, the last the first's.
        for (std::size_t r = 1; r < rows.size(); ++r)
            rows[r].Index = static_cast<std::int16_t>(c.indexes[r % c.indexes.size()]);
        int reports = 0;
        // Counts each error the write-back reports. The handler refers to a local variable, so it
        // is taken off again before that goes out of scope.
        runtime::setErrorHandler([&](const runtime::ErrorReport&) {
            ++reports;
            return runtime::kAnswerLeave;
        });
        Kamro_TabIndex::TabIndex_WriteBack(designerOf(tp), rows);
        runtime::setErrorHandler({});
        EXPECT_EQ(reports, 0) << c.what;
        // The same rotation counted from 0: 16500 becomes 15001, 15001 becomes 15002, 15002
        // becomes 0 and 0 becomes 16500. Each target is held by another control at the start.
        std::vector<Ctl> after = controls;
        for (std::size_t i = 0; i < after.size(); ++i)
            after[i].index = c.indexes[(i + 1) % c.indexes.size()];
        ASSERT_TRUE(tp.project().save().empty());
        EXPECT_TRUE(fileHasBytes(tp.path("Form1.frm"), fixture(after))) << c.what;
    }
    // temporaryIndexes works from the rows alone, without a designer. A real index of 3 is far
    // from the temporary range, so the plain numbers come out.
    TagTable small{formRow(), formRow(), formRow()};
    small[1].DisplayName = "a(0)";
    small[2].Index = 3;
    Kamro_TabIndex::TemporaryIndexes classic = Kamro_TabIndex::temporaryIndexes(small);
    EXPECT_EQ(classic.parking, 16500);
    EXPECT_EQ(classic.slot[2], 15002);
}

TEST(WriteBack, AFailureInTheMiddleNeverLeavesTwoControlsWithOneNameAndIndex) {
    // A member renamed to a name the IDE refuses: the rename fails after the member
    // was moved to the parking index, and every later step on it fails too.
    for (int answer : {runtime::kAnswerNext, runtime::kAnswerLeave}) {
        testing_support::ScriptedUi ui;
        TestProject tp;
        tp.form("Form1", fixture(kControls)).load();
        TagTable rows = rowsOf(designerOf(tp));
        rows[1].Name = "2nd";
        rows[1].Index = 0;
        // Rows 2 and 3 exchange 1 and 2 in the same run, so the failure of row 1 falls among other
        // members that are being moved.
        rows[2].Index = 2;
        rows[3].Index = 1;
        std::vector<int> errors;
        runtime::setErrorHandler([&](const runtime::ErrorReport& report) {
            errors.push_back(report.number);
            return answer;
        });
        Kamro_TabIndex::TabIndex_WriteBack(designerOf(tp), rows);
        runtime::setErrorHandler({});
        ASSERT_FALSE(errors.empty());
        // Only the first number is fixed; how many errors follow is left open, as that may depend
        // on the handler's answer.
        EXPECT_EQ(errors.front(), 380);
        EXPECT_TRUE(sharedIdentities(designerOf(tp)).empty()) << answer;
        // A control that had vanished would not show up as a duplicate, so the count is checked
        // too.
        EXPECT_EQ(designerOf(tp).vbControls().count(), 6);
    }
}

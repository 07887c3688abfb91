// The code's lines written back: each with its own line end through every kind of edit,
// also where edited lines go out in one piece; and sized for writing: the bound the
// writer reserves by follows every edit, so that writing never grows its buffer and never
// reserves from a stale size.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "vbide/model/code_text.h"

namespace vbide::model {
namespace {

// Code read as a file is: attribute lines go with the member above them.
CodeText read(std::string bytes) {
    // The bytes are held by a shared pointer that the CodeText is given too, so they stay alive
    // with the code after this function and its reader are gone.
    auto kept = std::make_shared<const std::string>(std::move(bytes));
    CodeText code;
    code.keep(kept);
    for (LineReader reader(*kept); !reader.atEnd(); reader.advance()) {
        // The blank is part of the test, so only the word itself followed by a blank counts. Such
        // a line takes no line number, and it must come after the member it belongs to.
        if (reader.line().text.starts_with("Attribute ")) {
            code.appendAttributeRead(reader.line().copy());
        } else {
            code.appendRead(reader.line());
        }
    }
    return code;
}

// A module's code with CR LF ends and a member attribute.
CodeText readCode() {
    return read(
        "Option Explicit\r\n"
        "Public Sub Go()\r\n"
        "Attribute Go.VB_Description = \"Runs\"\r\n"
        "    x = 1\r\n"
        "End Sub\r\n");
}

// The bytes written for code read from bytes, with the file's usual and final line ends.
std::string written(const CodeText& code, std::string_view bytes) {
    // The writer learns both facts from the original bytes, not from the edited code: which end a
    // new line gets, and whether the last line has one.
    TextWriter out(LineReader::usualEnd(bytes), LineReader::endsWithLineEnd(bytes));
    code.write(out);
    return out.finish();
}

TEST(CodeText, WritesEachLineWithItsOwnEndThroughEdits) {
    struct Case {
        const char* name;
        std::string bytes;
        std::function<void(CodeText&)> edit;
        std::string expected;
    };
    const Case cases[] = {
        {"lines numbered and inserted going down, as the tools do",
         "Sub A()\r\n    x = 1\r\n    y = 2\r\nEnd Sub\r\n",
         [](CodeText& c) {
             // Each number allows for the lines inserted before it. Two lines at 2 push the
             // assignments to 4 and 5 and End Sub to 6, which is where the last insertion goes.
             c.insert(2, {"' start", "On Error GoTo E"});
             c.replace(4, "10 x = 1");
             c.replace(5, "20 y = 2");
             c.insert(6, {"Exit Sub", "E:"});
         },
         "Sub A()\r\n' start\r\nOn Error GoTo E\r\n10 x = 1\r\n20 y = 2\r\nExit Sub\r\nE:\r\n"
         "End Sub\r\n"},
        {"new lines of an LF file end in LF", "Sub A()\n    x = 1\nEnd Sub\n",
         [](CodeText& c) {
             c.insert(2, {"' a", "' b"});
             c.replace(4, "10 x = 1");
         },
         "Sub A()\n' a\n' b\n10 x = 1\nEnd Sub\n"},
        {"replaced lines keep their own ends in a file of mixed ends",
         "Sub A()\r\n    x = 1\n    y = 2\r\n    z = 3\rEnd Sub\r\n",
         [](CodeText& c) {
             for (int line : {2, 3, 4})
                 c.replace(line, "1 " + std::string(c.text(line)));
         },
         "Sub A()\r\n1     x = 1\n1     y = 2\r\n1     z = 3\rEnd Sub\r\n"},
        {"an erased line between two inserted ones", "Sub A()\r\nEnd Sub\r\n",
         [](CodeText& c) {
             c.insert(2, {"' a", "' b", "' c"});
             c.erase(3, 1);
         },
         "Sub A()\r\n' a\r\n' c\r\nEnd Sub\r\n"},
        {"provisional lines stored right after an inserted one", "Option Explicit\r\n",
         [](CodeText& c) {
             c.insert(2, {"' a"});
             // Provisional lines are left out of the output, and the written line stored just
             // before them must not carry them along.
             c.insertProvisional(3, {"", "Private Sub Form_Load()", "", "End Sub"});
         },
         "Option Explicit\r\n' a\r\n"},
        {"lines after a last line without an end", "Sub A()\r\nEnd Sub",
         [](CodeText& c) {
             // End Sub gains a line end because lines now follow it. The new last line goes
             // without one, as the file did.
             c.insert(3, {"", "' after"});
         },
         "Sub A()\r\nEnd Sub\r\n\r\n' after"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CodeText code = read(test.bytes);
        test.edit(code);
        EXPECT_EQ(written(code, test.bytes), test.expected);
    }
}

std::size_t writtenSize(const CodeText& code) {
    // CR LF with a final line end matches the code of readCode(), so the size measured is that of
    // the file it came from plus the edits.
    TextWriter out(LineEnd::CrLf, true);
    code.write(out);
    return out.finish().size();
}

TEST(CodeText, TheSizeBoundIsExactForCrLfCodeThroughEveryKindOfEdit) {
    struct Case {
        const char* name;
        std::function<void(CodeText&)> edit;
    };
    const Case cases[] = {
        {"as read", [](CodeText&) {}},
        {"a line replaced by a longer one",
         [](CodeText& c) { c.replace(4, "    x = 1 + 2 + 3 + 4"); }},
        {"a line replaced by a shorter one", [](CodeText& c) { c.replace(1, ""); }},
        {"lines inserted", [](CodeText& c) { c.insert(4, {"    ' one", "", "    y = 2"}); }},
        {"lines erased", [](CodeText& c) { c.erase(3, 2); }},
        {"many lines inserted, so that the lines move to a larger store",
         [](CodeText& c) {
             // Each line goes in above the one before it, and End Sub moves down 500 times.
             for (int i = 0; i < 500; ++i)
                 c.insert(4, {"    z = " + std::to_string(i)});
         }},
        {"inserted lines replaced and erased",
         [](CodeText& c) {
             c.insert(2, {"' a", "' bb", "' ccc"});
             c.replace(3, "' changed");
             // Erases the first inserted line and the replaced one, so of the three only the last
             // is left to count.
             c.erase(2, 2);
         }},
        {"provisional lines made permanent by an edit among them",
         [](CodeText& c) {
             c.insertProvisional(5, {"Private Sub Form_Load()", "", "End Sub"});
             // Editing the middle line makes its neighbours permanent as well, so all three are
             // now written and must be counted exactly.
             c.replace(6, "    Show");
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CodeText code = readCode();
        test.edit(code);
        EXPECT_EQ(code.writtenSizeBound(), writtenSize(code));
    }
}

TEST(CodeText, TheSizeBoundCoversProvisionalLinesThatAreNotWritten) {
    CodeText code = readCode();
    // Taken before the insertion, as the size that the provisional lines must leave unchanged.
    std::size_t before = writtenSize(code);
    code.insertProvisional(5, {"Private Sub Form_Load()", "", "End Sub"});
    EXPECT_EQ(writtenSize(code), before);
    // Only a lower limit is asked for here: the bound may include lines that are not written, but
    // it must not fall below what is.
    EXPECT_GE(code.writtenSizeBound(), before);
}

}  // namespace
}  // namespace vbide::model

// The code's lines sized for writing: the bound the writer reserves by follows every
// edit, so that writing never grows its buffer and never reserves from a stale size.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "vbide/model/code_text.h"

namespace vbide::model {
namespace {

// A module's code with CR LF ends and a member attribute, read as a file is.
CodeText readCode() {
    auto bytes = std::make_shared<const std::string>(
        "Option Explicit\r\n"
        "Public Sub Go()\r\n"
        "Attribute Go.VB_Description = \"Runs\"\r\n"
        "    x = 1\r\n"
        "End Sub\r\n");
    CodeText code;
    code.keep(bytes);
    for (LineReader reader(*bytes); !reader.atEnd(); reader.advance()) {
        if (reader.line().text.starts_with("Attribute ")) {
            code.appendAttributeRead(reader.line().copy());
        } else {
            code.appendRead(reader.line());
        }
    }
    return code;
}

std::size_t writtenSize(const CodeText& code) {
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
             for (int i = 0; i < 500; ++i)
                 c.insert(4, {"    z = " + std::to_string(i)});
         }},
        {"inserted lines replaced and erased",
         [](CodeText& c) {
             c.insert(2, {"' a", "' bb", "' ccc"});
             c.replace(3, "' changed");
             c.erase(2, 2);
         }},
        {"provisional lines made permanent by an edit among them",
         [](CodeText& c) {
             c.insertProvisional(5, {"Private Sub Form_Load()", "", "End Sub"});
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
    std::size_t before = writtenSize(code);
    code.insertProvisional(5, {"Private Sub Form_Load()", "", "End Sub"});
    EXPECT_EQ(writtenSize(code), before);
    EXPECT_GE(code.writtenSizeBound(), before);
}

}  // namespace
}  // namespace vbide::model

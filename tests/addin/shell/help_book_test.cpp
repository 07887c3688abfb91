#include <gtest/gtest.h>

#include <QTextBrowser>
#include <set>

#include "addin/form_vbp_config.h"
#include "addin/form_vbp_info_usa.h"
#include "addin_fixture.h"
#include "errorkamro/dialog/errkamro.h"
#include "runtime/help_viewer.h"
#include "support/test_project.h"

namespace {

// The topic's text: from its anchor to the next topic's anchor.
std::string topic(const std::string& book, int context) {
    std::string anchor = "<a name=\"context" + std::to_string(context) + "\"></a>";
    auto start = book.find(anchor);
    if (start == std::string::npos) return {};
    auto end = book.find("<a name=\"context", start + anchor.size());
    return book.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST_F(AddInTest, HelpBookHasATopicForEveryHelpContextOfTheAddIn) {
    connect();
    std::set<int> contexts = {Form_VBP_Config::kHelpContext, Form_VBP_Info_USA::kHelpContext,
                              ErrKamro::kHelpContext};
    for (int n = 1; n <= 12; ++n)
        contexts.insert(button(n).helpContextId());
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

}  // namespace

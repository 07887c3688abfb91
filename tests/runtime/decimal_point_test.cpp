// A German user's locale brings a decimal comma into the C library, as Qt's application
// object takes the locale from the environment; VB's numbers must keep their point.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>

#include "runtime/decimal_point.h"
#include "runtime/vb_string.h"
#include "support/scoped_environment.h"

namespace {

// A locale of our own with a decimal comma, made beside the test: the machine need not
// have any locale but C.
class CommaLocale : public testing::Test {
protected:
    void SetUp() override {
        QFile source(folder_.filePath("comma.src"));
        ASSERT_TRUE(source.open(QIODevice::WriteOnly));
        source.write(
            "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"\"\ngrouping -1\n"
            "END LC_NUMERIC\n");
        source.close();
        // It warns of the categories the source leaves out, and makes them as in C.
        QProcess localedef;
        localedef.setStandardOutputFile(QProcess::nullDevice());
        localedef.setStandardErrorFile(QProcess::nullDevice());
        localedef.start("localedef", {"-c", "-i", source.fileName(), folder_.filePath("comma")});
        localedef.waitForFinished();
        if (!std::setlocale(LC_NUMERIC, "comma")) GTEST_SKIP() << "localedef made no locale";
    }
    void TearDown() override { runtime::keepDecimalPoint(); }

private:
    QTemporaryDir folder_;
    testing_support::ScopedEnvironment path_{"LOCPATH", folder_.path().toUtf8()};
};

TEST_F(CommaLocale, VbNumbersKeepTheirPointOnceTheProgramKeepsIt) {
    char text[8];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    ASSERT_STREQ(text, "1,5");
    ASSERT_EQ(vb::Val("2.5"), 2);

    runtime::keepDecimalPoint();
    EXPECT_EQ(vb::Val("2.5"), 2.5);
    EXPECT_EQ(vb::Val("-1.25E2"), -125);
    EXPECT_EQ(vb::NumberText(0.75), "0.75");
}

}  // namespace

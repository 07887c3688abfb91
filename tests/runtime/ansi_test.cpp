#include "runtime/ansi.h"

#include <gtest/gtest.h>

namespace {

TEST(Ansi, RoundTripsEveryWindows1252Byte) {
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(runtime::toAnsi(runtime::fromAnsi(all)), all);
}

TEST(Ansi, MapsTheHighControlsAndReplacesTheRest) {
    EXPECT_EQ(runtime::fromAnsi("\x80\xB5\x85"), QString::fromUtf8("\u20AC\u00B5\u2026"));
    EXPECT_EQ(runtime::toAnsi(QString::fromUtf8("\u00C4\u4E2D")), "\xC4?");
}

}  // namespace

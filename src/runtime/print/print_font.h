#pragma once

#include <string>

namespace runtime {

// A font of the print engine: the text font, the header/footer font.
struct PrintFont {
    std::string name = "Courier New";
    double size = 10;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

}  // namespace runtime

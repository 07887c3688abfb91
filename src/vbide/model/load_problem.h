#pragma once

#include <string>
#include <vector>

namespace vbide::model {

// Something in a file that could not be loaded or saved as it should.
struct LoadProblem {
    std::string file;
    int line = 0;  // from 1; 0 when the problem is the file as a whole
    std::string reason;

    // "file(12): reason", or "file: reason" for the file as a whole.
    std::string text() const {
        std::string text = file;
        if (line > 0) text.append("(").append(std::to_string(line)).append(")");
        text += ": ";
        text += reason;
        return text;
    }
};

using LoadProblems = std::vector<LoadProblem>;

}  // namespace vbide::model

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vbide/model/designer_control.h"
#include "vbide/model/load_problem.h"
#include "vbide/model/text_lines.h"

namespace vbide::model {

struct FormDescriptionReader {
    LineReader& lines;
    std::string fileName;
    LoadProblems& problems;
    bool understood = true;

    // Reads the block whose Begin line is the reader's line and moves the reader
    // past its End line. nullptr when not even the Begin line could be read.
    std::unique_ptr<DesignerControl> readBlock();

private:
    // Something the file cannot be read back from; the file is then not written.
    void problem(int line, std::string reason);
    // Something odd that is kept as it stands.
    void warning(int line, std::string reason);
    void readGroup(DesignerControl& control);
};

}  // namespace vbide::model

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vbide/model/designer_control.h"
#include "vbide/model/load_problem.h"
#include "vbide/model/property_format.h"
#include "vbide/model/text_lines.h"

namespace vbide::model {

// The most Begin blocks inside each other a form description may hold, the form's
// own included. VB's menus nest five deep at most and its containers seldom more than
// a few; a deeper file is refused rather than read with ever deeper calls.
inline constexpr int kDeepestNesting = 32;

struct FormDescriptionReader {
    FormDescriptionReader(LineReader& lines, std::string fileName, LoadProblems& problems)
        : lines(lines), fileName(std::move(fileName)), problems(problems) {}

    LineReader& lines;
    std::string fileName;
    LoadProblems& problems;
    bool understood = true;

    // Reads the block whose Begin line is the reader's line and moves the reader
    // past its End line. nullptr when not even the Begin line could be read.
    std::unique_ptr<DesignerControl> readBlock() { return readBlock(1); }

private:
    std::unique_ptr<DesignerControl> readBlock(int depth);
    // Something the file cannot be read back from; the file is then not written.
    void problem(int line, std::string reason);
    // Something odd that is kept as it stands.
    void warning(int line, std::string reason);
    void readGroup(DesignerControl& control);
    // Warns of a value its property cannot hold.
    void checkValue(const DesignerControl& control, const PropertyText& property);

    // Set when the blocks nest too deep: every level stops reading.
    bool tooDeep_ = false;
};

}  // namespace vbide::model

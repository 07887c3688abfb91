#pragma once

// What the tests of MenuKamro share: menu lines written in a line, a menu list made of
// them, a line's fields as one readable text, and form files written for a test.

#include <QTemporaryDir>
#include <initializer_list>
#include <string>
#include <vector>

#include "menukamro/kamro_menue_ups1.h"

namespace menu_testing {

using Kamro_Menue_UPs1::MenType;
using Kamro_Menue_UPs1::MenuList;

// A line at a level with a name and a caption text (held as the file's literal).
MenType item(int level, const std::string& name, const std::string& caption);

// A menu list holding the lines from 1 on.
struct Menu {
    Menu(std::initializer_list<MenType> lines);
    MenuList list;
    std::int16_t count = 0;
};

// "2 mnuOpen \"&Open\"" and every field that differs from a new line: " Shortcut=^O".
std::string describe(const MenType& line);
std::vector<std::string> describe(const MenuList& list, int count);

// A VB5 form file: the form block holding the lines, its End, an attribute and a line of
// code; CR LF line ends.
std::string formText(const std::vector<std::string>& designerLines);

// A folder for the files of one test.
struct Files {
    std::string path(const std::string& name) const;
    std::string write(const std::string& name, const std::string& bytes) const;
    QTemporaryDir dir;
};

}  // namespace menu_testing

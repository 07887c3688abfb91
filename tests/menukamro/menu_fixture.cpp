/*
 * Builds menu lines and lists for the tests, turns them back into comparable text, and writes form
 * files into a folder of the test's own. Lines made by item are collected by Menu into a list,
 * which describe prints line by line. Lists are filled and read from slot 1 on. Empty_Line is the
 * measure of which numeric fields describe leaves out as defaults.
 */
#include "menu_fixture.h"

#include "runtime/vb_string.h"
#include "support/files.h"
#include "support/test_project.h"

namespace menu_testing {

MenType item(int level, const std::string& name, const std::string& caption) {
    MenType line;
    line.Level = static_cast<std::int16_t>(level);
    line.Name = name;
    // The caption is held with its quotes, as in a form file, so an empty caption is a pair of
    // quotes and not an empty string.
    line.Caption = vb::Quoted(caption);
    return line;
}

Menu::Menu(std::initializer_list<MenType> lines) {
    for (const MenType& line : lines)
        list[++count] = line;
}

std::string describe(const MenType& line) {
    const MenType& empty = Kamro_Menue_UPs1::Empty_Line;
    std::string text = std::to_string(line.Level) + " " + line.Name + " " + line.Caption;
    // Compares with the blank line instead of with zero, since a default needn't be 0: a hidden
    // line has to print Visible=0.
    auto field = [&](const char* name, auto value, auto defaultValue) {
        if (value != defaultValue) text += std::string(" ") + name + "=" + vb::NumberText(value);
    };
    field("WindowList", line.WindowList, empty.WindowList);
    field("HelpContextID", line.HelpContextID, empty.HelpContextID);
    field("Checked", line.Checked, empty.Checked);
    if (!line.Shortcut.empty()) text += " Shortcut=" + line.Shortcut;
    field("Index", line.Index, empty.Index);
    field("Visible", line.Visible, empty.Visible);
    field("Enabled", line.Enabled, empty.Enabled);
    if (!line.Tag.empty()) text += " Tag=" + line.Tag;
    field("NegotiatePosition", line.NegotiatePosition, empty.NegotiatePosition);
    return text;
}

std::vector<std::string> describe(const MenuList& list, int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back(describe(list[i]));
    return lines;
}

std::string formText(const std::vector<std::string>& designerLines) {
    std::vector<std::string> lines = {"VERSION 5.00", "Begin VB.Form Form1 ",
                                      "   Caption         =   \"Form1\"",
                                      "   ClientHeight    =   3090"};
    lines.insert(lines.end(), designerLines.begin(), designerLines.end());
    lines.insert(lines.end(), {"End", "Attribute VB_Name = \"Form1\"", "Option Explicit"});
    return testing_support::crlfLines(lines);
}

std::string Files::path(const std::string& name) const {
    return dir.path().toStdString() + "/" + name;
}

std::string Files::write(const std::string& name, const std::string& bytes) const {
    testing_support::writeBytes(path(name), bytes);
    return path(name);
}

}  // namespace menu_testing

/*
 * Builds the table of VB's built-in design-time classes: their properties, each with a kind, a
 * default and, for some enums, the names of its values. The name lists come first, then small
 * property groups that several classes share. buildClasses() merges these with combine(), which
 * removes duplicates and sorts, and allClasses() keeps the result for the rest of the run. Lookups
 * return pointers into that table, and a PropertyInfo points at its name list, so neither the
 * table nor the lists may change once built. A class that is not found here can be described by
 * extenderClass() instead.
 */
#include "vbide/model/control_classes.h"

#include <algorithm>
#include <initializer_list>

#include "runtime/vb_string.h"
#include "vbide/model/vb_syntax.h"

namespace vbide::model {

namespace {

using K = PropertyKind;
using Group = std::vector<PropertyInfo>;

// These lists are referred to by address from the property tables, so they have to live as long as
// the tables do. Each entry carries its own number, so look a value up by the first member of the
// pair and not by its position.
const EnumNames kAlignment{{0, "Left Justify"}, {1, "Right Justify"}, {2, "Center"}};
// Has no Center, unlike kAlignment: checkLike uses it, so CheckBox and OptionButton know just the
// values 0 and 1.
const EnumNames kCheckAlignment{{0, "Left Justify"}, {1, "Right Justify"}};
const EnumNames kAlign{
    {0, "None"}, {1, "Align Top"}, {2, "Align Bottom"}, {3, "Align Left"}, {4, "Align Right"}};
const EnumNames kAppearance{{0, "Flat"}, {1, "3D"}};
const EnumNames kBackStyle{{0, "Transparent"}, {1, "Opaque"}};
const EnumNames kBorderStyle{{0, "None"}, {1, "Fixed Single"}};
const EnumNames kFormBorderStyle{
    {0, "None"},         {1, "Fixed Single"},     {2, "Sizable"},
    {3, "Fixed Dialog"}, {4, "Fixed ToolWindow"}, {5, "Sizable ToolWindow"}};
// Not interchangeable with kDrawStyle, though the names are the same: 0 is Transparent here and
// Solid there, and 1 is Solid here and Dash there. This one serves the BorderStyle of Shape and
// Line, the other the DrawStyle of drawing surfaces.
const EnumNames kLineStyle{{0, "Transparent"}, {1, "Solid"},        {2, "Dash"},        {3, "Dot"},
                           {4, "Dash-Dot"},    {5, "Dash-Dot-Dot"}, {6, "Inside Solid"}};
const EnumNames kDrawStyle{{0, "Solid"},       {1, "Dash"},         {2, "Dot"},
                           {3, "Dash-Dot"},    {4, "Dash-Dot-Dot"}, {5, "Transparent"},
                           {6, "Inside Solid"}};
const EnumNames kDragMode{{0, "Manual"}, {1, "Automatic"}};
// Solid is 0 and Transparent is 1, the reverse of kBackStyle's order of see-through before filled.
// The default "1" used with this list therefore means no fill.
const EnumNames kFillStyle{{0, "Solid"},         {1, "Transparent"},     {2, "Horizontal Line"},
                           {3, "Vertical Line"}, {4, "Upward Diagonal"}, {5, "Downward Diagonal"},
                           {6, "Cross"},         {7, "Diagonal Cross"}};
// The numbers run from 0 to 15 and then jump to 99, so indexing this list by the value would read
// past its end for Custom, which sits at position 16.
const EnumNames kMousePointer{{0, "Default"},
                              {1, "Arrow"},
                              {2, "Cross"},
                              {3, "I-Beam"},
                              {4, "Icon"},
                              {5, "Size"},
                              {6, "Size NE SW"},
                              {7, "Size N S"},
                              {8, "Size NW SE"},
                              {9, "Size W E"},
                              {10, "Up Arrow"},
                              {11, "Hourglass"},
                              {12, "No Drop"},
                              {13, "Arrow and Hourglass"},
                              {14, "Arrow and Question"},
                              {15, "Size All"},
                              {99, "Custom"}};
const EnumNames kNegotiatePosition{{0, "None"}, {1, "Left"}, {2, "Middle"}, {3, "Right"}};
const EnumNames kScaleMode{{0, "User"},      {1, "Twip"}, {2, "Point"},      {3, "Pixel"},
                           {4, "Character"}, {5, "Inch"}, {6, "Millimeter"}, {7, "Centimeter"}};
const EnumNames kStartUpPosition{
    {0, "Manual"}, {1, "CenterOwner"}, {2, "CenterScreen"}, {3, "Windows Default"}};
const EnumNames kWindowState{{0, "Normal"}, {1, "Minimized"}, {2, "Maximized"}};
const EnumNames kScrollBars{{0, "None"}, {1, "Horizontal"}, {2, "Vertical"}, {3, "Both"}};
const EnumNames kButtonStyle{{0, "Standard"}, {1, "Graphical"}};
const EnumNames kListStyle{{0, "Standard"}, {1, "Checkbox"}};
// ComboBox and ListBox both call their property Style but mean different things by it: 1 is Simple
// Combo here and Checkbox in kListStyle. That is why kListBox, which both classes share, leaves
// Style out.
const EnumNames kComboStyle{{0, "Dropdown Combo"}, {1, "Simple Combo"}, {2, "Dropdown List"}};
const EnumNames kCheckValue{{0, "Unchecked"}, {1, "Checked"}, {2, "Grayed"}};
const EnumNames kShape{{0, "Rectangle"},         {1, "Square"},        {2, "Oval"}, {3, "Circle"},
                       {4, "Rounded Rectangle"}, {5, "Rounded Square"}};
const EnumNames kMultiSelect{{0, "None"}, {1, "Simple"}, {2, "Extended"}};
// Forms and controls both have a LinkMode, with different values: 1 is Source on a form and
// Automatic on a control. titled uses this list, kLink the next one.
const EnumNames kFormLinkMode{{0, "None"}, {1, "Source"}};
const EnumNames kLinkMode{{0, "None"}, {1, "Automatic"}, {2, "Manual"}, {3, "Notify"}};
const EnumNames kOleDragMode{{0, "Manual"}, {1, "Automatic"}};
const EnumNames kOleDropMode{{0, "None"}, {1, "Manual"}};
const EnumNames kPaletteMode{{0, "Halftone"}, {1, "UseZOrder"}, {2, "Custom"}};

// Defaults are written as a form file would have them, so an empty String is the two quote
// characters and a true Boolean is -1. Keep that syntax when adding entries, or a default will not
// compare equal to the same value read as text.
const Group kIdentity{
    {"Name", K::String, "\"\""}, {"Index", K::Integer, "-1"}, {"Tag", K::String, "\"\""}};
const Group kPosition{{"Left", K::Single, "0"}, {"Top", K::Single, "0"}};
const Group kSize{{"Width", K::Single, "0"}, {"Height", K::Single, "0"}};
// Enabled and Visible come as a pair. A class that has just one of them, such as Timer with
// Enabled or Line with Visible, must name it itself and not take this group.
const Group kState{{"Enabled", K::Boolean, "-1"}, {"Visible", K::Boolean, "-1"}};
const Group kTabs{{"TabIndex", K::Integer, "0"}, {"TabStop", K::Boolean, "-1"}};
const Group kHelp{{"HelpContextID", K::Long, "0"},
                  {"WhatsThisHelpID", K::Long, "0"},
                  {"ToolTipText", K::String, "\"\""}};
const Group kDrag{{"DragIcon", K::Raw, ""}, {"DragMode", K::Enum, "0", &kDragMode}};
const Group kMouse{{"MouseIcon", K::Raw, ""}, {"MousePointer", K::Enum, "0", &kMousePointer}};
// Appearance starts at "1", which is 3D in kAppearance, while the other two start at zero.
const Group kLook{{"Appearance", K::Enum, "1", &kAppearance},
                  {"RightToLeft", K::Boolean, "0"},
                  {"OLEDropMode", K::Enum, "0", &kOleDropMode}};
const Group kData{{"DataField", K::String, "\"\""}, {"DataSource", K::String, "\"\""}};
const Group kLink{{"LinkItem", K::String, "\"\""},
                  {"LinkMode", K::Enum, "0", &kLinkMode},
                  {"LinkTimeout", K::Integer, "50"},
                  {"LinkTopic", K::String, "\"\""}};
const Group kValidation{{"CausesValidation", K::Boolean, "-1"}};
// The drawing surface shared by formBase and PictureBox. DrawMode is a plain Integer with no name
// list, whereas DrawStyle, FillStyle and PaletteMode point at theirs. FillStyle's "1" is
// Transparent, so FillColor has no visible effect until the style is changed.
const Group kDrawing{{"AutoRedraw", K::Boolean, "0"},
                     {"ClipControls", K::Boolean, "-1"},
                     {"DrawMode", K::Integer, "13"},
                     {"DrawStyle", K::Enum, "0", &kDrawStyle},
                     {"DrawWidth", K::Integer, "1"},
                     {"FillColor", K::Color, "&H00000000&"},
                     {"FillStyle", K::Enum, "1", &kFillStyle},
                     {"FontTransparent", K::Boolean, "-1"},
                     {"HasDC", K::Boolean, "-1"},
                     {"Palette", K::Raw, ""},
                     {"PaletteMode", K::Enum, "0", &kPaletteMode},
                     {"Picture", K::Raw, ""}};
// ScaleMode "1" is Twip. MDIForm does not take this group: it has ScaleHeight and ScaleWidth but
// no mode or origin, and lists those two on its own.
const Group kScale{{"ScaleHeight", K::Single, "0"},
                   {"ScaleLeft", K::Single, "0"},
                   {"ScaleMode", K::Enum, "1", &kScaleMode},
                   {"ScaleTop", K::Single, "0"},
                   {"ScaleWidth", K::Single, "0"}};
// Used for the top-level classes only, through formBase or directly by MDIForm; the controls
// placed on them have no Client properties.
const Group kClientArea{{"ClientHeight", K::Long, "0"},
                        {"ClientLeft", K::Long, "0"},
                        {"ClientTop", K::Long, "0"},
                        {"ClientWidth", K::Long, "0"}};
// Style here is Standard or Graphical. The group goes to CommandButton and, through checkLike, to
// CheckBox and OptionButton.
const Group kGraphicalButton{
    {"DisabledPicture", K::Raw, ""},        {"DownPicture", K::Raw, ""},
    {"MaskColor", K::Color, "&H00C0C0C0&"}, {"Picture", K::Raw, ""},
    {"Style", K::Enum, "0", &kButtonStyle}, {"UseMaskColor", K::Boolean, "0"}};
// What ListBox and ComboBox have in common. ItemData and List are Raw, so their text is kept as it
// stands in the file and not read as a value.
const Group kListBox{{"BackColor", K::Color, "&H80000005&"},
                     {"ForeColor", K::Color, "&H80000008&"},
                     {"IntegralHeight", K::Boolean, "-1"},
                     {"ItemData", K::Raw, ""},
                     {"List", K::Raw, ""},
                     {"OLEDragMode", K::Enum, "0", &kOleDragMode},
                     {"Sorted", K::Boolean, "0"}};
const Group kFileSystemList{{"BackColor", K::Color, "&H80000005&"},
                            {"ForeColor", K::Color, "&H80000008&"}};

// Merges groups into one list in which each name occurs once. Between two groups the earlier entry
// wins; an entry in own beats them all. For example, a group with TabStop "-1" and an own TabStop
// "0" would give a single TabStop with "0". The groups are copied, so the result does not depend
// on them afterwards, though its name lists are still pointed at.
Group combine(std::initializer_list<const Group*> groups, Group own = {}) {
    Group all;
    for (const Group* group : groups) {
        for (const PropertyInfo& info : *group) {
            // Searches what has been gathered so far, so a repeat is dropped whether it comes from
            // an earlier group or from the same one.
            bool present = std::any_of(all.begin(), all.end(), [&](const PropertyInfo& p) {
                return sameName(p.name, info.name);
            });
            if (!present) all.push_back(info);
        }
    }
    for (const PropertyInfo& info : own) {
        auto same = std::find_if(all.begin(), all.end(), [&](const PropertyInfo& p) {
            return sameName(p.name, info.name);
        });
        // The whole entry is replaced, not just its default: kind and name list come from own too,
        // so an override that leaves out the list loses the group's list.
        if (same != all.end()) {
            *same = info;
        } else {
            // Because own is looked up in the growing list, a name given twice in own also ends up
            // once, with the later entry's values.
            all.push_back(info);
        }
    }
    // The IDE lists properties alphabetically. Compared letter by letter rather than as
    // capitalised copies: the table is made in every run that meets a form.
    std::sort(all.begin(), all.end(), [](const PropertyInfo& a, const PropertyInfo& b) {
        // Ignoring case changes the order: BackColor comes before BOFAction because A precedes O,
        // while plain byte order would put BOFAction first, its capital O being lower than a small
        // a. Names are unique by now, so it does not matter that std::sort may reorder equal
        // elements.
        return std::lexicographical_compare(
            a.name.begin(), a.name.end(), b.name.begin(), b.name.end(), [](char x, char y) {
                // The casts keep the order the same whether char is signed or not: without them a
                // byte above 127 could count as negative and sort before the letters.
                return static_cast<unsigned char>(vb::UCaseChar(x)) <
                       static_cast<unsigned char>(vb::UCaseChar(y));
            });
    });
    return all;
}

// Fills the table top-level classes first, then the controls. Each entry gives the class name, the
// base for new control names, whether it can hold controls, and its merged properties. To add a
// class, push one more entry before the return; the order matters only if two entries had the same
// name, as a lookup stops at the first.
std::vector<ControlClass> buildClasses() {
    // Shared by Form, UserControl, PropertyPage and UserDocument. Name and Tag are spelled out
    // because kIdentity would also bring Index, which belongs to members of control arrays.
    Group formBase =
        combine({&kClientArea, &kDrawing, &kScale, &kMouse, &kLook, &kPosition, &kSize},
                {{"Name", K::String, "\"\""},
                 {"Tag", K::String, "\"\""},
                 {"BackColor", K::Color, "&H8000000F&"},
                 {"Enabled", K::Boolean, "-1"},
                 {"ForeColor", K::Color, "&H80000012&"},
                 {"KeyPreview", K::Boolean, "0"}});
    // What Form and MDIForm have beyond the other top-level classes. StartUpPosition "0" is Manual
    // and WindowState "0" is Normal.
    Group titled{{"Caption", K::String, "\"\""},
                 {"HelpContextID", K::Long, "0"},
                 {"Icon", K::Raw, ""},
                 {"LinkMode", K::Enum, "0", &kFormLinkMode},
                 {"LinkTopic", K::String, "\"\""},
                 {"Moveable", K::Boolean, "-1"},
                 {"StartUpPosition", K::Enum, "0", &kStartUpPosition},
                 {"Visible", K::Boolean, "-1"},
                 {"WhatsThisHelp", K::Boolean, "0"},
                 {"WindowState", K::Enum, "0", &kWindowState}};

    std::vector<ControlClass> classes;
    // BorderStyle "2" is Sizable in kFormBorderStyle. The same property on UserControl uses the
    // shorter kBorderStyle, where 2 does not exist.
    classes.push_back(
        {"Form", "Form", true,
         combine({&formBase, &titled}, {{"BorderStyle", K::Enum, "2", &kFormBorderStyle},
                                        {"ControlBox", K::Boolean, "-1"},
                                        {"MaxButton", K::Boolean, "-1"},
                                        {"MDIChild", K::Boolean, "0"},
                                        {"MinButton", K::Boolean, "-1"},
                                        {"NegotiateMenus", K::Boolean, "-1"},
                                        {"ShowInTaskbar", K::Boolean, "-1"},
                                        {"WhatsThisButton", K::Boolean, "0"}})});
    // Does not start from formBase, since that would add the drawing and scale groups. The few
    // properties it shares with them, Picture, ScaleHeight and ScaleWidth, are listed here.
    // ScrollBars is a Boolean on this class, but an Enum with four values on TextBox and
    // UserDocument.
    classes.push_back({"MDIForm", "MDIForm", true,
                       combine({&kClientArea, &kMouse, &kLook, &kPosition, &kSize, &titled},
                               {{"Name", K::String, "\"\""},
                                {"Tag", K::String, "\"\""},
                                {"AutoShowChildren", K::Boolean, "-1"},
                                {"BackColor", K::Color, "&H8000000C&"},
                                {"Enabled", K::Boolean, "-1"},
                                {"NegotiateToolbars", K::Boolean, "-1"},
                                {"Picture", K::Raw, ""},
                                {"ScaleHeight", K::Single, "0"},
                                {"ScaleWidth", K::Single, "0"},
                                {"ScrollBars", K::Boolean, "-1"}})});
    // BackStyle "1" is Opaque and BorderStyle "0" is None. PropertyPages is Raw, so its text
    // passes through unread, as the pictures do.
    classes.push_back({"UserControl", "UserControl", true,
                       combine({&formBase}, {{"AccessKeys", K::String, "\"\""},
                                             {"Alignable", K::Boolean, "0"},
                                             {"BackStyle", K::Enum, "1", &kBackStyle},
                                             {"BorderStyle", K::Enum, "0", &kBorderStyle},
                                             {"CanGetFocus", K::Boolean, "-1"},
                                             {"ControlContainer", K::Boolean, "0"},
                                             {"DefaultCancel", K::Boolean, "0"},
                                             {"EditAtDesignTime", K::Boolean, "0"},
                                             {"ForwardFocus", K::Boolean, "0"},
                                             {"InvisibleAtRuntime", K::Boolean, "0"},
                                             {"MaskColor", K::Color, "&H00C0C0C0&"},
                                             {"MaskPicture", K::Raw, ""},
                                             {"PropertyPages", K::Raw, ""},
                                             {"Public", K::Boolean, "0"},
                                             {"ToolboxBitmap", K::Raw, ""}})});
    // StandardSize is an Enum without a name list: names stays nullptr. Code that shows an Enum's
    // value must therefore test the pointer and be able to fall back on the bare number.
    classes.push_back({"PropertyPage", "PropertyPage", true,
                       combine({&formBase}, {{"Caption", K::String, "\"\""},
                                             {"HelpContextID", K::Long, "0"},
                                             {"StandardSize", K::Enum, "0"}})});
    // ScrollBars "3" is Both here, while TextBox has the same list with "0", None.
    classes.push_back({"UserDocument", "UserDocument", true,
                       combine({&formBase}, {{"ContinuousScroll", K::Boolean, "-1"},
                                             {"HScrollSmallChange", K::Single, "225"},
                                             {"ScrollBars", K::Enum, "3", &kScrollBars},
                                             {"VScrollSmallChange", K::Single, "225"}})});

    // The base of the controls that have a place, a size, a state, dragging and a mouse pointer.
    // Tab order, help and look are left to each class, as not all of them have these. Timer,
    // Shape, Line and Menu lack part of this base and are put together from smaller groups.
    Group control = combine({&kIdentity, &kPosition, &kSize, &kState, &kDrag, &kMouse});
    classes.push_back({"CommandButton", "Command", false,
                       combine({&control, &kTabs, &kHelp, &kLook, &kValidation, &kGraphicalButton},
                               {{"BackColor", K::Color, "&H8000000F&"},
                                {"Cancel", K::Boolean, "0"},
                                {"Caption", K::String, "\"\""},
                                {"Default", K::Boolean, "0"}})});
    // Names TabIndex by itself, because kTabs would add TabStop: a label has a place in the tab
    // order but cannot take the focus. In the same way it takes two of the three properties in
    // kHelp and leaves out HelpContextID.
    classes.push_back(
        {"Label", "Label", false,
         combine({&control, &kLook, &kData, &kLink}, {{"Alignment", K::Enum, "0", &kAlignment},
                                                      {"AutoSize", K::Boolean, "0"},
                                                      {"BackColor", K::Color, "&H8000000F&"},
                                                      {"BackStyle", K::Enum, "1", &kBackStyle},
                                                      {"BorderStyle", K::Enum, "0", &kBorderStyle},
                                                      {"Caption", K::String, "\"\""},
                                                      {"ForeColor", K::Color, "&H80000012&"},
                                                      {"TabIndex", K::Integer, "0"},
                                                      {"ToolTipText", K::String, "\"\""},
                                                      {"UseMnemonic", K::Boolean, "-1"},
                                                      {"WhatsThisHelpID", K::Long, "0"},
                                                      {"WordWrap", K::Boolean, "0"}})});
    // BorderStyle "1" is Fixed Single, where Label has "0", None. The two share kLink and kData
    // but not their default colours.
    classes.push_back({"TextBox", "Text", false,
                       combine({&control, &kTabs, &kHelp, &kLook, &kData, &kLink, &kValidation},
                               {{"Alignment", K::Enum, "0", &kAlignment},
                                {"BackColor", K::Color, "&H80000005&"},
                                {"BorderStyle", K::Enum, "1", &kBorderStyle},
                                {"ForeColor", K::Color, "&H80000008&"},
                                {"HideSelection", K::Boolean, "-1"},
                                {"Locked", K::Boolean, "0"},
                                {"MaxLength", K::Long, "0"},
                                {"MultiLine", K::Boolean, "0"},
                                {"OLEDragMode", K::Enum, "0", &kOleDragMode},
                                {"PasswordChar", K::String, "\"\""},
                                {"ScrollBars", K::Enum, "0", &kScrollBars},
                                {"Text", K::String, "\"\""}})});
    // Frame and PictureBox are the only classes placed on a form that are marked as holding
    // controls. As with Label, TabIndex stands alone so that no TabStop comes with it.
    classes.push_back({"Frame", "Frame", true,
                       combine({&control, &kLook}, {{"BackColor", K::Color, "&H8000000F&"},
                                                    {"BorderStyle", K::Enum, "1", &kBorderStyle},
                                                    {"Caption", K::String, "\"\""},
                                                    {"ClipControls", K::Boolean, "-1"},
                                                    {"ForeColor", K::Color, "&H80000012&"},
                                                    {"HelpContextID", K::Long, "0"},
                                                    {"TabIndex", K::Integer, "0"},
                                                    {"ToolTipText", K::String, "\"\""},
                                                    {"WhatsThisHelpID", K::Long, "0"}})});
    // A control that is also a drawing surface: it takes kDrawing and kScale as formBase does, on
    // top of the usual control groups.
    classes.push_back({"PictureBox", "Picture", true,
                       combine({&control, &kTabs, &kHelp, &kLook, &kData, &kLink, &kValidation,
                                &kDrawing, &kScale},
                               {{"Align", K::Enum, "0", &kAlign},
                                {"AutoSize", K::Boolean, "0"},
                                {"BackColor", K::Color, "&H8000000F&"},
                                {"BorderStyle", K::Enum, "1", &kBorderStyle},
                                {"ForeColor", K::Color, "&H80000012&"},
                                {"Negotiate", K::Boolean, "0"},
                                {"OLEDragMode", K::Enum, "0", &kOleDragMode}})});
    // Everything CheckBox and OptionButton share. Value is left out since its kind differs: an
    // Enum with three states for the first, a Boolean for the second.
    Group checkLike =
        combine({&control, &kTabs, &kHelp, &kLook, &kData, &kValidation, &kGraphicalButton},
                {{"Alignment", K::Enum, "0", &kCheckAlignment},
                 {"BackColor", K::Color, "&H8000000F&"},
                 {"Caption", K::String, "\"\""},
                 {"ForeColor", K::Color, "&H80000012&"}});
    classes.push_back({"CheckBox", "Check", false,
                       combine({&checkLike}, {{"Value", K::Enum, "0", &kCheckValue}})});
    classes.push_back(
        {"OptionButton", "Option", false, combine({&checkLike}, {{"Value", K::Boolean, "0"}})});
    classes.push_back({"ListBox", "List", false,
                       combine({&control, &kTabs, &kHelp, &kLook, &kData, &kValidation, &kListBox},
                               {{"Columns", K::Integer, "0"},
                                {"MultiSelect", K::Enum, "0", &kMultiSelect},
                                {"Style", K::Enum, "0", &kListStyle}})});
    // Style "0" is Dropdown Combo here; for ListBox the same "0" is Standard.
    classes.push_back({"ComboBox", "Combo", false,
                       combine({&control, &kTabs, &kHelp, &kLook, &kData, &kValidation, &kListBox},
                               {{"Locked", K::Boolean, "0"},
                                {"Style", K::Enum, "0", &kComboStyle},
                                {"Text", K::String, "\"\""}})});
    // One list copied into both scroll bar classes, which differ in name only. RightToLeft is
    // listed singly because kLook would add Appearance and OLEDropMode. The default range of 0 to
    // 32767 ends at the largest value an Integer can hold.
    Group scrollBar =
        combine({&control, &kTabs, &kHelp, &kValidation}, {{"LargeChange", K::Integer, "1"},
                                                           {"Max", K::Integer, "32767"},
                                                           {"Min", K::Integer, "0"},
                                                           {"RightToLeft", K::Boolean, "0"},
                                                           {"SmallChange", K::Integer, "1"},
                                                           {"Value", K::Integer, "0"}});
    classes.push_back({"HScrollBar", "HScroll", false, scrollBar});
    classes.push_back({"VScrollBar", "VScroll", false, scrollBar});
    // Has a position, which is where its icon stands in the designer, but no Width, Height or
    // Visible, so code that handles controls in general cannot count on find() returning those.
    classes.push_back({"Timer", "Timer", false,
                       combine({&kIdentity, &kPosition},
                               {{"Enabled", K::Boolean, "-1"}, {"Interval", K::Long, "0"}})});
    // The common part of the drive, directory and file lists. OLEDragMode is added to the last two
    // only, DriveListBox having none.
    Group fileSystem = combine({&control, &kTabs, &kHelp, &kLook, &kValidation, &kFileSystemList});
    classes.push_back({"DriveListBox", "Drive", false, fileSystem});
    classes.push_back({"DirListBox", "Dir", false,
                       combine({&fileSystem}, {{"OLEDragMode", K::Enum, "0", &kOleDragMode}})});
    // The attribute switches decide which files are listed: Archive, Normal and ReadOnly start on,
    // Hidden and System off. Pattern's default includes its quotes, as a string in a form file
    // does.
    classes.push_back({"FileListBox", "File", false,
                       combine({&fileSystem}, {{"Archive", K::Boolean, "-1"},
                                               {"Hidden", K::Boolean, "0"},
                                               {"MultiSelect", K::Enum, "0", &kMultiSelect},
                                               {"Normal", K::Boolean, "-1"},
                                               {"OLEDragMode", K::Enum, "0", &kOleDragMode},
                                               {"Pattern", K::String, "\"*.*\""},
                                               {"ReadOnly", K::Boolean, "-1"},
                                               {"System", K::Boolean, "0"}})});
    // Shared by Shape and Line. BorderStyle "1" is Solid in kLineStyle, not the Fixed Single of
    // kBorderStyle. Visible is included here because kState would bring Enabled too.
    Group outline{{"BorderColor", K::Color, "&H80000008&"},
                  {"BorderStyle", K::Enum, "1", &kLineStyle},
                  {"BorderWidth", K::Integer, "1"},
                  {"DrawMode", K::Integer, "13"},
                  {"Visible", K::Boolean, "-1"}};
    // BackStyle "0" is Transparent, the opposite of Label's default, and FillStyle "1" is
    // Transparent as well, so a new shape shows its outline alone.
    classes.push_back({"Shape", "Shape", false,
                       combine({&kIdentity, &kPosition, &kSize, &outline},
                               {{"BackColor", K::Color, "&H80000005&"},
                                {"BackStyle", K::Enum, "0", &kBackStyle},
                                {"FillColor", K::Color, "&H00000000&"},
                                {"FillStyle", K::Enum, "1", &kFillStyle},
                                {"Shape", K::Enum, "0", &kShape}})});
    // Placed by its two end points, so it takes neither kPosition nor kSize: looking up Left or
    // Width on a Line finds nothing.
    classes.push_back({"Line", "Line", false,
                       combine({&kIdentity, &outline}, {{"X1", K::Single, "0"},
                                                        {"X2", K::Single, "0"},
                                                        {"Y1", K::Single, "0"},
                                                        {"Y2", K::Single, "0"}})});
    classes.push_back(
        {"Image", "Image", false,
         combine({&control, &kLook, &kData}, {{"BorderStyle", K::Enum, "0", &kBorderStyle},
                                              {"OLEDragMode", K::Enum, "0", &kOleDragMode},
                                              {"Picture", K::Raw, ""},
                                              {"Stretch", K::Boolean, "0"},
                                              {"ToolTipText", K::String, "\"\""},
                                              {"WhatsThisHelpID", K::Long, "0"}})});
    // Several Enums here, BOFAction and RecordsetType among them, have no name list, so just their
    // numbers are known. Some do not start at 0: DefaultType is "2" and RecordsetType "1".
    classes.push_back({"Data", "Data", false,
                       combine({&control, &kLook}, {{"Align", K::Enum, "0", &kAlign},
                                                    {"BackColor", K::Color, "&H80000005&"},
                                                    {"BOFAction", K::Enum, "0"},
                                                    {"Caption", K::String, "\"\""},
                                                    {"Connect", K::String, "\"Access\""},
                                                    {"DatabaseName", K::String, "\"\""},
                                                    {"DefaultCursorType", K::Enum, "0"},
                                                    {"DefaultType", K::Enum, "2"},
                                                    {"EOFAction", K::Enum, "0"},
                                                    {"Exclusive", K::Boolean, "0"},
                                                    {"ForeColor", K::Color, "&H80000008&"},
                                                    {"Options", K::Long, "0"},
                                                    {"ReadOnly", K::Boolean, "0"},
                                                    {"RecordsetType", K::Enum, "1"},
                                                    {"RecordSource", K::String, "\"\""},
                                                    {"ToolTipText", K::String, "\"\""},
                                                    {"WhatsThisHelpID", K::Long, "0"}})});
    // Like Data, has Enums without name lists, such as SizeMode and DisplayType. BackStyle and
    // BorderStyle do have theirs.
    classes.push_back({"OLE", "OLE", false,
                       combine({&control, &kTabs, &kHelp, &kLook, &kData, &kValidation},
                               {{"AutoActivate", K::Enum, "2"},
                                {"AutoVerbMenu", K::Boolean, "-1"},
                                {"BackColor", K::Color, "&H80000005&"},
                                {"BackStyle", K::Enum, "1", &kBackStyle},
                                {"BorderStyle", K::Enum, "1", &kBorderStyle},
                                {"Class", K::String, "\"\""},
                                {"DisplayType", K::Enum, "0"},
                                {"HostName", K::String, "\"\""},
                                {"MiscFlags", K::Integer, "0"},
                                {"OLEDropAllowed", K::Boolean, "0"},
                                {"OLETypeAllowed", K::Enum, "2"},
                                {"SizeMode", K::Enum, "0"},
                                {"SourceDoc", K::String, "\"\""},
                                {"SourceItem", K::String, "\"\""},
                                {"UpdateOptions", K::Enum, "0"},
                                {"Verb", K::Integer, "0"}})});
    // Has no position or size at all. Shortcut is the one property in the table with the Shortcut
    // kind, as its text names a key and is neither a number nor a quoted string.
    classes.push_back(
        {"Menu", "Menu", false,
         combine({&kIdentity, &kState}, {{"Caption", K::String, "\"\""},
                                         {"Checked", K::Boolean, "0"},
                                         {"HelpContextID", K::Long, "0"},
                                         {"NegotiatePosition", K::Enum, "0", &kNegotiatePosition},
                                         {"Shortcut", K::Shortcut, ""},
                                         {"WindowList", K::Boolean, "0"}})});
    return classes;
}

// Built on the first call and kept until the program ends, so pointers into it stay good. Since
// C++11 the language makes this first build happen once even with several threads. The groups
// above are globals filled at start-up, so do not call this from another source file's static
// initialisers, where they may still be empty.
const std::vector<ControlClass>& allClasses() {
    static const std::vector<ControlClass> classes = buildClasses();
    return classes;
}

}  // namespace

// A linear search that ignores the sort order. The pointer leads into this object's own list, so
// it lasts as long as the object does and must not be taken from a temporary copy.
const PropertyInfo* ControlClass::find(std::string_view property) const {
    for (const PropertyInfo& info : properties) {
        if (sameName(info.name, property)) return &info;
    }
    return nullptr;
}

// Compares with bare names such as CommandButton; a library prefix is not removed here. The
// pointer stays valid for the rest of the run.
const ControlClass* intrinsicClass(std::string_view className) {
    for (const ControlClass& known : allClasses()) {
        if (sameName(known.name, className)) return &known;
    }
    return nullptr;
}

// Made once, on the first call, and separate from the table, so intrinsicClass() does not return
// it. It is marked as holding controls, so an unknown class is not ruled out as a container. It
// has Visible but not Enabled, and no look or data properties.
const ControlClass& extenderClass() {
    static const ControlClass extender{
        "", "", true,
        combine({&kIdentity, &kPosition, &kSize, &kTabs, &kHelp, &kDrag, &kValidation},
                {{"Visible", K::Boolean, "-1"}})};
    return extender;
}

}  // namespace vbide::model

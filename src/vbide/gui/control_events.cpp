/*
 * Answers which events a class of form, control or module has, with their parameter lists, and
 * which one is its default. Small groups of events are joined into one sorted list per class, in a
 * table built at the first question and unchanged afterwards. eventsOf() and defaultEventOf() both
 * look the class up there without regard to case and hand out references or pointers into static
 * data, which callers may keep. The groups are copied when the table is built, so the first
 * question must come after the constants here are initialised.
 */
#include "vbide/gui/control_events.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>

#include "runtime/vb_string.h"

namespace vbide::gui {

namespace {

using Events = std::vector<EventInfo>;

// Parameter lists are kept as the Basic text that stands between the parentheses of the procedure.
constexpr std::string_view kMouse = "Button As Integer, Shift As Integer, X As Single, Y As Single";
constexpr std::string_view kKey = "KeyCode As Integer, Shift As Integer";

// Groups with a single event exist so that classes can combine them freely.
const Events kClick = {{"Click", ""}};
// Apart from Click because command buttons, check boxes, directory lists and menus take Click
// without it.
const Events kDblClick = {{"DblClick", ""}};
const Events kChange = {{"Change", ""}};
const Events kDrag = {
    {"DragDrop", "Source As Control, X As Single, Y As Single"},
    {"DragOver", "Source As Control, X As Single, Y As Single, State As Integer"}};
// Labels, frames, images and MDI forms do without this group.
const Events kFocus = {{"GotFocus", ""}, {"LostFocus", ""}};
const Events kKeys = {{"KeyDown", kKey}, {"KeyPress", "KeyAscii As Integer"}, {"KeyUp", kKey}};
// Combo boxes, scroll bars and drive lists take the key events but not these.
const Events kMouseEvents = {{"MouseDown", kMouse}, {"MouseMove", kMouse}, {"MouseUp", kMouse}};
// The OLE container and the scroll bars take the plain drag events but not this group.
const Events kOleDrag = {
    {"OLECompleteDrag", "Effect As Long"},
    {"OLEDragDrop",
     "Data As DataObject, Effect As Long, Button As Integer, Shift As Integer, X As Single, Y "
     "As Single"},
    {"OLEDragOver",
     "Data As DataObject, Effect As Long, Button As Integer, Shift As Integer, X As Single, Y "
     "As Single, State As Integer"},
    {"OLEGiveFeedback", "Effect As Long, DefaultCursors As Boolean"},
    {"OLESetData", "Data As DataObject, DataFormat As Integer"},
    {"OLEStartDrag", "Data As DataObject, AllowedEffects As Long"}};
// A DDE destination: labels, text boxes and picture boxes.
const Events kLinkTarget = {{"LinkClose", ""},
                            {"LinkError", "LinkErr As Integer"},
                            {"LinkNotify", ""},
                            {"LinkOpen", "Cancel As Integer"}};
// A DDE source: the forms.
const Events kLinkSource = {{"LinkClose", ""},
                            {"LinkError", "LinkErr As Integer"},
                            {"LinkExecute", "CmdStr As String, Cancel As Integer"},
                            {"LinkOpen", "Cancel As Integer"}};
// Already holds Initialize, Terminate and Resize, so a class with this group must not take kLife
// or kResize as well, or those events would be listed twice.
const Events kFormLife = {{"Activate", ""},
                          {"Deactivate", ""},
                          {"Initialize", ""},
                          {"Load", ""},
                          {"QueryUnload", "Cancel As Integer, UnloadMode As Integer"},
                          {"Resize", ""},
                          {"Terminate", ""},
                          {"Unload", "Cancel As Integer"}};
const Events kPaint = {{"Paint", ""}};
// The form of Resize without parameters; the OLE container has its own in kOle.
const Events kResize = {{"Resize", ""}};
const Events kScroll = {{"Scroll", ""}};
// The whole list of a class module, and a part of the lists of user controls, property pages and
// user documents.
const Events kLife = {{"Initialize", ""}, {"Terminate", ""}};
// What a user control and a user document have in common.
const Events kDocument = {{"AsyncReadComplete", "AsyncProp As AsyncProperty"},
                          {"EnterFocus", ""},
                          {"ExitFocus", ""},
                          {"Hide", ""},
                          {"InitProperties", ""},
                          {"ReadProperties", "PropBag As PropertyBag"},
                          {"Show", ""},
                          {"WriteProperties", "PropBag As PropertyBag"}};
const Events kUserControl = {{"AccessKeyPress", "KeyAscii As Integer"},
                             {"AmbientChanged", "PropertyName As String"}};
const Events kPropertyPage = {
    {"ApplyChanges", ""}, {"EditProperty", "PropertyName As String"}, {"SelectionChanged", ""}};
const Events kListBox = {{"ItemCheck", "Item As Integer"}};
const Events kDropDown = {{"DropDown", ""}};
const Events kFileBox = {{"PathChange", ""}, {"PatternChange", ""}};
const Events kTimer = {{"Timer", ""}};
const Events kData = {{"Error", "DataErr As Integer, Response As Integer"},
                      {"Reposition", ""},
                      {"Validate", "Action As Integer, Save As Integer"}};
// Resize has two parameters here, so the OLE entry leaves out kResize.
const Events kOle = {
    {"ObjectMove", "Left As Single, Top As Single, Width As Single, Height As Single"},
    {"Resize", "HeightNew As Single, WidthNew As Single"},
    {"Updated", "Code As Integer"}};
// Stands for the shape and line controls, and is what eventsOf() returns for an unknown class. It
// has to be a static object because a reference to it is handed out.
const Events kNone = {};

// The default event is kept by name and looked up in the list when asked for, so it has to be
// spelled exactly as in its group.
struct ClassEvents {
    Events events;
    std::string_view defaultEvent;
};

// Takes pointers because an initializer list of vectors would copy each group once more. Events
// are joined as they are, without removing duplicates, so the parts of one class must not share a
// name.
ClassEvents events(std::initializer_list<const Events*> parts, std::string_view defaultEvent) {
    ClassEvents joined{{}, defaultEvent};
    for (const Events* part : parts)
        joined.events.insert(joined.events.end(), part->begin(), part->end());
    // Sorting makes the order of the parts irrelevant. A scroll bar's five parts give Change,
    // DragDrop, DragOver, GotFocus, KeyDown, KeyPress, KeyUp, LostFocus, Scroll.
    std::sort(joined.events.begin(), joined.events.end(),
              [](const EventInfo& a, const EventInfo& b) { return a.name < b.name; });
    return joined;
}

// Keyed by the class name in capitals: names compare without case.
const std::map<std::string, ClassEvents>& classes() {
    // Built once, on the first call. As it is const, pointers to its entries stay valid
    // afterwards. A new class needs its key in capitals, or classEvents() will not find it.
    static const std::map<std::string, ClassEvents> table = {
        {"FORM", events({&kClick, &kDblClick, &kDrag, &kFocus, &kKeys, &kLinkSource, &kMouseEvents,
                         &kOleDrag, &kFormLife, &kPaint},
                        "Load")},
        {"MDIFORM",
         events({&kClick, &kDblClick, &kDrag, &kLinkSource, &kMouseEvents, &kOleDrag, &kFormLife},
                "Load")},
        {"USERCONTROL", events({&kClick, &kDblClick, &kDrag, &kFocus, &kKeys, &kMouseEvents,
                                &kOleDrag, &kPaint, &kResize, &kLife, &kDocument, &kUserControl},
                               "Initialize")},
        {"PROPERTYPAGE", events({&kClick, &kDblClick, &kDrag, &kFocus, &kKeys, &kMouseEvents,
                                 &kOleDrag, &kPaint, &kLife, &kPropertyPage},
                                "SelectionChanged")},
        {"USERDOCUMENT", events({&kClick, &kDblClick, &kDrag, &kFocus, &kKeys, &kMouseEvents,
                                 &kOleDrag, &kPaint, &kResize, &kScroll, &kLife, &kDocument},
                                "Initialize")},
        {"CLASS", events({&kLife}, "Initialize")},
        {"COMMANDBUTTON",
         events({&kClick, &kDrag, &kFocus, &kKeys, &kMouseEvents, &kOleDrag}, "Click")},
        {"LABEL",
         events({&kChange, &kClick, &kDblClick, &kDrag, &kLinkTarget, &kMouseEvents, &kOleDrag},
                "Click")},
        {"TEXTBOX", events({&kChange, &kClick, &kDblClick, &kDrag, &kFocus, &kKeys, &kLinkTarget,
                            &kMouseEvents, &kOleDrag},
                           "Change")},
        {"FRAME", events({&kClick, &kDblClick, &kDrag, &kMouseEvents, &kOleDrag}, "DragDrop")},
        {"PICTUREBOX", events({&kChange, &kClick, &kDblClick, &kDrag, &kFocus, &kKeys, &kLinkTarget,
                               &kMouseEvents, &kOleDrag, &kPaint, &kResize},
                              "Click")},
        {"CHECKBOX", events({&kClick, &kDrag, &kFocus, &kKeys, &kMouseEvents, &kOleDrag}, "Click")},
        {"OPTIONBUTTON",
         events({&kClick, &kDblClick, &kDrag, &kFocus, &kKeys, &kMouseEvents, &kOleDrag}, "Click")},
        {"LISTBOX", events({&kClick, &kDblClick, &kDrag, &kFocus, &kKeys, &kMouseEvents, &kOleDrag,
                            &kListBox, &kScroll},
                           "Click")},
        {"COMBOBOX", events({&kChange, &kClick, &kDblClick, &kDrag, &kFocus, &kKeys, &kOleDrag,
                             &kDropDown, &kScroll},
                            "Change")},
        {"HSCROLLBAR", events({&kChange, &kDrag, &kFocus, &kKeys, &kScroll}, "Change")},
        {"VSCROLLBAR", events({&kChange, &kDrag, &kFocus, &kKeys, &kScroll}, "Change")},
        {"TIMER", events({&kTimer}, "Timer")},
        {"DRIVELISTBOX", events({&kChange, &kDrag, &kFocus, &kKeys, &kOleDrag}, "Change")},
        {"DIRLISTBOX",
         events({&kChange, &kClick, &kDrag, &kFocus, &kKeys, &kMouseEvents, &kOleDrag, &kScroll},
                "Change")},
        {"FILELISTBOX", events({&kClick, &kDblClick, &kDrag, &kFocus, &kKeys, &kMouseEvents,
                                &kOleDrag, &kFileBox, &kScroll},
                               "Click")},
        {"SHAPE", events({&kNone}, "")},
        {"LINE", events({&kNone}, "")},
        {"IMAGE", events({&kClick, &kDblClick, &kDrag, &kMouseEvents, &kOleDrag}, "Click")},
        {"DATA", events({&kDrag, &kMouseEvents, &kOleDrag, &kResize, &kData}, "Validate")},
        {"OLE",
         events({&kClick, &kDblClick, &kDrag, &kFocus, &kKeys, &kMouseEvents, &kOle}, "Updated")},
        {"MENU", events({&kClick}, "Click")},
    };
    return table;
}

const ClassEvents* classEvents(std::string_view className) {
    // "TextBox" becomes "TEXTBOX" and is found; a name with its library in front, such as
    // "VB.TextBox", is not. find() leaves the table alone when the key is missing.
    auto found = classes().find(vb::UCase(className));
    return found == classes().end() ? nullptr : &found->second;
}

}  // namespace

// An unknown class and one without events both give an empty list, so callers cannot tell them
// apart here.
const std::vector<EventInfo>& eventsOf(std::string_view className) {
    const ClassEvents* known = classEvents(className);
    return known ? known->events : kNone;
}

// Returns a pointer into the table, not a copy. "TextBox" leads to Change, and "OLE" to Updated
// with its parameter "Code As Integer".
const EventInfo* defaultEventOf(std::string_view className) {
    const ClassEvents* known = classEvents(className);
    if (!known) return nullptr;
    for (const EventInfo& event : known->events) {
        if (event.name == known->defaultEvent) return &event;
    }
    // Reached for Shape and Line, whose lists are empty. Callers must expect nullptr for known
    // classes too.
    return nullptr;
}

}  // namespace vbide::gui

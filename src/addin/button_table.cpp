/*
 * Looks up a toolbar button's fixed texts in a constant table and loads its picture from the
 * images compiled into the library. Both go by the button's number, counted from 1. A number
 * outside the table, or one without a picture, ends in a VbError instead of an empty result.
 */
#include "addin/button_table.h"

#include <array>

#include "runtime/vb_error.h"

namespace button_table {

namespace {

// The row's position is the button's number, so a row moved or inserted renumbers those after it.
// The blank rows hold "" because rows left out would hold null pointers.
constexpr std::array<ToolButton, kButtonCount> kButtons = {{
    {"VBKamro Help/Configuration", "", "0", 0},
    {"RemKamro", "Ctrl+Alt+R", "0", 1000},
    {"CommentKamro", "Ctrl+Alt+C", "-1", 2000},
    {"CodeKamro", "Ctrl+Alt+D", "-1", 2500},
    {"KeyKamro", "", "0", 3000},
    {"SwitchKamro", "Ctrl+Alt+S", "-1", 4000},
    {"SourcePrintKamro", "", "0", 9000},
    {"FormPrintKamro", "", "0", 10000},
    {"TabKamro", "", "0", 7000},
    {"IndexKamro", "", "0", 8000},
    {"ErrorKamro", "", "-1", 11000},
    {"MenuKamro", "", "0", 12000},
    {"", "", "0", 0},
    {"", "", "0", 0},
    {"", "", "0", 0},
    {"", "", "0", 0},
    {"", "", "0", 0},
    {"", "", "0", 0},
    {"", "", "0", 0},
    {"", "", "0", 0},
}};

}  // namespace

const ToolButton& toolButton(int number) {
    if (number < 1 || number > kButtonCount)
        throw runtime::VbError(runtime::vberr::SubscriptOutOfRange);
    return kButtons[static_cast<std::size_t>(number - 1)];
}

}  // namespace button_table

// The faces are compiled in; a static library must pull its resources in by name (outside
// any namespace). Registering them again is harmless.
static void initButtonFaces() {
    Q_INIT_RESOURCE(button_faces);
}

QImage button_table::buttonFace(int number) {
    initButtonFaces();
    // The face goes by the number, not by helpContext: button 4 loads 4000.xpm, though its help
    // context is 2500.
    QImage face(QString(":/faces/%1.xpm").arg(number * 1000));
    if (face.isNull()) throw runtime::VbError(runtime::vberr::FileNotFound);
    return face;
}

// The reader of a form's menu (MenuKamro): the menu block of the input's text read into
// menu lines; then, as a copy of a menu from a form file into that same form does it, a
// menu without SERIOUS errors written back into the form in place of its own, which must
// read back as the lines it was written from, and written once more must leave the form
// as it is.

#include <ostream>
#include <string>
#include <vector>

#include "batch/batch_ui.h"
#include "fuzz_target.h"
#include "menukamro/kamro_menue_ups1.h"
#include "menukamro/kamro_menue_ups2.h"
#include "runtime/file_bytes.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"

namespace {

using namespace Kamro_Menue_UPs1;

struct ReadMenu {
    MenuList list;
    std::int16_t count = 0;
    MenuScan scan;
    bool read = false;  // false when the reader refused the menu
};

// The menu of the text; a menu too long or a number too large for its field is refused,
// anything else the reader throws breaks its promise.
ReadMenu readMenu(std::string_view text) {
    ReadMenu menu;
    try {
        menu.scan = scanMenuText(text, menu.list, menu.count, {});
        menu.read = true;
    } catch (const runtime::VbError& error) {
        if (error.number() != runtime::vberr::SubscriptOutOfRange &&
            error.number() != runtime::vberr::Overflow) {
            fuzzing::broken("the menu reader threw an error it does not promise");
        }
    }
    return menu;
}

void checkShape(const ReadMenu& menu) {
    if (menu.count < 0 || menu.count > MenuList::kUpper ||
        menu.scan.fileLines.size() != static_cast<std::size_t>(menu.count) + 1) {
        fuzzing::broken("the menu's count and its file lines disagree");
    }
    for (int i = 1; i <= menu.count; ++i) {
        if (menu.list[i].Level < 1) fuzzing::broken("a menu line without a level");
        if (menu.scan.fileLines[static_cast<std::size_t>(i)] <=
            menu.scan.fileLines[static_cast<std::size_t>(i - 1)]) {
            fuzzing::broken("menu lines out of the order of the file");
        }
    }
}

std::vector<std::string> written(const ReadMenu& menu) {
    std::vector<std::string> lines;
    Save_Menu_Zeilen(lines, menu.list, menu.count, -1);
    return lines;
}

// Writes the menu into the form file in place of the menu it has, agreeing to replace.
void replaceMenu(const std::string& path, const ReadMenu& menu) {
    std::ostream silent(nullptr);
    vbkamro::BatchUi ui(silent);
    ui.agree(replaceMenuQuestion(path), runtime::vbOK);
    runtime::setUi(&ui);
    SaveResult result = Replace_Menu_FRM(path, menu.list, menu.count);
    runtime::setUi(nullptr);
    if (result != SaveResult::Saved) fuzzing::broken("a menu read from a form was not written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = fuzzing::textOf(data, size);
    ReadMenu menu = readMenu(text);
    if (!menu.read) return 0;
    checkShape(menu);
    if (menu.scan.dialect == FrmDialect::Unknown || !menu.scan.formClosed ||
        Kamro_Menue_UPs2::menuErrorLevel(menu.list, menu.count) == 2) {
        return 0;
    }

    std::string path = fuzzing::writeScratch("Fuzz.frm", text);
    replaceMenu(path, menu);
    std::string once = runtime::readWholeFile(path);
    ReadMenu back = readMenu(once);
    if (!back.read || !back.scan.formClosed || written(back) != written(menu))
        fuzzing::broken("a menu written into its form read back otherwise");
    replaceMenu(path, back);
    if (runtime::readWholeFile(path) != once)
        fuzzing::broken("a menu written over itself changed the form");
    return 0;
}

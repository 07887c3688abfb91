/*
 * Reads the menu out of VB form files and, depending on the first argument, lists it, checks it or
 * writes it into another form file. runMenu picks the action; the actions read through readMenu,
 * which turns an unusable file into a failure text, so they test that text before they touch the
 * list. Menu items sit in the list from index 1 up to the count. Usage errors go back in the error
 * argument, while trouble with a file is printed on err; both end in exit code 2.
 */
#include "batch/menu_command.h"

#include <algorithm>

#include "batch/batch_session.h"
#include "menukamro/kamro_menue_ups1.h"
#include "menukamro/kamro_menue_ups2.h"
#include "runtime/ansi_utf8.h"
#include "runtime/file_bytes.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "vbide/model/ide.h"

namespace vbkamro {

namespace {

using namespace Kamro_Menue_UPs1;

// The same number as the level of a SERIOUS menu, which lets check merge both with std::max.
constexpr int kFailed = 2;

// A menu read from a form file, or why it could not be read.
struct FileMenu {
    MenuScan scan;
    std::int16_t count = 0;
    std::vector<std::string> unknownKeys;
    // Empty when the menu was read; otherwise the other members may be half filled and are not to
    // be used.
    std::string failure;
};

// Fills the caller's list and reports a VbError as text instead of letting it out, so that check
// can go on with the next file.
FileMenu readMenu(const std::string& path, MenuList& list) {
    FileMenu menu;
    try {
        std::string bytes = runtime::readWholeFile(path);
        // Unknown properties are only collected: they do not make the read a failure, and
        // printFindings names them without raising the level.
        menu.scan = scanMenuText(bytes, list, menu.count,
                                 [&](const std::string& key) { menu.unknownKeys.push_back(key); });
        if (menu.scan.dialect == FrmDialect::Unknown) {
            menu.failure =
                "not a form in text format (its first line is not VERSION 2.00, 4.00 "
                "or 5.00)";
        } else if (!menu.scan.formClosed) {
            menu.failure = "the file ends before the form's End";
        }
    } catch (const runtime::VbError& error) {
        // The VB descriptions of these two errors would say nothing about the form, so they get a
        // text in terms of the menu; other errors keep their own description.
        switch (error.number()) {
            case runtime::vberr::SubscriptOutOfRange:
                menu.failure = "the menu has more than 300 lines";
                break;
            case runtime::vberr::Overflow:
                menu.failure = "a number of a menu property is out of range";
                break;
            default:
                menu.failure = error.description();
                break;
        }
    }
    return menu;
}

// VB text on the terminal.
std::string shown(std::string_view ansi) {
    return runtime::utf8FromAnsi(ansi);
}

std::string itemName(const MenType& line) {
    // A negative Index marks an item outside a control array: Name mnuOpen with Index 0 gives
    // "mnuOpen(0)", with Index -1 just "mnuOpen".
    return line.Index >= 0 ? line.Name + "(" + std::to_string(line.Index) + ")" : line.Name;
}

// Checks the menu and prints a line per broken rule of each item: file, the item's line
// in the file, its name, the rule's weight and message. Returns the error level.
int printFindings(std::ostream& out, const std::string& path, MenuList& list,
                  const FileMenu& menu) {
    for (const std::string& key : menu.unknownKeys)
        out << path << ": unknown menu property '" << shown(key) << "'\n";
    // Has to run before the loop, which reads the ErrorBits of the same list.
    int level = Kamro_Menue_UPs2::menuErrorLevel(list, menu.count);
    for (int i = 1; i <= menu.count; ++i) {
        // A rule has its mask and its text at the same index k, so an item that breaks two rules
        // gets two lines.
        for (int k = 0; k < Kamro_Menue_UPs2::kRuleCount; ++k) {
            if ((list[i].ErrorBits & Kamro_Menue_UPs2::Error_Masks[static_cast<std::size_t>(k)]) ==
                0) {
                continue;
            }
            const auto& rule = Kamro_Menue_UPs2::Menu_Rules[static_cast<std::size_t>(k)];
            // fileLines is indexed like the list, with slot i for item i. The rule texts double
            // the ampersand as VB captions do, so "A && B" is printed as "A & B".
            out << path << ":" << menu.scan.fileLines[static_cast<std::size_t>(i)] << ": "
                << shown(itemName(list[i])) << ": " << (rule.serious ? "SERIOUS" : "LIGHT") << ": "
                << vb::Replace(rule.message, "&&", "&") << "\n";
        }
    }
    return level;
}

int show(const std::vector<std::string>& files, std::ostream& out, std::ostream& err,
         std::string& error) {
    if (files.size() != 1) {
        error = "menu show takes one form file";
        return kFailed;
    }
    MenuList list;
    FileMenu menu = readMenu(files[0], list);
    if (!menu.failure.empty()) {
        err << "vbkamro: " << files[0] << ": " << menu.failure << "\n";
        return kFailed;
    }
    std::vector<std::string> entries;
    for (int i = 1; i <= menu.count; ++i)
        AddMen2ListBox(entries, list[i]);
    if (entries.empty()) entries.push_back("- Contains no menu -");
    for (const std::string& entry : entries)
        out << shown(entry) << "\n";
    return printFindings(out, files[0], list, menu);
}

int check(const std::vector<std::string>& files, std::ostream& out, std::ostream& err,
          std::string& error) {
    if (files.empty()) {
        error = "menu check needs at least one form file";
        return kFailed;
    }
    // The highest level wins: files at levels 1, 0 and 1 give 1. One unreadable file fixes the
    // result at 2, yet the files after it are still checked.
    int result = 0;
    MenuList list;
    for (const std::string& file : files) {
        FileMenu menu = readMenu(file, list);
        if (!menu.failure.empty()) {
            err << "vbkamro: " << file << ": " << menu.failure << "\n";
            result = kFailed;
            continue;
        }
        result = std::max(result, printFindings(out, file, list, menu));
    }
    return result;
}

int copy(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
         std::string& error) {
    std::string from;
    std::string to;
    bool replace = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option counts only with an argument behind it, so a trailing --to is reported as
        // unexpected. The argument is taken whatever it looks like, and the last of repeated
        // options holds.
        if ((args[i] == "--from" || args[i] == "--to") && i + 1 < args.size()) {
            (args[i] == "--from" ? from : to) = args[i + 1];
            ++i;
        } else if (args[i] == "--replace") {
            replace = true;
        } else {
            error = "menu copy: unexpected " + args[i];
            return kFailed;
        }
    }
    if (from.empty() || to.empty()) {
        error = "menu copy needs --from SOURCE.frm and --to TARGET.frm";
        return kFailed;
    }
    MenuList list;
    FileMenu menu = readMenu(from, list);
    if (!menu.failure.empty()) {
        err << "vbkamro: " << from << ": " << menu.failure << "\n";
        return kFailed;
    }
    // The editor writes no menu with SERIOUS errors into a form; nor does the batch.
    if (Kamro_Menue_UPs2::menuErrorLevel(list, menu.count) == 2) {
        // The findings go to err here, as out gets nothing but the line about a successful copy.
        printFindings(err, from, list, menu);
        err << "vbkamro: " << from << ": the menu has SERIOUS errors; nothing was written\n";
        return kFailed;
    }
    vbide::model::Ide ide;  // no project: the menu goes from file to file
    BatchSession session(err, ide);
    // The consent must be in place before Save_Menu_File asks, and it is tied to the question
    // about this one target.
    if (replace) session.ui.agree(replaceMenuQuestion(to), runtime::vbOK);
    switch (Save_Menu_File(to, list, menu.count)) {
        case SaveResult::Saved:
            out << "MenuKamro: " << menu.count << " menu lines of " << from << " written into "
                << to << "\n";
            return 0;
        case SaveResult::Declined:
            err << "vbkamro: " << to << " has a menu of its own; --replace replaces it\n";
            return 1;
        case SaveResult::Failed:
            break;
    }
    return kFailed;
}

}  // namespace

int runMenu(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            std::string& error) {
    // Without arguments both iterators are end(), because begin() + 1 would step past the end of
    // an empty vector.
    std::vector<std::string> rest(args.empty() ? args.end() : args.begin() + 1, args.end());
    std::string action = args.empty() ? std::string() : args.front();
    if (action == "show") return show(rest, out, err, error);
    if (action == "check") return check(rest, out, err, error);
    if (action == "copy") return copy(rest, out, err, error);
    error = action.empty() ? "menu needs show, check or copy" : "unknown menu command " + action;
    return kFailed;
}

}  // namespace vbkamro

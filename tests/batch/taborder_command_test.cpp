// vbkamro taborder: the auto sort of the tab order, written into the form files.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <sstream>

#include "batch/vbkamro_command.h"
#include "runtime/vb_string.h"
#include "support/files.h"
#include "support/test_project.h"
#include "vbide/model/ide.h"
#include "vbide/model/project.h"

namespace {

using testing_support::crlfLines;
using testing_support::readBytes;
using testing_support::sourceFolder;
using testing_support::writeBytes;

// Runs the sort on a copy of the Demo and compares the whole folder before and after. This
// function takes the snapshot: a map from relative name to bytes, with subfolders included, so
// that snapshots of different folders can be compared directly. linesOf() and tabIndexes() then
// narrow a difference down to lines and index values. The command rewrites forms in place, so
// copyOfDemo() has to come first and the snapshot before the first run.
std::map<std::string, std::string> filesOf(const std::string& folder) {
    std::map<std::string, std::string> files;
    QDirIterator it(QString::fromStdString(folder), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        std::string path = it.next().toStdString();
        files[path.substr(folder.size() + 1)] = readBytes(path);
    }
    return files;
}

// Splits at the line feed alone, so a carriage return stays at the end of its line and a changed
// line ending counts as a difference.
std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct TabOrderCommand : ::testing::Test {
    struct Outcome {
        int code;
        std::string out;
        std::string err;
    };
    Outcome run(std::vector<std::string> args) {
        std::ostringstream out;
        std::ostringstream err;
        int code = vbkamro::runCommand(args, sourceFolder() + "/resources", out, err);
        return {code, out.str(), err.str()};
    }
    // Copies the Demo into the fixture's folder, because sorting in place would alter the examples
    // in the source tree. Returns the path of the copied project file.
    std::string copyOfDemo() {
        std::string demo = sourceFolder() + "/examples/Demo";
        for (const auto& [name, bytes] : filesOf(demo))
            writeBytes(path(name), bytes);
        return path("Demo.vbp");
    }
    std::string path(const std::string& name) const {
        return folder.path().toStdString() + "/" + name;
    }

    QTemporaryDir folder;
};

// Each form's TabIndex values, in file order, by "TabIndex" lines.
std::vector<int> tabIndexes(const std::string& bytes) {
    // The blank in the prefix keeps out properties whose names merely begin with TabIndex. The
    // value is what follows the equals sign: a line ending in "=   3" gives 3.
    std::vector<int> values;
    for (const std::string& line : linesOf(bytes)) {
        std::string trimmed = vb::Trim(line);
        if (vb::StartsWith(trimmed, "TabIndex ")) {
            values.push_back(static_cast<int>(vb::Val(trimmed.substr(trimmed.find('=') + 1))));
        }
    }
    return values;
}

}  // namespace

TEST_F(TabOrderCommand, SortsTheDemoChangingOnlyTabIndexLinesAndExportsAsSaved) {
    std::string project = copyOfDemo();
    auto before = filesOf(folder.path().toStdString());
    Outcome first = run({"taborder", "--sort", "down", project});
    EXPECT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.out,
              "frmContact (frmContact.frm): 18 of 20 tab indexes changed\n"
              "frmAbout (frmAbout.frm): 4 of 4 tab indexes changed\n");
    auto after = filesOf(folder.path().toStdString());
    // Both ASSERTs guard what follows: with equal counts no file was added or lost, and with equal
    // line counts old[i] and now[i] can be compared by position.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, bytes] : after) {
        std::vector<std::string> old = linesOf(before[name]);
        std::vector<std::string> now = linesOf(bytes);
        ASSERT_EQ(old.size(), now.size()) << name;
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (old[i] == now[i]) continue;
            EXPECT_TRUE(vb::StartsWith(vb::Trim(now[i]), "TabIndex ")) << name << ": " << now[i];
        }
        // No duplicates, a smallest value of 0 and a largest of count - 1 together mean that the
        // indexes are exactly 0 to count - 1, so 20 of them run from 0 to 19. Files without
        // indexes are passed over, since an empty set has no first element to read.
        std::vector<int> order = tabIndexes(bytes);
        std::set<int> distinct(order.begin(), order.end());
        EXPECT_EQ(distinct.size(), order.size()) << name;
        if (!order.empty()) {
            EXPECT_EQ(*distinct.begin(), 0) << name;
            EXPECT_EQ(*distinct.rbegin(), static_cast<int>(order.size()) - 1) << name;
        }
    }

    // Loads the sorted project afresh and exports it to another folder. Equal snapshots show that
    // the saved files are already in the form the model itself writes.
    vbide::model::Ide ide;
    ASSERT_TRUE(ide.open(project).empty());
    QTemporaryDir exported;
    ASSERT_TRUE(ide.projects().front()->exportTo(exported.path().toStdString()).empty());
    EXPECT_EQ(filesOf(exported.path().toStdString()), after);

    // A second sort in the same direction finds the order in place, which gives code 1 and not an
    // error.
    Outcome again = run({"taborder", "--sort", "down", project});
    EXPECT_EQ(again.code, 1);
    EXPECT_EQ(again.out, "TabOrder: nothing to do\n");
    // The form's name is matched without regard to case, and --form limits the run: frmAbout.frm
    // must still hold the bytes of the first sort.
    Outcome right = run({"taborder", "--sort", "right", "--form", "FRMCONTACT", project});
    EXPECT_EQ(right.code, 0) << right.err;
    EXPECT_EQ(right.out, "frmContact (frmContact.frm): 17 of 20 tab indexes changed\n");
    EXPECT_EQ(filesOf(folder.path().toStdString())["frmAbout.frm"], after["frmAbout.frm"]);
}

TEST_F(TabOrderCommand, ErrorsSaveNothing) {
    std::string project = copyOfDemo();
    auto before = filesOf(folder.path().toStdString());
    // An unknown name ends the command with an error; it is not passed over as a form with nothing
    // to sort.
    Outcome unknown = run({"taborder", "--sort", "down", "--form", "frmNone", project});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_EQ(unknown.err, "vbkamro: the project has no form frmNone\n");
    Outcome module = run({"taborder", "--sort", "down", "--form", "modMain", project});
    EXPECT_EQ(module.code, 2) << "a module has no designer";

    // frmAbout comes after frmContact: frmContact is sorted but must not be saved.
    ::chmod(path("frmAbout.frm").c_str(), 0444);
    // The snapshot covers frmContact.frm too, so a run that saved it before meeting the read-only
    // form would fail the comparison below.
    Outcome locked = run({"taborder", "--sort", "down", project});
    EXPECT_EQ(locked.code, 2);
    EXPECT_EQ(locked.err, "vbkamro: frmAbout.frm cannot be written\n");
    EXPECT_EQ(filesOf(folder.path().toStdString()), before);

    // An unsupported direction is a usage error that names the two accepted values.
    Outcome usage = run({"taborder", "--sort", "up", project});
    EXPECT_EQ(usage.code, 2);
    EXPECT_NE(usage.err.find("--sort takes down or right"), std::string::npos);
}

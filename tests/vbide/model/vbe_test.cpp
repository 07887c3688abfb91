// The root of the model without any window on screen: what is selected and
// active, code panes, windows, command bars, their events, and what a view hears.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "runtime/vb_error.h"
#include "support/error_number.h"
#include "support/file_system_limits.h"
#include "support/scripted_ui.h"
#include "support/test_project.h"
#include "vbide/model/command_bar_model.h"
#include "vbide/model/ide.h"
#include "vbide/model/model_listener.h"
#include "vbide/model/pane.h"
#include "vbide/model/project.h"

using runtime::Variant;
using testing_support::formFile;
using testing_support::TestProject;
using vbide::Selection;

namespace {

using testing_support::errorOf;

// Writes down what it hears, one line per report.
class Recorder : public vbide::model::ModelListener {
public:
    // Reports are kept in the order they arrive, and tests compare the whole list, so an extra,
    // missing or reordered report fails them.
    std::vector<std::string> heard;

    void codeLinesChanged(vbide::CodeModule& module, int first, int removed,
                          int inserted) override {
        heard.push_back("lines " + module.name() + " " + std::to_string(first) + " -" +
                        std::to_string(removed) + " +" + std::to_string(inserted));
    }
    void codePaneChanged(vbide::CodePane& pane) override {
        heard.push_back("pane " + pane.codeModule().name() + " top " +
                        std::to_string(pane.topLine()));
    }
    // A null control means the property belongs to the form itself, which is written as "(form)".
    void propertyChanged(vbide::VBComponent& component, vbide::VBControl* control,
                         std::string_view property) override {
        std::string owner =
            control ? control->properties().item("Name").value().toString() : "(form)";
        heard.push_back("property " + component.name() + " " + owner + "." + std::string(property));
    }
    void controlsChanged(vbide::VBComponent& component) override {
        heard.push_back("controls " + component.name());
    }
    // The caption is read at the moment of the report, so the model must have updated it before it
    // tells its listeners.
    void windowChanged(vbide::Window& window) override {
        heard.push_back("window " + window.caption());
    }
    // The window is null when none is active any more.
    void activeWindowChanged(vbide::Window* window) override {
        heard.push_back("active " + (window ? window->caption() : std::string("none")));
    }
    void selectedComponentChanged(vbide::VBComponent* component) override {
        heard.push_back("selected " + (component ? component->name() : std::string("none")));
    }
    void commandBarsChanged() override { heard.push_back("bars"); }
    void componentsChanged(vbide::VBProject& project) override {
        heard.push_back("components " + project.name());
    }
    void projectsChanged() override { heard.push_back("projects"); }
};

class IdeState : public ::testing::Test {
protected:
    // The recorder is added after the load, so the reports a load causes do not show up in the
    // expected lists. The pointer does not own the Ide.
    void SetUp() override {
        tp.module("Module1", {"Option Explicit", "Sub A()", "End Sub", "Sub B()", "End Sub"})
            .form("Form1", formFile("Form1", {}, {"Option Explicit"}));
        ide = &tp.load();
        ide->addListener(recorder);
    }
    // Looks the component up again on each call, so it must not be used for one that has been
    // removed or renamed.
    vbide::VBComponent& component(std::string_view name) {
        return tp.project().vbComponents().item(name);
    }

    TestProject tp;
    vbide::model::Ide* ide = nullptr;
    Recorder recorder;
};

TEST_F(IdeState, ActivatingComponentsShowsTheirWindowsAndMovesTheFocus) {
    // Loading makes the project active but selects no component and shows no window.
    EXPECT_EQ(ide->activeVBProject(), &tp.project());
    EXPECT_EQ(ide->selectedVBComponent(), nullptr);
    EXPECT_EQ(ide->activeCodePane(), nullptr);
    EXPECT_EQ(ide->activeWindow(), nullptr);
    EXPECT_FALSE(component("Form1").designerWindow().visible());

    component("Form1").activate();
    EXPECT_EQ(ide->selectedVBComponent(), &component("Form1"));
    EXPECT_EQ(ide->activeWindow(), &component("Form1").designerWindow());
    EXPECT_TRUE(component("Form1").designerWindow().visible());
    // With a designer in front there is no active code pane, even though code panes exist.
    EXPECT_EQ(ide->activeCodePane(), nullptr);

    vbide::CodePane& pane = component("Module1").codeModule()->codePane();
    // Showing a pane also makes its window active and selects its component.
    pane.show();
    EXPECT_EQ(ide->activeCodePane(), &pane);
    EXPECT_EQ(ide->activeWindow(), &pane.window());
    EXPECT_EQ(ide->selectedVBComponent(), &component("Module1"));
    EXPECT_EQ(pane.window().type(), vbide::WindowType::CodeWindow);

    // The form's designer is still visible, but closing the active window does not pass the focus
    // on to it.
    pane.window().close();
    EXPECT_EQ(ide->activeCodePane(), nullptr);
    EXPECT_EQ(ide->activeWindow(), nullptr);
    // On showing, the order is window, selection, active window. On closing, the active window is
    // reported first, then the window that was hidden. The selection is not reported then, because
    // closing leaves it alone.
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"window Project1 - Form1 (Form)", "selected Form1",
                                        "active Project1 - Form1 (Form)",
                                        "window Project1 - Module1 (Code)", "selected Module1",
                                        "active Project1 - Module1 (Code)", "active none",
                                        "window Project1 - Module1 (Code)"}));
}

TEST_F(IdeState, WindowsKeepTheirPixelGeometry) {
    vbide::Window& window = component("Form1").designerWindow();
    // The bound works out at 312 pixels; the window starts wider than that, yet may be set to 300
    // below.
    EXPECT_GT(window.width(), 4680 / 15);
    window.setLeft(10);
    window.setTop(20);
    window.setWidth(300);
    window.setHeight(200);
    EXPECT_EQ((std::vector<int>{window.left(), window.top(), window.width(), window.height()}),
              (std::vector<int>{10, 20, 300, 200}));
    EXPECT_EQ(errorOf([&] { window.setWidth(-1); }), 380);
    // Giving the focus to a hidden window shows it.
    window.setFocus();
    EXPECT_TRUE(window.visible());
    // Windows are counted whether or not they have been shown.
    EXPECT_EQ(ide->windows().size(), 3u) << "two code windows and one designer";
}

TEST_F(IdeState, ThePaneKeepsSelectionAndTopLineInsideTheModule) {
    vbide::CodeModule& module = *component("Module1").codeModule();
    vbide::CodePane& pane = module.codePane();
    EXPECT_EQ(pane.getSelection(), (Selection{1, 1, 1, 1}));
    EXPECT_TRUE(pane.getSelection().isCaret());

    // The four numbers are start line, start column, end line and end column. A selection given
    // backwards is swapped as a whole, each column staying with its line.
    pane.setSelection({4, 9, 2, 3});
    EXPECT_EQ(pane.getSelection(), (Selection{2, 3, 4, 9})) << "put in order";
    EXPECT_EQ(errorOf([&] { pane.setSelection({1, 1, 6, 1}); }), 5);
    EXPECT_EQ(errorOf([&] { pane.setSelection({0, 1, 1, 1}); }), 5);

    // A top line that is too large is cut to the last line, 5, but one below 1 raises an error.
    pane.setTopLine(99);
    EXPECT_EQ(pane.topLine(), 5);
    EXPECT_EQ(errorOf([&] { pane.setTopLine(0); }), 380);
    // The number of visible lines is set on the model's own pane type, not through the public
    // interface. A failed cast of a reference throws, so a pane of another type fails the test
    // here.
    auto& model = dynamic_cast<vbide::model::Pane&>(pane);
    model.setCountOfVisibleLines(2);
    EXPECT_EQ(pane.countOfVisibleLines(), 2);
    pane.setSelection({2, 1, 2, 1});
    EXPECT_EQ(pane.topLine(), 2) << "scrolled into view";

    module.deleteLines(2, 4);
    EXPECT_EQ(pane.getSelection(), (Selection{1, 1, 1, 1}));
    EXPECT_EQ(pane.topLine(), 1);
}

TEST_F(IdeState, ViewsHearOfCodeDesignerAndComponentChanges) {
    // One line break in the text makes two lines, hence +2. The replacement after it is reported
    // as one line removed and one inserted.
    component("Module1").codeModule()->insertLines(2, "' a\r\n' b");
    component("Module1").codeModule()->replaceLine(1, "Option Base 1");
    vbide::VBForm& designer = *component("Form1").designer();
    // The new menu gets the name Menu1 by itself, as the property report shows.
    vbide::VBControl& menu = designer.vbControls().add("VB.Menu");
    menu.properties().item("Caption").setValue(Variant("&File"));
    // The form's caption is part of its window title, so this one change brings two reports, the
    // window's first.
    component("Form1").properties().item("Caption").setValue(Variant("Main"));
    tp.project().vbComponents().remove(component("Module1"));
    // Closing the last project also clears the active project and ends with a report that nothing
    // is selected.
    ide->closeProject(tp.project());
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{
                                  "lines Module1 2 -0 +2", "lines Module1 1 -1 +1",
                                  "controls Form1", "property Form1 Menu1.Caption",
                                  "window Project1 - Main (Form)", "property Form1 (form).Caption",
                                  "components Project1", "projects", "selected none"}));
    EXPECT_EQ(ide->vbProjects().count(), 0);
    EXPECT_EQ(ide->activeVBProject(), nullptr);
}

TEST(CommandBars, BarsButtonsAndTheirPlacement) {
    // Declared ahead of the Ide so that it outlives it; pasteFace further down takes its picture
    // from here.
    testing_support::ScriptedUi ui;
    vbide::model::Ide ide;
    Recorder recorder;
    ide.addListener(recorder);
    vbide::CommandBars& bars = ide.commandBars();
    EXPECT_EQ(bars.count(), 5);
    EXPECT_EQ(bars.item(1).name(), "Menu Bar");

    // The last argument makes the bar temporary, which removeTemporary acts on at the end. Bar
    // names are compared without regard to case, so "vbkamro" is refused with 5.
    vbide::CommandBar& bar = bars.add("VBKamro", vbide::BarPosition::Top, false, true);
    EXPECT_EQ(errorOf([&] { bars.add("vbkamro", vbide::BarPosition::Top, false, true); }), 5);
    EXPECT_FALSE(bar.visible());
    for (int i = 0; i < 3; ++i)
        bar.controls().add();
    vbide::CommandBarButton& second = bar.controls().item(2);
    EXPECT_EQ(second.index(), 2);
    second.setBeginGroup(true);
    second.setCaption("RemKamro");
    second.setShortcutText("Ctrl+Alt+R");
    second.setTag("0");
    second.setHelpContextId(1000);
    bar.controls().item(3).setVisible(false);
    // The sum is 58. The third button was hidden just before and adds no width, which leaves two
    // buttons at 23 each; the second begins a group.
    EXPECT_EQ(bar.width(), 2 * 3 + 23 + 6 + 23);

    ui.clipboardImage = QImage(16, 16, QImage::Format_RGB32);
    ui.clipboardImage.fill(Qt::red);
    second.pasteFace();
    // The face is held as std::any, and the cast throws if anything but a QImage is inside.
    EXPECT_EQ(std::any_cast<QImage>(second.face()), ui.clipboardImage);

    bar.setPosition(vbide::BarPosition::Floating);
    bar.setLeft(700);
    bar.setTop(40);
    bar.setRowIndex(2);
    bar.setVisible(true);
    EXPECT_EQ((std::vector<int>{bar.left(), bar.top(), bar.rowIndex()}),
              (std::vector<int>{700, 40, 2}));
    EXPECT_EQ(errorOf([&] { bar.controls().add(10); }), 5);

    // Only the added bar was temporary, so the count returns to the five the Ide starts with. The
    // references to that bar and its button must not be used after this.
    ide.bars().removeTemporary();
    EXPECT_EQ(bars.count(), 5);
    EXPECT_FALSE(recorder.heard.empty());
}

TEST(CommandBars, ClicksReachEveryBoundHandlerUntilItsConnectionEnds) {
    vbide::model::Ide ide;
    vbide::CommandBar& bar = ide.commandBars().add("Tools", vbide::BarPosition::Top, false, false);
    vbide::CommandBarButton& button = bar.controls().add();
    vbide::CommandBarEvents& events = ide.events().commandBarEvents(button);
    std::vector<std::string> calls;
    // Its exception must not stop the click from reaching the handlers connected after it. The
    // connection has to be kept in a variable, because the handler is bound only as long as the
    // connection lives.
    vbide::EventConnection failing = events.onClick([&](vbide::CommandBarButton&, bool&, bool&) {
        calls.push_back("failing");
        throw runtime::VbError(5);
    });
    // handled is passed by reference from one handler to the next, so what is set here can be seen
    // by the second handler.
    vbide::EventConnection first =
        events.onClick([&](vbide::CommandBarButton& clicked, bool& handled, bool&) {
            calls.push_back("first " + std::to_string(clicked.index()));
            handled = true;
        });
    {
        // This connection ends with the block, so the handler hears the first click and not the
        // second.
        vbide::EventConnection second =
            events.onClick([&](vbide::CommandBarButton&, bool& handled, bool&) {
                calls.push_back(handled ? "second sees handled" : "second");
            });
        dynamic_cast<vbide::model::BarButton&>(button).click();
    }
    first.reset();
    dynamic_cast<vbide::model::BarButton&>(button).click();
    // The first click reaches all three handlers in the order they were connected. By the second
    // click two connections have ended, one by reset() and one by leaving its block, and only the
    // failing handler is left.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"failing", "first 1", "second sees handled", "failing"}));

    // This bar was not added as temporary, so it has to be deleted by name of its own call; the
    // count falls back to five.
    bar.deleteBar();
    EXPECT_EQ(ide.commandBars().count(), 5);
    failing.reset();  // after the bar is gone: no harm
}

// An add-in that takes a file away once the project no longer names it relies on the
// project file coming last, and only with a save that has put everything on the disk.
TEST(FileControlEvents, AfterWriteFileComesForEachWrittenFileTheProjectFileLast) {
    TestProject tp;
    tp.module("Module1", {"Sub A()", "End Sub"}).module("Module2", {"Sub B()", "End Sub"});
    vbide::model::Ide& ide = tp.load();
    vbide::VBProject& project = tp.project();
    std::vector<std::string> written;
    vbide::EventConnection sink = ide.events().fileControlEvents(project).onAfterWriteFile(
        [&](vbide::VBProject& saved, std::string_view file) {
            // A report that carries a different project object gets " elsewhere" added, which
            // makes the comparisons below fail.
            written.push_back(std::string(file) + (&saved == &project ? "" : " elsewhere"));
        });

    // The edit and the removal leave two files to write, Module2.bas and the project file.
    // Module1.bas only drops out of the project.
    tp.codeModule("Module2").insertLines(1, "' changed");
    project.vbComponents().remove(project.vbComponents().item("Module1"));
    {
        QString folder = QString::fromStdString(tp.folder());
        // Permission bits do not hold back a privileged process, so this has to be in force before
        // the folder is closed and the save is tried.
        testing_support::UnprivilegedFileAccess user(tp.folder());
        // Without write permission on the folder no new file can be created or renamed in it, even
        // where the files themselves are writable. The execute bit stays so that they can still be
        // reached.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(tp.project().save().empty());
        // Write permission must come back before the next save, which is expected to succeed.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_EQ(written, std::vector<std::string>{}) << "a failed save writes nothing";

    EXPECT_TRUE(tp.project().save().empty());
    // The changed module comes first and the project file last; the removed Module1.bas is not
    // reported, as it is not written.
    EXPECT_EQ(written, (std::vector<std::string>{tp.path("Module2.bas"), tp.vbpPath()}));
    EXPECT_TRUE(tp.project().save().empty());
    EXPECT_EQ(written.size(), 2u) << "a save without changes writes nothing";
}

}  // namespace

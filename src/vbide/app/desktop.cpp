/*
 * Runs the IDE in two ways over the same three objects: the IDE model, its main window and the
 * add-in host. The desktop way shows the window, opens the project, connects the listed add-ins
 * and stays in the event loop until it quits. The screenshot way puts a console in place of the
 * desktop's services, opens and arranges two windows, grabs the main window and leaves. Both end
 * in shutDown, which has to run before the IDE and the window are destroyed.
 */
#include "vbide/app/desktop.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QThread>
#include <ostream>

#include "runtime/ansi.h"
#include "runtime/qt_paths.h"
#include "runtime/ui.h"
#include "runtime/window_services.h"
#include "vbide/app/addin_host.h"
#include "vbide/app/addin_manager.h"
#include "vbide/app/console_ui.h"
#include "vbide/gui/main_window.h"
#include "vbide/gui/mdi_windows.h"
#include "vbide/model/component.h"
#include "vbide/model/ide.h"
#include "vbide/model/ide_window.h"
#include "vbide/model/module_code.h"
#include "vbide/model/pane.h"
#include "vbide/model/project.h"

namespace vbide::app {

namespace {

// A blank line stands between two problems but not after the last, so "a" and "b" give "a", CR LF,
// CR LF, "b".
std::string joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems)
        text += (text.empty() ? "" : "\r\n\r\n") + problem;
    return text;
}

// Disconnects the add-ins while the IDE and its windows still exist, and lets the
// temporary command bars go.
void shutDown(AddInHost& addIns, model::Ide& ide) {
    addIns.disconnectAll(DisconnectMode::HostShutdown);
    ide.bars().removeTemporary();
}

// Components are the outer loop, so the project's order decides and not the order of the types: a
// VBMDIForm listed before a VBForm wins. Null when there is no active project or no editable
// match.
model::Component* firstOf(model::Ide& ide, std::initializer_list<ComponentType> types) {
    VBProject* active = ide.activeVBProject();
    if (!active) return nullptr;
    for (const auto& component : static_cast<model::Project*>(active)->components()) {
        for (ComponentType type : types) {
            if (component->type() == type && component->isEditable()) return component.get();
        }
    }
    return nullptr;
}

// The designer at its own size at the top left, the code window beside it, or
// below it when there is no room beside.
void arrange(gui::MainWindow& window, model::IdeWindow* designer, model::IdeWindow* code) {
    constexpr int kNarrowest = 320;
    QSize room = window.mdiArea().viewport()->size();
    int right = 0;
    int bottom = 0;
    if (designer) {
        QSize size = window.windows().fittingSize(*designer);
        designer->setGeometry(0, 0, std::min(size.width(), room.width()),
                              std::min(size.height(), room.height()));
        right = designer->width();
        bottom = designer->height();
    }
    if (!code) return;
    // In a room 1000 wide, a designer 600 wide leaves 400 and the code goes beside it; one 700
    // wide leaves 300, under 320, and the code goes below.
    if (room.width() - right >= kNarrowest) {
        code->setGeometry(right, 0, room.width() - right, room.height());
    } else {
        // The height is at least 160, even when the designer takes the whole room; the window then
        // reaches past the bottom edge.
        code->setGeometry(0, bottom, room.width(),
                          std::max(kNarrowest / 2, room.height() - bottom));
    }
    code->setFocus();
}

// Ten rounds of event handling with 10 ms between them, as layout and painting are done by events
// that may themselves post further ones.
void settle() {
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

}  // namespace

int runDesktop(const std::string& project) {
    // The order of these three matters: the window and the host are built on the IDE, and being
    // declared after it they are destroyed before it.
    model::Ide ide;
    gui::MainWindow window(ide);
    AddInHost addIns(ide);
    QObject::connect(&window.addInManagerAction(), &QAction::triggered, &window, [&] {
        AddInManager manager(addIns, &window);
        runtime::windowServices().showModal(manager);
    });
    // The IDE ends with its main window, whatever windows of add-ins are still open.
    QObject::connect(&window, &gui::MainWindow::closed, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.show();
    if (!project.empty()) window.openProject(project);
    // Add-ins connect after the project is opened, so they find it there from the start.
    std::vector<std::string> problems = addIns.connectListed();
    if (!problems.empty()) runtime::ui().msgBox(joined(problems), runtime::vbExclamation);
    int code = QApplication::exec();
    shutDown(addIns, ide);
    QApplication::closeAllWindows();
    return code;
}

int screenshotCommand(const std::string& png, const std::string& project, std::ostream& errors) {
    ConsoleUi console(errors);
    runtime::setUi(&console);
    runtime::setWindowServices(&console);
    int code = 0;
    {
        model::Ide ide;
        gui::MainWindow window(ide);
        AddInHost addIns(ide);
        window.resize(kScreenshotSize);
        window.show();
        settle();
        if (!window.openProject(project)) {
            code = 2;
        } else {
            for (const std::string& problem : addIns.connectListed())
                errors << problem << "\n";
            model::Component* form =
                firstOf(ide, {ComponentType::VBForm, ComponentType::VBMDIForm});
            model::Component* module = firstOf(ide, {ComponentType::StdModule});
            if (form) form->activate();
            if (module) module->moduleCode()->pane().show();
            settle();
            arrange(window, form ? form->designerWindowIfAny() : nullptr,
                    module ? &module->moduleCode()->pane().codeWindow() : nullptr);
            settle();
            QImage picture = window.grab().toImage();
            if (!picture.save(runtime::qtPath(png), "PNG")) {
                errors << "vbide: cannot write " << png << "\n";
                code = 1;
            }
        }
        // Reached as well when the project did not open, and still inside the block, before the
        // window and the IDE go.
        shutDown(addIns, ide);
    }
    // Reset after the block, so that the destructors above still run with the console in place;
    // the console dies on return, and its address must not stay behind.
    runtime::setUi(nullptr);
    runtime::setWindowServices(nullptr);
    return code;
}

}  // namespace vbide::app

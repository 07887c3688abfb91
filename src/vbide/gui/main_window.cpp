/*
 * Builds the main window around one model::Ide and drives the opening, saving and closing of
 * projects. Menu actions change the model or bring up its windows; the model answers through
 * projectsChanged() and selectedComponentChanged(), which refresh the title and the View menu. The
 * window's own ways of closing projects ask confirmClose() first, and that may run saveProjects();
 * closeProjects() itself does not ask. The Ide is held by reference and must outlive the window,
 * because the destructor deregisters from it.
 */
#include "vbide/gui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenuBar>

#include "runtime/ansi.h"
#include "runtime/paths.h"
#include "runtime/qt_paths.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/window_registry.h"
#include "runtime/window_services.h"
#include "vbide/gui/code_navigation.h"
#include "vbide/gui/command_bar_views.h"
#include "vbide/gui/designer_view.h"
#include "vbide/gui/mdi_windows.h"
#include "vbide/gui/project_explorer.h"
#include "vbide/gui/properties_window.h"
#include "vbide/gui/save_changes_dialog.h"
#include "vbide/gui/window_icons.h"
#include "vbide/model/component.h"
#include "vbide/model/form_designer.h"
#include "vbide/model/ide.h"
#include "vbide/model/project.h"

namespace vbide::gui {

namespace {

// Limits the lines problemList() puts into one message; the rest appear as a count.
constexpr int kProblemsShown = 20;

std::string fileName(const std::string& path) {
    return runtime::toAnsi(QFileInfo(runtime::qtPath(path)).fileName());
}

// Each problem starts with a line break, so the text can be appended straight to the caller's
// sentence. With 23 problems the loop writes 20 lines, then on the 21st adds "... and 3 more" and
// stops. With exactly 20 there is no such tail, and an empty list gives an empty string.
std::string problemList(const model::LoadProblems& problems) {
    std::string text;
    int shown = 0;
    for (const model::LoadProblem& problem : problems) {
        if (++shown > kProblemsShown) {
            text += "\r\n... and " + std::to_string(problems.size() - kProblemsShown) + " more";
            break;
        }
        text += "\r\n" + problem.text();
    }
    return text;
}

// The files that would be written: each changed project with its changed components.
std::vector<std::string> changedFiles(model::Ide& ide) {
    std::vector<std::string> files;
    for (const auto& project : ide.projects()) {
        // A project that is not dirty is skipped together with its components, so whether
        // confirmClose() asks at all rests on the project's own isDirty().
        if (!project->isDirty()) continue;
        files.push_back(project->name() + " (" + fileName(project->fileName()) + ")");
        for (const auto& component : project->components()) {
            if (component->isDirty())
                files.push_back("    " + component->name() + " (" + fileName(component->path()) +
                                ")");
        }
    }
    return files;
}

}  // namespace

// The order of the steps matters. The docks must exist before buildMenus(), which looks one up by
// object name, and the menu actions must exist before the window registers as a listener, since
// selectedComponentChanged() uses them unchecked. bars_ stays null until the menus are built, so
// commandBars() must not be called earlier.
MainWindow::MainWindow(model::Ide& ide, QWidget* parent)
    : QMainWindow(parent),
      ide_(ide),
      area_(new QMdiArea(this)),
      explorer_(new ProjectExplorer(ide, this)),
      properties_(new PropertiesWindow(ide, this)),
      windows_(new MdiWindows(ide, *area_)),
      bars_(nullptr) {
    setProperty(runtime::kWindowClassProperty, QStringLiteral("MainWindow"));
    setWindowIcon(ideIcon());
    area_->setProperty(runtime::kWindowClassProperty, QStringLiteral("MDIClient"));
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    // MdiWindows takes no parent in its constructor; given one here, it is deleted along with the
    // window.
    windows_->setParent(this);

    auto* dock = new QDockWidget(tr("Project"), this);
    // buildMenus() and showTitle() find the dock by this name, so a change here must be made there
    // too.
    dock->setObjectName(QStringLiteral("ProjectDock"));
    dock->setWidget(explorer_);
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    auto* propertiesDock = new QDockWidget(tr("Properties"), this);
    propertiesDock->setObjectName(QStringLiteral("PropertiesDock"));
    propertiesDock->setWidget(properties_);
    propertiesDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
    addDockWidget(Qt::RightDockWidgetArea, propertiesDock);

    buildMenus();
    bars_ = new CommandBarViews(ide, *this);
    ide_.addListener(*this);
    resize(1100, 720);
    showTitle();
}

// Runs before the child objects are deleted; the explorer, the properties window and MdiWindows
// then deregister themselves in their own destructors.
MainWindow::~MainWindow() {
    ide_.removeListener(*this);
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Open Project..."), QKeySequence::Open, this, &MainWindow::chooseProject);
    file->addAction(tr("&Save Project"), QKeySequence::Save, this, &MainWindow::saveProjects);
    file->addAction(tr("&Close Project"), this, [this] {
        if (confirmClose()) closeProjects();
    });
    file->addSeparator();
    file->addAction(tr("E&xit"), this, &QWidget::close);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    viewCode_ = view->addAction(tr("&Code"), QKeySequence(Qt::Key_F7), this, &MainWindow::viewCode);
    viewObject_ = view->addAction(tr("O&bject"), QKeySequence(Qt::SHIFT | Qt::Key_F7), this,
                                  &MainWindow::viewObject);
    view->addSeparator();
    QDockWidget* dock = findChild<QDockWidget*>(QStringLiteral("ProjectDock"));
    // The dock's own toggle action keeps its check mark in step when the user closes the dock by
    // its button. The dock is not checked for null: the constructor has already made it.
    QAction* explorer = dock->toggleViewAction();
    explorer->setText(tr("Project E&xplorer"));
    view->addAction(explorer);
    view->addAction(tr("Properties &Window"), QKeySequence(Qt::Key_F4), this,
                    &MainWindow::viewProperties);

    QMenu* addIns = menuBar()->addMenu(tr("&Add-Ins"));
    addInManager_ = addIns->addAction(tr("&Add-In Manager..."));

    QMenu* window = menuBar()->addMenu(tr("&Window"));
    window->addAction(tr("&Cascade"), area_, &QMdiArea::cascadeSubWindows);
    window->addAction(tr("&Tile"), area_, &QMdiArea::tileSubWindows);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&About vbide..."), this, &MainWindow::about);
    // Sets the first enabled state of the two View actions; the window is not yet a listener at
    // this point.
    selectedComponentChanged(ide_.selectedVBComponent());
}

void MainWindow::showTitle() {
    VBProject* project = ide_.activeVBProject();
    QString name = project ? runtime::fromAnsi(project->name()) : QString();
    // With a project named Project1 this gives "Project1 - Visual Basic [design]", without one
    // just the part after the dash.
    setWindowTitle((project ? name + QStringLiteral(" - ") : QString()) +
                   QStringLiteral("Visual Basic [design]"));
    if (auto* dock = findChild<QDockWidget*>(QStringLiteral("ProjectDock"))) {
        dock->setWindowTitle(project ? tr("Project - ") + name : tr("Project"));
    }
}

void MainWindow::projectsChanged() {
    showTitle();
}

void MainWindow::selectedComponentChanged(VBComponent* selected) {
    // Gives null for no selection as well as for an object that is no model::Component; both
    // disable the two actions.
    auto* component = dynamic_cast<model::Component*>(selected);
    viewCode_->setEnabled(component && component->moduleCode());
    viewObject_->setEnabled(component && component->designerWindowIfAny());
    showTitle();
}

bool MainWindow::openProject(const std::string& path) {
    if (!confirmClose()) return false;
    // The old projects are closed before the new file is read, so when open() throws they are not
    // brought back.
    closeProjects();
    model::LoadProblems problems;
    try {
        problems = ide_.open(path);
    } catch (const runtime::VbError& error) {
        runtime::ui().msgBox(std::string("'")
                                 .append(runtime::pathText(path))
                                 .append("' cannot be opened: ")
                                 .append(error.description()),
                             runtime::vbExclamation);
        return false;
    }
    // Problems do not make the call fail: the project stays open and the user is told what was not
    // loaded as it is.
    if (!problems.empty()) {
        runtime::ui().msgBox("Some parts of '" + fileName(path) +
                                 "' could not be loaded as they are:" + problemList(problems),
                             runtime::vbExclamation);
    }
    showTitle();
    return true;
}

// With nothing changed it agrees without asking. On Yes the answer is the result of
// saveProjects(), so a failed save keeps the projects open. An answer other than Yes or No counts
// as Cancel.
bool MainWindow::confirmClose() {
    std::vector<std::string> changed = changedFiles(ide_);
    if (changed.empty()) return true;
    SaveChangesDialog question(changed, this);
    int answer = runtime::windowServices().showModal(question);
    if (answer == runtime::vbYes) return saveProjects();
    return answer == runtime::vbNo;
}

bool MainWindow::saveProjects() {
    model::LoadProblems failures;
    // A failure does not end the loop: the remaining projects are still saved, and the failures
    // are shown together in one message.
    for (const auto& project : ide_.projects()) {
        model::LoadProblems failed = project->save();
        failures.insert(failures.end(), failed.begin(), failed.end());
    }
    if (failures.empty()) return true;
    runtime::ui().msgBox("Some files could not be saved:" + problemList(failures),
                         runtime::vbCritical);
    return false;
}

void MainWindow::closeProjects() {
    // The list is read again on each turn because closing a project shortens it; the loop relies
    // on closeProject() removing the project it is given.
    while (!ide_.projects().empty())
        ide_.closeProject(*ide_.projects().back());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (confirmClose()) {
        event->accept();
        // Emitted after the close is accepted, and not when the user cancels or a save fails.
        emit closed();
    } else {
        event->ignore();
    }
}

void MainWindow::chooseProject() {
    std::string path =
        runtime::ui().openFileName({"Open Project", "Projects|*.vbp;*.vbg|All files|*", 1, {}});
    if (!path.empty()) openProject(path);
}

void MainWindow::viewCode() {
    auto* component = dynamic_cast<model::Component*>(ide_.selectedVBComponent());
    if (!component) return;
    // From its designer, the code of what is selected there: as a double-click does.
    DesignerView* designer = windows_->designerView(*component);
    // With the focus elsewhere, say in the project explorer, or nowhere, the code window opens
    // without going to an event procedure.
    if (designer && designer->isAncestorOf(QApplication::focusWidget())) {
        model::FormDesigner& form = *component->formDesigner();
        std::vector<model::DesignerControl*> selected = form.selection();
        // An empty selection means the form itself; of several selected controls the first counts,
        // the same choice PropertiesWindow::showSelected() makes.
        openDefaultEventProcedure(selected.empty() ? form.root() : *selected.front());
        return;
    }
    openCode(*component);
}

void MainWindow::viewObject() {
    auto* component = dynamic_cast<model::Component*>(ide_.selectedVBComponent());
    // The View menu is enabled or disabled on a selection change, so the designer is checked again
    // here.
    if (component && component->designerWindowIfAny()) component->activate();
}

void MainWindow::viewProperties() {
    auto* dock = findChild<QDockWidget*>(QStringLiteral("PropertiesDock"));
    // The user may have closed the dock, so it is shown and raised before the focus moves; the
    // focus lands in the property list, which is the window's focus proxy.
    dock->show();
    dock->raise();
    properties_->setFocus();
}

void MainWindow::about() {
    runtime::ui().msgBox(
        "vbide " + std::string(VBIDE_VERSION) +
            "\r\n\r\nThe Visual Basic 5 IDE stand-in: it opens VB5 and VB6 projects, shows their "
            "code and forms, and hosts add-ins.",
        runtime::vbInformation, "About vbide");
}

}  // namespace vbide::gui

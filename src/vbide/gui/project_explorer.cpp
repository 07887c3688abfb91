/*
 * Shows the Ide's projects as a tree of projects, folders and components, and ties the tree's
 * selection to the model's. Model notifications either rebuild the whole tree or just move the
 * selection; a selection made by the user goes to Ide::selectComponent(). syncing_ marks changes
 * the code itself makes to the selection, so they are not sent to the model again. Component items
 * hold plain pointers that the tree does not own, which is why a change of components leads to a
 * rebuild.
 */
#include "vbide/gui/project_explorer.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMenu>
#include <QScopedValueRollback>
#include <array>

#include "runtime/ansi.h"
#include "runtime/qt_paths.h"
#include "runtime/window_registry.h"
#include "vbide/model/component.h"
#include "vbide/model/ide.h"
#include "vbide/model/module_code.h"
#include "vbide/model/pane.h"
#include "vbide/model/project.h"

namespace vbide::gui {

namespace {

// Set on component items alone; reading it from a project or folder item gives nullptr, and that
// is how the code tells them apart.
constexpr int kComponentRole = Qt::UserRole;

struct Folder {
    const char* caption;
    std::vector<ComponentType> types;
};

// The order here is the order of the folders in the tree. A component whose type is in none of the
// lists gets no item, so a new ComponentType needs an entry here to be shown.
const std::array<Folder, 8>& folders() {
    static const std::array<Folder, 8> list{{
        {"Forms", {ComponentType::VBForm, ComponentType::VBMDIForm, ComponentType::MSForm}},
        {"Modules", {ComponentType::StdModule}},
        {"Class Modules", {ComponentType::ClassModule}},
        {"User Controls", {ComponentType::UserControl}},
        {"Property Pages", {ComponentType::PropPage}},
        {"User Documents", {ComponentType::DocObject}},
        {"Designers", {ComponentType::ActiveXDesigner}},
        {"Related Documents", {ComponentType::RelatedDocument, ComponentType::ResFile}},
    }};
    return list;
}

QString fileName(const std::string& path) {
    return QFileInfo(runtime::qtPath(path)).fileName();
}

QString componentText(model::Component& component) {
    return runtime::fromAnsi(component.name()) + QStringLiteral(" (") + fileName(component.path()) +
           QLatin1Char(')');
}

QString projectText(model::Project& project) {
    QString text = runtime::fromAnsi(project.name());
    // A project without a file name is shown by its name alone, with no empty brackets.
    if (!project.fileName().empty())
        text += QStringLiteral(" (") + fileName(project.fileName()) + QLatin1Char(')');
    return text;
}

}  // namespace

void openComponent(model::Component& component) {
    // A component with neither a designer nor code, such as one that is just a file, is left
    // alone.
    if (component.designerWindowIfAny() || component.moduleCode()) component.activate();
}

void openCode(model::Component& component) {
    if (model::ModuleCode* code = component.moduleCode()) code->pane().show();
}

ProjectExplorer::ProjectExplorer(model::Ide& ide, QWidget* parent)
    : QTreeWidget(parent), ide_(ide) {
    setProperty(runtime::kWindowClassProperty, QStringLiteral("ProjectWindow"));
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (syncing_) return;
        QScopedValueRollback<bool> guard(syncing_, true);
        // Selecting a project or folder gives nullptr here, so the model keeps the component it
        // had. For a component the model may call back into showSelection(), whose own change of
        // selection the guard then silences.
        if (model::Component* component = selectedComponent()) ide_.selectComponent(component);
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        auto* component = item->data(0, kComponentRole).value<model::Component*>();
        if (component) openComponent(*component);
    });
    ide_.addListener(*this);
    rebuild();
}

ProjectExplorer::~ProjectExplorer() {
    ide_.removeListener(*this);
}

model::Component* ProjectExplorer::selectedComponent() const {
    QList<QTreeWidgetItem*> items = selectedItems();
    if (items.isEmpty()) return nullptr;
    return items.front()->data(0, kComponentRole).value<model::Component*>();
}

QTreeWidgetItem* ProjectExplorer::itemOf(const model::Component& component) const {
    // The iterator visits items at each depth and wants a non-const tree, hence the cast. Items
    // found this way live until the next rebuild().
    for (QTreeWidgetItemIterator it(const_cast<ProjectExplorer*>(this)); *it; ++it) {
        if ((*it)->data(0, kComponentRole).value<model::Component*>() == &component) return *it;
    }
    return nullptr;
}

void ProjectExplorer::projectsChanged() {
    rebuild();
}

void ProjectExplorer::componentsChanged(VBProject&) {
    rebuild();
}

void ProjectExplorer::selectedComponentChanged(VBComponent*) {
    showSelection();
}

void ProjectExplorer::propertyChanged(VBComponent&, VBControl* control, std::string_view property) {
    // Without a control the property belongs to the component itself, and its name is part of the
    // item's text. Renamed controls do not appear in the tree.
    if (!control && property == "Name") rebuild();
}

void ProjectExplorer::rebuild() {
    {
        QScopedValueRollback<bool> guard(syncing_, true);
        // Clearing and filling can change the selection, so the guard covers both. New items
        // replace the old ones and are expanded again, so branches the user had collapsed do not
        // stay so.
        clear();
        for (const auto& project : ide_.projects()) {
            auto* projectItem = new QTreeWidgetItem(this, {projectText(*project)});
            for (const Folder& folder : folders()) {
                QTreeWidgetItem* folderItem = nullptr;
                for (const auto& component : project->components()) {
                    if (std::find(folder.types.begin(), folder.types.end(), component->type()) ==
                        folder.types.end()) {
                        continue;
                    }
                    // The folder is made when its first component turns up, so empty folders are
                    // not shown. A project with one form and one standard module gets just "Forms"
                    // and "Modules".
                    if (!folderItem) {
                        folderItem =
                            new QTreeWidgetItem(projectItem, {QString::fromLatin1(folder.caption)});
                    }
                    auto* item = new QTreeWidgetItem(folderItem, {componentText(*component)});
                    item->setData(0, kComponentRole, QVariant::fromValue(component.get()));
                }
            }
        }
        expandAll();
    }
    // The new tree has no selection of its own, so it is taken from the model again.
    showSelection();
}

void ProjectExplorer::showSelection() {
    // The rollback restores the former value rather than false, so this also works inside the
    // guard of the selection handler.
    QScopedValueRollback<bool> guard(syncing_, true);
    auto* selected = dynamic_cast<model::Component*>(ide_.selectedVBComponent());
    QTreeWidgetItem* item = selected ? itemOf(*selected) : nullptr;
    if (item) {
        setCurrentItem(item);
    } else {
        // Reached when nothing is selected in the model or the selected component has no item.
        clearSelection();
    }
}

void ProjectExplorer::contextMenuEvent(QContextMenuEvent* event) {
    QTreeWidgetItem* item = itemAt(event->pos());
    // The menu is for the item under the pointer, which need not be the selected one; projects,
    // folders and empty space get none.
    auto* component = item ? item->data(0, kComponentRole).value<model::Component*>() : nullptr;
    if (!component) return;
    QMenu menu(this);
    QAction* code = menu.addAction(tr("View &Code"));
    code->setEnabled(component->moduleCode() != nullptr);
    QAction* object = menu.addAction(tr("View &Object"));
    object->setEnabled(component->designerWindowIfAny() != nullptr);
    // Runs until the menu closes and gives nullptr when it is dismissed, which matches neither
    // action below.
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == code) openCode(*component);
    // This entry is enabled just for components with a designer, so the fallback to code in
    // openComponent() plays no part here.
    if (chosen == object) openComponent(*component);
}

}  // namespace vbide::gui

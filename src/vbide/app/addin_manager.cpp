/*
 * Shows the add-in list as rows with tick boxes and turns a tick into a connection. A change goes
 * to the host first; the state the host then reports is written to the list file and shown in the
 * row. Rows are changed by code as well as by the user, and filling_ tells the two apart.
 */
#include "vbide/app/addin_manager.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "runtime/ansi.h"
#include "runtime/qt_paths.h"
#include "runtime/settings/com_registry.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "vbide/app/addin_host.h"
#include "vbide/app/addin_list.h"

namespace vbide::app {

namespace {

enum Column { kAddIn, kState, kLibrary };

QString stateText(bool connected) {
    return connected ? QObject::tr("Loaded") : QString();
}

}  // namespace

AddInManager::AddInManager(AddInHost& host, QWidget* parent)
    : QDialog(parent), host_(host), list_(new QTreeWidget(this)) {
    setWindowTitle(tr("Add-In Manager"));
    list_->setHeaderLabels({tr("Available Add-Ins"), tr("Load Behavior"), tr("Library")});
    list_->setRootIsDecorated(false);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(tr("Tick an add-in to connect it, untick it to disconnect it."), this));
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
    connect(list_, &QTreeWidget::itemChanged, this, &AddInManager::changed);
    fill();
    resize(560, 300);
}

void AddInManager::fill() {
    // Filling the rows fires itemChanged, which is already wired to changed(); without the flag a
    // row being built would be taken for a user's click and connect or disconnect its add-in.
    filling_ = true;
    list_->clear();
    for (const AddInEntry& entry : readAddInList()) {
        bool connected = host_.isConnected(entry.progId);
        auto* item = new QTreeWidgetItem(list_);
        item->setText(kAddIn, runtime::fromAnsi(entry.progId));
        // Shows the live state, not the stored value: an entry with value 1 that failed to connect
        // appears unticked.
        item->setCheckState(kAddIn, connected ? Qt::Checked : Qt::Unchecked);
        item->setText(kState, stateText(connected));
        std::string library = runtime::classLibrary(entry.progId);
        item->setText(kLibrary,
                      library.empty() ? tr("(not registered)") : runtime::qtPath(library));
    }
    filling_ = false;
}

void AddInManager::changed(QTreeWidgetItem* item, int column) {
    if (filling_ || column != kAddIn) return;
    std::string progId = runtime::toAnsi(item->text(kAddIn));
    bool wanted = item->checkState(kAddIn) == Qt::Checked;
    if (wanted) {
        std::string problem = host_.connect(progId, ConnectMode::AfterStartup);
        if (!problem.empty()) runtime::ui().msgBox(problem, runtime::vbExclamation);
    } else {
        host_.disconnect(progId, DisconnectMode::UserClosed);
    }
    // Asked again instead of relying on the tick: after a failed connect this is false, so 0 is
    // stored and the next start does not try the add-in.
    bool connected = host_.isConnected(progId);
    try {
        setAddInValue(progId, connected ? 1 : 0);
    } catch (const runtime::VbError& error) {
        runtime::ui().msgBox("The add-in list cannot be written: " + error.description(),
                             runtime::vbExclamation);
    }
    host_.addInsUpdated();
    // Setting the tick back would run this slot again, so the flag is raised around it.
    filling_ = true;
    item->setCheckState(kAddIn, connected ? Qt::Checked : Qt::Unchecked);
    item->setText(kState, stateText(connected));
    filling_ = false;
}

}  // namespace vbide::app

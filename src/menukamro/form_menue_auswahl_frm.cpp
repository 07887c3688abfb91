/*
 * Lets the user go from drive to folder to form file and look at the menu stored in that file. A
 * choice of drive, a click in the folder tree and the constructor all end in setFolder, which
 * refills the file list and drops the menu shown before. A click on a file then reads its menu
 * into the shared Transfer_List and Transfer_Count and shows the lines in the list inherited from
 * the base window.
 */
#include "menukamro/form_menue_auswahl_frm.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

#include "menukamro/kamro_menue_ups1.h"
#include "runtime/guard.h"
#include "runtime/qt_paths.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "services/vb_inst.h"
#include "vbide/api/vbide.h"

using namespace Kamro_Menue_UPs1;

namespace {

// Where the user starts: the active project's folder, else the working folder.
QString startFolder() {
    // With no project, or one whose file name is empty because it was not yet saved, control falls
    // through to the working folder as well.
    try {
        vbide::VBProject* project = VBInst().activeVBProject();
        if (project && !project->fileName().empty()) {
            return QFileInfo(runtime::qtPath(project->fileName())).absolutePath();
        }
    } catch (const runtime::VbError&) {
        // No IDE: the working folder.
    }
    return QDir::currentPath();
}

}  // namespace

Form_Menue_AuswahlFRM::Form_Menue_AuswahlFRM()
    : MenuPickWindow("&Menu in FRM file:", QRect(300, 28, 280, 300)) {
    setObjectName("Form_Menue_AuswahlFRM");
    setWindowTitle("Load menu from FRM");
    setFixedSize(590, 376);
    setCentredWhenShown(false);
    Drive1 = new QComboBox(this);
    Drive1->setObjectName("Drive1");
    Drive1->setGeometry(10, 8, 280, 24);
    for (const QFileInfo& drive : QDir::drives())
        Drive1->addItem(drive.absoluteFilePath());
    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folders_->setRootPath(Drive1->currentText());
    Dir1 = new QTreeView(this);
    Dir1->setObjectName("Dir1");
    Dir1->setGeometry(10, 38, 280, 150);
    Dir1->setModel(folders_);
    Dir1->setHeaderHidden(true);
    // The file model also has columns for size, type and date; hiding from column 1 on leaves just
    // the folder names.
    for (int column = 1; column < folders_->columnCount(); ++column)
        Dir1->hideColumn(column);
    auto* fileLabel = new QLabel("&FRM File", this);
    fileLabel->setGeometry(10, 192, 280, 18);
    File1 = new QListWidget(this);
    File1->setObjectName("File1");
    File1->setGeometry(10, 212, 280, 116);
    fileLabel->setBuddy(File1);
    // Connected after the drives are filled in: the first addItem changes the current text, and
    // setFolder would then run before the tree and the file list exist.
    connect(Drive1, &QComboBox::currentTextChanged, this,
            [this](const QString& drive) { setFolder(drive); });
    connect(Dir1, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { setFolder(folders_->filePath(index)); });
    connect(File1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { File1_Click(File1->row(item)); });
    setFolder(startFolder());
}

void Form_Menue_AuswahlFRM::showEvent(QShowEvent* event) {
    MenuPickWindow::showEvent(event);
    // Centred vertically at the left edge of the screen, beside the editor.
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        // The frame height counts the title bar and the available area leaves out the task bar. A
        // frame 406 high in an area of 1040 starts 317 below the area's top.
        QRect area = screen->availableGeometry();
        move(area.left(), area.top() + (area.height() - frameGeometry().height()) / 2);
    }
}

void Form_Menue_AuswahlFRM::setFolder(const QString& folder) {
    runtime::guarded("Form_Menue_AuswahlFRM", "File1_PathChange", [&](runtime::Guard&) {
        folder_ = folder;
        // The tree is connected through clicked, which a change of the current index from code
        // does not emit, so this does not call setFolder again.
        Dir1->setCurrentIndex(folders_->index(folder));
        File1->clear();
        QDir dir(folder);
        const QStringList files =
            dir.entryList({"*.frm"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QString& file : files)
            File1->addItem(file);
        // The lines shown belong to a file of the previous folder. Transfer_List itself is not
        // emptied here, so the two buttons are disabled along with the list.
        List1->clear();
        Buttons[0]->setEnabled(false);
        Buttons[1]->setEnabled(false);
    });
}

void Form_Menue_AuswahlFRM::File1_Click(int entry) {
    runtime::guarded("Form_Menue_AuswahlFRM", "File1_Click", [&](runtime::Guard&) {
        if (entry < 0 || entry >= File1->count()) return;
        // File1 holds bare file names; folder_ must therefore be the folder the list was filled
        // from, which setFolder sees to.
        std::string path = runtime::fsPath(QDir(folder_).filePath(File1->item(entry)->text()));
        std::vector<std::string> entries;
        Read_Menu_FRM(path, entries, Transfer_List, Transfer_Count);
        showEntries(entries);
        // Filling the list from code is no click, so the handler is called by hand.
        List1_Click();
    });
}

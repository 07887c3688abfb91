#pragma once

// "Load menu from FRM": a folder and its form files; a click on a file shows its menu,
// whose lines the user appends to the edited menu.

#include <QString>

#include "menukamro/menu_pick_window.h"

class QComboBox;
class QFileSystemModel;
class QTreeView;

class Form_Menue_AuswahlFRM : public MenuPickWindow {
    Q_OBJECT
public:
    Form_Menue_AuswahlFRM();

    // Shows the form files of a folder (File1's path).
    void setFolder(const QString& folder);
    const QString& folder() const { return folder_; }
    // Reads the file of File1's entry into Transfer_List and List1.
    void File1_Click(int entry);

    QComboBox* Drive1;
    QTreeView* Dir1;
    QListWidget* File1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFileSystemModel* folders_;
    QString folder_;
};

#pragma once

#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;

namespace vbide::app {

class AddInHost;

// The Add-In Manager: every add-in of the add-in list with its state. Ticking an
// add-in connects it at once, unticking disconnects it, and the list keeps the
// choice for the next start (1 connected, 0 not).
class AddInManager : public QDialog {
    Q_OBJECT

public:
    explicit AddInManager(AddInHost& host, QWidget* parent = nullptr);

    QTreeWidget& list() { return *list_; }

private:
    void fill();
    void changed(QTreeWidgetItem* item, int column);

    AddInHost& host_;
    QTreeWidget* list_;
    bool filling_ = false;
};

}  // namespace vbide::app

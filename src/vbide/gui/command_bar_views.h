#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "vbide/api/command_bars.h"
#include "vbide/model/model_listener.h"

class QMainWindow;
class QToolBar;
class QToolButton;
class QWidget;
class QWidgetAction;

namespace vbide::model {
class Bar;
class BarButton;
class Ide;
}  // namespace vbide::model

namespace vbide::gui {

// The model's command bars as tool bars of the main window: docked on the side
// their Position names, in rows by RowIndex and within a row by Left, or in a
// small floating window at Left and Top. A button shows its face (or its
// caption's first letter when it has none), its caption as tooltip, a separator
// before it when it begins a group, and reaches the model's Click events when
// pressed. The menu bar is the main window's own; a bar without visible buttons
// shows nothing. Buttons are laid out at the model's sizes, so a bar is as wide
// as the model says.
class CommandBarViews : public QObject, public model::ModelListener {
    Q_OBJECT

public:
    CommandBarViews(model::Ide& ide, QMainWindow& window);
    ~CommandBarViews() override;

    // The tool bar of a model bar; nullptr for the menu bar and for deleted bars.
    QToolBar* toolBar(const CommandBar& bar) const;
    QToolButton* button(const CommandBarButton& button) const;

    void commandBarsChanged() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ButtonView;
    struct BarView;

    void sync();
    BarView& viewOf(model::Bar& bar);
    void syncButtons(BarView& view);
    void syncButton(ButtonView& view, bool firstVisible, bool vertical);
    void place();
    void drop(BarView& view);

    model::Ide& ide_;
    QMainWindow& window_;
    std::vector<std::unique_ptr<BarView>> views_;
    bool syncing_ = false;
};

}  // namespace vbide::gui

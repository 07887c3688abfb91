/*
 * Mirrors the model's command bars as Qt tool bars and hands what the user does with them back to
 * the model. The constructor registers as a listener and runs a first sync(); from then on
 * commandBarsChanged() repeats it. sync() drops the views of bars that are gone, creates or
 * refreshes the others, and ends in place(), which docks or floats them. Clicks go straight to the
 * model's button, while moving or closing a floating window comes back through eventFilter().
 * These paths share views_ and the syncing_ flag, which keeps a position written by one side from
 * echoing to the other.
 */
#include "vbide/gui/command_bar_views.h"

#include <QEvent>
#include <QMainWindow>
#include <QPainter>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <algorithm>
#include <tuple>

#include "runtime/ansi.h"
#include "runtime/window_registry.h"
#include "vbide/model/command_bar_model.h"
#include "vbide/model/ide.h"

namespace vbide::gui {

using model::Bar;
using model::BarButton;

namespace {

// Used for the buttons and for the gaps of a horizontal bar, so both have the same height.
constexpr int kButtonHeight = 22;
constexpr int kFaceSize = 16;

// Tool bars with the model's margins and no gaps, so that their width is the model's.
class BarStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
            case PM_ToolBarFrameWidth:
                return Bar::kBorder;
            case PM_ToolBarItemMargin:
            case PM_ToolBarItemSpacing:
            case PM_ToolBarHandleExtent:
                return 0;
            default:
                return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

// A face for a button that has none: the first letter of its caption.
QIcon letterFace(const QString& caption) {
    // Drawn at the tool bars' icon size, so the letter is not scaled. An empty caption gives a
    // fully transparent icon.
    QPixmap face(kFaceSize, kFaceSize);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(face.rect(), Qt::AlignCenter, caption.left(1));
    return QIcon(face);
}

// Floating falls into the default too, but place() asks only for docked bars.
Qt::ToolBarArea areaOf(BarPosition position) {
    switch (position) {
        case BarPosition::Left:
            return Qt::LeftToolBarArea;
        case BarPosition::Right:
            return Qt::RightToolBarArea;
        case BarPosition::Bottom:
            return Qt::BottomToolBarArea;
        default:
            return Qt::TopToolBarArea;
    }
}

// The gap before a group, with an etched line across the bar.
class GroupGap : public QWidget {
public:
    // The gap takes kGroupGap along the bar and a button's full size across it, so it must be set
    // again when the bar changes sides.
    void setVertical(bool vertical) {
        setFixedSize(vertical ? QSize(Bar::kButtonWidth, Bar::kGroupGap)
                              : QSize(Bar::kGroupGap, kButtonHeight));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The direction comes from the size set by setVertical(). In a horizontal bar the gap is
        // 22 high, so the line runs upright from y = 2 to y = 19.
        bool across = width() > height();
        QLine line = across ? QLine(2, height() / 2 - 1, width() - 3, height() / 2 - 1)
                            : QLine(width() / 2 - 1, 2, width() / 2 - 1, height() - 3);
        // The light line lies one pixel beside the dark one, which makes the pair look etched.
        QPoint next = across ? QPoint(0, 1) : QPoint(1, 0);
        painter.setPen(palette().mid().color());
        painter.drawLine(line);
        painter.setPen(palette().light().color());
        painter.drawLine(line.translated(next));
    }
};

// A floating bar counts as horizontal.
bool isVertical(BarPosition position) {
    return position == BarPosition::Left || position == BarPosition::Right;
}

}  // namespace

// The model owns the button. The two actions are children of the tool bar and each owns its
// default widget, so all three Qt objects go with the tool bar.
struct CommandBarViews::ButtonView {
    BarButton* button = nullptr;
    QWidgetAction* separator = nullptr;
    QWidgetAction* action = nullptr;
    QToolButton* widget = nullptr;
};

// The bar belongs to the model and may already be destroyed when sync() finds it gone. The
// floating window is made the first time the bar floats and kept for later.
struct CommandBarViews::BarView {
    Bar* bar = nullptr;
    QToolBar* toolBar = nullptr;
    QWidget* floating = nullptr;
    std::vector<std::unique_ptr<ButtonView>> buttons;
    // Where the bar was put last: placement changes only when this changes.
    std::tuple<bool, BarPosition, int, int, int, int> placed{false, BarPosition::Top, -1, -1, -1,
                                                             -1};
};

CommandBarViews::CommandBarViews(model::Ide& ide, QMainWindow& window)
    : QObject(&window), ide_(ide), window_(window) {
    // Changes are reported from here on; the sync() after it picks up the bars that exist already.
    ide_.addListener(*this);
    sync();
}

CommandBarViews::~CommandBarViews() {
    ide_.removeListener(*this);
    for (auto& view : views_) {
        // The tool bar goes before the floating window, because it may be that window's child and
        // would otherwise be deleted twice.
        delete view->toolBar;
        delete view->floating;
    }
}

QToolBar* CommandBarViews::toolBar(const CommandBar& bar) const {
    for (const auto& view : views_) {
        if (view->bar == &bar) return view->toolBar;
    }
    return nullptr;
}

QToolButton* CommandBarViews::button(const CommandBarButton& button) const {
    for (const auto& view : views_) {
        for (const auto& buttonView : view->buttons) {
            if (buttonView->button == &button) return buttonView->widget;
        }
    }
    return nullptr;
}

void CommandBarViews::commandBarsChanged() {
    // A notice that comes while syncing_ is set is ignored, so views_ is not rebuilt under a loop
    // that is walking it.
    if (!syncing_) sync();
}

void CommandBarViews::sync() {
    const auto& bars = ide_.bars().bars();
    for (auto it = views_.begin(); it != views_.end();) {
        // Only addresses are compared, since the view's bar may no longer exist. This pass comes
        // first because place() dereferences the bar of each remaining view.
        bool alive = std::any_of(bars.begin(), bars.end(),
                                 [&](const auto& bar) { return bar.get() == (*it)->bar; });
        if (alive) {
            ++it;
        } else {
            drop(**it);
            it = views_.erase(it);
        }
    }
    for (const auto& bar : bars) {
        if (bar->isMenuBar()) continue;
        syncButtons(viewOf(*bar));
    }
    place();
}

// Finds the view or makes one. The reference stays valid while views_ grows, because the vector
// holds pointers to the views.
CommandBarViews::BarView& CommandBarViews::viewOf(Bar& bar) {
    for (auto& view : views_) {
        if (view->bar == &bar) return *view;
    }
    auto view = std::make_unique<BarView>();
    view->bar = &bar;
    view->toolBar = new QToolBar(runtime::fromAnsi(bar.name()), &window_);
    view->toolBar->setObjectName(runtime::fromAnsi(bar.name()));
    // The user cannot drag a docked bar; its place comes from the model alone.
    view->toolBar->setMovable(false);
    view->toolBar->setFloatable(false);
    view->toolBar->setIconSize(QSize(kFaceSize, kFaceSize));
    // One style for all bars, alive as long as the program: a widget's style must
    // outlive it, and bars may be deleted late.
    static auto* style = new BarStyle;
    view->toolBar->setStyle(style);
    // Stays hidden until place() decides where it goes.
    view->toolBar->hide();
    views_.push_back(std::move(view));
    return *views_.back();
}

void CommandBarViews::syncButtons(BarView& view) {
    const auto& buttons = view.bar->buttons().buttons();
    // Views are only appended, so view n stands for model button n, and the number of views is the
    // index of the next button to add. With three buttons and one view, the loop adds buttons 1
    // and 2.
    while (view.buttons.size() < buttons.size()) {
        auto buttonView = std::make_unique<ButtonView>();
        buttonView->button = buttons[view.buttons.size()].get();
        buttonView->separator = new QWidgetAction(view.toolBar);
        buttonView->separator->setDefaultWidget(new GroupGap);
        buttonView->widget = new QToolButton;
        buttonView->widget->setFixedSize(Bar::kButtonWidth, kButtonHeight);
        buttonView->widget->setIconSize(QSize(kFaceSize, kFaceSize));
        buttonView->widget->setAutoRaise(true);
        buttonView->action = new QWidgetAction(view.toolBar);
        buttonView->action->setDefaultWidget(buttonView->widget);
        // The click handler needs its own copy of the pointer, as buttonView is moved into the
        // list below.
        BarButton* button = buttonView->button;
        connect(buttonView->widget, &QToolButton::clicked, this, [button] { button->click(); });
        view.toolBar->addAction(buttonView->separator);
        view.toolBar->addAction(buttonView->action);
        view.buttons.push_back(std::move(buttonView));
    }
    // No gap is shown before the first visible button. If A is hidden and B and C both begin a
    // group, only C gets a gap.
    bool first = true;
    for (auto& buttonView : view.buttons) {
        syncButton(*buttonView, first, isVertical(view.bar->position()));
        if (buttonView->button->visible()) first = false;
    }
}

void CommandBarViews::syncButton(ButtonView& view, bool firstVisible, bool vertical) {
    BarButton& button = *view.button;
    QString caption = runtime::fromAnsi(button.caption());
    // Kept in a local because image points into it. The cast gives nullptr when the face holds
    // something other than a QImage, and the letter is used then.
    std::any face = button.face();
    const auto* image = std::any_cast<QImage>(&face);
    view.widget->setIcon(!image || image->isNull() ? letterFace(caption)
                                                   : QIcon(QPixmap::fromImage(*image)));
    view.widget->setToolTip(caption);
    view.widget->setAccessibleName(caption);
    view.widget->setProperty(runtime::kWindowTextProperty, caption);
    // Set on the action, not on the widget, because the tool bar shows and hides its widgets by
    // their actions.
    view.action->setVisible(button.visible());
    view.separator->setVisible(button.visible() && button.beginGroup() && !firstVisible);
    // The cast holds because syncButtons() gives every separator a GroupGap.
    static_cast<GroupGap*>(view.separator->defaultWidget())->setVertical(vertical);
}

void CommandBarViews::place() {
    bool changed = false;
    for (auto& view : views_) {
        Bar& bar = *view->bar;
        bool hasButtons =
            std::any_of(bar.buttons().buttons().begin(), bar.buttons().buttons().end(),
                        [](const auto& button) { return button->visible(); });
        std::tuple placed{bar.visible() && hasButtons,
                          bar.position(),
                          bar.rowIndex(),
                          bar.left(),
                          bar.top(),
                          bar.width()};
        // The loop does not stop at the first difference, as each view has to store its new
        // placement.
        if (placed != view->placed) changed = true;
        view->placed = placed;
    }
    // A new caption or face alone does not move anything, so the window's layout is left as it is.
    if (!changed) return;

    for (auto& view : views_) {
        // One moved bar can change the rows of others, so all docked bars are taken out and added
        // again in order.
        if (window_.toolBarArea(view->toolBar) != Qt::NoToolBarArea)
            window_.removeToolBar(view->toolBar);
    }
    std::vector<BarView*> docked;
    for (auto& view : views_) {
        bool shown = std::get<0>(view->placed);
        bool floating = view->bar->position() == BarPosition::Floating;
        if (shown && !floating) docked.push_back(view.get());
        if (floating && shown) {
            if (!view->floating) {
                view->floating = new QWidget(&window_, Qt::Tool);
                view->floating->setWindowTitle(runtime::fromAnsi(view->bar->name()));
                auto* layout = new QVBoxLayout(view->floating);
                layout->setContentsMargins(0, 0, 0, 0);
                view->floating->installEventFilter(this);
            }
            // This makes the floating window the bar's parent. Reparenting hides a widget, hence
            // the show() after it.
            view->floating->layout()->addWidget(view->toolBar);
            view->toolBar->show();
            // Moving and showing the window can send Move events, which eventFilter() would
            // otherwise take for the user's.
            QScopedValueRollback<bool> guard(syncing_, true);
            view->floating->move(view->bar->left(), view->bar->top());
            view->floating->show();
        } else {
            if (view->floating) view->floating->hide();
            if (!shown) view->toolBar->hide();
        }
    }
    // Sorted by side, then row, then Left, because Qt places bars in the order they are added.
    // Bars equal in all three keep their order in views_.
    std::stable_sort(docked.begin(), docked.end(), [](const BarView* a, const BarView* b) {
        return std::tuple(a->bar->position(), a->bar->rowIndex(), a->bar->left()) <
               std::tuple(b->bar->position(), b->bar->rowIndex(), b->bar->left());
    });
    const BarView* previous = nullptr;
    for (BarView* view : docked) {
        Qt::ToolBarArea area = areaOf(view->bar->position());
        // A break goes only between two rows of the same side. With A and B in row 1 and C in row
        // 2, it comes before C.
        if (previous && previous->bar->position() == view->bar->position() &&
            previous->bar->rowIndex() != view->bar->rowIndex()) {
            window_.addToolBarBreak(area);
        }
        window_.addToolBar(area, view->toolBar);
        view->toolBar->show();
        previous = view;
    }
}

// Touches widgets only, never view.bar, which may be gone. The caller erases the view afterwards.
void CommandBarViews::drop(BarView& view) {
    // The bar may go while one of its own buttons is being clicked.
    if (window_.toolBarArea(view.toolBar) != Qt::NoToolBarArea) window_.removeToolBar(view.toolBar);
    view.toolBar->hide();
    view.toolBar->deleteLater();
    if (view.floating) {
        view.floating->removeEventFilter(this);
        view.floating->hide();
        // The window may still be the tool bar's parent. Qt discards the pending deletion of a
        // child that goes with its parent, so the two requests do not collide.
        view.floating->deleteLater();
    }
}

bool CommandBarViews::eventFilter(QObject* watched, QEvent* event) {
    for (auto& view : views_) {
        if (view->floating != watched) continue;
        if (event->type() == QEvent::Move && !syncing_) {
            QScopedValueRollback<bool> guard(syncing_, true);
            view->bar->setLeft(view->floating->x());
            view->bar->setTop(view->floating->y());
            // Elements 3 and 4 are Left and Top. Storing them here makes the next place() see no
            // change, so dragging the window does not lay out all bars again.
            std::get<3>(view->placed) = view->bar->left();
            std::get<4>(view->placed) = view->bar->top();
        } else if (event->type() == QEvent::Close) {
            // Closing a floating bar hides it, as the IDE does.
            event->ignore();
            // syncing_ is not set here, so a notice from the model can reach place(), which hides
            // the window.
            view->bar->setVisible(false);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vbide::gui

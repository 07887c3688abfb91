// Command bars as tool bars: faces, tooltips, groups, placement, and clicks that
// reach the bound event handlers.

#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include "ide_fixture.h"
#include "vbide/gui/command_bar_views.h"

using vbide::BarPosition;

namespace {

// Bars and buttons are made through the model, and views() finds the Qt widgets that stand for
// them, so a test can change one side and read the other. SetUp() opens the IDE before each test,
// which is why the helpers can use ide at once. Clicks, moves and closing travel back from the
// widgets to event handlers and model values. Where layout or visibility is checked after a model
// change, settle() comes first.
class CommandBars : public testing_support::IdeFixture {
protected:
    void SetUp() override { ide = &open(); }

    // The bar is made visible explicitly. Bars added with these flags count as temporary, which
    // the removal test at the end relies on.
    vbide::CommandBar& addBar(const char* name, BarPosition position = BarPosition::Top) {
        vbide::CommandBar& bar = ide->commandBars().add(name, position, false, true);
        bar.setVisible(true);
        return bar;
    }
    vbide::CommandBarButton& addButton(vbide::CommandBar& bar, const char* caption) {
        vbide::CommandBarButton& button = bar.controls().add();
        button.setCaption(caption);
        return button;
    }
    vbide::gui::CommandBarViews& views() { return window->commandBars(); }

    vbide::model::Ide* ide = nullptr;
};

TEST_F(CommandBars, AClickReachesTheEventsOfItsButton) {
    vbide::CommandBar& bar = addBar("Tools");
    vbide::CommandBarButton& first = addButton(bar, "First");
    vbide::CommandBarButton& second = addButton(bar, "Second");
    std::vector<std::string> clicked;
    // The handler stays bound while the returned connection is held; resetting sink below unbinds
    // it, although the button and its widget remain.
    vbide::EventConnection sink = ide->events().commandBarEvents(second).onClick(
        [&](vbide::CommandBarButton& control, bool&, bool&) {
            clicked.push_back(control.caption());
        });

    QToolButton* button = views().button(second);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked, std::vector<std::string>{"Second"});
    QTest::mouseClick(views().button(first), Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 1u) << "the other button has no handler";

    sink.reset();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 1u) << "an unbound handler hears nothing";
}

TEST_F(CommandBars, ButtonsShowFaceCaptionGroupAndVisibility) {
    vbide::CommandBar& bar = addBar("Tools");
    vbide::CommandBarButton& first = addButton(bar, "Help");
    vbide::CommandBarButton& second = addButton(bar, "RemKamro");
    vbide::CommandBarButton& hidden = addButton(bar, "Hidden");
    // The group break takes room on the bar, so the width is compared with the model's here and
    // again later with the break gone and the third button showing.
    second.setBeginGroup(true);
    hidden.setVisible(false);
    QImage face(16, 16, QImage::Format_ARGB32);
    face.fill(Qt::red);
    // pasteFace() takes its picture from the fixture's ui, so the image has to be in place before
    // the call.
    ui.clipboardImage = face;
    first.pasteFace();
    settle();

    QToolBar* toolBar = views().toolBar(bar);
    ASSERT_NE(toolBar, nullptr);
    EXPECT_TRUE(toolBar->isVisible());
    EXPECT_EQ(views().button(first)->toolTip(), "Help");
    EXPECT_EQ(views().button(first)->icon().pixmap(16, 16).toImage().pixelColor(8, 8), Qt::red);
    EXPECT_TRUE(views().button(second)->isVisible());
    EXPECT_FALSE(views().button(hidden)->isVisible());
    EXPECT_EQ(toolBar->sizeHint().width(), bar.width()) << "as wide as the model says";

    second.setBeginGroup(false);
    hidden.setVisible(true);
    settle();
    EXPECT_TRUE(views().button(hidden)->isVisible());
    EXPECT_EQ(toolBar->sizeHint().width(), bar.width());

    // The bar's own visible setting is left on; with its three buttons hidden, the tool bar
    // disappears all the same.
    for (auto* button : {&first, &second, &hidden})
        button->setVisible(false);
    settle();
    EXPECT_FALSE(toolBar->isVisible()) << "a bar with nothing to show is not shown";
}

TEST_F(CommandBars, BarsDockWhereTheirPositionSaysInRowOrder) {
    vbide::CommandBar& lower = addBar("Lower");
    addButton(lower, "L");
    vbide::CommandBar& upper = addBar("Upper");
    addButton(upper, "U");
    // Lower was added first, so only the row indexes can put Upper above it.
    upper.setRowIndex(0);
    lower.setRowIndex(5);
    vbide::CommandBar& left = addBar("Side", BarPosition::Left);
    addButton(left, "S");
    settle();
    EXPECT_EQ(window->toolBarArea(views().toolBar(upper)), Qt::TopToolBarArea);
    EXPECT_EQ(window->toolBarArea(views().toolBar(left)), Qt::LeftToolBarArea);
    EXPECT_LT(views().toolBar(upper)->y(), views().toolBar(lower)->y());
    EXPECT_EQ(views().toolBar(left)->orientation(), Qt::Vertical);

    lower.setPosition(BarPosition::Bottom);
    settle();
    EXPECT_EQ(window->toolBarArea(views().toolBar(lower)), Qt::BottomToolBarArea);
}

TEST_F(CommandBars, AFloatingBarStandsAtItsLeftAndTop) {
    vbide::CommandBar& bar = addBar("Floating", BarPosition::Floating);
    addButton(bar, "F");
    bar.setLeft(150);
    bar.setTop(120);
    settle();
    // A floating tool bar lives in a top-level window of its own, so window() must not lead to the
    // main window.
    QWidget* floating = views().toolBar(bar)->window();
    ASSERT_NE(floating, window.get());
    EXPECT_TRUE(floating->isVisible());
    EXPECT_EQ(floating->pos(), QPoint(150, 120));
    EXPECT_EQ(floating->windowTitle(), "Floating");

    // A move by hand reaches the model at once, with no settling in between.
    floating->move(300, 200);
    EXPECT_EQ(bar.left(), 300);
    EXPECT_EQ(bar.top(), 200);
    floating->close();
    EXPECT_FALSE(bar.visible()) << "closing a floating bar hides it";
}

TEST_F(CommandBars, DeletedAndTemporaryBarsGo) {
    vbide::CommandBar& deleted = addBar("Deleted");
    vbide::CommandBarButton& button = addButton(deleted, "D");
    // A bar may delete itself from its own button's click.
    vbide::EventConnection sink = ide->events().commandBarEvents(button).onClick(
        [&](vbide::CommandBarButton&, bool&, bool&) { deleted.deleteBar(); });
    // A QPointer turns null when its object is destroyed, which lets the test tell a hidden tool
    // bar from a deleted one.
    QPointer<QToolBar> toolBar = views().toolBar(deleted);
    QTest::mouseClick(views().button(button), Qt::LeftButton);
    // The handler ran inside the button's own mouse event, so the widget cannot be destroyed
    // there. The lookup already finds nothing and the bar is hidden, but the object lives on until
    // its deferred delete is delivered.
    EXPECT_EQ(views().toolBar(deleted), nullptr);
    EXPECT_FALSE(toolBar->isVisible());
    // Asks for the pending deferred deletes by type, so that the tool bar is destroyed now and not
    // at some later turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(toolBar.isNull());

    vbide::CommandBar& temporary = addBar("Temporary");
    addButton(temporary, "T");
    ide->bars().removeTemporary();
    EXPECT_EQ(views().toolBar(temporary), nullptr);
    // Both bars added by this test are gone by now, so the five that are left were there before
    // it.
    EXPECT_EQ(ide->commandBars().count(), 5) << "the IDE's own bars stay";
}

}  // namespace

// Designer windows: the form drawn with its frame, menu bar and controls at their
// twip positions, redrawn after changes, and selection by click.

#include <QImage>
#include <QScrollBar>

#include "ide_fixture.h"
#include "runtime/variant.h"
#include "vbide/gui/designer_view.h"
#include "vbide/gui/form_geometry.h"
#include "vbide/gui/form_surface.h"
#include "vbide/model/designer_control.h"
#include "vbide/model/form_designer.h"
#include "vbide/model/project.h"

using runtime::Variant;
using testing_support::formFile;

namespace {

// The tests write form files as text, open them, and measure the result twice: as the rectangle
// computed for a control and as the pixels really drawn. Plain red is the marker colour for the
// second measure. It has to match the BackColor in redLabel(), where red is the lowest byte, so
// &H000000FF& is red 255 with no green or blue. Forms are placed in twips, 15 to a pixel.
const QColor kRed(255, 0, 0);

// A label that fills its rectangle with plain red, so its pixels can be found.
std::vector<std::string> redLabel(const std::string& name, int left, int top, int width, int height,
                                  const std::string& indent = "   ") {
    // The four numbers are in the units of the label's container: twips on a form, but pixels or
    // units of its own inside a picture box that sets a scale.
    return {indent + "Begin VB.Label " + name + " ",
            indent + "   BackColor       =   &H000000FF&",
            indent + "   Height          =   " + std::to_string(height),
            indent + "   Left            =   " + std::to_string(left),
            indent + "   Top             =   " + std::to_string(top),
            indent + "   Width           =   " + std::to_string(width),
            indent + "End"};
}

// Strings the parts together in the order given. A container is written as its opening lines, then
// its children, then its End line, so the order of the parts decides what is nested in what.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// show() writes Form1 with the given controls, opens the project and activates the form; the other
// helpers look Form1 up again on each call, so they follow changes made in between. rectOf() and
// client() share one origin, the top left of the client area, which is what lets their results be
// compared directly.
class Designer : public testing_support::IdeFixture {
protected:
    vbide::gui::FormSurface& show(const std::vector<std::string>& controls) {
        tp.form("Form1", formFile("Form1", controls, {}));
        open();
        component("Form1").activate();
        settle();
        return surface();
    }
    vbide::gui::FormSurface& surface() {
        return window->windows().designerView(component("Form1"))->surface();
    }
    vbide::VBControl& control(std::string_view name) {
        return component("Form1").designer()->vbControls().item(name);
    }
    // The place worked out from the model in pixels, without looking at what was painted;
    // containers are already counted in.
    QRectF rectOf(std::string_view name) {
        return vbide::gui::controlRect(vbide::model::designerControl(control(name)));
    }
    // The surface's client area as drawn.
    QImage client() {
        // grab() paints the whole widget, frame and menu bar included, so the image is cut to the
        // contents to make (0, 0) the client area's corner.
        QImage all = surface().grab().toImage();
        return all.copy(surface().contentsRect());
    }
    // The red area's bounds in the client area.
    static QRect redArea(const QImage& image) {
        // Starts as a null rectangle, which a union ignores, so the first red pixel sets the
        // bounds. With no red at all it is returned null, and tests use that to show that nothing
        // was drawn.
        QRect found;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == kRed) found |= QRect(x, y, 1, 1);
            }
        }
        return found;
    }
};

TEST_F(Designer, DrawsAControlAtItsTwipPosition) {
    show(redLabel("lblRed", 1200, 600, 1500, 450));
    // At 15 twips to a pixel, 1200 and 600 become 80 and 40, and 1500 by 450 becomes 100 by 30.
    EXPECT_EQ(rectOf("lblRed"), QRectF(80, 40, 100, 30));
    EXPECT_EQ(redArea(client()), QRect(80, 40, 100, 30));
}

// The expected rectangle is in pixels of the form's client area, not of the container.
struct ContainerCase {
    const char* what;
    std::vector<std::string> controls;
    QRect expected;
};

// Frame: (600 + 300) / 15 = 60 and (300 + 450) / 15 = 50, since a frame's children are in twips
// here too. Picture box in pixels: 1560 twips are 104 pixels, less a border of 2 on each side,
// which leaves 100 for its 100 units. The label therefore stands at 100 + 2 + 10 = 112 and 100 + 2
// + 20 = 122.
const std::vector<ContainerCase>& containerCases() {
    // Scale of its own: 100 pixels hold 10 units, so a unit is 10 pixels, and 0 lies 5 units from
    // the origin at -5, giving 50. Frame inside a picture box: 200 pixels hold 100 units, so a
    // unit is 2 pixels. The label stands at 10 + 2 * 10 + 2 * 5 = 40, as the frame passes the
    // picture box's scale on to its children.
    static const std::vector<ContainerCase> cases{
        {"a frame adds its position",
         joined({{"   Begin VB.Frame fraBox ", "      Caption         =   \"Box\"",
                  "      Height          =   3000", "      Left            =   600",
                  "      Top             =   300", "      Width           =   4000"},
                 redLabel("lblInner", 300, 450, 600, 300, "      "),
                 {"   End"}}),
         QRect(60, 50, 40, 20)},
        {"a picture box maps through its scale, inside its border",
         joined({{"   Begin VB.PictureBox picBox ", "      Height          =   1560",
                  "      Left            =   1500", "      ScaleHeight     =   100",
                  "      ScaleMode       =   3  'Pixel", "      ScaleWidth      =   100",
                  "      Top             =   1500", "      Width           =   1560"},
                 redLabel("lblInner", 10, 20, 30, 15, "      "),
                 {"   End"}}),
         QRect(112, 122, 30, 15)},
        {"a picture box with a scale and origin of its own",
         joined({{"   Begin VB.PictureBox picBox ", "      BorderStyle     =   0  'None",
                  "      Height          =   1500", "      Left            =   0",
                  "      ScaleHeight     =   10", "      ScaleLeft       =   -5",
                  "      ScaleMode       =   0  'User", "      ScaleTop        =   -5",
                  "      ScaleWidth      =   10", "      Top             =   0",
                  "      Width           =   1500"},
                 redLabel("lblInner", 0, 0, 2, 1, "      "),
                 {"   End"}}),
         QRect(50, 50, 20, 10)},
        {"a frame inside a picture box",
         joined({{"   Begin VB.PictureBox picBox ", "      BorderStyle     =   0  'None",
                  "      Height          =   3000", "      Left            =   150",
                  "      ScaleHeight     =   100", "      ScaleMode       =   3  'Pixel",
                  "      ScaleWidth      =   100", "      Top             =   150",
                  "      Width           =   3000", "      Begin VB.Frame fraBox ",
                  "         Height          =   50", "         Left            =   10",
                  "         Top             =   10", "         Width           =   50"},
                 redLabel("lblInner", 5, 5, 10, 10, "         "),
                 {"      End", "   End"}}),
         QRect(40, 40, 20, 20)},
    };
    return cases;
}

// Each case runs as a test of its own with a fresh fixture, so Form1 can be written anew every
// time.
class ContainedControl : public Designer, public ::testing::WithParamInterface<ContainerCase> {};

TEST_P(ContainedControl, IsPlacedThroughItsContainers) {
    const ContainerCase& c = GetParam();
    SCOPED_TRACE(c.what);
    show(c.controls);
    // toAlignedRect() grows a fractional rectangle to whole pixels, so a place that is off by a
    // fraction shows up as a larger rectangle.
    EXPECT_EQ(rectOf("lblInner").toAlignedRect(), c.expected);
    EXPECT_EQ(redArea(client()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Containers, ContainedControl, ::testing::ValuesIn(containerCases()));

TEST_F(Designer, TheSurfaceIsTheFormWithTheModelsFrame) {
    vbide::gui::FormSurface& form = show({});
    vbide::Properties& properties = component("Form1").properties();
    EXPECT_EQ(form.property("windowClass").toString(), "ThunderForm");
    EXPECT_EQ(form.windowTitle(), "Form1");
    // The client area is 312 by 213 pixels. It must stay that size when the menu comes, while the
    // outer size, multiplied by 15, keeps matching the model's Width and Height.
    EXPECT_EQ(form.contentsRect().size(), QSize(4680 / 15, 3195 / 15));
    EXPECT_EQ(form.width() * 15, properties.item("Width").value().toDouble());
    EXPECT_EQ(form.height() * 15, properties.item("Height").value().toDouble());

    // A menu adds a menu bar; form and drawing grow alike.
    vbide::VBControl& menu = component("Form1").designer()->vbControls().add("VB.Menu");
    menu.properties().item("Caption").setValue(Variant("&File"));
    EXPECT_EQ(form.height() * 15, properties.item("Height").value().toDouble());
    // The frame takes 4 + 19 = 23 pixels above the client area, and a visible menu adds 19 more,
    // making 42. Hiding the menu brings it back to 23.
    EXPECT_EQ(form.contentsRect().top(), 4 + 19 + 19);
    EXPECT_EQ(form.contentsRect().size(), QSize(4680 / 15, 3195 / 15));
    menu.properties().item("Visible").setValue(Variant(false));
    EXPECT_EQ(form.contentsRect().top(), 4 + 19) << "only visible menus make a menu bar";

    properties.item("Caption").setValue(Variant("Orders"));
    EXPECT_EQ(form.windowTitle(), "Orders");
    properties.item("BorderStyle").setValue(Variant(std::int32_t{0}));
    EXPECT_EQ(form.contentsRect(), form.rect()) << "no frame at all";
}

TEST_F(Designer, OtherDesignersHaveTheirOwnClassAndNoFrame) {
    // The file is written out line by line and needs its own project line to become part of the
    // project. Its 3000 by 600 twips come out as 200 by 40 pixels.
    tp.file("Search.ctl",
            testing_support::crlfLines({"VERSION 5.00", "Begin VB.UserControl Search ",
                                        "   ClientHeight    =   600", "   ClientLeft      =   0",
                                        "   ClientTop       =   0", "   ClientWidth     =   3000",
                                        "   ScaleHeight     =   600", "   ScaleWidth      =   3000",
                                        "End", "Attribute VB_Name = \"Search\""}))
        .projectLine("UserControl=Search.ctl");
    open();
    component("Search").activate();
    settle();
    vbide::gui::FormSurface& search =
        window->windows().designerView(component("Search"))->surface();
    EXPECT_EQ(search.property("windowClass").toString(), "ThunderUserControl");
    EXPECT_EQ(search.contentsRect(), search.rect());
    EXPECT_EQ(search.size(), QSize(200, 40));
    EXPECT_EQ(subWindowOf(component("Search").designerWindow())->windowTitle(),
              "Project1 - Search (UserControl)");
}

TEST_F(Designer, RedrawsWhenAControlChanges) {
    show(redLabel("lblRed", 1200, 600, 1500, 450));
    // 300 twips are 20 pixels, so the label moves from 80 to 20 with its size unchanged. The
    // picture is grabbed anew by client(), which shows the change without settling.
    control("lblRed").properties().item("Left").setValue(Variant(300.0f));
    EXPECT_EQ(redArea(client()), QRect(20, 40, 100, 30));
    component("Form1").designer()->vbControls().remove(control("lblRed"));
    EXPECT_TRUE(redArea(client()).isNull());
}

TEST_F(Designer, ADisabledControlIsDrawnGreyed) {
    // Both buttons are written as set, so the mark is drawn in each and its colour alone tells
    // them apart. The Enabled line goes in right after the Begin line, inside the control's block.
    auto option = [](const std::string& name, int top, bool enabled) {
        std::vector<std::string> lines = {"   Begin VB.OptionButton " + name + " ",
                                          "      Height          =   255",
                                          "      Left            =   120",
                                          "      Top             =   " + std::to_string(top),
                                          "      Value           =   -1  'True",
                                          "      Width           =   1500",
                                          "   End"};
        if (!enabled) lines.insert(lines.begin() + 1, "      Enabled         =   0   'False");
        return lines;
    };
    show(joined({option("optOn", 120, true), option("optOff", 600, false)}));
    auto dot = [&](std::string_view name) {
        // Samples a point 6 pixels in from the left edge at half height, which falls on the
        // button's mark.
        QRect area = rectOf(name).toAlignedRect();
        return client().pixel(area.left() + 6, area.center().y());
    };
    QPalette colors = QApplication::palette();
    EXPECT_EQ(dot("optOn"), colors.text().color().rgb());
    EXPECT_EQ(dot("optOff"), colors.mid().color().rgb()) << "the set option of a disabled button";
    // Disabling a control after it has been drawn must grey it just as loading it disabled does.
    control("optOn").properties().item("Enabled").setValue(Variant(false));
    EXPECT_EQ(dot("optOn"), colors.mid().color().rgb());
}

TEST_F(Designer, AClickSelectsTheControlAndShowsItsHandles) {
    vbide::gui::FormSurface& form = show(joined(
        {redLabel("lblRed", 1200, 600, 1500, 450), redLabel("lblOther", 3000, 1500, 600, 300)}));
    vbide::VBControls& selected = component("Form1").designer()->selectedVBControls();
    // Mouse positions are relative to the whole surface, so the client origin is added to places
    // given in client pixels.
    QPoint clientOrigin = form.contentsRect().topLeft();

    // The point (90, 50) is inside lblRed, which covers 80 to 180 across and 40 to 70 down.
    QTest::mouseClick(&form, Qt::LeftButton, {}, clientOrigin + QPoint(90, 50));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.item(1).properties().item("Name").value().toString(), "lblRed");
    QColor handle = QApplication::palette().highlight().color();
    // The handles reach just outside the corners, so the sampled pixels lie off the label, where
    // its own red cannot be mistaken for them.
    EXPECT_EQ(client().pixelColor(80 - 2, 40 - 2), handle);
    EXPECT_EQ(client().pixelColor(80 + 100 + 1, 40 + 30 + 1), handle);

    // With Control held, the second label joins the selection instead of replacing it; (210, 110)
    // is inside lblOther, which starts at 200, 100.
    QTest::mouseClick(&form, Qt::LeftButton, Qt::ControlModifier, clientOrigin + QPoint(210, 110));
    EXPECT_EQ(selected.count(), 2);
    QTest::mouseClick(&form, Qt::LeftButton, {}, clientOrigin + QPoint(5, 5));
    EXPECT_EQ(selected.count(), 0) << "a click on the form itself selects no control";
    EXPECT_NE(client().pixelColor(80 - 2, 40 - 2), handle);

    // The model's selection shows as well.
    dynamic_cast<vbide::model::Component&>(component("Form1"))
        .formDesigner()
        ->select(vbide::model::designerControl(control("lblOther")), true);
    EXPECT_EQ(client().pixelColor(200 - 2, 100 - 2), handle);
}

TEST_F(Designer, AWindowSmallerThanItsFormScrolls) {
    vbide::gui::FormSurface& form = show({});
    vbide::Window& designer = component("Form1").designerWindow();
    // Smaller than the form both ways, so both scroll bars are needed.
    designer.setWidth(200);
    designer.setHeight(150);
    settle();
    auto* view = window->windows().designerView(component("Form1"));
    QList<QScrollBar*> bars = view->findChildren<QScrollBar*>();
    ASSERT_EQ(bars.size(), 2);
    // The search for children gives no promise about which bar comes first, so the orientation
    // decides.
    QScrollBar* vertical = bars[0]->orientation() == Qt::Vertical ? bars[0] : bars[1];
    for (QScrollBar* bar : bars) {
        EXPECT_TRUE(bar->isVisible());
        bar->setValue(bar->maximum());
    }
    // right() is the last pixel column inside the form, hence the 1: the form ends directly beside
    // the bar.
    EXPECT_EQ(form.geometry().right(), vertical->x() - 1) << "scrolled to the form's right edge";

    // The extra 100 pixels leave room for the window's own frame. The bars were at their maximum,
    // so the form also has to return to the corner when they go.
    designer.setWidth(form.width() + 100);
    designer.setHeight(form.height() + 100);
    settle();
    for (QScrollBar* bar : bars)
        EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(form.pos(), QPoint(0, 0));
}

TEST_F(Designer, ActivateAndDesignerWindowOpenIt) {
    tp.form("Form1", formFile("Form1", {}, {})).form("Form2", formFile("Form2", {}, {}));
    vbide::model::Ide& ide = open();
    // Focusing the designer window is enough to open it; Form1 is opened by activate() further
    // down, so both ways are covered.
    component("Form2").designerWindow().setFocus();
    settle();
    QMdiSubWindow* second = subWindowOf(component("Form2").designerWindow());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->windowTitle(), "Project1 - Form2 (Form)");
    EXPECT_EQ(window->mdiArea().activeSubWindow(), second);
    component("Form1").activate();
    settle();
    EXPECT_EQ(window->mdiArea().activeSubWindow(),
              subWindowOf(component("Form1").designerWindow()));
    EXPECT_EQ(ide.activeWindow(), &component("Form1").designerWindow());
    // The selected component follows the active designer.
    EXPECT_EQ(ide.selectedVBComponent(), &component("Form1"));
}

// Values beyond what a property holds read as its default; valid but absurd ones (a
// scale unit wider than any screen, a place two billion twips away) are drawn cut
// off where no widget reaches, never overflowing.
TEST_F(Designer, DrawsAbsurdValuesWithoutOverflow) {
    show(joined({{"   Begin VB.PictureBox picTiny ", "      Height          =   3000",
                  "      ScaleHeight     =   1E-30", "      ScaleWidth      =   1E-30",
                  "      Width           =   3000"},
                 redLabel("lblInside", 1500, 1500, 150, 150, "      "),
                 {"   End"},
                 redLabel("lblFar", 2000000000, -2000000000, 2000000000, 2000000000),
                 redLabel("lblHuge", 0, 0, 0, 150),
                 {"   Begin VB.Line linLong ", "      X1              =   -2E+09",
                  "      X2              =   2E+09", "      Y1              =   inf",
                  "      Y2              =   0", "   End"}}));
    // The label is loaded with a width of 0 and gets its huge one through the model, so the limit
    // has to hold for later changes as well as for loading.
    control("lblHuge").properties().item("Width").setValue(Variant(1E+9f));
    settle();
    // The tiny scale is not used: 1500 twips are 100 pixels, plus 2 for the picture box's border.
    EXPECT_EQ(rectOf("lblInside"), QRectF(102, 102, 10, 10)) << "drawn in twips";
    // Two billion twips are about 133 million pixels, past the limit of 1 << 24, so nothing of the
    // label is left.
    EXPECT_TRUE(rectOf("lblFar").isEmpty()) << "beyond reach";
    // A width of 1E+9 twips would be about 67 million pixels and is cut to 1 << 24, which is
    // 16777216; the height of 150 twips stays 10 pixels.
    EXPECT_EQ(rectOf("lblHuge"), QRectF(0, 0, 1 << 24, 10));
    EXPECT_FALSE(redArea(client()).isEmpty()) << "drawn";
}

}  // namespace

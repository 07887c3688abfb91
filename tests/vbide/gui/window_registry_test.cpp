// The window registry over the IDE's widgets: the add-in's window search and the
// measuring of a designer's form window.

#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "ide_fixture.h"
#include "runtime/variant.h"
#include "runtime/vb_string.h"
#include "runtime/window_registry.h"
#include "vbide/gui/designer_view.h"
#include "vbide/gui/form_surface.h"
#include "vbide/model/project.h"

using namespace runtime;
using testing_support::formFile;

namespace {

// Checks the window registry against the live Qt widgets of an IDE window. Each test gets handles
// by caption, by class or by walking from window to window, and compares what the registry says of
// them with the widgets themselves. Handle 0 means no window, so it ends a walk and marks a search
// that found nothing. Tests that need a project describe it through tp before open(), and call
// settle() after activating or showing a window and before searching for it.
class WindowSearch : public testing_support::IdeFixture {
protected:
    // The add-in's search from the desktop, with the caption upper-cased.
    static WindowHandle search(const std::string& caption) {
        // The lookup has to ignore case for this to find anything: "Project1 - 12:34:56 (Form)" is
        // asked for as "PROJECT1 - 12:34:56 (FORM)".
        return findWindowByText(desktopWindow(), vb::UCase(caption));
    }
};

TEST_F(WindowSearch, FindsTheDesignerByItsCaptionAfterTheFormCaptionChanged) {
    tp.form("Form1", formFile("Form1", {}, {}));
    open();
    vbide::VBComponent& form = component("Form1");
    form.activate();
    settle();
    form.properties().item("Caption").setValue(runtime::Variant("12:34:56"));
    std::string caption = form.designerWindow().caption();
    EXPECT_EQ(caption, "Project1 - 12:34:56 (Form)");

    WindowHandle designer = search(caption);
    ASSERT_NE(designer, 0);
    // The new caption takes the place of the form's name in the title, so a registry that held on
    // to old titles would still find the designer here.
    EXPECT_EQ(search("Project1 - Form1 (Form)"), 0);
    EXPECT_EQ(windowWidget(designer), window->windows().designerView(component("Form1")));
    EXPECT_EQ(getWindowText(designer), caption);
    EXPECT_TRUE(isWindowVisible(designer));

    WindowHandle formWindow = findThunderChild(designer);
    ASSERT_NE(formWindow, 0);
    EXPECT_EQ(getClassName(formWindow), "ThunderForm");
    EXPECT_EQ(getWindowText(formWindow), "12:34:56");

    // What the add-in measures: a framed form window whose client area is the form's.
    WindowRect client;
    WindowRect outer;
    WindowRect designerRect;
    ASSERT_TRUE(getClientRect(formWindow, client));
    ASSERT_TRUE(getWindowRect(formWindow, outer));
    ASSERT_TRUE(getWindowRect(designer, designerRect));
    // The form's size is in twips, 15 to a pixel, so the client area is 312 by 213 pixels, and its
    // rectangle starts at 0, 0 whatever the window's place on the screen.
    EXPECT_EQ(client, (WindowRect{0, 0, 4680 / 15, 3195 / 15}));
    // Both side borders are equally wide, so half of the extra width is one border. The extra
    // height is the bottom border, the top border and the title bar; taking one border off leaves
    // 4 + 19 = 23.
    int borderX = (outer.width() - client.width()) / 2;
    int borderY = outer.height() - client.height() - borderX;
    EXPECT_EQ(borderX, 4);
    EXPECT_EQ(borderY, 4 + 19);
    QWidget* surface = windowWidget(formWindow);
    QPoint clientOnScreen = surface->mapToGlobal(surface->contentsRect().topLeft());
    EXPECT_EQ(outer.left + borderX, clientOnScreen.x());
    // Counted up from the bottom edge: the outer height is 213 + 27 = 240, and 240 - 213 - 4
    // leaves the 23 pixels above the client area.
    EXPECT_EQ(outer.bottom - client.height() - borderX, clientOnScreen.y());
    EXPECT_GE(outer.left, designerRect.left);
    EXPECT_GE(outer.top, designerRect.top);

    form.properties().item("Caption").setValue(runtime::Variant("Form1"));
    // The same handle must come back, since a change of title does not make a new window.
    EXPECT_EQ(search("Project1 - Form1 (Form)"), designer);
}

TEST_F(WindowSearch, FindsTheCodeWindowAndWalksTheTreeInOrder) {
    tp.module("Module1", {"Sub Main()", "End Sub"});
    open();
    component("Module1").codeModule()->codePane().show();
    settle();
    WindowHandle code = search("project1 - module1 (code)");
    ASSERT_NE(code, 0);
    EXPECT_EQ(getClassName(code), "CodeWindow");
    EXPECT_EQ(findThunderChild(code), 0);

    WindowHandle main = findWindow("MainWindow", "");
    ASSERT_NE(main, 0);
    EXPECT_EQ(windowWidget(main), window.get());
    EXPECT_EQ(getWindowText(main), "Project1 - Visual Basic [design]");
    EXPECT_EQ(findWindow("", "Project1 - Visual Basic [design]"), main);

    // The children of a window come in their order, each once, and end with 0.
    QWidget parent;
    auto* first = new QLabel("First", &parent);
    auto* second = new QPushButton("Second", &parent);
    // The property stands in for the Qt class name that the plain label reports, and it lets
    // findThunderChild() pass over the label and stop at this button.
    second->setProperty(kWindowClassProperty, "ThunderCommandButton");
    WindowHandle handle = windowHandle(parent);
    WindowHandle child = getWindow(handle, WindowRelation::FirstChild);
    EXPECT_EQ(windowWidget(child), first);
    EXPECT_EQ(getClassName(child), "QLabel");
    EXPECT_EQ(getWindowText(child), "First");
    WindowHandle next = getWindow(child, WindowRelation::NextSibling);
    EXPECT_EQ(windowWidget(next), second);
    EXPECT_EQ(getWindow(next, WindowRelation::NextSibling), 0);
    EXPECT_EQ(findThunderChild(handle), next);
    EXPECT_EQ(windowHandle(*first), child) << "a handle stays the same";
    // The parent was never shown, so neither is its child, though both have handles.
    EXPECT_FALSE(isWindowVisible(child));
}

TEST_F(WindowSearch, TheDesktopIsTheRootOfAllWindows) {
    WindowHandle desktop = desktopWindow();
    WindowRect screen;
    ASSERT_TRUE(getWindowRect(desktop, screen));
    EXPECT_EQ(QRect(screen.left, screen.top, screen.width(), screen.height()),
              QGuiApplication::primaryScreen()->geometry());
    EXPECT_TRUE(isWindowVisible(desktop));
    // A widget without a parent counts as a child of the desktop even while it is hidden, so both
    // the walk and the search have to reach it.
    QWidget topLevel;
    topLevel.setWindowTitle("A top-level window");
    WindowHandle found = 0;
    for (WindowHandle child = getWindow(desktop, WindowRelation::FirstChild); child;
         child = getWindow(child, WindowRelation::NextSibling)) {
        if (windowWidget(child) == &topLevel) found = child;
    }
    EXPECT_EQ(found, windowHandle(topLevel));
    EXPECT_EQ(search("A TOP-LEVEL WINDOW"), found);
}

TEST_F(WindowSearch, AHandleOfAWindowThatIsGoneNamesNothing) {
    // The handle outlives the inner block while the widget does not, so the registry must notice
    // the destruction; each query below then gives its empty answer instead of reaching a dead
    // widget.
    WindowHandle gone;
    {
        QWidget widget;
        widget.setWindowTitle("Short-lived");
        gone = windowHandle(widget);
        EXPECT_EQ(getWindowText(gone), "Short-lived");
    }
    WindowRect rect;
    EXPECT_EQ(windowWidget(gone), nullptr);
    EXPECT_EQ(getWindowText(gone), "");
    EXPECT_FALSE(getWindowRect(gone, rect));
    EXPECT_TRUE(windowImage(gone).isNull());
    EXPECT_EQ(getWindow(gone, WindowRelation::FirstChild), 0);
}

TEST_F(WindowSearch, CopiesTheDesignerWindowAsAPicture) {
    tp.form("Form1",
            formFile("Form1",
                     {"   Begin VB.Label lblRed ", "      BackColor       =   &H000000FF&",
                      "      Height          =   450", "      Left            =   1200",
                      "      Top             =   600", "      Width           =   1500", "   End"},
                     {}));
    open();
    component("Form1").activate();
    settle();
    WindowHandle formWindow = findThunderChild(search("Project1 - Form1 (Form)"));
    QImage picture = windowImage(formWindow);
    WindowRect outer;
    getWindowRect(formWindow, outer);
    // The picture takes in the frame as well as the client area, which is why the pixel below is
    // offset by the border and title bar.
    EXPECT_EQ(picture.size(), QSize(outer.width(), outer.height()));
    // The label starts at 1200 / 15 = 80 and 600 / 15 = 40 pixels inside the client area, and 10
    // more lands within it. VB colours keep red in the lowest byte, so &H000000FF& is pure red.
    EXPECT_EQ(picture.pixelColor(4 + 80 + 10, 4 + 19 + 40 + 10), QColor(255, 0, 0));
}

}  // namespace

// The layout capture of a form open in the desktop IDE: the control table and the
// designer window's geometry against the IDE's own widgets.

#include <QMdiSubWindow>

#include "runtime/picture_box.h"
#include "runtime/vb_string.h"
#include "services/ups_hwnd.h"
#include "services/ups_wizard_cntrarray.h"
#include "support/scoped_vb_inst.h"
#include "vbide/gui/designer_view.h"
#include "vbide/gui/form_surface.h"
#include "vbide/gui/ide_fixture.h"

using namespace UPs_Wizard;
using testing_support::crlfLines;
using testing_support::formFile;
using UPs_hWnd::FormXYInfo;

namespace {

// One VB control block: "Begin VB.<cls> <name>", its property lines, nested blocks.
std::vector<std::string> control(const std::string& cls, const std::string& name,
                                 const std::vector<std::string>& properties,
                                 const std::vector<std::vector<std::string>>& inside = {}) {
    // A nested block gets three more spaces at each level it passes through, so a control two
    // levels down starts six spaces in from its outermost Begin. The blank after the name matches
    // the Begin lines written out by hand in the MDI form and user control tests.
    std::vector<std::string> lines = {"Begin " + cls + " " + name + " "};
    for (const std::string& property : properties)
        lines.push_back("   " + property);
    for (const auto& block : inside)
        for (const std::string& line : block)
            lines.push_back("   " + line);
    lines.push_back("End");
    return lines;
}

std::vector<std::string> indented(const std::vector<std::vector<std::string>>& blocks) {
    std::vector<std::string> lines;
    for (const auto& block : blocks)
        for (const std::string& line : block)
            lines.push_back("   " + line);
    return lines;
}

// The arguments run left, top, width, height, but the lines come out in alphabetical order, Height
// first. The numbers are in the container's units: box(20, 10, 60, 30) inside picMap means user
// units, not twips.
std::vector<std::string> box(int left, int top, int width, int height) {
    return {"Height          =   " + std::to_string(height),
            "Left            =   " + std::to_string(left),
            "Top             =   " + std::to_string(top),
            "Width           =   " + std::to_string(width)};
}

// Works on a by-value copy of a, so neither operand changes. A bare braced list cannot be an
// operand, which is why callers spell out std::vector<std::string>{...}.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The CntrEntry fields under test, with equality and stream output so that one EXPECT_EQ compares
// a whole table and prints readable rows on a mismatch. RawLeft and RawTop are the figures from
// the form file, X and Y the position worked out on the form. Width and Height keep the
// container's units: fraInner stays 60 by 30 although its X becomes 2150.
struct Row {
    std::string DisplayName;
    std::int16_t Index;
    std::string ClassName;
    float RawLeft;
    float RawTop;
    std::int32_t X;
    std::int32_t Y;
    float Width;
    float Height;
    // Text of the first property asked for. "-NC-" is expected where the control has no such
    // property, as with a Line's Caption, while a Label whose caption is not set gives an empty
    // text.
    std::string prop1;

    friend bool operator==(const Row&, const Row&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Row& r) {
        return out << "{" << r.DisplayName << ", " << r.Index << ", " << r.ClassName << ", "
                   << r.RawLeft << ", " << r.RawTop << ", " << r.X << ", " << r.Y << ", " << r.Width
                   << ", " << r.Height << ", " << r.prop1 << "}";
    }
};

std::vector<Row> capturedRows() {
    std::vector<Row> rows;
    // Row 0 describes the form itself, so the controls start at 1.
    for (std::size_t r = 1; r < CntrArray.size(); ++r) {
        const CntrEntry& e = CntrArray[r];
        rows.push_back({e.DisplayName, e.Index, e.ClassName, e.RawLeft, e.RawTop, e.X, e.Y, e.Width,
                        e.Height, CntrPropCount > 0 ? e.Props[1].toString() : ""});
    }
    return rows;
}

class Capture : public testing_support::IdeFixture {
protected:
    // The form has to be in the project before open() and load() work from it. Activating the
    // component and settling come last, so that a test measures the designer of this form and not
    // a half-built window.
    void openWith(const std::string& formText, const std::string& name = "Form1") {
        tp.form(name, formText);
        open();
        vbInst = std::make_unique<testing_support::ScopedVBInst>(tp.load());
        component(name).activate();
        settle();
    }

    // The property names are globals that the read takes its columns from, so they are set before
    // the call. They count from 1: the first name goes to CntrPropNames[1] and its values turn up
    // in Props[1].
    void capture(const std::string& name, bool sort, bool excludeMenus,
                 std::vector<std::string> properties = {"Caption"}) {
        CntrPropCount = static_cast<std::int16_t>(properties.size());
        for (std::size_t k = 0; k < properties.size(); ++k)
            CntrPropNames[k + 1] = properties[k];
        VBP_CntrArray_Read(name, sort, excludeMenus);
    }

    // Goes through window, so it works after open() and no longer once a test has reset window.
    vbide::gui::FormSurface& surface(const std::string& name) {
        return window->windows().designerView(component(name))->surface();
    }

    // As a member of the derived fixture it is destroyed before the IdeFixture base, while the
    // project held there still exists.
    std::unique_ptr<testing_support::ScopedVBInst> vbInst;
};

// Containers, scales, lines, menus and an array whose members sit in different
// containers, in the designer's order.
std::string mixedForm() {
    auto caption = [](const std::string& text) { return "Caption         =   \"" + text + "\""; };
    // picMap's scale spreads 100 by 50 units over 1500 by 1000 twips from the origin (10, 5), so a
    // unit is 15 twips across but 20 down and a mix-up of the axes would show. linSlash runs from
    // right to left to get a negative width.
    return formFile(
        "Form1",
        indented(
            {control(
                 "VB.PictureBox", "picMap",
                 box(2000, 1000, 1500, 1000) +
                     std::vector<std::string>{"ScaleHeight     =   50", "ScaleLeft       =   10",
                                              "ScaleMode       =   0  'User",
                                              "ScaleTop        =   5", "ScaleWidth      =   100"},
                 {control(
                     "VB.Frame", "fraInner",
                     std::vector<std::string>{caption("In")} + box(20, 10, 60, 30),
                     {control("VB.CommandButton", "cmdDeep",
                              std::vector<std::string>{caption("Deep")} + box(30, 40, 10, 5))})}),
             control("VB.Frame", "fraBox",
                     std::vector<std::string>{caption("Box")} + box(1000, 500, 900, 800),
                     {control("VB.CommandButton", "cmdNav",
                              std::vector<std::string>{caption("Two"), "Index           =   2"} +
                                  box(100, 200, 300, 300))}),
             control("VB.CommandButton", "cmdNav",
                     std::vector<std::string>{caption("Ten"), "Index           =   10"} +
                         box(120, 240, 300, 300)),
             control("VB.Line", "linSlash",
                     {"X1              =   3000", "X2              =   2500",
                      "Y1              =   2000", "Y2              =   2500"}),
             control("VB.Menu", "mnuFile", {caption("&File")},
                     {control("VB.Menu", "mnuOpen", {caption("&Open")})})}),
        {});
}

TEST_F(Capture, ReadsContainersScalesLinesMenusAndArrays) {
    openWith(mixedForm());
    capture("Form1", false, false);

    // Y goes the way of X: for cmdDeep, 40 + 10 less ScaleTop 5 is 45 of 50 units over 1000 twips,
    // so 900, plus picMap's Top 1000 gives 1900. A frame has no scale of its own, so cmdNav(2)
    // just adds up: 1000 + 100 and 500 + 200. The line's size is its second end minus its first,
    // 2500 - 3000 = -500. Menus have no position: -1 in the raw columns, 0 in the others.
    const std::vector<Row> expected = {
        {"picMap", -1, "PictureBox", 2000, 1000, 2000, 1000, 1500, 1000, "-NC-"},
        // 30 + 20 in the frame, less ScaleLeft 10, over ScaleWidth 100 of 1500 twips.
        {"fraInner", -1, "Frame", 20, 10, 2150, 1100, 60, 30, "In"},
        {"cmdDeep", -1, "CommandButton", 30, 40, 2600, 1900, 10, 5, "Deep"},
        {"fraBox", -1, "Frame", 1000, 500, 1000, 500, 900, 800, "Box"},
        {"cmdNav(2)", 2, "CommandButton", 100, 200, 1100, 700, 300, 300, "Two"},
        {"cmdNav(10)", 10, "CommandButton", 120, 240, 120, 240, 300, 300, "Ten"},
        {"linSlash", -1, "Line", 3000, 2000, 3000, 2000, -500, 500, "-NC-"},
        {"mnuFile", -1, "Menu", -1, -1, 0, 0, 0, 0, "&File"},
        {"mnuOpen", -1, "Menu", -1, -1, 0, 0, 0, 0, "&Open"},
    };
    EXPECT_EQ(capturedRows(), expected);
    // Row 0 holds the form's outer size: 4800 is the 4680 twips of client width plus 120 for the
    // side borders, 8 pixels in all.
    EXPECT_EQ(CntrArray[0].DisplayName, "Form1");
    EXPECT_EQ(CntrArray[0].Width, 4800);
    EXPECT_EQ(CntrArray[0].Height, 3885) << "caption, menu bar and borders";
}

TEST_F(Capture, SortsByNameAndDropsMenusWhenAsked) {
    openWith(mixedForm());
    // The index is sorted as text, so cmdNav(10) comes before cmdNav(2). Without the two menus
    // seven of the nine controls remain.
    capture("Form1", true, true);
    std::vector<std::string> names;
    for (const Row& row : capturedRows())
        names.push_back(row.DisplayName);
    EXPECT_EQ(names, (std::vector<std::string>{"cmdDeep", "cmdNav(10)", "cmdNav(2)", "fraBox",
                                               "fraInner", "linSlash", "picMap"}));
}

TEST_F(Capture, SortComparesCharacterCodesAndKeepsEqualNamesInOrder) {
    // The rows are filled by hand, without a form. Name carries the starting position, so the
    // order among equal display names can be read back.
    CntrArray.assign(6, CntrEntry{});
    const char* names[] = {"", "abc", "ABC(2)", "ABC", "ABC(10)", "Abc"};
    for (int r = 0; r < 6; ++r) {
        CntrArray[r].DisplayName = names[r];
        CntrArray[r].Name = std::to_string(r);
    }
    VBP_CntrArray_Sort();
    std::vector<std::string> order;
    for (const CntrEntry& row : CntrArray)
        order.push_back(row.Name);
    // Letter case is ignored: abc, ABC and Abc tie and stay in the order 1, 3, 5. Longer names
    // follow their common beginning, and '1' has a lower code than '2'. A case-sensitive sort
    // would give 0, 3, 4, 2, 5, 1.
    EXPECT_EQ(order, (std::vector<std::string>{"0", "1", "3", "5", "4", "2"}));
}

TEST_F(Capture, AFormWithOnlyMenusYieldsRowZeroWithoutMenus) {
    openWith(formFile(
        "Form1",
        indented({control("VB.Menu", "mnuFile", {"Caption         =   \"&File\""},
                          {control("VB.Menu", "mnuQuit", {"Caption         =   \"&Quit\""})})}),
        {}));
    capture("Form1", true, true);
    // The form's own row stays even when no control is left, so index 0 can be read after a
    // capture.
    ASSERT_EQ(CntrArray.size(), 1u);
    EXPECT_EQ(CntrArray[0].DisplayName, "Form1");
}

// A form in pixels: its controls' positions come back as twips of the client area.
TEST_F(Capture, ConvertsTheFormsScaleToClientTwips) {
    std::string text = formFile("Form1",
                                indented({control("VB.Label", "lblA", box(10, 20, 50, 10)),
                                          control("VB.Label", "lblB", box(-5, 0, 50, 10))}),
                                {});
    std::string pixels = text;
    // If the text is not found, find() gives npos and replace() throws std::out_of_range, so a
    // change in what formFile writes stops the test instead of leaving the form in twips.
    auto replace = [&](const std::string& from, const std::string& to) {
        pixels.replace(pixels.find(from), from.size(), to);
    };
    // The same client area counted in pixels of 15 twips: 3195 / 15 = 213 and 4680 / 15 = 312.
    replace("ScaleHeight     =   3195", "ScaleHeight     =   213");
    replace("ScaleWidth      =   4680",
            "ScaleMode       =   3  'Pixel\r\n   ScaleWidth      =   312");
    openWith(pixels);
    capture("Form1", false, true);
    // Positions are multiplied by 15: 10 gives 150, 20 gives 300, and -5 gives -75, so a control
    // left of the client area keeps its sign. The sizes stay in pixels.
    const std::vector<Row> expected = {
        {"lblA", -1, "Label", 10, 20, 150, 300, 50, 10, ""},
        {"lblB", -1, "Label", -5, 0, -75, 0, 50, 10, ""},
    };
    EXPECT_EQ(capturedRows(), expected);
}

TEST_F(Capture, AnMdiFormKeepsItsPositionsUnscaled) {
    openWith(crlfLines({"VERSION 5.00",
                        "Begin VB.MDIForm MDIForm1 ",
                        "   BackColor       =   &H8000000C&",
                        "   Caption         =   \"Main\"",
                        "   ClientHeight    =   3195",
                        "   ClientLeft      =   60",
                        "   ClientTop       =   345",
                        "   ClientWidth     =   4680",
                        "   Begin VB.PictureBox picBar ",
                        "      Align           =   1  'Align Top",
                        "      Height          =   495",
                        "      Left            =   0",
                        "      ScaleHeight     =   435",
                        "      ScaleWidth      =   4620",
                        "      Top             =   0",
                        "      Width           =   4680",
                        "      Begin VB.CommandButton cmdGo ",
                        "         Height          =   300",
                        "         Left            =   60",
                        "         Top             =   60",
                        "         Width           =   900",
                        "      End",
                        "   End",
                        "End",
                        "Attribute VB_Name = \"MDIForm1\""}),
             "MDIForm1");
    capture("MDIForm1", false, true);
    ASSERT_EQ(CntrArray.size(), 3u);
    EXPECT_EQ(CntrArray[2].DisplayName, "cmdGo");
    // Through the picture box's own scale (4620 units over 4680 twips), then unscaled.
    EXPECT_EQ(CntrArray[2].X, vb::CLng(4680.0 * 60 / 4620));
    // 4680 * 60 / 4620 is 60.78 and 495 * 60 / 435 is 68.28, which CLng rounds to 61 and 68.
    // picBar sits at 0, 0 and adds nothing.
    EXPECT_EQ(CntrArray[2].Y, vb::CLng(495.0 * 60 / 435));
    // The capture fills FormXYInfo along the way. 0 is VB's False: an MDI form counts as framed.
    EXPECT_EQ(FormXYInfo.NoFrame, 0);
    EXPECT_EQ(runtime::getClassName(FormXYInfo.hWndForm), "ThunderMDIForm");
}

TEST_F(Capture, OutsideControlsAndManyControlsAreRows) {
    std::vector<std::vector<std::string>> blocks;
    blocks.push_back(control("MSComctlLib.TreeView", "tvTree", box(100, 100, 2000, 1500)));
    // One control array laid out in five rows of 300. The integer division steps Top after each
    // 300 labels: label 299 lies at (299, 0), label 300 at (0, 100).
    for (int i = 0; i < 1500; ++i)
        blocks.push_back(
            control("VB.Label", "lblMany",
                    std::vector<std::string>{"Index           =   " + std::to_string(i)} +
                        box(i % 300, i / 300 * 100, 20, 20)));
    std::string text = formFile("Form1", indented(blocks), {});
    text.insert(text.find("Begin VB.Form"),
                "Object = \"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; \"MSCOMCTL.OCX\"\r\n");
    openWith(text);
    capture("Form1", true, true, {"TabIndex"});
    // 1500 labels, the tree and the form's row. Sorted as text, (10) directly follows (1), and
    // tvTree comes last although its block is written first.
    ASSERT_EQ(CntrArray.size(), 1502u);
    EXPECT_EQ(CntrArray[1].DisplayName, "lblMany(0)");
    EXPECT_EQ(CntrArray[2].DisplayName, "lblMany(1)");
    EXPECT_EQ(CntrArray[3].DisplayName, "lblMany(10)");
    EXPECT_EQ(CntrArray[1501].ClassName, "TreeView");
    EXPECT_EQ(CntrArray[1501].X, 100);
    EXPECT_EQ(CntrArray[1501].Width, 2000);
}

// The designer window, the form window inside it and its client area, measured from
// the IDE's widgets; the form's caption shows again after the search.
TEST_F(Capture, MeasuresTheDesignerAndItsFormWindow) {
    openWith(formFile("Form1", {}, {}));
    // Neither 0 nor -1, so the 0 asserted below must have been written by the call.
    std::int16_t status = 1;
    UPs_hWnd::hWnd_FormXY(component("Form1"), status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(component("Form1").properties().item("Caption").value().toString(), "Form1");

    vbide::gui::DesignerView* view = window->windows().designerView(component("Form1"));
    vbide::gui::FormSurface& form = surface("Form1");
    // The handles lead back to the widgets on screen, which ties the numbers below to the right
    // windows. Form and client share one handle: a single widget draws the frame and holds the
    // client area as its contentsRect().
    EXPECT_EQ(runtime::windowWidget(FormXYInfo.hWndDesigner), view);
    EXPECT_EQ(runtime::windowWidget(FormXYInfo.hWndForm), &form);
    EXPECT_EQ(FormXYInfo.hWndClient, FormXYInfo.hWndForm);
    // The designer is placed in screen coordinates, the client area relative to the designer.
    // Widgets count pixels and FormXYInfo twips, hence the factor 15 throughout.
    QPoint des = view->mapToGlobal(QPoint(0, 0));
    QPoint client = form.mapTo(view, form.contentsRect().topLeft());
    EXPECT_EQ(FormXYInfo.DesLeft, des.x() * 15);
    EXPECT_EQ(FormXYInfo.DesTop, des.y() * 15);
    EXPECT_EQ(FormXYInfo.DesWidth, view->width() * 15);
    EXPECT_EQ(FormXYInfo.DesHeight, view->height() * 15);
    EXPECT_EQ(FormXYInfo.ClientLeft, client.x() * 15);
    EXPECT_EQ(FormXYInfo.ClientTop, client.y() * 15);
    EXPECT_EQ(FormXYInfo.ClientWidth, 4680);
    EXPECT_EQ(FormXYInfo.ClientHeight, 3195);
    EXPECT_EQ(FormXYInfo.FormWidth, form.width() * 15);
    EXPECT_EQ(FormXYInfo.FormHeight, form.height() * 15);
    EXPECT_EQ(FormXYInfo.BorderX, form.contentsRect().left() * 15);
    EXPECT_EQ(FormXYInfo.BorderY, form.contentsRect().top() * 15);
    EXPECT_EQ(FormXYInfo.NoFrame, 0);
}

TEST_F(Capture, AUserControlIsAFramelessSurface) {
    // openWith() writes a form, so its steps are repeated here for a user control, whose file and
    // project line must both be in place before open().
    tp.file("Search.ctl",
            crlfLines({"VERSION 5.00", "Begin VB.UserControl Search ", "   ClientHeight    =   600",
                       "   ClientLeft      =   0", "   ClientTop       =   0",
                       "   ClientWidth     =   3000", "   ScaleHeight     =   600",
                       "   ScaleWidth      =   3000", "   Begin VB.TextBox txtFind ",
                       "      Height          =   285", "      Left            =   60",
                       "      Top             =   60", "      Width           =   1800", "   End",
                       "End", "Attribute VB_Name = \"Search\""}))
        .projectLine("UserControl=Search.ctl");
    open();
    testing_support::ScopedVBInst inst(tp.load());
    component("Search").activate();
    settle();
    capture("Search", false, true);
    // -1 is VB's True. Without a frame the form window is as large as its client area, so
    // FormHeight equals the ClientHeight of 600 and the border is 0.
    EXPECT_EQ(FormXYInfo.NoFrame, -1);
    EXPECT_EQ(FormXYInfo.ClientWidth, 3000);
    EXPECT_EQ(FormXYInfo.FormHeight, 600);
    EXPECT_EQ(FormXYInfo.BorderX, 0);
    EXPECT_EQ(runtime::getClassName(FormXYInfo.hWndForm), "ThunderUserControl");
    ASSERT_EQ(CntrArray.size(), 2u);
    EXPECT_EQ(CntrArray[1].X, 60);
}

TEST_F(Capture, WithoutADesignerWindowTheStatusStaysFailed) {
    openWith(formFile("Form1", {}, {}));
    // Closes the designer and destroys the IDE window, so the search has no widget to find, while
    // the component still answers from the project.
    component("Form1").designerWindow().close();
    window.reset();
    // Starts as the value for success, so the -1 must come from the call. The caption check shows
    // that a failed search leaves the form's caption as it was.
    std::int16_t status = 0;
    UPs_hWnd::hWnd_FormXY(component("Form1"), status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(component("Form1").properties().item("Caption").value().toString(), "Form1");
}

// The designer's image, frame included, lands at the box's top-left corner.
TEST_F(Capture, CopiesTheFormWindowIntoAPictureBox) {
    openWith(formFile("Form1", {}, {}));
    runtime::PictureBox box;
    // Leaves room around the form: even mixedForm() with its menu bar takes 4800 by 3885 twips,
    // which is 320 by 259 pixels.
    box.resize(400, 300);
    UPs_hWnd::FormPrint_Form2Picture("Form1", box, true);
    QImage expected = surface("Form1").grab().toImage();
    // Cuts the form-sized part out of the box's image. Both sides are then brought to one pixel
    // format, because QImage treats images of different formats as unequal.
    QImage copied = box.picture().copy(QRect(QPoint(0, 0), expected.size()));
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32));
}

}  // namespace

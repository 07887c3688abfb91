#pragma once

// The program's windows as the Win32 window functions show them: every widget is
// a window with a handle, a class name, a text, a window rectangle and a client
// rectangle in screen pixels, and its child windows in order. The desktop window
// is the root: it covers the primary screen, and its children are the top-level
// widgets.
//
// A widget's class name is its "windowClass" property when set (the IDE names its
// designer surfaces "ThunderForm" and so on), else its Qt class name. Its text is
// its "windowText" property when set, else a label's or button's text, else its
// window title. The client area is the widget's contents rectangle, so a widget
// that draws its own frame sets contents margins for it.

#include <QImage>
#include <cstdint>
#include <string>
#include <string_view>

class QWidget;

namespace runtime {

using WindowHandle = std::int32_t;  // 0 is no window

inline constexpr char kWindowClassProperty[] = "windowClass";
inline constexpr char kWindowTextProperty[] = "windowText";

struct WindowRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// What getWindow walks to.
enum class WindowRelation { FirstChild, NextSibling };

WindowHandle desktopWindow();
// The handle of a widget; it stays the same for the widget's whole life.
WindowHandle windowHandle(const QWidget& widget);
// The widget behind a handle; nullptr for the desktop and for handles of windows
// that are gone.
QWidget* windowWidget(WindowHandle window);

// 0 when there is no such window.
WindowHandle getWindow(WindowHandle window, WindowRelation relation);
// A top-level window by class name, window text or both (an empty one matches
// every window); compared without regard to case.
WindowHandle findWindow(std::string_view className, std::string_view windowText);
// "" for a handle that names no window.
std::string getClassName(WindowHandle window);
std::string getWindowText(WindowHandle window);
// Screen coordinates, frame included; false for a handle that names no window.
bool getWindowRect(WindowHandle window, WindowRect& rect);
// The client area's size, at (0, 0).
bool getClientRect(WindowHandle window, WindowRect& rect);
bool isWindowVisible(WindowHandle window);

// FindWindowEx: the first direct child of parent whose class name is className
// (without regard to case); 0 when none.
WindowHandle findChildWindow(WindowHandle parent, std::string_view className);
// ClientToScreen: a point of the window's client area as a point of the screen; false
// for a handle that names no window.
bool clientToScreen(WindowHandle window, int& x, int& y);

// The window below parent whose upper-cased text equals upperCaption, depth first:
// the children of each child are searched before the child itself. 0 when none.
WindowHandle findWindowByText(WindowHandle parent, std::string_view upperCaption);
// The first direct child whose upper-cased class name begins with "THUNDER".
WindowHandle findThunderChild(WindowHandle parent);

// The window's picture as it is drawn, frame included; null for no window.
QImage windowImage(WindowHandle window);

}  // namespace runtime

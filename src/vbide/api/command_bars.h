#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "vbide/api/collection.h"
#include "vbide/api/events.h"

namespace vbide {

// A button of a command bar.
class CommandBarButton {
public:
    virtual ~CommandBarButton() = default;
    // The button shows its face only; the caption is its tooltip.
    virtual std::string caption() const = 0;
    virtual void setCaption(std::string_view caption) = 0;
    virtual bool beginGroup() const = 0;
    virtual void setBeginGroup(bool begin) = 0;
    virtual std::string tag() const = 0;
    virtual void setTag(std::string_view tag) = 0;
    virtual int helpContextId() const = 0;
    virtual void setHelpContextId(int context) = 0;
    virtual std::string shortcutText() const = 0;
    virtual void setShortcutText(std::string_view text) = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    // 1-based position among the bar's controls.
    virtual int index() const = 0;
    // Takes the picture on the clipboard as the button's face.
    virtual void pasteFace() = 0;
    // The face: a QImage, or an empty value for none.
    virtual std::any face() const = 0;
};

class CommandBarControls : public Enumerable<CommandBarControls, CommandBarButton> {
public:
    static constexpr int kButton = 1;  // msoControlButton

    virtual ~CommandBarControls() = default;
    virtual int count() const = 0;
    virtual CommandBarButton& item(int index) = 0;
    // Appends a control of the type (only buttons) at the end.
    virtual CommandBarButton& add(int type = kButton) = 0;
};

enum class BarPosition : int { Left = 0, Top = 1, Right = 2, Bottom = 3, Floating = 4 };

class CommandBar {
public:
    virtual ~CommandBar() = default;
    virtual std::string name() const = 0;
    virtual CommandBarControls& controls() = 0;
    // Deletes the bar; the object must not be used afterwards.
    virtual void deleteBar() = 0;
    virtual BarPosition position() const = 0;
    virtual void setPosition(BarPosition position) = 0;
    // Placement in pixels.
    virtual int left() const = 0;
    virtual void setLeft(int left) = 0;
    virtual int top() const = 0;
    virtual void setTop(int top) = 0;
    virtual int rowIndex() const = 0;
    virtual void setRowIndex(int row) = 0;
    virtual int width() const = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
};

class CommandBars : public Enumerable<CommandBars, CommandBar> {
public:
    virtual ~CommandBars() = default;
    virtual int count() const = 0;
    virtual CommandBar& item(int index) = 0;
    // A temporary bar vanishes when the IDE ends.
    virtual CommandBar& add(std::string_view name, BarPosition position, bool menuBar,
                            bool temporary) = 0;
};

// The events of one command-bar control: Click reports the clicked control and
// two flags the handler may set (handled, cancel the default action).
class CommandBarEvents {
public:
    using ClickHandler =
        std::function<void(CommandBarButton& control, bool& handled, bool& cancelDefault)>;

    virtual ~CommandBarEvents() = default;
    virtual EventConnection onClick(ClickHandler handler) = 0;
};

}  // namespace vbide

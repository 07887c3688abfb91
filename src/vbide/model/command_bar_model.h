#pragma once

// The IDE's command bars: bars, their buttons, and the click events an add-in
// binds to. A view shows the bars and calls click() when a button is pressed.

#include <memory>
#include <string>
#include <vector>

#include "vbide/api/command_bars.h"
#include "vbide/model/handler_list.h"

namespace vbide::model {

class Bar;
class BarCollection;
class Listeners;

class ButtonEvents : public CommandBarEvents {
public:
    explicit ButtonEvents(CommandBarButton& button) : button_(button) {}

    EventConnection onClick(ClickHandler handler) override { return handlers_.bind(handler); }
    void fire();

private:
    CommandBarButton& button_;
    HandlerList<ClickHandler> handlers_;
};

class BarButton : public CommandBarButton {
public:
    BarButton(Bar& bar, Listeners& listeners) : bar_(bar), listeners_(listeners), events_(*this) {}

    std::string caption() const override { return caption_; }
    void setCaption(std::string_view caption) override;
    bool beginGroup() const override { return beginGroup_; }
    void setBeginGroup(bool begin) override;
    std::string tag() const override { return tag_; }
    void setTag(std::string_view tag) override { tag_ = tag; }
    int helpContextId() const override { return helpContextId_; }
    void setHelpContextId(int context) override { helpContextId_ = context; }
    std::string shortcutText() const override { return shortcutText_; }
    void setShortcutText(std::string_view text) override;
    bool visible() const override { return visible_; }
    void setVisible(bool visible) override;
    int index() const override;
    void pasteFace() override;
    std::any face() const override { return face_; }

    // What a view does when the user presses the button.
    void click() { events_.fire(); }
    ButtonEvents& events() { return events_; }

private:
    void changed();

    Bar& bar_;
    Listeners& listeners_;
    ButtonEvents events_;
    std::string caption_;
    bool beginGroup_ = false;
    std::string tag_;
    int helpContextId_ = 0;
    std::string shortcutText_;
    bool visible_ = true;
    std::any face_;
};

class BarControls : public CommandBarControls {
public:
    BarControls(Bar& bar, Listeners& listeners) : bar_(bar), listeners_(listeners) {}

    int count() const override { return static_cast<int>(buttons_.size()); }
    CommandBarButton& item(int index) override;
    CommandBarButton& add(int type = kButton) override;

    int positionOf(const BarButton& button) const;
    const std::vector<std::unique_ptr<BarButton>>& buttons() const { return buttons_; }

private:
    Bar& bar_;
    Listeners& listeners_;
    std::vector<std::unique_ptr<BarButton>> buttons_;
};

class Bar : public CommandBar {
public:
    static constexpr int kButtonWidth = 23;  // pixels
    static constexpr int kGroupGap = 6;
    static constexpr int kBorder = 3;
    static constexpr int kRowHeight = 26;

    Bar(BarCollection& bars, Listeners& listeners, std::string name, BarPosition position,
        bool menuBar, bool temporary);

    std::string name() const override { return name_; }
    CommandBarControls& controls() override { return controls_; }
    void deleteBar() override;
    BarPosition position() const override { return position_; }
    void setPosition(BarPosition position) override;
    int left() const override { return left_; }
    void setLeft(int left) override;
    int top() const override { return top_; }
    void setTop(int top) override;
    int rowIndex() const override { return rowIndex_; }
    void setRowIndex(int row) override;
    // The visible buttons side by side, with a gap before each group.
    int width() const override;
    bool visible() const override { return visible_; }
    void setVisible(bool visible) override;

    bool isMenuBar() const { return menuBar_; }
    bool isTemporary() const { return temporary_; }
    BarControls& buttons() { return controls_; }

private:
    void changed();

    BarCollection& bars_;
    Listeners& listeners_;
    std::string name_;
    BarControls controls_;
    BarPosition position_;
    bool menuBar_;
    bool temporary_;
    int left_ = 0;
    int top_ = 0;
    int rowIndex_ = 0;
    bool visible_ = false;
};

class BarCollection : public CommandBars {
public:
    // Starts with the IDE's own bars.
    explicit BarCollection(Listeners& listeners);
    ~BarCollection() override;

    int count() const override { return static_cast<int>(bars_.size()); }
    CommandBar& item(int index) override;
    // A name already in use raises error 5. New bars start hidden.
    CommandBar& add(std::string_view name, BarPosition position, bool menuBar,
                    bool temporary) override;

    Bar* find(std::string_view name) const;
    const std::vector<std::unique_ptr<Bar>>& bars() const { return bars_; }
    void remove(Bar& bar);
    // What the IDE does when it ends: temporary bars go.
    void removeTemporary();

private:
    Listeners& listeners_;
    std::vector<std::unique_ptr<Bar>> bars_;
    // Deleted bars stay alive for callers that still hold them.
    std::vector<std::unique_ptr<Bar>> deleted_;
};

}  // namespace vbide::model

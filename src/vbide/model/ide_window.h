#pragma once

#include <functional>
#include <string>

#include "vbide/api/code.h"

namespace vbide::model {

class Component;
class Ide;

// A code or designer window of the IDE; pixel geometry and visibility are state
// that a desktop view shows and changes.
class IdeWindow : public Window {
public:
    IdeWindow(Component& component, WindowType type, std::function<std::string()> caption);

    std::string caption() const override { return caption_(); }
    WindowType type() const override { return type_; }
    bool visible() const override { return visible_; }
    void setVisible(bool visible) override;
    int left() const override { return left_; }
    int top() const override { return top_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    void setLeft(int left) override { setGeometry(left, top_, width_, height_); }
    void setTop(int top) override { setGeometry(left_, top, width_, height_); }
    void setWidth(int width) override { setGeometry(left_, top_, width, height_); }
    void setHeight(int height) override { setGeometry(left_, top_, width_, height); }
    // Shows the window and makes it the active one.
    void setFocus() override;
    void close() override { setVisible(false); }

    void setGeometry(int left, int top, int width, int height);
    Component& component() { return component_; }
    // Tells the views that the caption may read differently now.
    void captionChanged();

private:
    Ide& ide();

    Component& component_;
    WindowType type_;
    std::function<std::string()> caption_;
    bool visible_ = false;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace vbide::model

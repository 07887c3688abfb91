/*
 * Keeps the IDE's command bars and their buttons as plain data and tells listeners when something
 * about them changes. The collection owns the bars, each bar owns its buttons, and setters store
 * the new value first and then send the same commandBarsChanged notice, which carries no detail,
 * so listeners have to read the state again. Positions count from 1 throughout, and bad indexes or
 * arguments raise VB errors. Removed bars are set aside instead of destroyed.
 */
#include "vbide/model/command_bar_model.h"

#include <algorithm>

#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "vbide/model/listeners.h"
#include "vbide/model/vb_syntax.h"

namespace vbide::model {

using runtime::VbError;
namespace vberr = runtime::vberr;

void ButtonEvents::fire() {
    // Both flags start as False for the handlers, and nothing here reads them afterwards.
    bool handled = false;
    bool cancelDefault = false;
    handlers_.fire(button_, handled, cancelDefault);
}

void BarButton::changed() {
    listeners_.notify([](ModelListener& listener) { listener.commandBarsChanged(); });
}

void BarButton::setCaption(std::string_view caption) {
    caption_ = caption;
    changed();
}

void BarButton::setBeginGroup(bool begin) {
    beginGroup_ = begin;
    changed();
}

void BarButton::setShortcutText(std::string_view text) {
    shortcutText_ = text;
    changed();
}

void BarButton::setVisible(bool visible) {
    visible_ = visible;
    changed();
}

// Searched for at each call instead of stored, so it stays right when the bar's buttons change; 0
// means the bar does not hold this button.
int BarButton::index() const {
    return bar_.buttons().positionOf(*this);
}

void BarButton::pasteFace() {
    // Takes the picture on the clipboard at this moment; later clipboard changes do not reach the
    // button unless this is called again.
    face_ = runtime::ui().clipboardPicture();
    changed();
}

CommandBarButton& BarControls::item(int index) {
    if (index < 1 || index > count()) throw VbError(vberr::SubscriptOutOfRange);
    return *buttons_[static_cast<std::size_t>(index - 1)];
}

CommandBarButton& BarControls::add(int type) {
    // Refused before anything is stored, so a failed call leaves the bar unchanged and sends no
    // notice.
    if (type != kButton) throw VbError(vberr::InvalidCall);
    // Buttons live on the heap, so references handed out earlier stay valid when the vector grows.
    buttons_.push_back(std::make_unique<BarButton>(bar_, listeners_));
    listeners_.notify([](ModelListener& listener) { listener.commandBarsChanged(); });
    return *buttons_.back();
}

int BarControls::positionOf(const BarButton& button) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i].get() == &button) return static_cast<int>(i + 1);
    }
    return 0;
}

Bar::Bar(BarCollection& bars, Listeners& listeners, std::string name, BarPosition position,
         bool menuBar, bool temporary)
    : bars_(bars),
      listeners_(listeners),
      name_(std::move(name)),
      controls_(*this, listeners),
      position_(position),
      menuBar_(menuBar),
      temporary_(temporary) {}

void Bar::changed() {
    listeners_.notify([](ModelListener& listener) { listener.commandBarsChanged(); });
}

void Bar::deleteBar() {
    // The bar is still running this method while it is removed; remove keeps the object alive in
    // deleted_.
    bars_.remove(*this);
}

void Bar::setPosition(BarPosition position) {
    position_ = position;
    changed();
}

void Bar::setLeft(int left) {
    left_ = left;
    changed();
}

void Bar::setTop(int top) {
    top_ = top;
    changed();
}

void Bar::setRowIndex(int row) {
    rowIndex_ = row;
    // Just docked rows at the top or bottom set the pixel offset, so row 2 gives 2 * kRowHeight;
    // other positions keep their top_. Setting top_ directly does not change the row.
    if (position_ == BarPosition::Top || position_ == BarPosition::Bottom) top_ = row * kRowHeight;
    changed();
}

void Bar::setVisible(bool visible) {
    visible_ = visible;
    changed();
}

int Bar::width() const {
    int width = 2 * kBorder;
    bool first = true;
    for (const auto& button : controls_.buttons()) {
        if (!button->visible()) continue;
        // A gap stands between groups, so the first visible button gets none even if it begins
        // one. Three visible buttons whose second begins a group take 2 * kBorder + 3 *
        // kButtonWidth + kGroupGap. A hidden button adds neither its width nor its gap.
        if (button->beginGroup() && !first) width += kGroupGap;
        width += kButtonWidth;
        first = false;
    }
    return width;
}

BarCollection::BarCollection(Listeners& listeners) : listeners_(listeners) {
    struct Builtin {
        const char* name;
        bool menuBar;
        bool visible;
    };
    constexpr Builtin kBuiltins[] = {{"Menu Bar", true, true},
                                     {"Standard", false, true},
                                     {"Edit", false, false},
                                     {"Debug", false, false},
                                     {"Form Editor", false, false}};
    int row = 0;
    for (const Builtin& builtin : kBuiltins) {
        auto bar = std::make_unique<Bar>(*this, listeners_, builtin.name, BarPosition::Top,
                                         builtin.menuBar, false);
        // Visible bars take rows in table order: Menu Bar 0, Standard 1. The hidden ones all get
        // row 0 and use up none.
        bar->setRowIndex(builtin.visible ? row++ : 0);
        bar->setVisible(builtin.visible);
        bars_.push_back(std::move(bar));
    }
}

BarCollection::~BarCollection() = default;

CommandBar& BarCollection::item(int index) {
    if (index < 1 || index > count()) throw VbError(vberr::SubscriptOutOfRange);
    return *bars_[static_cast<std::size_t>(index - 1)];
}

CommandBar& BarCollection::add(std::string_view name, BarPosition position, bool menuBar,
                               bool temporary) {
    // Names must be unique by sameName, because find returns the first match.
    if (name.empty() || find(name)) throw VbError(vberr::InvalidCall);
    // The number of visible bars at this position is the next row. With just the built-in bars as
    // constructed, a new bar at the top gets row 2.
    int row = static_cast<int>(std::count_if(bars_.begin(), bars_.end(), [&](const auto& bar) {
        return bar->visible() && bar->position() == position;
    }));
    auto bar =
        std::make_unique<Bar>(*this, listeners_, std::string(name), position, menuBar, temporary);
    bar->setRowIndex(row);
    bars_.push_back(std::move(bar));
    // setRowIndex has already sent a notice, but before the bar was in bars_; this one lets
    // listeners find it.
    listeners_.notify([](ModelListener& listener) { listener.commandBarsChanged(); });
    return *bars_.back();
}

Bar* BarCollection::find(std::string_view name) const {
    for (const auto& bar : bars_) {
        if (sameName(bar->name(), name)) return bar.get();
    }
    return nullptr;
}

void BarCollection::remove(Bar& bar) {
    auto found =
        std::find_if(bars_.begin(), bars_.end(), [&](const auto& b) { return b.get() == &bar; });
    // A bar that is no longer in the collection, such as one deleted twice, is ignored without a
    // notice.
    if (found == bars_.end()) return;
    // Ownership moves before the erase, so the bar outlives its place in the list and references
    // to it still point to an object. Bars after it move down by one index.
    deleted_.push_back(std::move(*found));
    bars_.erase(found);
    listeners_.notify([](ModelListener& listener) { listener.commandBarsChanged(); });
}

void BarCollection::removeTemporary() {
    // Collected first, because remove erases from bars_ and would upset a loop running over it.
    // Listeners get one notice per bar removed.
    std::vector<Bar*> temporary;
    for (const auto& bar : bars_) {
        if (bar->isTemporary()) temporary.push_back(bar.get());
    }
    for (Bar* bar : temporary)
        remove(*bar);
}

}  // namespace vbide::model

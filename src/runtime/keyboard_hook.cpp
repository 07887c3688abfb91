/*
 * Sees key events before they reach their receiver, by standing as an event filter on the
 * application object. Presses that match no set combination go on untouched. A match is reported
 * once, however many receivers the same event visits, and the handler's discard flag decides
 * whether it stops here.
 */
#include "runtime/keyboard_hook.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

namespace runtime {

KeyboardHook::KeyboardHook(QObject* parent) : QObject(parent) {
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

KeyboardHook::~KeyboardHook() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void KeyboardHook::setCombinations(std::vector<Combination> combinations) {
    combinations_ = std::move(combinations);
}

void KeyboardHook::setKeyDownHandler(KeyDownHandler handler) {
    handler_ = std::move(handler);
}

bool KeyboardHook::watched(const QKeyEvent& key) const {
    // The keypad flag is dropped, so a digit matches from the number pad too.
    Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return std::any_of(combinations_.begin(), combinations_.end(), [&](const Combination& c) {
        return c.key == key.key() && c.modifiers == modifiers;
    });
}

bool KeyboardHook::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) lastReported_ = nullptr;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
        return QObject::eventFilter(receiver, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (!watched(*key)) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // A watched combination reaches the hook as a key press, not as some shortcut.
        event->accept();
        return true;
    }
    // The same address and timestamp mean one press on its way to a further receiver.
    if (event == lastReported_ && key->timestamp() == lastTimestamp_) return false;
    lastReported_ = event;
    lastTimestamp_ = key->timestamp();
    bool discard = false;
    if (handler_) handler_(key->key(), discard);
    return discard;
}

}  // namespace runtime

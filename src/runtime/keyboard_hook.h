#pragma once

// The keyboard hook control: while it lives it watches the key presses of the whole
// application, whichever window has the focus, and reports those of the key
// combinations it is set to watch. The handler decides whether the press is swallowed;
// every other key passes untouched.

#include <QObject>
#include <functional>
#include <vector>

class QKeyEvent;

namespace runtime {

class KeyboardHook : public QObject {
    Q_OBJECT
public:
    struct Combination {
        int key = 0;  // Qt::Key; for letters and digits also Windows' key code
        Qt::KeyboardModifiers modifiers;
    };
    // keyCode is the combination's key; setting discard swallows the press.
    using KeyDownHandler = std::function<void(int keyCode, bool& discard)>;

    explicit KeyboardHook(QObject* parent = nullptr);
    ~KeyboardHook() override;

    void setCombinations(std::vector<Combination> combinations);
    void setKeyDownHandler(KeyDownHandler handler);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool watched(const QKeyEvent& key) const;

    std::vector<Combination> combinations_;
    KeyDownHandler handler_;
    // A key press passes the window, the focus widget and perhaps its parents; it is
    // reported once. The next press may reuse the same address, but comes after a release.
    const QEvent* lastReported_ = nullptr;
    quint64 lastTimestamp_ = 0;
};

}  // namespace runtime

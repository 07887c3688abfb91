#pragma once

// The add-in's commands run one at a time, each from its start to its end on the
// user-interface thread. The dispatcher marks that span; the IDE listens, so that what
// one command changes in a code window is one step of the window's undo, and the
// window that a command changed has the keyboard focus again when it ends.

#include <QObject>

namespace runtime {

class CommandRuns : public QObject {
    Q_OBJECT
public:
    // The run going on now, numbered from 1 over the program's life; 0 when none runs.
    quint64 current() const { return current_; }

signals:
    void ended(quint64 run);

private:
    friend class CommandRun;
    quint64 current_ = 0;
    quint64 last_ = 0;
};

CommandRuns& commandRuns();

// A command runs while this lives. Runs do not nest: an inner one belongs to the outer.
class CommandRun {
public:
    CommandRun();
    ~CommandRun();
    CommandRun(const CommandRun&) = delete;
    CommandRun& operator=(const CommandRun&) = delete;

private:
    bool outermost_;
};

}  // namespace runtime

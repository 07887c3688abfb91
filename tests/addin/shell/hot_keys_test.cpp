/*
 * Sends key presses to a widget and checks which ones the connected add-in takes as hot keys. The
 * fixture replaces four commands with lambdas that note their number, while the widget notes the
 * keys that still reach it, so a key shows up on one side or the other. The hook exists between
 * connect() and disconnect().
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include "addin/vbp_addin.h"
#include "addin_fixture.h"

namespace {

// A widget of the IDE that records the keys it gets (leaving out Ctrl, Alt and Shift).
class KeyTarget : public QWidget {
public:
    std::vector<int> keys;

protected:
    // QTest sends held modifiers as key presses of their own; without the filter, Ctrl+Alt+X would
    // be recorded as three keys.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Control && event->key() != Qt::Key_Alt &&
            event->key() != Qt::Key_Shift) {
            keys.push_back(event->key());
        }
    }
};

class HotKeys : public AddInTest {
protected:
    HotKeys() {
        command_table::command(2).run = [this] { commands.push_back(2); };
        command_table::command(3).run = [this] { commands.push_back(3); };
        command_table::command(4).run = [this] { commands.push_back(4); };
        command_table::command(6).run = [this] { commands.push_back(6); };
        target.show();
    }

    void press(Qt::Key key) {
        QTest::keyClick(&target, key, Qt::ControlModifier | Qt::AltModifier);
    }

    std::vector<int> commands;
    KeyTarget target;
};

// R, C and D run commands 2, 3 and 4; S and T both run command 6, hence the two sixes.
TEST_F(HotKeys, CtrlAltLettersRunTheirCommandsAndAreSwallowed) {
    connect();
    for (Qt::Key key : {Qt::Key_R, Qt::Key_C, Qt::Key_D, Qt::Key_S, Qt::Key_T})
        press(key);

    EXPECT_EQ(commands, (std::vector<int>{2, 3, 4, 6, 6}));
    EXPECT_TRUE(target.keys.empty());
}

TEST_F(HotKeys, OtherKeysPassUntouched) {
    connect();
    press(Qt::Key_X);
    QTest::keyClick(&target, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(&target, Qt::Key_R);

    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(target.keys, (std::vector<int>{Qt::Key_X, Qt::Key_R, Qt::Key_R}));
}

TEST_F(HotKeys, HotKeyDuringACommandOnlyBeeps) {
    connect();
    // The key is pressed from inside command 7, so the add-in is still busy when command 2 is
    // asked for.
    command_table::command(7).run = [this] { press(Qt::Key_R); };

    click(7);

    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(ui.beeps, 1);
}

TEST_F(HotKeys, DisconnectionEndsTheHook) {
    connect();
    disconnect();
    press(Qt::Key_R);

    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(target.keys, (std::vector<int>{Qt::Key_R}));
}

TEST_F(HotKeys, FailedConnectionLoadsNoHook) {
    connect();
    Connect second;
    ui.expectMessage("A toolbar named 'VBKamro' already exists !");
    second.onConnection(*ide, vbide::ConnectMode::AfterStartup);
    // Had the failed second connection left a hook behind, the key press below would still run
    // command 2.
    disconnect();  // the first one goes, with every window of the add-in

    press(Qt::Key_R);
    EXPECT_TRUE(commands.empty());
    second.onDisconnection(vbide::DisconnectMode::HostShutdown);
}

}  // namespace

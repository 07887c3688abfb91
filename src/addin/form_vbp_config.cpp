/*
 * Builds one row for each captioned toolbar button from number 2 on and keeps three things in
 * step: the check box, the button on the toolbar and the stored visibility mask. Caption, hot key,
 * help context and tag are read from the live toolbar buttons, so the toolbar must exist before
 * the window is constructed. The mask is not held in the window: loading reads it once, and each
 * click reads it again, changes one bit and saves it. The settings windows come from the command
 * table instead.
 */
#include "addin/form_vbp_config.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "addin/command_table.h"
#include "addin/form_vbp_info_usa.h"
#include "addin/settings/vbkamro_registry.h"
#include "addin/vbp_addin.h"
#include "runtime/ansi.h"
#include "runtime/control_array.h"
#include "runtime/forms.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "runtime/window_services.h"

namespace {

// Row 2 as it was designed; the other rows are copies of it.
constexpr int kRowLeft = 12;
constexpr int kRowTop = 12;
constexpr int kRowHeight = 20;
constexpr int kCheckWidth = 160;
constexpr int kHotKeyLeft = 180;
constexpr int kHotKeyWidth = 90;
constexpr int kConfigLeft = 276;
constexpr int kConfigWidth = 28;
constexpr int kCommandWidth = 96;
constexpr int kCommandHeight = 25;
constexpr int kCommandGap = 8;
// Two margins of 12, three buttons of 96 and two gaps of 8 make 24 + 288 + 16 = 328. The rows must
// fit in it too; they end at 276 + 28 = 304.
constexpr int kWindowWidth = kRowLeft * 2 + kCommandWidth * 3 + kCommandGap * 2;

vbide::CommandBarButton& toolbarButton(int n) {
    return runtime::objectOf(vbp_AddIn::ToolbarButtons[static_cast<std::size_t>(n)]);
}

}  // namespace

Form_VBP_Config::Form_VBP_Config()
    : runtime::AddInWindow(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                        Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowCloseButtonHint),
      vsF(pattern::sharedPatternString()) {
    setWindowTitle("VBKamro - Configuration");
    runtime::setHelpContextId(*this, kHelpContext);
    const char* captions[] = {"&Close", "&About ...", "&Help"};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = new QPushButton(captions[i], this);
        Command1[i]->setObjectName(runtime::controlArrayName("Command1", i));
        // In a dialog a push button is auto-default unless told otherwise, and Enter would then
        // press it.
        Command1[i]->setAutoDefault(false);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    // Comes last because Form_Load places the three Command1 buttons, which must exist by then.
    Form_Load();
}

// The window is the parent of the three widgets and deletes them; the arrays only point to them.
// Entries of numbers that get no row stay null.
void Form_VBP_Config::addRow(int n, int top) {
    Chk_Kamro[n] = new QCheckBox(this);
    Chk_Kamro[n]->setObjectName(runtime::controlArrayName("Chk_Kamro", n));
    Chk_Kamro[n]->setGeometry(kRowLeft, top, kCheckWidth, kRowHeight);
    // Bound to clicked, not toggled: the setChecked call in Form_Load would otherwise run the
    // handler and save the mask while the rows are being built.
    connect(Chk_Kamro[n], &QCheckBox::clicked, this, [this, n] { Chk_Kamro_Click(n); });

    lbl_HotKey[n] = new QLabel(this);
    lbl_HotKey[n]->setObjectName(runtime::controlArrayName("lbl_HotKey", n));
    lbl_HotKey[n]->setGeometry(kHotKeyLeft, top, kHotKeyWidth, kRowHeight);

    cmd_Config[n] = new QPushButton("...", this);
    cmd_Config[n]->setObjectName(runtime::controlArrayName("cmd_Config", n));
    cmd_Config[n]->setGeometry(kConfigLeft, top, kConfigWidth, kRowHeight);
    cmd_Config[n]->setAutoDefault(false);
    connect(cmd_Config[n], &QPushButton::clicked, this, [this, n] { cmd_Config_Click(n); });
}

void Form_VBP_Config::Form_Load() {
    runtime::guarded("Form_VBP_Config", "Form_Load", [&](runtime::Guard& g) {
        std::int32_t mask = g([] { return vbkamro_registry::visibleButtons(); });
        const double pitch = 1.5 * kRowHeight;
        int n = 2;
        for (; n <= command_table::kButtonCount; ++n) {
            vbide::CommandBarButton* button = g([&] { return &toolbarButton(n); });
            // The first button without a caption ends the list, so captioned buttons must follow
            // one another without a gap. n then holds the number of that button and places what
            // stands below the rows.
            if (!button || button->caption().empty()) break;
            // The pitch is 1.5 * 20 = 30, so row 2 stands at 12, row 3 at 42 and row 12 at 312.
            addRow(n, kRowTop + static_cast<int>(pitch * (n - 2)));
            Chk_Kamro[n]->setText(runtime::fromAnsi(button->caption()));
            lbl_HotKey[n]->setText(runtime::fromAnsi(button->shortcutText()));
            Chk_Kamro[n]->setChecked((mask & (1 << n)) != 0);
            runtime::setHelpContextId(*Chk_Kamro[n], button->helpContextId());
            cmd_Config[n]->setVisible(vb::Val(button->tag()) != 0);
        }
        // One row's space is left free under the last row: when the loop stops at n = 13, the
        // buttons stand at 12 + 30 * 12 = 372 and the window is 372 + 55 = 427 high.
        int commandTop = kRowTop + static_cast<int>(pitch * (n - 1));
        for (int i = 0; i < 3; ++i) {
            Command1[i]->setGeometry(kRowLeft + i * (kCommandWidth + kCommandGap), commandTop,
                                     kCommandWidth, kCommandHeight);
        }
        setFixedSize(kWindowWidth, commandTop + static_cast<int>(2.2 * kCommandHeight));
        runtime::centreOnScreen(*this);
    });
}

void Form_VBP_Config::Chk_Kamro_Click(int n) {
    runtime::guarded("Form_VBP_Config", "Chk_Kamro_Click", [&](runtime::Guard& g) {
        std::int32_t mask = g([] { return vbkamro_registry::visibleButtons(); });
        bool ticked = Chk_Kamro[n]->isChecked();
        g([&] { toolbarButton(n).setVisible(ticked); });
        // The bit is set first and cleared again for an empty box, whatever it was before.
        // Unticking button 3 turns 1048575 into 1048567, as bit 3 is worth 8.
        mask |= 1 << n;
        if (!ticked) mask &= ~(1 << n);
        g([&] { vbkamro_registry::saveVisibleButtons(mask); });
    });
}

void Form_VBP_Config::cmd_Config_Click(int n) {
    runtime::guarded("Form_VBP_Config", "cmd_Config_Click", [&](runtime::Guard& g) {
        std::function<void()> showSettings = command_table::command(n).showSettings;
        // Calling an empty std::function throws, so a tool without a settings window is passed
        // over.
        if (showSettings) g([&] { showSettings(); });
    });
}

void Form_VBP_Config::Command1_Click(int index) {
    runtime::guarded("Form_VBP_Config", "Command1_Click", [&](runtime::Guard& g) {
        switch (index) {
            case 0:
                hide();
                break;
            case 1:
                g([] {
                    runtime::windowServices().showModal(runtime::Forms::get<Form_VBP_Info_USA>());
                    runtime::Forms::unload<Form_VBP_Info_USA>();
                });
                break;
            case 2:
                g([] { runtime::ui().sendKeys("{F1}"); });
                break;
            default:
                break;
        }
    });
}

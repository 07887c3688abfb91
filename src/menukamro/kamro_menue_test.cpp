#include "menukamro/kamro_menue_test.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "runtime/ansi.h"
#include "runtime/guard.h"
#include "runtime/vb_string.h"

namespace Kamro_Menue_Test {

using Kamro_Menue_UPs1::MenType;

void MenTest_Create(QMenuBar& bar, const Kamro_Menue_UPs1::MenuList& list, std::int16_t count) {
    runtime::guarded("Kamro_Menue_Test", "MenTest_Create", [&](runtime::Guard& g) {
        MenTest_Destroy(bar);
        int index = 1;
        if (count > 0) g([&] { MenTest_AppendPopup(bar, index, list, count); });
    });
}

void MenTest_AppendPopup(QWidget& menu, int& index, const Kamro_Menue_UPs1::MenuList& list,
                         std::int16_t count) {
    int level = list[index].Level;
    do {
        if (index + 1 <= count && list[index + 1].Level > level) {
            auto* popup = new QMenu(&menu);
            // As the form shows them: separators stand even with hidden items between.
            popup->setSeparatorsCollapsible(false);
            MenTest_Append(menu, list[index], popup);
            ++index;
            MenTest_AppendPopup(*popup, index, list, count);
        } else {
            MenTest_Append(menu, list[index], nullptr);
            ++index;
        }
    } while (index <= count && list[index].Level >= level);
}

void MenTest_Append(QWidget& menu, const MenType& line, QMenu* submenu) {
    std::string text = vb::Unquoted(line.Caption);
    auto* action = new QAction(&menu);
    if (text == "-") {
        action->setSeparator(true);
    } else {
        int shortcut = Kamro_Menue_UPs1::shortCutOfCode(line.Shortcut);
        // Qt shows the text after a tab in the shortcut column without binding the key.
        if (shortcut != 0) text += "\t" + Kamro_Menue_UPs1::ShortCut_Table[shortcut].Name;
        action->setText(runtime::fromAnsi(text));
        action->setEnabled(line.Enabled == -1);
        action->setCheckable(line.Checked != 0);
        action->setChecked(line.Checked != 0);
        if (submenu) action->setMenu(submenu);
    }
    action->setVisible(line.Visible == -1);
    menu.addAction(action);
}

void MenTest_Destroy(QMenuBar& bar) {
    bar.clear();
    // Direct children only: deleting a drop-down also deletes those nested in it, so a full search
    // would list pointers already freed.
    for (QMenu* popup : bar.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        delete popup;
}

}  // namespace Kamro_Menue_Test

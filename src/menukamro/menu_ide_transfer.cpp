// The transfer of menus between the editor and the form designers of the IDE.

#include <algorithm>
#include <set>

#include "menukamro/form_menue_auswahl_vb2.h"
#include "menukamro/kamro_menue_ups1.h"
#include "menukamro/kamro_menue_ups2.h"
#include "runtime/forms.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "runtime/window_services.h"
#include "services/progress_window.h"
#include "services/ups_wizard.h"
#include "services/vb_inst.h"
#include "vbide/api/vbide.h"

namespace Kamro_Menue_UPs1 {

namespace {

using runtime::Variant;

bool isMenuControl(vbide::VBControl& control) {
    return control.className() == "Menu";
}

// The designer's menu items on the menu bar, in collection order.
std::vector<vbide::VBControl*> topLevelMenus(vbide::VBForm& designer) {
    std::vector<vbide::VBControl*> menus;
    for (vbide::VBControl& control : designer.vbControls()) {
        // A menu without a container stands on the bar. Pointers are gathered first, so the caller
        // can remove controls without changing the collection during the walk.
        if (isMenuControl(control) && !control.container()) menus.push_back(&control);
    }
    return menus;
}

Variant property(vbide::VBControl& control, std::string_view name) {
    return control.properties().item(name).value();
}

void setProperty(vbide::VBControl& control, std::string_view name, const Variant& value) {
    control.properties().item(name).setValue(value);
}

// Array indexes for the new controls while their names are set: distinct from each other
// and from every index the lines will have, so that no two controls clash on the way.
std::vector<std::int16_t> passingIndexes(const MenuList& list, std::int16_t count) {
    // Lines with the indexes -1, 0, 0 and 2 get 1, 3, 4 and 5 as passing indexes. The search
    // starts at 0, so -1 takes no number away.
    std::set<int> finals;
    for (int i = 1; i <= count; ++i)
        finals.insert(list[i].Index);
    std::vector<std::int16_t> indexes;
    for (int index = 0; static_cast<int>(indexes.size()) < count; ++index) {
        if (!finals.contains(index)) indexes.push_back(static_cast<std::int16_t>(index));
    }
    return indexes;
}

}  // namespace

bool hasMenu(vbide::VBForm& designer) {
    for (vbide::VBControl& control : designer.vbControls()) {
        if (isMenuControl(control)) return true;
    }
    return false;
}

// The line starts as a copy of the template, so a property that is not filled in keeps its
// default. Caption gets its quotes back because a line holds it as the form file writes it.
void MenCntr2MenType(vbide::VBControl& control, MenType& line, std::int16_t level) {
    runtime::guarded("Kamro_Menue_UPs1", "MenCntr2MenType", [&](runtime::Guard& g) {
        line = Empty_Line;
        line.Level = level;
        g([&] { line.Name = property(control, "Name").toString(); });
        g([&] { line.Caption = vb::Quoted(property(control, "Caption").toString()); });
        g([&] { line.Checked = property(control, "Checked").toInteger(); });
        g([&] { line.Enabled = property(control, "Enabled").toInteger(); });
        g([&] { line.Visible = property(control, "Visible").toInteger(); });
        g([&] { line.WindowList = property(control, "WindowList").toInteger(); });
        g([&] { line.HelpContextID = property(control, "HelpContextID").toLong(); });
        g([&] { line.Index = property(control, "Index").toInteger(); });
        g([&] { line.NegotiatePosition = property(control, "NegotiatePosition").toInteger(); });
        g([&] {
            // The property counts from 0 for none, the table from 1: value 3 takes entry 4, ^C,
            // and value 0 the blank entry 1. The at call throws for a value beyond the table
            // instead of reading past it.
            int value = property(control, "ShortCut").toInteger();
            line.Shortcut = ShortCut_Table.at(static_cast<std::size_t>(value + 1)).Code;
        });
        g([&] {
            std::string tag = property(control, "Tag").toString();
            // An empty tag stays without quotes, which MenType2MenCntr takes as no tag to write.
            line.Tag = tag.empty() ? std::string() : vb::Quoted(tag);
        });
        // Error 9 once the list is full: the menu is read no further.
        Transfer_List[Transfer_Count + 1] = line;
        // Raised after the store, so the count does not cover a line that was refused.
        ++Transfer_Count;
    });
}

// The control goes in before its children, which gives the order of a form file: File with Open
// and Exit, then Edit, comes out with the levels 1, 2, 2, 1. Transfer_Count is the append position
// shared by the whole recursion.
void Rekursiv_AddMenue(vbide::VBControl& control, std::int16_t level) {
    runtime::guarded("Kamro_Menue_UPs1", "Rekursiv_AddMenue", [&](runtime::Guard& g) {
        MenType line;
        MenCntr2MenType(control, line, level);
        std::vector<vbide::VBControl*> children;
        g([&] {
            for (vbide::VBControl& child : control.containedVBControls())
                children.push_back(&child);
        });
        for (vbide::VBControl* child : children)
            Rekursiv_AddMenue(*child, static_cast<std::int16_t>(level + 1));
    });
}

void readDesignerMenu(vbide::VBForm& designer,
                      const std::function<void(std::int16_t percent)>& progress) {
    runtime::guarded("Kamro_Menue_UPs1", "readDesignerMenu", [&](runtime::Guard& g) {
        Transfer_Count = 0;
        vbide::VBControls& controls = designer.vbControls();
        int total = g([&] { return controls.count(); });
        int seen = 0;
        for (vbide::VBControl& control : controls) {
            ++seen;
            // Only menus without a container start a subtree. Nested ones are reached through
            // Rekursiv_AddMenue and would be listed twice if they were taken here too.
            if (isMenuControl(control) && !control.container()) Rekursiv_AddMenue(control, 1);
            // Controls of every class count: 3 of 8 looked at gives 37.
            if (progress) progress(static_cast<std::int16_t>(seen * 100 / total));
        }
    });
}

// Reads the designer into Transfer_List first and then appends line by line to the editor's list
// and grid. Without a project, a selected component of type 5 to 9, a designer or a menu in it,
// the editor stays as it is.
void Load_Menu_VB(runtime::GridTable& FA) {
    runtime::guarded("Kamro_Menue_UPs1", "Load_Menu_VB", [&](runtime::Guard&) {
        vbide::VBE& vbe = VBInst();
        if (vbe.vbProjects().count() == 0) return;
        vbide::VBComponent* component = vbe.selectedVBComponent();
        if (!component) return;
        auto type = static_cast<int>(component->type());
        vbide::VBForm* designer = component->designer();
        if (type < 5 || type > 9 || !designer || !hasMenu(*designer)) return;
        runtime::Hourglass hourglass;
        ProgressWindow progressWindow("Load menu ...");
        readDesignerMenu(*designer,
                         [&](std::int16_t percent) { progressWindow.setValue(percent); });
        std::int16_t full = 0;
        // Transfer_List can hold 300 lines but the editor takes 299, so with an empty editor the
        // 300th line sets full and ends the loop after a single message.
        for (int i = 1; i <= Transfer_Count && full == 0; ++i)
            Kamro_Menue_UPs2::AddMen2FA_neu(FA, Transfer_List[i], Menu_List, Menu_Count, full);
        Kamro_Menue_UPs2::Menu_Pruefen(FA, Menu_List, Menu_Count);
    });
}

// Index is left to the caller, because Name is set here while the control still needs its passing
// index to stay distinct from others of the same name.
void MenType2MenCntr(vbide::VBControl& control, const MenType& line) {
    runtime::guarded("Kamro_Menue_UPs1", "MenType2MenCntr", [&](runtime::Guard& g) {
        g([&] { setProperty(control, "Visible", Variant(line.Visible)); });
        g([&] { setProperty(control, "WindowList", Variant(line.WindowList)); });
        g([&] { setProperty(control, "Checked", Variant(line.Checked)); });
        g([&] { setProperty(control, "Enabled", Variant(line.Enabled)); });
        g([&] { setProperty(control, "HelpContextID", Variant(line.HelpContextID)); });
        g([&] { setProperty(control, "NegotiatePosition", Variant(line.NegotiatePosition)); });
        g([&] { setProperty(control, "Name", Variant(line.Name)); });
        // Entry e is written as e - 1, so ^A, entry 2, becomes 1. An empty or unknown code gives 0
        // and leaves the control's ShortCut alone.
        if (int entry = shortCutOfCode(line.Shortcut); entry != 0) {
            g([&] { setProperty(control, "ShortCut", Variant(std::int16_t(entry - 1))); });
        }
        if (!line.Caption.empty()) {
            g([&] { setProperty(control, "Caption", Variant(vb::Unquoted(line.Caption))); });
        }
        if (!line.Tag.empty()) {
            g([&] { setProperty(control, "Tag", Variant(vb::Unquoted(line.Tag))); });
        }
    });
}

// Works in stages: choose the form, remove its old menus, create all controls, give them names and
// properties under passing indexes, then set the final indexes. The last two stay separate passes
// because elements of a control array share a name and differ only by index, so a final index set
// too early could meet a control still on its way.
void Save_Menu_VB(const std::string& /*name*/, const MenuList& list, std::int16_t count) {
    runtime::guarded("Kamro_Menue_UPs1", "Save_Menu_VB", [&](runtime::Guard& g) {
        // A name left from an earlier save would otherwise pass for a choice when the window
        // closes without one.
        Target_Form.clear();
        g([] {
            Form_Menue_AuswahlVB2& window = runtime::Forms::get<Form_Menue_AuswahlVB2>();
            if (window.hasForms()) {
                runtime::windowServices().showModal(window);
            } else {
                runtime::ui().msgBox("No loaded forms found !");
            }
            runtime::Forms::unload<Form_Menue_AuswahlVB2>();
        });
        if (Target_Form.empty()) return;
        vbide::VBComponent* component = g([] {
            return &VBInst().vbProjects().item(Target_Project).vbComponents().item(Target_Form);
        });
        // A missing or locked component ends the save before the designer is touched.
        if (!component || g([&] { return UPs_Wizard::VBP_ComponentLocked(*component, true); })) {
            return;
        }
        runtime::Hourglass hourglass;
        vbide::VBForm& designer = runtime::objectOf(component->designer());
        vbide::VBControls& controls = designer.vbControls();
        for (vbide::VBControl* menu : topLevelMenus(designer))
            g([&] { controls.remove(*menu); });
        // Each new control is kept by reference: the lines' own names may be those the IDE
        // gives new controls (Menu1, Menu2 ...).
        std::vector<vbide::VBControl*> created(static_cast<std::size_t>(count) + 1, nullptr);
        std::array<vbide::VBControl*, 6> Parents{};
        for (int i = 1; i <= count; ++i) {
            int level = list[i].Level;
            created[static_cast<std::size_t>(i)] = g([&] {
                vbide::VBControl& added =
                    level == 1 ? controls.add("VB.Menu")
                               : runtime::objectOf(Parents.at(static_cast<std::size_t>(level - 1)))
                                     .containedVBControls()
                                     .add("VB.Menu");
                Parents.at(static_cast<std::size_t>(level)) = &added;
                return &added;
            });
        }
        std::vector<std::int16_t> passing = passingIndexes(list, count);
        for (int i = 1; i <= count; ++i) {
            vbide::VBControl* control = created[static_cast<std::size_t>(i)];
            // A line whose entry is still null has no control to write to; the last pass skips it
            // as well.
            if (!control) continue;
            g([&] {
                // Lines count from 1, the passing indexes from 0.
                setProperty(*control, "Index", Variant(passing[static_cast<std::size_t>(i - 1)]));
            });
            MenType2MenCntr(*control, list[i]);
        }
        // The lines' own indexes, once every control bears its own name.
        for (int i = 1; i <= count; ++i) {
            vbide::VBControl* control = created[static_cast<std::size_t>(i)];
            if (control) g([&] { setProperty(*control, "Index", Variant(list[i].Index)); });
        }
        // The early returns above do not come here, so an abandoned save leaves the menu marked as
        // modified.
        Menu_Modified = 0;
    });
}

}  // namespace Kamro_Menue_UPs1

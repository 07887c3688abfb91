/*
 * Captures the controls of a form in the IDE's designer into the shared table CntrArray. Each
 * control is read with errors ignored, and its position is carried outward through its containers
 * to the form's scale units. Once all are read, dropped rows are removed, the form's own row is
 * filled, and the positions are turned into twips of the client area; sorting comes last.
 * CntrPropNames and CntrPropCount must be set before a capture, as they decide which extra
 * properties are read.
 */
#include "services/ups_wizard_cntrarray.h"

#include <QApplication>
#include <algorithm>

#include "runtime/forms.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "services/prozbalken.h"
#include "services/ups_hwnd.h"
#include "services/vb_inst.h"

namespace UPs_Wizard {

std::vector<CntrEntry> CntrArray;
std::array<std::string, kMaxCntrProps + 1> CntrPropNames;
// May not exceed kMaxCntrProps, since readControl uses it unchecked as the last index into
// CntrPropNames and Props.
std::int16_t CntrPropCount = 0;

namespace {

using vbide::VBControl;

// The progress window, where there is a screen to show it on; percentages are
// passed on only when they change.
class Progress {
public:
    // The cast yields null when no application object exists or it is a plain QCoreApplication;
    // all later calls then do nothing.
    Progress() : onScreen_(qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        if (onScreen_) runtime::Forms::get<ProzBalken>().Zeigen();
    }
    ~Progress() { close(); }

    void setValue(int done, int total) {
        // With 250 controls, the second gives 0.8 and the third 1.2; both round to 1, so the third
        // does not touch the window.
        std::int16_t percent = vb::CInt(100.0 * done / total);
        if (!onScreen_ || percent == shown_) return;
        shown_ = percent;
        runtime::Forms::get<ProzBalken>().SetValue(percent);
    }
    void close() {
        if (onScreen_) runtime::Forms::get<ProzBalken>().Del();
        // Makes a second close harmless, as the destructor calls it again after an explicit close.
        onScreen_ = false;
    }

private:
    bool onScreen_;
    std::int16_t shown_ = -1;
};

// The capture's reads run with errors ignored: a failing statement is skipped.
template <class Statement>
bool ignoringErrors(Statement&& statement) {
    // A statement that raises an error never reaches its assignment, so its target keeps the value
    // set beforehand; callers choose those starting values as fallbacks. Exceptions other than
    // VbError pass through.
    try {
        statement();
        return true;
    } catch (const runtime::VbError&) {
        return false;
    }
}

double number(VBControl& control, const char* property) {
    return control.properties().item(property).value().toDouble();
}

// Single division as VB does it: by zero raises error 11.
double divided(double a, double b) {
    // Floating-point division would give infinity or NaN without an exception; the error makes
    // ignoringErrors skip the assignment, which keeps the coordinate as it was.
    if (b == 0) throw runtime::VbError(11, "Division by zero");
    return a / b;
}

// Maps a position in the control's container onto the form, container by container;
// a container with a ScaleWidth has its own coordinate system.
void resolveContainers(VBControl& control, double& left, double& top) {
    VBControl* container = nullptr;
    ignoringErrors([&] { container = control.container(); });
    while (container) {
        double scaleWidth = 0;
        // Reading ScaleWidth is also the test for a coordinate system of the container's own. A
        // failed read of ScaleHeight leaves 0, so the division below raises an error and top stays
        // unscaled.
        if (ignoringErrors([&] { scaleWidth = number(*container, "ScaleWidth"); })) {
            double scaleHeight = 0;
            ignoringErrors([&] { scaleHeight = number(*container, "ScaleHeight"); });
            double scaleLeft = 0;
            if (ignoringErrors([&] { scaleLeft = number(*container, "ScaleLeft"); })) {
                left -= scaleLeft;
                ignoringErrors([&] { top -= number(*container, "ScaleTop"); });
            }
            ignoringErrors([&] {
                // The origin must be subtracted before this scaling. A left of 25 in a container
                // with ScaleWidth 100, Width 2000 and Left 500 becomes 500 + 2000 * 0.25 = 1000 in
                // the units of the next container out.
                left = number(*container, "Left") +
                       number(*container, "Width") * divided(left, scaleWidth);
            });
            ignoringErrors([&] {
                top = number(*container, "Top") +
                      number(*container, "Height") * divided(top, scaleHeight);
            });
        } else {
            ignoringErrors([&] { left += number(*container, "Left"); });
            ignoringErrors([&] { top += number(*container, "Top"); });
        }
        // A fresh null pointer for every step: if the outer container cannot be read, the loop
        // ends instead of taking the same container again.
        VBControl* outer = nullptr;
        ignoringErrors([&] { outer = container->container(); });
        container = outer;
    }
}

// One control's row; false when its name cannot be read.
bool readControl(VBControl& control, bool excludeMenus, CntrEntry& row) {
    ignoringErrors([&] { row.ClassName = control.className(); });
    // The empty class name marks the row for compact, and true lets the capture go on.
    if (excludeMenus && row.ClassName == "Menu") {
        row.ClassName.clear();
        return true;
    }
    if (!ignoringErrors([&] { row.Name = control.properties().item("Name").value().toString(); }))
        return false;
    row.DisplayName = row.Name;
    // Stays -1 when Index cannot be read, which leaves the display name without a number; an index
    // of 3 turns "Cmd" into "Cmd(3)".
    std::int16_t index = -1;
    ignoringErrors([&] { index = control.properties().item("Index").value().toInteger(); });
    if (index >= 0) row.DisplayName = row.Name + "(" + std::to_string(index) + ")";
    row.Index = index;

    double left = -1;
    double top = -1;
    bool positioned = true;
    // A readable Left decides for the usual four properties; otherwise a readable X1 marks a line,
    // given by its end points.
    if (ignoringErrors([&] { left = number(control, "Left"); })) {
        ignoringErrors([&] { top = number(control, "Top"); });
        ignoringErrors([&] { row.Width = static_cast<float>(number(control, "Width")); });
        ignoringErrors([&] { row.Height = static_cast<float>(number(control, "Height")); });
    } else if (ignoringErrors([&] { left = number(control, "X1"); })) {
        ignoringErrors([&] { top = number(control, "Y1"); });
        // The size is a signed difference: X1 = 400 and X2 = 100 give a width of -300.
        ignoringErrors([&] { row.Width = static_cast<float>(number(control, "X2") - left); });
        ignoringErrors([&] { row.Height = static_cast<float>(number(control, "Y2") - top); });
    } else {
        positioned = false;
    }
    // Taken before resolveContainers, which overwrites left and top with positions on the form.
    row.RawLeft = static_cast<float>(left);
    row.RawTop = static_cast<float>(top);
    if (positioned) {
        resolveContainers(control, left, top);
        ignoringErrors([&] { row.X = vb::CLng(left); });
        ignoringErrors([&] { row.Y = vb::CLng(top); });
    }

    for (int k = 1; k <= CntrPropCount; ++k) {
        if (!ignoringErrors(
                [&] { row.Props[k] = control.properties().item(CntrPropNames[k]).value(); }))
            row.Props[k] = runtime::Variant(kNoProperty);
    }
    return true;
}

// Removes the rows without a class name: excluded menus, controls that could not be fetched and
// those whose class could not be read. Row 0 is left out of the partition because the form's row
// has no class name either. The table must hold at least that row.
void compact() {
    auto kept = std::stable_partition(CntrArray.begin() + 1, CntrArray.end(),
                                      [](const CntrEntry& row) { return !row.ClassName.empty(); });
    CntrArray.erase(kept, CntrArray.end());
}

double formNumber(vbide::VBComponent& component, const char* property) {
    return component.properties().item(property).value().toDouble();
}

// From the form's scale units to twips of its client area; an MDI form has no scale.
void convertToClientTwips(vbide::VBComponent& component) {
    double factorX = 1;
    double factorY = 1;
    double scaleLeft = 0;
    double scaleTop = 0;
    if (component.type() != vbide::ComponentType::VBMDIForm) {
        // The client size comes from here, so VBP_CntrArray_Read calls hWnd_FormXY before this
        // conversion.
        const UPs_hWnd::FormXYInfoRec& info = UPs_hWnd::FormXYInfo;
        factorX = divided(info.ClientWidth, formNumber(component, "ScaleWidth"));
        factorY = divided(info.ClientHeight, formNumber(component, "ScaleHeight"));
        scaleLeft = formNumber(component, "ScaleLeft");
        scaleTop = formNumber(component, "ScaleTop");
    }
    for (std::size_t r = 1; r < CntrArray.size(); ++r) {
        CntrEntry& row = CntrArray[r];
        // With a ClientWidth of 6000 and a ScaleWidth of 400 the factor is 15; an X of 90 and a
        // ScaleLeft of -10 give (90 + 10) * 15 = 1500.
        row.X = vb::CLng((row.X - scaleLeft) * factorX);
        row.Y = vb::CLng((row.Y - scaleTop) * factorY);
    }
}

}  // namespace

void VBP_CntrArray_Read(const std::string& formName, bool sortByName, bool excludeMenus) {
    runtime::guarded("UPs_Wizard", "VBP_CntrArray_Read", [&](runtime::Guard& g) {
        Progress progress;
        vbide::VBComponent* found = g([&] {
            return &runtime::objectOf(VBInst().activeVBProject()).vbComponents().item(formName);
        });
        vbide::VBControls* all =
            found ? g([&] { return &runtime::objectOf(found->designer()).vbControls(); }) : nullptr;
        // Leaves before the table is replaced, so CntrArray still holds the previous capture.
        if (!all) return;
        vbide::VBComponent& component = *found;
        vbide::VBControls& controls = *all;
        int n = g([&] { return controls.count(); });
        // One row more than there are controls, as row 0 is the form's. Until compact runs, row j
        // belongs to control j.
        CntrArray.assign(static_cast<std::size_t>(n) + 1, CntrEntry{});

        for (int j = 1; j <= n; ++j) {
            progress.setValue(j, n);
            VBControl* control = nullptr;
            ignoringErrors([&] { control = &controls.item(j); });
            if (!control) continue;
            if (!readControl(*control, excludeMenus, CntrArray[j])) {
                // The progress window goes before the message appears. This way out skips compact,
                // the form's row and the conversion, so positions already read remain in the
                // form's scale units.
                progress.close();
                runtime::ui().msgBox("Could not determine control name !");
                return;
            }
        }

        compact();
        CntrEntry& form = CntrArray.front();
        g([&] { form.DisplayName = component.properties().item("Name").value().toString(); });
        std::int16_t status = -1;
        g([&] { UPs_hWnd::hWnd_FormXY(component, status); });
        g([&] { form.Width = static_cast<float>(formNumber(component, "Width")); });
        g([&] { form.Height = static_cast<float>(formNumber(component, "Height")); });
        g([&] { convertToClientTwips(component); });
        if (sortByName) VBP_CntrArray_Sort();
    });
}

void VBP_CntrArray_Sort() {
    runtime::guarded("UPs_Wizard", "VBP_CntrArray_Sort", [&](runtime::Guard&) {
        // Fewer than three rows mean at most one control beside the form, so there is nothing to
        // order.
        if (CntrArray.size() < 3) return;
        // A stable sort swaps only strictly greater names, as the bubble sort does; the
        // keys are upper-cased once.
        std::vector<std::pair<std::string, std::size_t>> keys;
        for (std::size_t r = 1; r < CntrArray.size(); ++r)
            keys.emplace_back(vb::UCase(CntrArray[r].DisplayName), r);
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<CntrEntry> sorted;
        sorted.reserve(CntrArray.size());
        // The form's row has no key and is moved first, which keeps it at index 0.
        sorted.push_back(std::move(CntrArray.front()));
        for (const auto& key : keys)
            sorted.push_back(std::move(CntrArray[key.second]));
        // The old rows have been moved from, each key's row number having been used once; the new
        // vector takes their place in one step.
        CntrArray = std::move(sorted);
    });
}

}  // namespace UPs_Wizard

/*
 * Carries the edited rows over to the designer's controls in an order that avoids clashes. Tab
 * order is written first, while the controls still answer to their old names; names and indexes
 * follow. No two controls may share a name and index even for a moment, so array members first
 * move to temporary indexes and take their final ones in a later pass. Row 0 is the form and is
 * skipped throughout.
 */
#include "tabindex/tab_index_write_back.h"

#include <algorithm>

#include "runtime/guard.h"
#include "runtime/vb_error.h"
#include "vbide/api/designer.h"

namespace Kamro_TabIndex {

using runtime::Variant;
using tabindex::TagRow;
using tabindex::TagTable;

namespace {

// The largest value of the 16-bit Index property; setIndex() relies on it when it narrows its
// argument.
constexpr int kHighestIndex = 32767;
constexpr int kClassicParking = 16500;
constexpr int kClassicBase = 15000;

// DisplayName holds the control's identity from before the edit, so "Text1(2)" counts as a member
// whatever the row's Index says now.
bool wasArrayMember(const TagRow& row) {
    return row.DisplayName.find('(') != std::string::npos;
}

class DesignerWriter {
public:
    DesignerWriter(runtime::Guard& guard, vbide::VBForm& designer)
        : guard_(guard), controls_(designer.vbControls()) {}

    // Finds the control anew on each call, so callers must pass the name and index it has at that
    // moment, not those it had before or will get.
    void set(const std::string& name, int index, const char* property, const Variant& value) {
        guard_([&] { control(name, index).properties().item(property).setValue(value); });
    }
    void setIndex(const std::string& name, int index, int newIndex) {
        set(name, index, "Index", Variant(static_cast<std::int16_t>(newIndex)));
    }
    void rename(const std::string& name, int index, const std::string& newName) {
        set(name, index, "Name", Variant(newName));
    }

private:
    // A negative index means a control outside an array, which is looked up by name alone.
    vbide::VBControl& control(const std::string& name, int index) {
        return index < 0 ? controls_.item(name) : controls_.item(name, index);
    }

    runtime::Guard& guard_;
    vbide::VBControls& controls_;
};

}  // namespace

// Picks one parking index and one slot per control that no row uses, before or after the edit. The
// result depends only on the rows, and slot 0 stays unused like row 0.
TemporaryIndexes temporaryIndexes(const TagTable& rows) {
    std::vector<bool> used(kHighestIndex + 1, false);
    auto mark = [&](int index) {
        if (index >= 0 && index <= kHighestIndex) used[static_cast<std::size_t>(index)] = true;
    };
    for (std::size_t k = 1; k < rows.size(); ++k) {
        // Old and new indexes are both marked, whatever array they belong to, so a temporary index
        // is free under either name.
        mark(oldIdentity(rows[k]).index);
        mark(rows[k].Index);
    }
    int count = static_cast<int>(rows.size()) - 1;
    TemporaryIndexes temporary;
    temporary.slot.assign(rows.size(), 0);
    // With 3 controls the slots are 15001 to 15003 and parking is 16500. From 1500 controls on,
    // the slots would reach the parking index, so the search below takes over.
    bool classicFree = kClassicBase + count < kClassicParking && !used[kClassicParking];
    for (int k = 1; classicFree && k <= count; ++k)
        classicFree = !used[static_cast<std::size_t>(kClassicBase + k)];
    if (classicFree) {
        temporary.parking = kClassicParking;
        for (int k = 1; k <= count; ++k)
            temporary.slot[static_cast<std::size_t>(k)] = kClassicBase + k;
        return temporary;
    }
    std::vector<int> free;
    // Looks from the top down for one index more than there are controls; the extra one is for
    // parking.
    for (int index = kHighestIndex; index >= 0 && static_cast<int>(free.size()) <= count; --index) {
        if (!used[static_cast<std::size_t>(index)]) free.push_back(index);
    }
    if (static_cast<int>(free.size()) <= count) throw runtime::VbError(runtime::vberr::Overflow);
    temporary.parking = free[0];
    for (int k = 1; k <= count; ++k)
        temporary.slot[static_cast<std::size_t>(k)] = free[static_cast<std::size_t>(k)];
    return temporary;
}

void TabIndex_WriteBack(vbide::VBForm& designer, const TagTable& rows,
                        const WriteProgress& progress) {
    runtime::guarded("Kamro_TabIndex", "TabIndex_WriteBack", [&](runtime::Guard& g) {
        auto report = [&](int percent) {
            if (progress) progress(percent);
        };
        int n = static_cast<int>(rows.size()) - 1;
        if (n <= 0) return;
        // Worked out before the first write, so a shortage of indexes shows while the form is
        // unchanged.
        TemporaryIndexes temporary = g([&] { return temporaryIndexes(rows); });
        DesignerWriter writer(g, designer);

        // Tab order: every control with a TabIndex, in ascending order of the new value.
        std::vector<int> byValue;
        for (int k = 1; k <= n; ++k) {
            const TagRow& row = rows[static_cast<std::size_t>(k)];
            // Values outside 0 to n - 1 are skipped.
            if (hasTabIndex(row) && tabValue(row) >= 0 && tabValue(row) < n) byValue.push_back(k);
        }
        // Visual Basic shifts other controls when a TabIndex is set; going upwards leaves those
        // already placed alone. Equal values keep their row order.
        std::stable_sort(byValue.begin(), byValue.end(), [&](int a, int b) {
            return tabValue(rows[static_cast<std::size_t>(a)]) <
                   tabValue(rows[static_cast<std::size_t>(b)]);
        });
        for (int k : byValue) {
            const TagRow& row = rows[static_cast<std::size_t>(k)];
            int value = tabValue(row);
            // Each of the four stages fills a quarter of the bar: value 20 of 40 controls reports
            // 20 * 25 / 40 = 12.
            report(value * 25 / n);
            auto old = oldIdentity(row);
            writer.set(old.name, old.index, "TabIndex", Variant(static_cast<std::int16_t>(value)));
            if (hasTabStop(row)) writer.set(old.name, old.index, "TabStop", row.TabStop);
        }

        // A single control that keeps its name and is joined by others becomes an array
        // member first: no control can take the name of a control outside an array.
        for (int k = 1; k <= n; ++k) {
            const TagRow& row = rows[static_cast<std::size_t>(k)];
            if (row.Index == -1 || wasArrayMember(row) || row.Name != row.DisplayName) continue;
            // The address comparison keeps a row from counting as its own partner.
            bool joined = std::any_of(rows.begin() + 1, rows.end(), [&](const TagRow& other) {
                return &other != &row && other.Name == row.Name;
            });
            if (joined) writer.setIndex(row.DisplayName, -1, row.Index);
        }

        // Array members move aside: out of their arrays, or to a temporary index under
        // their new name.
        for (int k = 1; k <= n; ++k) {
            const TagRow& row = rows[static_cast<std::size_t>(k)];
            report(25 + k * 25 / n);
            if (!wasArrayMember(row)) continue;
            auto old = oldIdentity(row);
            if (row.Index == -1) {
                // The rename comes first, so the old index still tells the control apart until it
                // leaves the array.
                writer.rename(old.name, old.index, row.Name);
                writer.setIndex(row.Name, old.index, -1);
            } else {
                // Swapping Text1(0) and Text1(1), the first goes to parking and on to slot 15001,
                // the second the same way to 15002. Parking is empty again after each round, so
                // one index serves all.
                writer.setIndex(old.name, old.index, temporary.parking);
                writer.rename(old.name, temporary.parking, row.Name);
                writer.setIndex(row.Name, temporary.parking,
                                temporary.slot[static_cast<std::size_t>(k)]);
            }
        }

        // Their final indexes.
        for (int k = 1; k <= n; ++k) {
            const TagRow& row = rows[static_cast<std::size_t>(k)];
            report(50 + k * 25 / n);
            if (row.Index == -1 || !wasArrayMember(row)) continue;
            // Only now have all members left their old indexes, so the example's 15001 can become
            // 1 and 15002 can become 0.
            writer.setIndex(row.Name, temporary.slot[static_cast<std::size_t>(k)], row.Index);
        }

        // Single controls that became array members under another name.
        for (int k = 1; k <= n; ++k) {
            const TagRow& row = rows[static_cast<std::size_t>(k)];
            report(75 + k * 25 / n);
            // Array members are finished by now, and a control that keeps its name is left to the
            // earlier pass.
            if (row.Index == -1 || wasArrayMember(row) || row.Name == row.DisplayName) continue;
            writer.setIndex(row.DisplayName, -1, row.Index);
            writer.rename(row.DisplayName, -1, row.Name);
        }
        report(100);
    });
}

}  // namespace Kamro_TabIndex

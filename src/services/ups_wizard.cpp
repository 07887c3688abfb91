/*
 * Stores multi-line texts in the settings file and tests whether components of the project can be
 * changed. PutBlocktext brings a text to CR LF lines and writes them under numbered keys, and
 * HoleBlocktext counts the same keys up again until one is missing. The lock tests both rest on a
 * trial rename, whose failure text doubles as the result: an empty string means the component can
 * be changed.
 */
#include "services/ups_wizard.h"

#include "addin/settings/ups_ini.h"
#include "errorkamro/pattern/pattern_string.h"
#include "runtime/guard.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "services/vb_inst.h"

namespace UPs_Wizard {

namespace {

// The marker keeps a line's leading blanks, which the settings file would drop.
constexpr std::string_view kLineMarker = "\xB5";
// Passed as the default of the read, so getting it back means that the key does not exist.
constexpr std::string_view kMissingLine = "\xB3";
constexpr int kMaxBlockLines = 99;
constexpr const char* kLockTestName = "SourceSaveTest";

// Why a rename of the component fails (which file, and the system's reason); "" when
// it does not.
std::string renameFailure(vbide::VBComponent& component) {
    // A component whose flags are 0 counts as changeable without a trial rename.
    if (component.flags() == 0) return {};
    std::string name;
    try {
        name = component.name();
        component.setName(kLockTestName);
    } catch (const runtime::VbError& error) {
        return error.description();
    }
    // Outside the try block, so that a failure here reaches the caller and is not taken for a lock
    // while the component still bears the test name.
    component.setName(name);
    return {};
}

// The reason follows the message, which alone would not say which file or why.
bool reportLocked(const std::string& message, const std::string& why, bool showMessage) {
    if (why.empty()) return false;
    if (showMessage) runtime::ui().msgBox(message + "\r\n\r\n" + why);
    return true;
}

// The numbers 1, 2 and 5 to 9 of the IDE's component types; other types are passed over when a
// whole project is tested.
bool isTestedType(vbide::ComponentType type) {
    int number = static_cast<int>(type);
    return number == 1 || number == 2 || (number >= 5 && number <= 9);
}

}  // namespace

std::string withCrLfLines(std::string_view text) {
    // CR LF pairs go first: were lone CRs replaced before them, "a\r\nb" would become "a\n\nb" and
    // gain an empty line.
    std::string unified = vb::Replace(vb::Replace(text, vb::vbCrLf, vb::vbLf), vb::vbCr, vb::vbLf);
    return vb::Replace(unified, vb::vbLf, vb::vbCrLf);
}

std::string procKindSuffix(vbide::ProcKind kind) {
    switch (kind) {
        case vbide::ProcKind::Get:
            return " [GET]";
        case vbide::ProcKind::Let:
            return " [LET]";
        case vbide::ProcKind::Set:
            return " [SET]";
        default:
            return {};
    }
}

std::string HoleBlocktext(const std::string& section) {
    std::string text;
    runtime::guarded("UPs_Wizard", "HoleBlocktext", [&](runtime::Guard& g) {
        for (int n = 1; n <= kMaxBlockLines; ++n) {
            std::string line = g([&] {
                return vb::Trim(UPs_Ini::Ini_GetString(section,
                                                       std::string("Z").append(std::to_string(n)),
                                                       std::string(kMissingLine)));
            });
            // The outer Trim has removed the blank after "=", so the marker is in front; dropping
            // it leaves the line's own leading blanks, as nothing trims the result again.
            while (vb::StartsWith(vb::Trim(line), kLineMarker)) {
                line = vb::Mid(vb::Trim(line), 2);
            }
            if (line == kMissingLine) break;
            text += line;
            text += vb::vbCrLf;
        }
        if (vb::EndsWith(text, vb::vbCrLf)) text.resize(text.size() - vb::vbCrLf.size());
    });
    return text;
}

void PutBlocktext(const std::string& section, const std::string& text) {
    runtime::guarded("UPs_Wizard", "PutBlocktext", [&](runtime::Guard& g) {
        pattern::PatternString& lines = pattern::sharedPatternString();
        g([&] {
            // Lone CRs and LFs would hide lines from the pattern.
            lines.SetText(withCrLfLines(text) + std::string(vb::vbCrLf));
            lines.SetPattern("{[^\r\n]+}\r\n");
        });
        std::string entries;
        // Numbers follow the matches, not the source lines, so they have no gaps at which
        // HoleBlocktext would stop: "a", an empty line and "b" become z1 and z2.
        for (int i = 0; i < lines.MatchCount(); ++i) {
            lines.SelectMatch(i);
            lines.SelectTag(0);
            entries += 'z';
            entries += std::to_string(i + 1);
            entries += "= ";
            entries += kLineMarker;
            entries += lines.TagText();
            entries += '\0';
        }
        // A second NUL after the last entry's own closes the list of entries.
        entries += '\0';
        g([&] { UPs_Ini::Ini_PutSection(section, entries); });
    });
}

ProcTableEntries ProcTable;

bool VBP_ModuleLocked(const std::string& componentName, bool showMessage) {
    vbide::VBComponents& components = runtime::objectOf(VBInst().activeVBProject()).vbComponents();
    if (!componentName.empty())
        return VBP_ComponentLocked(components.item(componentName), showMessage);
    // Stops at the first locked component, so at most one message appears.
    for (vbide::VBComponent& component : components) {
        if (!isTestedType(component.type())) continue;
        if (reportLocked("At least one module in current project cannot be modified (locked by "
                         "SourceSafe etc.)",
                         renameFailure(component), showMessage)) {
            return true;
        }
    }
    return false;
}

bool VBP_ComponentLocked(vbide::VBComponent& component, bool showMessage) {
    return reportLocked("Module cannot be modified (locked by SourceSafe etc.)",
                        renameFailure(component), showMessage);
}

}  // namespace UPs_Wizard

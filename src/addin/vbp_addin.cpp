/*
 * Connects the add-in to the IDE and disconnects it again. The set-up goes in a fixed order: the
 * library's location gives the folder, the folder gives the help book and the settings file, and
 * only then is the toolbar built from the stored settings and the command table. Toolbar and
 * ToolbarButtons are the shared state: the set-up fills them, and the tear-down stores the bar's
 * place, deletes the bar and clears both. A library named through setAddInLibrary counts only for
 * a connection made afterwards.
 */
#include "addin/vbp_addin.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "addin/addin_list.h"
#include "addin/command_table.h"
#include "addin/connect.h"
#include "addin/form_vbp_config.h"
#include "addin/settings/ups_ini.h"
#include "addin/settings/vbkamro_registry.h"
#include "addin/tools_in_this_build.h"
#include "errorkamro/dialog/errkamro.h"
#include "runtime/add_in_window.h"
#include "runtime/ansi.h"
#include "runtime/forms.h"
#include "runtime/guard.h"
#include "runtime/help_viewer.h"
#include "runtime/paths.h"
#include "runtime/qt_paths.h"
#include "runtime/settings/com_registry.h"
#include "runtime/ui.h"
#include "runtime/vb_string.h"
#include "services/app_object.h"
#include "services/prozbalken.h"
#include "services/vb_inst.h"

namespace vbp_AddIn {

vbide::CommandBar* Toolbar = nullptr;
std::array<vbide::CommandBarButton*, command_table::kButtonCount + 1> ToolbarButtons{};

namespace {

constexpr const char* kToolbarName = "VBKamro";

// The default is worked out on first use from the address of a function in this library, so it
// names the library and not the program that loaded it.
std::string& libraryFile() {
    static std::string file =
        runtime::moduleFileName(reinterpret_cast<const void*>(&setAddInLibrary));
    return file;
}

// The library's name as VB's App.EXEName gives it: "libvbkamro.so" is "vbkamro".
std::string baseNameOf(const QFileInfo& library) {
    // QFileInfo::baseName stops at the first dot, so "libvbkamro.so.5" also gives "vbkamro"; a
    // name without the "lib" prefix is kept whole.
    std::string name = runtime::fsPath(library.baseName());
    return vb::StartsWith(name, "lib") ? name.substr(3) : name;
}

// A stored number below 0 or beyond Floating falls back to Top instead of being cast to a position
// that does not exist.
vbide::BarPosition barPosition(std::int32_t stored) {
    if (stored < 0 || stored > static_cast<int>(vbide::BarPosition::Floating)) {
        return vbide::BarPosition::Top;
    }
    return static_cast<vbide::BarPosition>(stored);
}

// AddIn_OnConnection moves a bar that starts beyond this width: on a screen 1920 wide, a bar 500
// wide at 2500 goes to 1420.
int screenWidth() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

void addButtons(vbide::CommandBar& bar) {
    std::int32_t mask = vbkamro_registry::visibleButtons();
    for (int n = 1; n <= command_table::kButtonCount; ++n) {
        vbide::CommandBarButton& button = bar.controls().add(vbide::CommandBarControls::kButton);
        ToolbarButtons[static_cast<std::size_t>(n)] = &button;
        // Hidden first, because an entry without a caption skips the rest of the loop; its button
        // still exists, so that the numbers stay in step with the positions.
        button.setVisible(false);
        const command_table::Command& tool = command_table::command(n);
        if (tool.caption.empty()) continue;
        if (n == 2) button.setBeginGroup(true);
        // The face travels over the clipboard: pasteFace takes the picture put there just before,
        // so these two calls must stay together in this order.
        runtime::ui().setClipboardPicture(command_table::buttonFace(n));
        button.pasteFace();
        button.setCaption(tool.caption);
        button.setShortcutText(tool.shortcutText);
        // Bit n stands for button n and bit 0 is unused: a mask of 12 (binary 1100) shows buttons
        // 2 and 3.
        button.setVisible((mask & (1 << n)) != 0);
        button.setTag(tool.tag());
        button.setHelpContextId(tool.helpContext);
    }
}

}  // namespace

void setAddInLibrary(std::string file) {
    libraryFile() = std::move(file);
}

void AddIn_OnConnection(bool& failed) {
    // Set at once and cleared only by the last statement, so an early return or an exception
    // leaves it true.
    failed = true;

    QFileInfo library(runtime::qtPath(libraryFile()));
    App().Path = runtime::fsPath(library.absolutePath());
    App().EXEName = baseNameOf(library);
    std::string folder = App().Path;
    // A root folder already ends in a separator and gets no second one.
    if (folder.empty() || !runtime::isPathSeparator(folder.back())) folder += "\\";

    App().HelpFile = folder + "VBKAMRO5.HLP";
    runtime::setHelpFile(App().HelpFile);
    runtime::setHelpNotes(tools_in_this_build::helpNotes());
    UPs_Ini::Ini_Init(folder + "VBKAMRO5.INI");
    vbkamro_registry::saveDllPath(folder + App().EXEName + ".DLL");

    // The path was joined with a backslash, so it goes through nativePath before the test. A
    // missing help book only brings a message; the set-up goes on.
    if (!QFileInfo::exists(runtime::qtPath(runtime::nativePath(App().HelpFile)))) {
        runtime::ui().msgBox("Please re-install VBKamro" + std::string(vb::vbCrLf) +
                             std::string(vb::vbCrLf) + "Help File not found!");
    }

    runtime::Forms::get<ErrKamro>().SetProgInfo("VBKamro 5.0e Rev. " + vb::NumberText(App().Major) +
                                                "." + vb::NumberText(App().Minor) + "." +
                                                vb::NumberText(App().Revision));

    // A bar of the same name ends the set-up before Toolbar is touched, with failed still true.
    for (vbide::CommandBar& bar : VBInst().commandBars()) {
        if (bar.name() == kToolbarName) {
            runtime::ui().msgBox("A toolbar named 'VBKamro' already exists !");
            return;
        }
    }

    vbide::CommandBar& bar =
        VBInst().commandBars().add(kToolbarName, vbide::BarPosition::Top, false, true);
    Toolbar = &bar;
    // Kept hidden until it has its place and its buttons.
    bar.setVisible(false);
    bar.setPosition(barPosition(vbkamro_registry::toolbarPosition()));
    bar.setLeft(vbkamro_registry::toolbarLeft(bar.left()));
    bar.setRowIndex(vbkamro_registry::toolbarRowIndex(bar.rowIndex()));
    bar.setTop(vbkamro_registry::toolbarTop(bar.top()));

    addButtons(bar);
    // Only a bar with its buttons has its true width, so it is kept on the screen now.
    if (bar.left() > screenWidth()) bar.setLeft(screenWidth() - bar.width());
    bar.setVisible(true);

    // The returned forms are not used: the calls are made so that both windows exist before the
    // first command needs them.
    runtime::Forms::get<Form_VBP_Config>();
    runtime::Forms::get<ProzBalken>();

    if (vbkamro_registry::iniFirst()) {
        vbkamro_registry::saveIniFirst(1);
        addin_list::putEntryLast(Connect::kProgId);
    }

    failed = false;
}

void AddIn_OnDisconnection() {
    runtime::guarded("vbp_AddIn", "AddIn_OnDisconnection", [&](runtime::Guard& g) {
        // Without a bar there is nothing to store or delete: the set-up stopped early, or a
        // disconnection has already run.
        if (!Toolbar) return;
        // The place is read from the live bar, so this must come before deleteBar.
        g([&] {
            vbkamro_registry::saveToolbarPlace(static_cast<std::int32_t>(Toolbar->position()),
                                               Toolbar->left(), Toolbar->rowIndex(),
                                               Toolbar->top());
        });
        g([&] { Toolbar->deleteBar(); });
        // Cleared together with the buttons, so that no pointer into the deleted bar is left
        // behind.
        Toolbar = nullptr;
        ToolbarButtons.fill(nullptr);
    });
}

}  // namespace vbp_AddIn

/*
 * Puts the error dialog form into a project and takes it out again, along with the form's file on
 * the disk. Adding settles the source and target names first, asks before it overwrites, and only
 * then copies the file and hands the copy to the IDE. Removing takes the form out at once but
 * leaves the file to a later step: its name goes to the DeferredFormDeletion that deferral points
 * to, or into a callback that waits for the project's save.
 */
#include <filesystem>
#include <utility>

#include "addin/settings/ups_ini.h"
#include "errorkamro/kamro_error/kamro_error.h"
#include "errorkamro/kamro_error/kamro_error_dialog_form.h"
#include "errorkamro/kamro_error/kamro_error_ide.h"
#include "runtime/file_error.h"
#include "runtime/paths.h"
#include "runtime/ui.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "services/after_project_save.h"
#include "services/app_object.h"
#include "services/ups_dos.h"

namespace Kamro_Error {

namespace {

namespace fs = std::filesystem;

bool fileExists(const std::string& file) {
    // With an error code the check does not throw; a path that cannot be examined counts as not
    // existing.
    std::error_code error;
    return fs::exists(runtime::nativePath(file), error);
}

// A file of folder, joined with the separator the folder already uses.
std::string inFolder(const std::string& folder, const std::string& name) {
    // "C:\Tool" and "a.frm" give "C:\Tool\a.frm", "/opt/tool" gives "/opt/tool/a.frm", and a
    // folder that already ends in a separator gets no second one.
    if (!folder.empty() && runtime::isPathSeparator(folder.back())) return folder + name;
    return folder + (folder.find('/') != std::string::npos ? "/" : "\\") + name;
}

// OrgName and NewName name files of the add-in's and of the project's folder: a path
// (a folder, a drive, "..") would read or write elsewhere.
bool isFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string_view::npos;
}

bool refusedAsPath(std::string_view key, const std::string& value) {
    if (isFileName(value)) return false;
    runtime::ui().msgBox("The setting " + std::string(key) +
                         " of the ErrorKamro dialog form must be a file name, not '" + value +
                         "' !");
    return true;
}

// Where the copy goes; empty after telling the user why there is no such place.
std::string targetFile(const std::string& projectFile) {
    std::string newName = UPs_Ini::Ini_GetString("Dialog", "NewName", "");
    if (!newName.empty() && refusedAsPath("NewName", newName)) return {};
    if (!newName.empty()) return UPs_DOS::DOS_NameOnlyPfad(projectFile) + newName;
    if (vb::UCase(vb::Right(projectFile, 4)) != ".VBP") {
        runtime::ui().msgBox("Unknown extension of project file '" +
                             runtime::pathText(projectFile) + "' !");
        return {};
    }
    // The comparison above ignores case, so ".vbp" passes too. "C:\P\Shop.vbp" has 13 characters;
    // the first 9 stay, which gives "C:\P\Shop_ErrKamroDialog.frm".
    return vb::Left(projectFile, static_cast<long>(projectFile.size()) - 4) + "_ErrKamroDialog.frm";
}

void copyFile(const std::string& source, const std::string& target) {
    std::string to = runtime::nativePath(target);
    std::error_code error;
    // copy_file without options refuses a target that exists, so the old file has to go first.
    // Failing to remove it and failing to copy raise different error numbers, which addDialogForm
    // shows to the user.
    if (fs::exists(to, error) && !fs::remove(to, error))
        throw runtime::fileError(runtime::vberr::PermissionDenied, target);
    if (!fs::copy_file(runtime::nativePath(source), to, error))
        throw runtime::fileError(runtime::vberr::PathFileAccess, target, error.message());
}

}  // namespace

bool addDialogForm(runtime::Guard& g, vbide::VBProject& project) {
    g([] { UPs_Ini::Ini_Kamro("ErrorKamro"); });
    std::string original =
        g([] { return UPs_Ini::Ini_GetString("Dialog", "OrgName", "ErrKamroDialog.frm"); });
    if (refusedAsPath("OrgName", original)) return false;
    std::string source = inFolder(App().Path, original);
    if (!fileExists(source)) {
        runtime::ui().msgBox("Original form '" + runtime::pathText(source) + "' not found!");
        return false;
    }
    std::string target = g([&] { return targetFile(project.fileName()); });
    if (target.empty()) return false;
    if (fileExists(target)) {
        std::string question =
            "File '" + runtime::pathText(target) + "' already exists. Overwrite ?";
        if (runtime::ui().msgBox(question, runtime::vbYesNo) == runtime::vbNo) return false;
        std::error_code error;
        // A write-protected target may resist removal, so the owner's write permission is added.
        // The result is not checked here: if the file still cannot be removed, copyFile throws and
        // the message below reports it.
        fs::permissions(runtime::nativePath(target), fs::perms::owner_write, fs::perm_options::add,
                        error);
    }
    try {
        copyFile(source, target);
    } catch (const runtime::VbError& error) {
        runtime::ui().msgBox("Error copying Error Dialog form file ! Err:" +
                             std::to_string(error.number()) + " (" + error.description() + ")");
        return false;
    }
    g([&] { project.vbComponents().addFile(target); });
    // Success is judged by the component list, not by the call to addFile: the form must now be
    // found under kDialogFormName.
    if (!g([&] { return findComponent(project, kDialogFormName) != nullptr; })) {
        runtime::ui().msgBox("Inserting Error Dialog form failed!");
        return false;
    }
    return true;
}

namespace {
// The innermost living DeferredFormDeletion, null when there is none; it is not owned here.
DeferredFormDeletion* deferral = nullptr;
}

void removeDialogForm(runtime::Guard& g, vbide::VBProject& project, vbide::VBComponent& form) {
    // Read while the form is still in the project, since both ways of deleting need the name after
    // the removal.
    std::string file = g([&] { return form.fileNames(1); });
    g([&] { project.vbComponents().remove(form); });
    if (deferral) {
        deferral->files_.push_back(file);
        return;
    }
    // Until the user saves, the project on the disk still names the form; its file
    // goes with that save, unless the form is back in the project by then.
    g([&] {
        // The callback outlives this call, so it holds its own copy of the name and gets the
        // project handed in anew.
        after_project_save::schedule(project, [file](vbide::VBProject& saved) {
            for (vbide::VBComponent& component : saved.vbComponents()) {
                if (component.fileCount() > 0 && component.fileNames(1) == file) return;
            }
            UPs_DOS::DOS_Kill_OK(file);
        });
    });
}

// Objects may nest: each remembers the one before it and the destructor puts that one back. They
// must therefore end in reverse order of creation, as local variables do, or deferral would point
// to a dead object.
DeferredFormDeletion::DeferredFormDeletion() : previous_(std::exchange(deferral, this)) {}

DeferredFormDeletion::~DeferredFormDeletion() {
    deferral = previous_;
}

std::vector<std::string> DeferredFormDeletion::deleteFiles() {
    std::vector<std::string> kept;
    // The list is emptied before the first deletion, so a second call does not try the same files
    // again; names that failed survive only in the returned list.
    for (const std::string& file : std::exchange(files_, {}))
        if (!UPs_DOS::DOS_Kill_OK(file)) kept.push_back(file);
    return kept;
}

}  // namespace Kamro_Error

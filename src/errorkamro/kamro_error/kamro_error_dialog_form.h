#pragma once

// The prepared error dialog form: copied from the add-in's folder next to the project
// file and added to the project, or taken out of the project and deleted again.

#include <string>
#include <vector>

#include "runtime/guard.h"
#include "vbide/api/vbide.h"

namespace Kamro_Error {

// False after a message that says why the form could not be added.
bool addDialogForm(runtime::Guard& g, vbide::VBProject& project);
// Takes the form out of the project. Its file is deleted by the DeferredFormDeletion
// that lives at the time, or else once the IDE has saved the project without it.
void removeDialogForm(runtime::Guard& g, vbide::VBProject& project, vbide::VBComponent& form);

// A run that saves the project itself deletes a removed form's file only once the
// project without it is saved: a saved project never names a deleted file.
class DeferredFormDeletion {
public:
    DeferredFormDeletion();
    // Files not deleted by then are kept.
    ~DeferredFormDeletion();
    DeferredFormDeletion(const DeferredFormDeletion&) = delete;
    DeferredFormDeletion& operator=(const DeferredFormDeletion&) = delete;

    // Deletes the files of the forms removed meanwhile; returns those that could not be.
    std::vector<std::string> deleteFiles();

private:
    friend void removeDialogForm(runtime::Guard&, vbide::VBProject&, vbide::VBComponent&);
    std::vector<std::string> files_;
    DeferredFormDeletion* previous_;
};

}  // namespace Kamro_Error

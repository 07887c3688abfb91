#pragma once

#include <string>

// VB's App object as the add-in sees it: the folder and base name of the add-in's
// library (where its settings, help book and dialog form stand), its version and its
// help file. Set at connection; the batch command points it at its own folder.
struct AppObject {
    std::string Path;     // the folder, without a final separator
    std::string EXEName;  // the library's base name ("vbkamro")
    std::string Title = "VBKamro";
    std::string HelpFile;
    int Major = VBK_VERSION_MAJOR;
    int Minor = VBK_VERSION_MINOR;
    int Revision = VBK_VERSION_PATCH;
};

AppObject& App();

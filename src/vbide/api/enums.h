/*
 * Numeric codes for project, component, procedure and window kinds, as scoped enums that convert
 * to int only by an explicit cast.
 */
#pragma once

namespace vbide {

// vbext_ProjectType
enum class ProjectType : int {
    StandardExe = 0,
    ActiveXExe = 1,
    ActiveXDll = 2,
    ActiveXControl = 3
};

// vbext_ComponentType
enum class ComponentType : int {
    StdModule = 1,
    ClassModule = 2,
    MSForm = 3,
    ResFile = 4,
    VBForm = 5,
    VBMDIForm = 6,
    PropPage = 7,
    UserControl = 8,
    DocObject = 9,
    RelatedDocument = 10,
    ActiveXDesigner = 11,
};

// vbext_ProcKind
enum class ProcKind : int { Proc = 0, Let = 1, Set = 2, Get = 3 };

// vbext_WindowType
enum class WindowType : int {
    CodeWindow = 0,
    Designer = 1,
    Browser = 2,
    // The numbers jump from 2 to 5 here, so they cannot serve as consecutive indexes.
    Immediate = 5,
    ProjectWindow = 6,
    PropertyWindow = 7,
    MainWindow = 12,
    ToolWindow = 15,
};

}  // namespace vbide

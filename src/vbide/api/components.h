#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vbide/api/code.h"
#include "vbide/api/collection.h"
#include "vbide/api/designer.h"
#include "vbide/api/enums.h"

namespace vbide {

class VBProject;

class VBComponent {
public:
    virtual ~VBComponent() = default;
    virtual std::string name() const = 0;
    // Renaming a component whose file cannot be written raises error 75 and
    // changes nothing.
    virtual void setName(std::string_view name) = 0;
    virtual ComponentType type() const = 0;
    virtual VBProject& project() = 0;
    // File index from 1: 1 is the component's own file, 2 its binary side file.
    virtual int fileCount() const = 0;
    virtual std::string fileNames(int index) const = 0;
    // nullptr for components without code (resource files, related documents).
    virtual CodeModule* codeModule() = 0;
    // nullptr for components without a designer.
    virtual VBForm* designer() = 0;
    virtual Window& designerWindow() = 0;
    virtual Properties& properties() = 0;
    virtual void activate() = 0;
    // The component's 32-bit state flags: non-zero for every component that has a
    // file, which is what gates the add-in's lock test.
    virtual std::int32_t flags() const = 0;
    virtual void setFlags(std::int32_t flags) = 0;
};

class VBComponents : public Enumerable<VBComponents, VBComponent> {
public:
    virtual ~VBComponents() = default;
    virtual int count() const = 0;
    // By 1-based position, or by name without regard to case; error 9 when missing.
    virtual VBComponent& item(int index) = 0;
    virtual VBComponent& item(std::string_view name) = 0;
    // Adds an existing file to the project and returns its component.
    virtual VBComponent& addFile(std::string_view fileName) = 0;
    // Takes the component out of the project; its file stays on disk.
    virtual void remove(VBComponent& component) = 0;
};

class VBProject {
public:
    virtual ~VBProject() = default;
    virtual std::string name() const = 0;
    // Empty until the project is first saved.
    virtual std::string fileName() const = 0;
    virtual ProjectType type() const = 0;
    virtual VBComponents& vbComponents() = 0;
};

class VBProjects : public Enumerable<VBProjects, VBProject> {
public:
    virtual ~VBProjects() = default;
    virtual int count() const = 0;
    virtual VBProject& item(int index) = 0;
};

}  // namespace vbide

#include "vbide/model/component.h"

#include <algorithm>
#include <filesystem>

#include "runtime/paths.h"
#include "runtime/vb_error.h"
#include "runtime/vb_string.h"
#include "vbide/model/designer_control.h"
#include "vbide/model/file_io.h"
#include "vbide/model/form_designer.h"
#include "vbide/model/form_frame.h"
#include "vbide/model/ide.h"
#include "vbide/model/ide_window.h"
#include "vbide/model/module_code.h"
#include "vbide/model/pane.h"
#include "vbide/model/project.h"
#include "vbide/model/property_list.h"
#include "vbide/model/vb_syntax.h"

namespace vbide::model {

using runtime::VbError;
namespace vberr = runtime::vberr;

namespace {

// VB's "Name conflicts with existing module, project, or object library".
constexpr int kNameConflict = 32813;

FileKind fileKind(ComponentType type) {
    if (type == ComponentType::StdModule) return FileKind::Module;
    if (type == ComponentType::ClassModule) return FileKind::Class;
    return FileKind::FormLike;
}

std::string_view designerLabel(ComponentType type) {
    switch (type) {
        case ComponentType::VBMDIForm:
            return "MDIForm";
        case ComponentType::PropPage:
            return "PropertyPage";
        case ComponentType::UserControl:
            return "UserControl";
        case ComponentType::DocObject:
            return "UserDocument";
        default:
            return "Form";
    }
}

std::string baseName(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

// The name a designer file gives itself, when its text says it.
std::string nameInText(std::string_view bytes) {
    std::string_view marker = "Attribute VB_Name = \"";
    auto at = bytes.find(marker);
    if (at == std::string_view::npos) return {};
    auto from = at + marker.size();
    auto to = bytes.find('"', from);
    return to == std::string_view::npos ? std::string()
                                        : std::string(bytes.substr(from, to - from));
}

// The Name of a component without a designer.
class NameOnlyProperties : public PropertyHost {
public:
    explicit NameOnlyProperties(Component& component) : component_(component) {}

    std::vector<std::string> propertyNames() const override { return {"Name"}; }
    std::string propertyName(std::string_view name) const override {
        return sameName(name, "Name") ? "Name" : "";
    }
    Variant readProperty(std::string_view) const override { return Variant(component_.name()); }
    void writeProperty(std::string_view, const Variant& value) override {
        component_.setName(value.toString());
    }

private:
    Component& component_;
};

}  // namespace

bool hasCode(ComponentType type) {
    switch (type) {
        case ComponentType::StdModule:
        case ComponentType::ClassModule:
        case ComponentType::VBForm:
        case ComponentType::VBMDIForm:
        case ComponentType::PropPage:
        case ComponentType::UserControl:
        case ComponentType::DocObject:
            return true;
        default:
            return false;
    }
}

Component::Component(Project& project, ComponentType type, std::string name, std::string path)
    : project_(project),
      type_(type),
      name_(std::move(name)),
      loadedName_(name_),
      path_(std::move(path)) {}

Component::~Component() = default;

std::unique_ptr<Component> Component::load(Project& project, ComponentType type,
                                           std::string_view nameInProject, std::string path,
                                           LoadProblems& problems) {
    std::string why;
    std::optional<std::string> bytes;
    // A designer's file is read for its name; resources and related documents are
    // kept as they are, unread.
    bool found = false;
    if (hasCode(type) || type == ComponentType::ActiveXDesigner) {
        bytes = readFileAnyCase(path, &why);
        found = bytes.has_value();
    } else {
        found = findFileAnyCase(path, &why);
    }
    if (!found) {
        problems.push_back({path, 0, why});
        return nullptr;
    }
    std::string name(nameInProject.empty() ? baseName(path) : std::string(nameInProject));
    if (!hasCode(type)) {
        if (bytes) {
            if (std::string own = nameInText(*bytes); !own.empty()) name = own;
        }
        return std::unique_ptr<Component>(new Component(project, type, name, std::move(path)));
    }
    if (isBinary(*bytes)) {
        problems.push_back({path, 0, "binary file, not a VB text file; it is kept as it is"});
        return std::unique_ptr<Component>(new Component(project, type, name, std::move(path)));
    }
    auto file = std::make_unique<ComponentFile>(
        readComponentFile(std::move(*bytes), fileKind(type), path, problems));
    if (std::string own = file->attribute("VB_Name"); !own.empty()) {
        name = own;
    } else if (file->form) {
        name = file->form->name();
    }
    auto component =
        std::unique_ptr<Component>(new Component(project, type, name, std::move(path)));
    if (!file->understood) {
        problems.push_back(
            {component->path_, 0, "not understood; it is kept as it is and not saved"});
        return component;
    }
    if (file->form && type == ComponentType::VBForm && file->form->className() == "MDIForm") {
        component->type_ = ComponentType::VBMDIForm;
    }
    component->savedBytes_ = file->source;
    component->file_ = std::move(file);
    Component& self = *component;
    self.code_ = std::make_unique<ModuleCode>(self, self.file_->code);
    self.project_.ide().placeNewWindow(self.code_->pane().codeWindow(), 640, 400);
    if (self.file_->form) {
        self.designer_ = std::make_unique<FormDesigner>(self, *self.file_->form);
        self.designerWindow_ = std::make_unique<IdeWindow>(
            self, WindowType::Designer, [&self] { return self.designerCaption(); });
        Properties& form = self.file_->form->properties();
        // No screen holds a larger window. Where a damaged file gives the form no size
        // (a class without one, a value that is no number), the window starts small.
        auto pixels = [&](std::string_view property) {
            try {
                double twips = form.item(property).value().toDouble();
                return static_cast<int>(std::clamp(twips / kTwipsPerPixel, 0.0, 32767.0));
            } catch (const VbError&) {
                return 0;
            }
        };
        self.project_.ide().placeNewWindow(*self.designerWindow_, pixels("Width") + 40,
                                           pixels("Height") + 60);
    }
    return component;
}

VBProject& Component::project() {
    return project_;
}

Ide& Component::ide() {
    return project_.ide();
}

std::string Component::sideFilePath() const {
    std::filesystem::path path(path_);
    std::string extension = vb::UCase(path.extension().string());
    std::string side;
    if (extension == ".FRM") side = ".frx";
    if (extension == ".CTL") side = ".ctx";
    if (extension == ".PAG") side = ".pgx";
    if (extension == ".DOB") side = ".dox";
    if (extension == ".DSR") side = ".dca";
    if (side.empty()) return {};
    std::string found = runtime::nativePath(path.replace_extension(side).string());
    std::error_code error;
    return std::filesystem::is_regular_file(found, error) ? found : std::string();
}

int Component::fileCount() const {
    return sideFilePath().empty() ? 1 : 2;
}

std::string Component::fileNames(int index) const {
    if (index == 1) return path_;
    if (index == 2 && fileCount() == 2) return sideFilePath();
    throw VbError(vberr::SubscriptOutOfRange);
}

CodeModule* Component::codeModule() {
    return code_.get();
}

VBForm* Component::designer() {
    return designer_.get();
}

Window& Component::designerWindow() {
    if (!designerWindow_) throw VbError(vberr::ObjectNotSet);
    return *designerWindow_;
}

Properties& Component::properties() {
    if (designer_) return file_->form->properties();
    if (!properties_) {
        propertyHost_ = std::make_unique<NameOnlyProperties>(*this);
        properties_ = std::make_unique<PropertyList>(*propertyHost_);
    }
    return *properties_;
}

void Component::activate() {
    if (designerWindow_) {
        ide().activateWindow(*designerWindow_);
    } else if (code_) {
        ide().activateWindow(code_->pane().codeWindow());
    } else {
        ide().selectComponent(this);
    }
}

bool Component::canBeChanged() const {
    return isEditable() && fileIsWritable(path_);
}

void Component::setName(std::string_view name) {
    if (!canBeChanged()) {
        // The description names the file and the reason, as VB text.
        std::string why = isEditable() ? whyNotWritable(path_) : "the file is kept as it was read";
        throw VbError(vberr::PathFileAccess, runtime::pathText(path_) + ": " + why);
    }
    if (!isValidName(name)) throw VbError(vberr::InvalidPropertyValue);
    if (name == name_) return;
    Component* other = project_.find(name);
    if (other && other != this) throw VbError(kNameConflict);
    std::string oldName = std::exchange(name_, std::string(name));
    // Named as it was loaded, the file's lines that name it are as they were read, even
    // where they gave no name (an empty VB_Name) or another one than the component has.
    if (hasLoadedName()) {
        file_->restoreAttribute("VB_Name");
        if (file_->form) file_->form->restoreName();
    } else {
        file_->setAttribute("VB_Name", name_);
        if (file_->form) file_->form->rename(name_);
    }
    project_.componentRenamed(*this, oldName);
    changed();
    captionsChanged();
    ide().listeners().notify([this](ModelListener& listener) {
        listener.propertyChanged(*this, nullptr, "Name");
        listener.componentsChanged(project_);
    });
}

std::string Component::designerCaption() const {
    // A form's designer shows the form's caption.
    std::string shown = name_;
    if ((type_ == ComponentType::VBForm || type_ == ComponentType::VBMDIForm) && file_ &&
        file_->form) {
        shown = file_->form->properties().item("Caption").value().toString();
    }
    return project_.name() + " - " + shown + " (" + std::string(designerLabel(type_)) + ")";
}

void Component::changed() {
    edited_ = true;
    differs_.reset();
}

bool Component::isDirty() const {
    if (!edited_) return false;
    if (!differs_) differs_ = file_->write() != *savedBytes_;
    return *differs_;
}

std::optional<std::string> Component::changedBytes() const {
    if (!edited_ || differs_ == false) return std::nullopt;
    std::string bytes = file_->write();
    differs_ = bytes != *savedBytes_;
    if (!*differs_) return std::nullopt;
    return bytes;
}

void Component::markSaved(std::string bytes) {
    savedBytes_ = std::make_shared<const std::string>(std::move(bytes));
    edited_ = false;
    differs_.reset();
}

void Component::codeChanged(int firstLine, int removedCount, int insertedCount, bool changesFile) {
    if (changesFile) changed();
    ide().listeners().notify([&](ModelListener& listener) {
        listener.codeLinesChanged(*code_, firstLine, removedCount, insertedCount);
    });
}

void Component::designerChanged(DesignerControl* control, std::string_view property) {
    changed();
    bool isForm = control == file_->form.get();
    if (isForm && designerWindow_ && sameName(property, "Caption"))
        designerWindow_->captionChanged();
    ide().listeners().notify([&](ModelListener& listener) {
        listener.propertyChanged(*this, isForm ? nullptr : control, property);
    });
}

void Component::controlsChanged() {
    changed();
    ide().listeners().notify([this](ModelListener& listener) { listener.controlsChanged(*this); });
}

void Component::selectionChanged() {
    ide().listeners().notify(
        [this](ModelListener& listener) { listener.selectedControlsChanged(*this); });
}

void Component::captionsChanged() {
    if (code_) code_->pane().codeWindow().captionChanged();
    if (designerWindow_) designerWindow_->captionChanged();
}

}  // namespace vbide::model

#pragma once

#include "vbide/model/form_frame.h"
#include "vbide/model/property_list.h"

namespace vbide::model {

class DesignerControl;
struct PropertyInfo;

// The frame around a designer's root: caption and border for forms and MDI forms,
// nothing for user controls, property pages and user documents.
FrameMetrics frameOf(const DesignerControl& root);
// The border a picture box draws inside its outer size, in pixels per side.
int pictureBorder(const DesignerControl& picture);

// The properties of a control or of the form itself: those of its class, read as
// the class default when the file leaves them out, and those its file holds. The
// form's outer size and its scale are derived from its client area when the file
// does not store them.
class ControlPropertyHost : public PropertyHost {
public:
    explicit ControlPropertyHost(DesignerControl& control) : control_(control) {}

    std::vector<std::string> propertyNames() const override;
    std::string propertyName(std::string_view name) const override;
    Variant readProperty(std::string_view name) const override;
    void writeProperty(std::string_view name, const Variant& value) override;

private:
    const PropertyInfo* infoOf(std::string_view name) const;
    Variant readStored(std::string_view name) const;
    bool derivesOuterSize() const;
    int scaleMode() const;
    double twipsPerScaleUnit(bool vertical) const;
    void writeName(const Variant& value);
    void writeIndex(const Variant& value);
    void writeOuterSize(std::string_view name, const Variant& value);
    void writeLine(std::string_view name, const Variant& value);

    DesignerControl& control_;
};

}  // namespace vbide::model

/*
 * Serves a host's properties as objects, by position or by name. Both lookups end in the one by
 * name, which asks the host for its own spelling and makes the object on first use. No value is
 * kept here: reading or writing one goes to the host.
 */
#include "vbide/model/property_list.h"

#include "runtime/vb_error.h"
#include "runtime/vb_string.h"

namespace vbide::model {

using runtime::VbError;

namespace {

class NamedProperty : public Property {
public:
    NamedProperty(PropertyHost& host, std::string name) : host_(host), name_(std::move(name)) {}

    std::string name() const override { return name_; }
    Variant value() const override { return host_.readProperty(name_); }
    void setValue(const Variant& value) override { host_.writeProperty(name_, value); }

private:
    PropertyHost& host_;
    std::string name_;
};

}  // namespace

int PropertyList::count() const {
    return static_cast<int>(host_.propertyNames().size());
}

Property& PropertyList::item(int index) {
    auto names = host_.propertyNames();
    if (index < 1 || index > static_cast<int>(names.size())) {
        throw VbError(runtime::vberr::SubscriptOutOfRange);
    }
    return item(names[static_cast<std::size_t>(index - 1)]);
}

Property& PropertyList::item(std::string_view name) {
    std::string known = host_.propertyName(name);
    if (known.empty()) throw VbError(runtime::vberr::NoSuchMember);
    // Keyed by the host's spelling in capitals, so spellings that differ only in case share one
    // object.
    auto& slot = properties_[vb::UCase(known)];
    if (!slot) slot = std::make_unique<NamedProperty>(host_, known);
    return *slot;
}

}  // namespace vbide::model

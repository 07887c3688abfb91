#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vbide/api/designer.h"

namespace vbide::model {

// An object whose properties a Properties collection shows.
class PropertyHost {
public:
    virtual ~PropertyHost() = default;
    // In the order the collection lists them.
    virtual std::vector<std::string> propertyNames() const = 0;
    // The name as the object spells it, or "" when it has no such property.
    virtual std::string propertyName(std::string_view name) const = 0;
    virtual Variant readProperty(std::string_view name) const = 0;
    virtual void writeProperty(std::string_view name, const Variant& value) = 0;
};

// The Properties collection of a host. Property objects live as long as the list,
// so a caller may keep them.
class PropertyList : public Properties {
public:
    explicit PropertyList(PropertyHost& host) : host_(host) {}

    int count() const override;
    Property& item(int index) override;
    Property& item(std::string_view name) override;

private:
    PropertyHost& host_;
    std::map<std::string, std::unique_ptr<Property>> properties_;
};

}  // namespace vbide::model

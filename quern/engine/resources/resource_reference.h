#pragma once

#include <string>
#include <string_view>

#include "engine/scene/type_builder.h"
#include "quern/core/serialization.h"
#include "quern/core/xml_node.h"
#include "quern/engine/resources/resource.h"

namespace quern {

/// The resource with that id in `sender` when that is a package, else in the database; none when there is none.
engine::Handle<engine::Object> findReferencedResource(std::string_view id, iObject* sender);

/// A resource of any kind, named by its id. Scene files write just the id.
template <class T>
class resourceReference : public iObjectReference, public iXmlSerializable {
public:
    static void describe(engine::TypeBuilder<resourceReference>& type) { type.field("id", &resourceReference::_id); }

    explicit resourceReference(std::string_view id = {}) : _id(id) {}

    std::string id() const override { return _id; }
    void setId(std::string_view id) { _id = id; }

    engine::Handle<engine::Object> objectReference() const override { return resource.object(); }
    void setObjectReference(const engine::Handle<engine::Object>& object) override {
        resource = castResource<T>(object);
        _id = getResourceName(object.get());
    }

    const std::type_info& objectType() const override { return resource ? typeid(*resource.get()) : TargetType(); }
    static const std::type_info& TargetType() { return typeid(T); }
    bool isInitialized() const override { return static_cast<bool>(resource); }

    /// False when the id is empty, unknown or that of another kind of resource.
    bool initialize(iObject* sender = nullptr) override {
        if (_id.empty()) return false;
        resource = findReferencedResource(_id, sender).template as<T>();
        return isInitialized();
    }
    void deserialized() { initialize(); }

    xmlNode toXml() const { return xmlNode("resourceReference", xmlAttribute("id", _id)); }
    void fromXml(const xmlNode& node) {
        _id = node.getAttribute("id").value();
        initialize();
    }

    engine::Handle<T> resource;

private:
    std::string _id;
};

}  // namespace quern

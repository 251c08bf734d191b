#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/object_store.h"
#include "engine/scene/redraw.h"
#include "engine/scene/type_builder.h"

namespace engine {

/// Data that lives outside the scene: a texture, a sound, or a class of the app's own that a YAML file fills in.
/// It lives until it is destroyed, or until a sweep finds no handle to it.
class Asset : public Object {
public:
    /// A resource's file name without its extension, unless the file gives a `name`.
    const std::string& name() const override { return name_; }
    void setName(std::string_view name) { name_ = name; }

    /// Called once its fields have been read from a file, which `source` holds: fails on the node of what is wrong
    /// there in a way that the readers of the single fields cannot see.
    virtual void checkRead(const DataNode& /*source*/) const {}

protected:
    /// What is drawn with it, or heard, changes when it goes.
    void dismantle() override {
        redraw::mark();
        Object::dismantle();
    }

private:
    std::string name_;
};

/// Makes an asset in code.
template <std::derived_from<Asset> T, class... Arguments>
Handle<T> create(Arguments&&... arguments) {
    auto asset = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    Handle<T> handle = asset.get();
    ObjectStore::adopt(std::move(asset), typeOf<T>());
    return handle;
}

}  // namespace engine

#pragma once

#include "engine/assets/asset.h"
#include "quern/engine/resources/resource.h"

namespace quern {

class iPooled;
class pool;

/// Takes part in setting up a pool and each of its instances. It must be an engine object.
class iPoolInitializer : public virtual iResource {
public:
    virtual void OnInit(pool& owner) = 0;
    virtual void OnCreatedInstance(pool& owner, iPooled& instance) = 0;
};

/// The base of the initializers that are data assets.
class poolInitializer : public engine::Asset, public iPoolInitializer {
public:
    std::string id() const override { return name(); }
};

}  // namespace quern

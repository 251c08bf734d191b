#pragma once

#include <string>
#include <string_view>

#include "quern/engine/effects/effect.h"

namespace quern {

class resourcePackage;

/// An effect of any kind, named by its id; scene files write just that. It is found at its first use if not before,
/// and does nothing when there is no such effect.
class effectReference : public iObjectReference {
public:
    static void describe(engine::TypeBuilder<effectReference>& type);

    effectReference() = default;
    effectReference(const char* id) : _id(id) {}
    effectReference(std::string_view id) : _id(id) {}

    std::string id() const override { return _id; }

    /// Forgets what the old id led to.
    void setId(std::string_view id);

    engine::Handle<engine::Object> objectReference() const override { return _effect.object(); }
    void setObjectReference(const engine::Handle<engine::Object>& object) override;
    const std::type_info& objectType() const override { return typeid(iEffectSpawner); }
    bool isInitialized() const override { return static_cast<bool>(_effect); }

    /// Finds the effect quietly, once: in `sender` when that is a package, else in the database.
    bool tryInitialize(iObject* sender = nullptr);
    bool initialize(iObject* sender = nullptr) override { return tryInitialize(sender); }

    /// The effect, found first if need be; none when there is none.
    engine::Handle<iEffectSpawner> effect();

    /// Plays it at a place in the world.
    void spawn(engine::Vector3 position);
    void spawn(float x, float y, float z) { spawn(engine::Vector3{x, y, z}); }
    void spawn(engine::Vector3 position, const engine::Quaternion& rotation);

protected:
    /// Whether an effect with the right id is of the kind that this reference is for.
    virtual bool accepts(const iEffectSpawner& /*effect*/) const { return true; }

private:
    void lookIn(const resourcePackage& package);

    std::string _id;
    engine::Handle<iEffectSpawner> _effect;
};

}  // namespace quern

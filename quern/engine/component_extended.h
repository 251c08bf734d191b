#pragma once

#include <stdexcept>

#include "quern/core/rtime.h"
#include "quern/engine/behaviour.h"

namespace engine {
class Camera;
class Collider;
class Renderer;
class Rigidbody;
}  // namespace engine

namespace quern {

/// Thrown by a hook that a class has to supply before it can be used.
class notSupportedError : public std::logic_error {
public:
    notSupportedError() : std::logic_error("Specified method is not supported.") {}
};

/// The base of the framework's and the app's scene components.
class componentExtended : public engine::Component, public virtual iBehaviour {
public:
    static void describe(engine::TypeBuilder<componentExtended>& type);

    const std::string& name() const final { return Component::name(); }
    void setName(std::string name) final { sceneObject().setName(name); }
    std::string uniqueName() const final;
    engine::SceneObject& sceneObject() const final { return Component::sceneObject(); }
    engine::Transform& transform() const final { return Component::transform(); }

    quern::componentCache& componentCache() const final;
    void cacheComponents() override;
    /// The object's components of these kinds; none when it has none.
    virtual Handle<engine::Renderer> renderer() const;
    virtual Handle<engine::Collider> collider() const;
    virtual Handle<engine::Rigidbody> rigidbody() const;
    /// The camera that draws its layer, or none.
    Handle<engine::Camera> getAppropriateCamera() const;
    /// The template of the pool that has this component's name as its id.
    virtual Handle<engine::SceneObject> objectTemplate() const;

    void setActive(bool active) override { sceneObject().setActive(active); }
    int layer() const override { return sceneObject().layer(); }
    void setLayer(int layer) override { sceneObject().setLayer(layer); }
    Vector2 position2() const override { return transform().position().xy(); }
    void setPosition2(Vector2 position) override;
    Vector3 position3() const override { return transform().position(); }
    void setPosition3(Vector3 position) override { transform().setPosition(position); }

    Vector2 getCenter2() const override;
    Vector3 getCenter3() const override { return getBounds3().center; }
    aabb2 getBounds2() const override;
    /// The collider's bounds, else the renderer's, else a point.
    engine::Bounds getBounds3() const override;

    /// Activates the object and tells all its behaviours through `onSpawn`.
    virtual void spawn();
    /// The same at a local position; the 2D form keeps z.
    virtual void spawn(Vector2 position);
    virtual void spawn(Vector3 position);
    /// The same after that many scaled seconds. The wait runs while the object is inactive.
    virtual void spawn(float delay);
    /// Whether a delayed spawn is still waiting.
    bool awaitsSpawn() const { return _pendingSpawns > 0; }
    /// Deactivates the object and drops a delayed spawn.
    virtual void deSpawn();
    void onSpawn() override {}

    void onInitialize(iCloneable*) override { cacheComponents(); }
    void onCreated(iCloneable*) override { cacheComponents(); }
    void clone(iCloneable* source) override;
    void onCloned() override {}

    // These throw `notSupportedError` unless a class supplies them.
    void loadReferences(iObject* sender) override;
    virtual xmlNode toXml() const;
    virtual xmlNode serializeAllMembers() const;
    virtual void fromXml(const xmlNode& node);
    xmlNode saveStateXml() const override;
    void loadStateXml(const xmlNode& node) override;

    void unloadReferences() override {}
    virtual void deserialized() {}
    /// The binary form is the text of the XML form.
    virtual void writeBytes(binaryWriter& writer, iObject* sender) const;
    virtual void readBytes(binaryReader& reader, iObject* sender);

    /// An override calls this first.
    void onWake() override { cacheComponents(); }

private:
    mutable engine::ObjectId _cache;
    int _pendingSpawns = 0;
};

}  // namespace quern

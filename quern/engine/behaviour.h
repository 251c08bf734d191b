#pragma once

#include <string>

#include "engine/math/bounds.h"
#include "engine/scene/scene.h"
#include "quern/core/interfaces.h"
#include "quern/core/serialization.h"
#include "quern/engine/component_cache.h"
#include "quern/engine/value_fields.h"
#include "quern/geometry/aabb2.h"

namespace quern {

using engine::Handle;
class xmlNode;

/// The hooks through which a pool sets up its template and copies it into instances. A source may be null.
class iCloneable : public virtual iObject, public iXmlSerializable {
public:
    /// On the template, before it is first copied.
    virtual void onInitialize(iCloneable* source) = 0;
    /// On a new instance, with its counterpart on the template.
    virtual void onCreated(iCloneable* source) = 0;
    /// Takes over the state of a component of the same class.
    virtual void clone(iCloneable* source) = 0;
    /// On the source of `clone`.
    virtual void onCloned() = 0;
};

/// A framework component: it reaches its siblings through the object's component cache.
class iComponent : public virtual iCloneable {
public:
    virtual engine::SceneObject& sceneObject() const = 0;
    /// The object's cache, which is added on first use.
    virtual quern::componentCache& componentCache() const = 0;
    /// Lists the object's components anew.
    virtual void cacheComponents() = 0;

    template <class T>
    Handle<T> getComponent() const {
        return componentCache().template getComponent<T>();
    }
    template <class T>
    Handle<T> getOrAddComponent() const {
        return componentCache().template getOrAddComponent<T>();
    }
    template <class T>
    Handle<T> getInterface() const {
        return componentCache().template getInterface<T>();
    }

    /// Resolves, and lets go of, the resources that it names by id.
    virtual void loadReferences(iObject* sender) = 0;
    virtual void unloadReferences() = 0;

    /// What a pool stores of a live instance.
    virtual xmlNode saveStateXml() const = 0;
    virtual void loadStateXml(const xmlNode& node) = 0;
};

/// A framework component with a place in the world that can be shown and hidden.
class iBehaviour : public virtual iComponent {
public:
    /// Whether its object is active in the hierarchy.
    bool active() const { return sceneObject().activeInHierarchy(); }
    /// The one way in which the framework shows and hides it.
    virtual void setActive(bool active) = 0;
    /// Its name followed by its instance id.
    virtual std::string uniqueName() const = 0;

    virtual int layer() const = 0;
    virtual void setLayer(int layer) = 0;
    bool isInMask(int mask) const { return engine::LayerMask(mask).contains(layer()); }

    virtual engine::Transform& transform() const = 0;
    /// The world position. Writing the 2D one keeps z.
    virtual Vector2 position2() const = 0;
    virtual void setPosition2(Vector2 position) = 0;
    virtual Vector3 position3() const = 0;
    virtual void setPosition3(Vector3 position) = 0;
    Quaternion rotation() const { return transform().rotation(); }
    void setRotation(Quaternion rotation) { transform().setRotation(rotation); }
    /// The world's z Euler angle in degrees, counter-clockwise.
    float rotationZ() const { return transform().eulerAngles().z; }
    void setRotationZ(float degrees) { transform().setEulerAngles(transform().eulerAngles().withZ(degrees)); }

    /// Its extent in world space.
    virtual Vector2 getCenter2() const = 0;
    virtual Vector3 getCenter3() const = 0;
    virtual aabb2 getBounds2() const = 0;
    virtual engine::Bounds getBounds3() const = 0;

    /// Its object was spawned.
    virtual void onSpawn() = 0;
};

}  // namespace quern

/*
 * Turns typed values into XML attributes and back, choosing the conversion from the C++ type at
 * compile time. The writer collects attributes and children in a node of its own, and the reader
 * hands converted values to a target object. Both return themselves from each step, so a whole
 * element can be handled in one chained expression.
 */
#pragma once

// Lets the component codecs read and write a setting of any type in one line.

#include "engine/graphics/light.h"
#include "engine/physics/rigidbody.h"
#include "quern/core/plinth_xml.h"

namespace quern {
// Marks the constraints as flags that can be combined, unlike the light types.
template <>
inline constexpr bool isFlagEnum<engine::RigidbodyConstraints> = true;
}

namespace engine {
// These stand in the enums' own namespace, where argument-dependent lookup finds them. The
// argument only selects the overload.
quern::enumTable enumNames(RigidbodyConstraints);
quern::enumTable enumNames(LightType);
}  // namespace engine

namespace quern::xmlSettings {

/// An attribute's value as a `T`.
template <class T>
T valueOf(const xmlAttribute& attribute) {
    // `T` has to be a plain type, since a reference such as `const float&` would match none of the
    // tests. Whatever is left at the end is read as an integer.
    if constexpr (std::is_same_v<T, float>) {
        return attribute.valueFloat();
    } else if constexpr (std::is_same_v<T, bool>) {
        return attribute.valueBool();
    } else if constexpr (std::is_same_v<T, engine::Vector3>) {
        return plinthXml::getVector3(attribute);
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        return plinthXml::getColor(attribute);
    } else if constexpr (std::is_enum_v<T>) {
        return attribute.getEnum<T>();
    } else {
        return attribute.valueInt();
    }
}

/// Builds an element attribute by attribute.
class writer {
public:
    explicit writer(xmlNode node) : _node(std::move(node)) {}
    explicit writer(std::string_view name) : _node(name) {}

    template <class T>
    writer& put(std::string_view name, const T& value) {
        // Vectors and colours get an empty attribute first, which `plinthXml::add` then fills.
        if constexpr (std::is_same_v<T, engine::Vector3> || std::is_same_v<T, engine::Color>) {
            plinthXml::add(_node.createAttribute(name), value);
        } else {
            _node.createAttribute(name, value);
        }
        return *this;
    }

    /// The asset's name, if there is an asset.
    template <class T>
    writer& putName(std::string_view name, const engine::Handle<T>& asset) {
        // Without an asset the attribute is left out altogether, and the chain goes on.
        return asset ? put(name, asset->name()) : *this;
    }

    writer& child(xmlNode node) {
        _node.add(std::move(node));
        return *this;
    }

    // Returns a copy, so the writer can still be added to afterwards.
    operator xmlNode() const { return _node; }

private:
    xmlNode _node;
};

/// Applies an element's attributes to a target, through its setters or fields.
template <class Target>
class reader {
public:
    // Keeps references only, so the target and the node must outlive the reader.
    reader(Target& target, const xmlNode& node) : _target(target), _node(node) {}

    template <class T>
    reader& require(std::string_view name, void (Target::*set)(T)) {
        (_target.*set)(valueOf<T>(_node.getAttribute(name)));
        return *this;
    }

    template <class T>
    reader& take(std::string_view name, void (Target::*set)(T)) {
        // A missing attribute leaves the target's present value alone.
        return _node.hasAttribute(name) ? require(name, set) : *this;
    }

    // Without the constraint a pointer to a member function could match too, with `T` as a
    // function type.
    template <class T>
    requires std::is_object_v<T> reader& take(std::string_view name, T Target::*field) {
        if (const xmlAttribute* attribute = _node.tryGetAttribute(name)) _target.*field = valueOf<T>(*attribute);
        return *this;
    }

private:
    Target& _target;
    const xmlNode& _node;
};

}  // namespace quern::xmlSettings

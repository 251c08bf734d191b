/*
 * Supplies the names under which two engine enums appear in XML, as tables that the generic enum
 * conversion can look up.
 */
#include "quern/engine/codecs/xml_settings.h"

namespace engine {

quern::enumTable enumNames(RigidbodyConstraints) {
    using enum RigidbodyConstraints;
    // Static, so the entries still exist after the call for a table that refers to them.
    static constexpr quern::enumMember members[] = {
        {"None", None},
        {"FreezePositionX", FreezePositionX},
        {"FreezePositionY", FreezePositionY},
        {"FreezePositionZ", FreezePositionZ},
        {"FreezePosition", FreezePosition},
        {"FreezeRotationX", FreezeRotationX},
        {"FreezeRotationY", FreezeRotationY},
        {"FreezeRotationZ", FreezeRotationZ},
        {"FreezeRotation", FreezeRotation},
        {"FreezeAll", FreezeAll},
    };
    return members;
}

quern::enumTable enumNames(LightType) {
    using enum LightType;
    // `Area` has two names here, so "Area" and "Rectangle" both stand for the same value.
    static constexpr quern::enumMember members[] = {
        {"Spot", Spot}, {"Directional", Directional}, {"Point", Point},
        {"Area", Area}, {"Rectangle", Area},          {"Disc", Disc},
    };
    return members;
}

}  // namespace engine

/*
 * Places and sizes objects by the screen, using the conversions of the shared
 * pixelTransformations. PixelPlace creates or refreshes that object when it is enabled and then
 * moves its own object. PixelSize only uses it if it is there, and otherwise leaves its target
 * alone until a later call.
 */
#include "quern/render/pixel_layout.h"

namespace quern {

void PixelPosition::describe(engine::TypeBuilder<PixelPosition>& type) {
    type.field("anchor", &PixelPosition::anchor)
        .field("position", &PixelPosition::position)
        .field("xMode", &PixelPosition::xMode)
        .field("yMode", &PixelPosition::yMode);
}

Vector2 PixelPosition::GetPosition(int layer) const {
    const pixelTransformations& pixels = *pixelTransformations::singleton;
    // The anchor's place is added to the converted offset. With the mode None the offset is not
    // converted, so it counts as world units.
    return pixels.calculatePosition(position, xMode, yMode, layer) + pixels.getWorldFromScreenAnchor(anchor, {}, layer);
}

void PixelPlace::describe(engine::TypeBuilder<PixelPlace>& type) {
    type.field("parameters", &PixelPlace::parameters).field("local", &PixelPlace::local).base<componentExtended>();
}

void PixelPlace::UpdatePosition() {
    if (!pixelTransformations::singleton) return;

    const Vector2 place = parameters.GetPosition(layer());
    if (local) {
        transform().setLocalPosition({place.x, place.y, transform().localPosition().z});
    } else {
        setPosition2(place);
    }
}

void PixelPlace::onEnable() {
    pixelTransformations::initialize();
    UpdatePosition();
}

void PixelSize::describe(engine::TypeBuilder<PixelSize>& type) {
    type.base<componentExtended>()
        .field("size", &PixelSize::size)
        .field("widthMode", &PixelSize::widthMode)
        .field("heightMode", &PixelSize::heightMode)
        .field("target", &PixelSize::_scaleObject);
}

// The value is kept even when there is no target yet, and the next UpdateSize applies it.
void PixelSize::setSize(Vector2 value) {
    size = value;
    UpdateSize();
}

void PixelSize::UpdateSize() {
    const auto& pixels = pixelTransformations::singleton;
    if (!_scaleObject || !pixels) return;

    // A mode of None gives back the target's present width or height, so one side can follow the
    // screen while the other stays.
    _scaleObject->setSize2({pixels->calculateScale(size.x, _scaleObject->getWidth(), widthMode, true, layer()),
                            pixels->calculateScale(size.y, _scaleObject->getHeight(), heightMode, false, layer())});
}

void PixelSize::onFirstFrame() {
    // A target that was set beforehand wins over the search.
    if (!_scaleObject) _scaleObject = sceneObject().getComponent<iObject2D>();
    UpdateSize();
}

}  // namespace quern

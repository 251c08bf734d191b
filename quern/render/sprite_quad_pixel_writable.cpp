/*
 * Sizes a grid of pixels, makes a texture as large and shows part of it through the scissor
 * rectangle. SetWriteAreaSize has to come first, because it creates the texture that
 * PushChangesToTexture fills and the far corner from which the clips reckon.
 */
#include "quern/render/sprite_quad_pixel_writable.h"

#include "quern/render/image_extensions.h"

namespace quern {

void spriteQuadPixelWritable::SetWriteAreaSize(point2 size, point2 visibleSize,
                                               std::shared_ptr<pixelGrid> preAllocated) {
    Pixels = preAllocated ? std::move(preAllocated) : std::make_shared<pixelGrid>(point2::closestNextPowerOfTwo(size));
    Pixels->setDefaultValue(engine::Color32::clear());
    Pixels->setBorderValue(engine::Color32::clear());
    Pixels->clear();

    // 100 visible pixels in a grid 128 wide put the corner at 100 / 128 = 0.78125.
    _maxUvs = {static_cast<double>(visibleSize.x) / Pixels->width(),
               static_cast<double>(visibleSize.y) / Pixels->height()};
    setUseScissors(true);
    setScissorsMinMax({0, 0}, _maxUvs);

    _texture = imageExtensions::createImage(Pixels->size());
    renderer()->material()->setMainTexture(_texture);
}

void spriteQuadPixelWritable::SetClipLeft(float p) {
    // With the far corner at 0.8, p = 0.25 moves the left edge to 0.2.
    setScissorsMinMax({mathr::saturate(_maxUvs.x * p), 0}, _maxUvs);
}

void spriteQuadPixelWritable::SetClipRight(float p) {
    setScissorsMinMax({0, 0}, {mathr::saturate((1 - p) * _maxUvs.x), _maxUvs.y});
}

void spriteQuadPixelWritable::SetClipBottom(float p) {
    setScissorsMinMax({0, mathr::saturate(_maxUvs.y * p)}, _maxUvs);
}

void spriteQuadPixelWritable::SetClipTop(float p) {
    setScissorsMinMax({0, 0}, {_maxUvs.x, mathr::saturate((1 - p) * _maxUvs.y)});
}

}  // namespace quern

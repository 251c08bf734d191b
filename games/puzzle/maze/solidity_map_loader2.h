#pragma once

#include <vector>

#include "quern/core/point2.h"
#include "quern/engine/component_extended.h"

namespace engine {
class Texture;
}

namespace tovemark {

/// A maze's walls: a grid of bits, built from a mask that paints the floor opaque.
class solidityMapLoader2 : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<solidityMapLoader2>& type);

    /// One bit a cell, set for walls, from the bottom row up. Empty without an image, and before the first frame.
    const std::vector<int>& Map() const { return map; }
    /// The width is the next multiple of 32 above the image's.
    quern::point2 MapSize() const { return mapSize; }
    /// The cell at the loader's position.
    quern::point2 MapOffset() const { return mapOffset; }

    /// Between world points and cells. The loader's own position is not scaled.
    engine::Vector2 fromWorld(engine::Vector2 point) const;
    quern::point2 fromWorldToPix(engine::Vector2 point) const;
    engine::Vector2 toWorld(engine::Vector2 cell) const;
    engine::Vector2 toWorldCentered(quern::point2 cell) const;

    engine::Handle<engine::Texture> image;
    float scale = 1;  ///< World units per cell.
    bool invert = false;
    int alphaThreshold = 240;  ///< The highest alpha that is a wall.

private:
    void onFirstFrame() override;

    std::vector<int> map;
    quern::point2 mapSize;
    quern::point2 mapOffset;
};

}  // namespace tovemark

#pragma once

#include "quern/render/tinted_mesh.h"

namespace quern {

/// The points of a line, as an asset.
class lineData2 : public engine::Asset {
public:
    static void describe(engine::TypeBuilder<lineData2>& type) {
        type.field("continousPoints", &lineData2::continousPoints);
    }

    std::vector<Vector2> continousPoints;
};

/// Draws a band through a list of points. It is invisible until it is given a tint.
class lineMeshMaker2 : public tintedMesh {
public:
    static void describe(engine::TypeBuilder<lineMeshMaker2>& type);

    lineMeshMaker2() : tintedMesh(engine::Color32::clear()) {}

    void setup() override;
    /// Builds the band anew; call it after changing the fields. Fewer than two points change nothing.
    void updateMesh();

    void onFirstFrame() override { updateMesh(); }

    std::vector<Vector2> points;
    Handle<lineData2> data;  ///< Stands in for an empty `points`.
    bool loop = false;
    float width = 1;
    Handle<engine::Material> material;  ///< Its texture is stretched once along the band.
};

}  // namespace quern

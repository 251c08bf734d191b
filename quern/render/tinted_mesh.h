#pragma once

#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "quern/engine/component_extended.h"
#include "quern/render/colorable.h"

namespace quern {

/// The base of components that build a mesh of their own and give all its vertices one colour.
class tintedMesh : public componentExtended, public iColorable {
public:
    /// White until there is a mesh.
    engine::Color32 tint() const override { return _colors.empty() ? engine::Color32::white() : _colors.front(); }
    void setTint(engine::Color32 tint) override;
    /// Writes the tint into the vertices.
    void updateTint();

    /// Makes the mesh, from the renderer's present one when that has as many vertices.
    virtual void setup();
    /// Also finds or adds the renderer.
    void cacheComponents() override;

protected:
    /// What a mesh starts with.
    static constexpr int startVertexCount = 36;

    explicit tintedMesh(engine::Color32 tint) : _tint(tint) {}

    /// The mesh; sets it up when there is none yet.
    engine::Mesh& mesh();

    engine::Color32 _tint;
    std::vector<Vector3> _vertices;
    Handle<engine::MeshRenderer> _renderer;

private:
    std::vector<engine::Color32> _colors;
};

}  // namespace quern

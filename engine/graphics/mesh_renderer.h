#pragma once

#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/redraw.h"

namespace engine {

/// Draws a mesh with a material.
class MeshRenderer : public Renderer {
public:
    static void describe(TypeBuilder<MeshRenderer>& type);

    /// The mesh as it is, which others may be using too.
    const Handle<Mesh>& sharedMesh() const { return mesh_; }
    void setSharedMesh(Handle<Mesh> mesh);
    /// A mesh that is its alone: the first call copies the shared one, or makes an empty one.
    const Handle<Mesh>& mesh();
    /// Takes this mesh as its own, so that `mesh` will not copy it.
    void setMesh(Handle<Mesh> mesh);

    Bounds bounds() const override;

    void onDestroy() override;

protected:
    void draw(Painter& painter) override;
    const Mesh* drawnMesh() const override { return mesh_.get(); }
    /// Draws the mesh with these positions in place of its own.
    void drawMesh(Painter& painter, std::span<const Vector3> positions, const Matrix4& toWorld);

private:
    Handle<Mesh> mesh_;
    bool ownsMesh_ = false;
};

/// Draws a mesh whose vertices each follow one bone. A vertex whose bone is missing follows the renderer's object.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void describe(TypeBuilder<SkinnedMeshRenderer>& type);

    const std::vector<Handle<Transform>>& bones() const { return bones_; }
    void setBones(std::vector<Handle<Transform>> bones) { redraw::assign(bones_, std::move(bones)); }

    /// Where the vertices are now, in world space.
    std::vector<Vector3> posedVertices() const;
    Bounds bounds() const override;

protected:
    void draw(Painter& painter) override;

private:
    std::vector<Handle<Transform>> bones_;
};

}  // namespace engine

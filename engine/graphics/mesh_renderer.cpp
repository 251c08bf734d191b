/*
 * Places a mesh's vertices in the world and hands them to the painter. Both kinds of renderer end
 * in drawMesh: the plain one passes the mesh's own vertices and its object's matrix, the skinned
 * one passes vertices already posed in the world and the identity. The mesh is either shared or
 * the renderer's own, and ownsMesh_ decides how it is let go.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/graphics/painter.h"
#include "engine/scene/redraw.h"
#include "engine/scene/transform.h"

namespace engine {

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& type) {
    type.base<Renderer>().field("mesh", &MeshRenderer::mesh_);
}

void MeshRenderer::setSharedMesh(Handle<Mesh> mesh) {
    if (mesh == mesh_) return;
    redraw::mark();
    // Must come before the assignment, while mesh_ and the flag still speak of the old mesh.
    dropOwnCopy(mesh_, ownsMesh_);
    mesh_ = std::move(mesh);
}

const Handle<Mesh>& MeshRenderer::mesh() {
    // An own mesh that has since been destroyed tests as none and is replaced by an empty one.
    if (!ownsMesh_ || !mesh_) setMesh(mesh_ ? mesh_->copy() : create<Mesh>());
    return mesh_;
}

void MeshRenderer::setMesh(Handle<Mesh> mesh) {
    setSharedMesh(std::move(mesh));
    // Set last, because setSharedMesh reads the flag for the mesh being let go. Passing the mesh
    // already in use only changes the flag.
    ownsMesh_ = true;
}

void MeshRenderer::onDestroy() {
    Renderer::onDestroy();
    dropOwnCopy(mesh_, ownsMesh_);
}

Bounds MeshRenderer::bounds() const {
    return (mesh_ ? mesh_->bounds() : Bounds{}).transformed(transform().localToWorld());
}

void MeshRenderer::draw(Painter& painter) {
    if (mesh_) drawMesh(painter, mesh_->vertices(), transform().localToWorld());
}

void MeshRenderer::drawMesh(Painter& painter, std::span<const Vector3> positions, const Matrix4& toWorld) {
    const Mesh& mesh = *mesh_;
    if (positions.empty() || mesh.triangles().empty()) return;
    if (!mesh.isValid()) throw std::out_of_range("The mesh's triangles do not match its vertices");
    // Has to come before mapped, tinted and tint below, which work with what it sets.
    if (!painter.use(sharedMaterial().get(), nullptr, color())) return;

    // With 4 positions and 3 colours, the colours are ignored and all four vertices get the plain
    // tint.
    const Vector2* uv = mesh.uv().size() >= positions.size() ? mesh.uv().data() : nullptr;
    const Color32* colors = mesh.colors().size() >= positions.size() ? mesh.colors().data() : nullptr;
    Vertex* vertex = painter.addTriangles(positions.size(), mesh.triangles(), Painter::mirrors(toWorld));
    for (std::size_t i = 0; i < positions.size(); ++i) {
        vertex[i] = {toWorld.transformPoint(positions[i]), painter.mapped(uv ? uv[i] : Vector2{}),
                     colors ? painter.tinted(colors[i]) : painter.tint()};
    }
}

void SkinnedMeshRenderer::describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.base<MeshRenderer>().field("bones", &SkinnedMeshRenderer::bones_);
}

std::vector<Vector3> SkinnedMeshRenderer::posedVertices() const {
    if (!sharedMesh()) return {};
    const Mesh& mesh = *sharedMesh();

    std::vector<Vector3> positions = mesh.vertices();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // A vertex without a weight gets an index one past the last bone, which fails the test
        // below. A negative index turns into a huge one and fails too.
        const std::size_t bone = i < mesh.boneWeights().size() ? mesh.boneWeights()[i].boneIndex0 : bones_.size();
        if (bone < bones_.size() && bones_[bone]) {
            // The bind pose leads into the bone's space and the bone leads back out. With a bone
            // bound at x = 2, a vertex at 3 becomes 1, and lands at 6 once the bone is at 5.
            if (bone < mesh.bindPoses().size()) positions[i] = mesh.bindPoses()[bone].transformPoint(positions[i]);
            positions[i] = bones_[bone]->transformPoint(positions[i]);
        } else {
            positions[i] = transform().transformPoint(positions[i]);
        }
    }
    return positions;
}

Bounds SkinnedMeshRenderer::bounds() const {
    const std::vector<Vector3> positions = posedVertices();
    return positions.empty() ? Bounds{transform().position()} : boundsAround(positions);
}

void SkinnedMeshRenderer::draw(Painter& painter) {
    // The positions are already in world space, so the object's matrix must not be applied again.
    if (sharedMesh()) drawMesh(painter, posedVertices(), Matrix4::identity());
}

}  // namespace engine

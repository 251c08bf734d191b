/*
 * Draws a mesh's normals and bounds as debug lines on each late frame, but only in the editor and
 * when the object has a renderer with a mesh. The describe method registers the colour and line
 * length as fields; normalsCount is left out.
 */
#include "quern/render/draw_mesh_info.h"

#include "engine/graphics/debug_draw.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_object.h"
#include "quern/render/drawing.h"

namespace quern {

void drawMeshInfo::describe(engine::TypeBuilder<drawMeshInfo>& type) {
    type.field("drawColor", &drawMeshInfo::drawColor).field("NormalLength", &drawMeshInfo::NormalLength);
}

void drawMeshInfo::onLateFrame() {
    if (!engine::Application::isEditor()) return;
    const auto renderer = sceneObject().getComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->sharedMesh()) return;

    const engine::Mesh& mesh = *renderer->sharedMesh();
    normalsCount = static_cast<int>(mesh.normals().size());
    // The smaller count ends the loop, so neither array is read past its end: 4 normals and 6
    // vertices give 4 rays.
    for (int i = 0; i < mathr::min(normalsCount, mesh.vertexCount()); ++i) {
        const Vector3 normal = transform().transformDirection(mesh.normals()[i]);
        engine::DebugDraw::ray(transform().transformPoint(mesh.vertices()[i]), normal * NormalLength, drawColor);
    }
    drawing::debugDrawBox3(transform().position() + mesh.bounds().center, mesh.bounds().size(), drawColor);
}

}  // namespace quern

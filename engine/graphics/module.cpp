/*
 * Names the graphics assets in one call and the components in another, so that code setting up a
 * registry needs this one function and none of the headers of the types themselves.
 */
#include "engine/graphics/module.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/data_textures.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"

namespace engine {

void registerGraphics(TypeRegistry& types) {
    types.add<Texture, RenderTexture, Texture3D, Cubemap, Mesh, Shader, Material, Sprite, SpriteAnimation, Font>();
    types.add<Camera, Light, Renderer, MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, SpriteAnimator, TextMesh,
              ParticleSystem>();
}

}  // namespace engine

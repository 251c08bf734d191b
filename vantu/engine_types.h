#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/scene.h"

namespace engine {
class AudioClip;
class Camera;
class Material;
class Renderer;
class RenderTexture;
class Texture;
}  // namespace engine

namespace vantu {

using engine::AudioClip;
using engine::Camera;
using engine::Color;
using engine::Component;
using engine::Handle;
using engine::Material;
using engine::Rect;
using engine::Renderer;
using engine::RenderTexture;
using engine::SceneObject;
using engine::Texture;
using engine::Transform;
using engine::TypeBuilder;
using engine::Vector2;
using engine::Vector3;

}  // namespace vantu

#pragma once

#include <vector>

#include "engine/assets/text_asset.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene.h"

namespace engine {
class Renderer;
}

namespace tovemark {

using engine::Handle;
class HelicopterGame;

/// Makes a textured quad look like an endless moving background by shifting its texture offset, and can swap its
/// texture now and then. Horizontal layers follow a helicopter level; vertical ones are roads, with things beside them.
class UvScrollScript : public engine::Component {
public:
    /// How far a roadside thing moves down the screen for each unit of tiling, per second.
    static constexpr float childSpeed = 506.5f;
    static constexpr float childWrapBelow = -220;
    static constexpr float childWrapBy = 1492.5f;
    static constexpr float superSpeedBonus = 0.5f;

    static void describe(engine::TypeBuilder<UvScrollScript>& type);

    Handle<HelicopterGame> game;
    float Tiling = 0;  ///< Texture offset per second and unit of the quad's x scale; the material's x tiling at start.
    float ScrollSpeedMultiply = 1;
    bool Vertical = false;
    bool Reverse = false;
    float SwitchTimmer = 0;  ///< Seconds to the next texture.
    float OldTimmer = 0;     ///< The interval between textures.
    int ID = 0;              ///< The next texture to show.
    std::vector<Handle<engine::Texture>> TextureList;
    std::vector<Handle<engine::TextAsset>> TextAssetList;
    bool StopStartbool = false;  ///< Re-reads the tiling on the next frame.
    bool LoadAssets = false;     ///< Decodes `TextAssetList` into `TextureList` at start.
    std::vector<Handle<engine::Transform>> ChildBGTransform;
    bool SuperSpeed = false;

private:
    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;

    void swapTexture(float delta);
    void scrollVertically(float delta);
    void scrollHorizontally(float delta);

    Handle<engine::Renderer> _renderer;
    std::vector<Handle<engine::Texture>> _decoded;
};

}  // namespace tovemark

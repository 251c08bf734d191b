/*
 * Scrolls a material's texture offset each frame and wraps it by whole textures, so the jump can't
 * be seen on a repeating picture. The renderer is looked up on waking, and without one the
 * component does nothing. The first frame decodes the textures and takes the speed from the
 * material's x tiling; later frames swap the texture when its time is up and then scroll along one
 * axis.
 */
#include "games/arcade/common/uv_scroll_script.h"

#include "app/components/app_utils.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/log.h"
#include "games/arcade/heli/helicopter_game.h"
#include "quern/core/rtime.h"

namespace tovemark {

namespace {

/// What the speed restarts at after a restart request.
constexpr float restartTiling = 3.27f;

}  // namespace

void UvScrollScript::describe(engine::TypeBuilder<UvScrollScript>& type) {
    type.field("game", &UvScrollScript::game)
        .field("ScrollSpeedMultiply", &UvScrollScript::ScrollSpeedMultiply)
        .field("Vertical", &UvScrollScript::Vertical)
        .field("Reverse", &UvScrollScript::Reverse)
        .field("SwitchTimmer", &UvScrollScript::SwitchTimmer)
        .field("TextureList", &UvScrollScript::TextureList)
        .field("TextAssetList", &UvScrollScript::TextAssetList)
        .field("StopStartbool", &UvScrollScript::StopStartbool)
        .field("LoadAssets", &UvScrollScript::LoadAssets)
        .field("ChildBGTransform", &UvScrollScript::ChildBGTransform)
        .field("SuperSpeed", &UvScrollScript::SuperSpeed);
}

void UvScrollScript::onWake() {
    _renderer = sceneObject().getComponent<engine::Renderer>();
}

void UvScrollScript::onFirstFrame() {
    if (!_renderer) return;
    if (LoadAssets) {
        // Growing to the longer of the two lists keeps every index below valid, and a file that
        // fails to decode leaves the texture already in its slot.
        TextureList.resize(std::max(TextureList.size(), TextAssetList.size()));
        for (std::size_t i = 0; i < TextAssetList.size(); ++i) {
            const auto texture =
                appUtils::decodeTexture(TextAssetList[i], engine::TextureFormat::Rgb24, engine::TextureWrap::Repeat);
            if (!texture) {
                engine::logError("Couldn't load " + std::to_string(i));
                continue;
            }
            TextureList[i] = texture;
            // Remembered apart from TextureList, so that onDestroy() destroys what was decoded
            // here and not textures assigned from elsewhere.
            _decoded.push_back(texture);
        }
        if (!TextureList.empty() && TextureList[0]) _renderer->material()->setMainTexture(TextureList[0]);
    }
    Tiling = _renderer->material()->textureScale().x;
    OldTimmer = SwitchTimmer;
}

void UvScrollScript::onDestroy() {
    for (const auto& texture : _decoded) engine::destroy(texture);
}

void UvScrollScript::onFrame() {
    if (!_renderer) return;
    const float delta = quern::rtime::delta;
    if (StopStartbool) {
        Tiling = _renderer->material()->textureScale().x;
        StopStartbool = false;
        // The value of SwitchTimmer at the moment of the request becomes the new interval. The
        // request clears itself and uses up the frame, with no swap or scroll.
        OldTimmer = SwitchTimmer;
        Tiling = restartTiling;
        return;
    }
    swapTexture(delta);
    if (Vertical) {
        scrollVertically(delta);
    } else {
        scrollHorizontally(delta);
    }
}

void UvScrollScript::swapTexture(float delta) {
    if (TextureList.empty()) return;
    SwitchTimmer -= delta;
    if (SwitchTimmer >= 0) return;
    SwitchTimmer = OldTimmer;
    // ID can be set from outside, so it is brought back into range before it is used as an index.
    if (ID < 0 || ID >= std::ssize(TextureList)) ID = 0;
    // An empty entry still takes its turn: the previous texture stays on for one more interval.
    if (TextureList[ID]) _renderer->material()->setMainTexture(TextureList[ID]);
    ID = (ID + 1) % static_cast<int>(TextureList.size());
}

void UvScrollScript::scrollVertically(float delta) {
    // The bonus goes into the one speed that both the texture and the roadside things use, so both
    // speed up together.
    const float speed = SuperSpeed ? Tiling + superSpeedBonus : Tiling;
    // Dividing by the quad's x scale makes a larger quad shift its texture by a smaller share.
    // That scale must not be zero.
    const float step = ScrollSpeedMultiply * (delta / transform().localScale().x) * speed;
    const auto& material = _renderer->material();
    engine::Vector2 offset = material->textureOffset();
    if (!Reverse) {
        offset.y += step;
        // One subtraction is enough as long as a step stays below 1: 0.98 plus 0.05 gives 1.03,
        // which becomes 0.03.
        if (offset.y > 1) offset.y -= 1;
    } else {
        offset.y -= step;
        if (offset.y < 0) offset.y += 1;
    }
    material->setTextureOffset(offset);
    for (const auto& child : ChildBGTransform) {
        if (!child) continue;
        engine::Vector3 place = child->localPosition();
        place.y -= delta * childSpeed * speed;
        // Adding a fixed distance, rather than setting a fixed height, keeps the overshoot and so
        // the spacing: -225 becomes 1267.5.
        if (place.y < childWrapBelow) place.y += childWrapBy;
        child->setLocalPosition(place);
    }
}

void UvScrollScript::scrollHorizontally(float delta) {
    // The linked level can freeze the layer or scale its speed; without one the layer runs at its
    // own pace.
    if (game && game->LevelClear) return;
    float step = ScrollSpeedMultiply * Tiling * delta / transform().localScale().x;
    if (game) step *= game->GameSpeed;
    const auto& material = _renderer->material();
    engine::Vector2 offset = material->textureOffset();
    offset.x += step;
    // Only the upper end wraps, so the offset stays within one texture just for steps that aren't
    // negative.
    if (offset.x > 1) offset.x -= 1;
    material->setTextureOffset(offset);
}

}  // namespace tovemark

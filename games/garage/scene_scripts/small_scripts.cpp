/*
 * Implements small, independent scene components: some place or recolour sprites, some answer a
 * tap on a collider, and two are authoring tools that write image files or fill a package. None
 * calls another, and their state lives in their own fields. The types near the end only register
 * fields. Time comes from engine::Time, except in FlashSprite, which counts with quern::rtime.
 */
#include "games/garage/scene_scripts/small_scripts.h"

#include "engine/assets/text_asset.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/storage/files.h"
#include "quern/core/rtime.h"
#include "quern/engine/pools/pool.h"
#include "quern/engine/resources/resource_package_asset.h"
#include "quern/render/line_mesh_maker2.h"
#include "quern/render/sprite.h"

namespace tovemark {

namespace {

constexpr float rightSide = 5;  // A button farther right than this belongs to the right edge.

}  // namespace

void RespositionButtonByScreen::describe(engine::TypeBuilder<RespositionButtonByScreen>& type) {
    type.field("cameraOveride", &RespositionButtonByScreen::cameraOveride);
}

void RespositionButtonByScreen::onFirstFrame() {
    const float aspect = engine::Screen::aspect();
    const engine::Vector3 place =
        cameraOveride ? cameraOveride->inverseTransformPoint(transform().position()) : transform().localPosition();
    const float size = transform().localScale().x;
    const bool right = place.x > rightSide;
    const bool wide = aspect > designAspect;
    // The sign makes the last term push the button towards its own edge, whether the screen is
    // wider or narrower than designed. At aspect 2 and size 1, x = 8 becomes 10 + 0.25 and x = -8
    // becomes -10 - 0.25; at aspect 1.2, x = 8 becomes 6 + 0.25. At 1.6 nothing moves.
    const float outward = right == wide ? 1.0f : -1.0f;
    const float x = aspect * place.x / designAspect + outward * (aspect / designAspect - 1) * size;
    const engine::Vector3 moved{x, place.y, place.z};
    if (cameraOveride) {
        transform().setPosition(cameraOveride->transformPoint(moved));
    } else {
        transform().setLocalPosition(moved);
    }
    // The place is worked out once, so a later change of the screen's shape does not move the
    // button.
    setEnabled(false);
}

void SpriteSwitch::describe(engine::TypeBuilder<SpriteSwitch>& type) {
    type.field("Sprite1", &SpriteSwitch::Sprite1)
        .field("Sprite2", &SpriteSwitch::Sprite2)
        .field("First", &SpriteSwitch::First);
}

void SpriteSwitch::onColliderPress() {
    const auto renderer = sceneObject().getComponent<engine::SpriteRenderer>();
    // First means that Sprite1 is showing, so the other one is due. It flips even when there is no
    // renderer.
    if (renderer) renderer->setSprite(First ? Sprite2 : Sprite1);
    First = !First;
}

void ToggleMiniScript::describe(engine::TypeBuilder<ToggleMiniScript>& type) {
    type.field("BGBackground", &ToggleMiniScript::BGBackground);
}

void ToggleMiniScript::onColliderPress() {
    if (BGBackground) BGBackground->setActive(!BGBackground->activeSelf());
}

void FlappyController::describe(engine::TypeBuilder<FlappyController>& type) {
    type.field("speed", &FlappyController::speed);
}

void FlappyController::onFrame() {
    transform().translate({static_cast<float>(speed) * engine::Time::delta(), 0, 0});
}

void DarkerScript::describe(engine::TypeBuilder<DarkerScript>& type) {
    type.field("Darker", &DarkerScript::Darker).field("TimeDark", &DarkerScript::TimeDark);
}

void DarkerScript::onFrame() {
    const auto renderer = Darker ? Darker->getComponent<engine::SpriteRenderer>() : nullptr;
    // The time runs down even without a renderer. With 0.01 s left and a frame of 0.02 s the
    // sprite is still tinted in this frame and turns white in the next.
    if (TimeDark > 0) {
        TimeDark -= engine::Time::delta();
        if (renderer) renderer->setColor(darkTint);
    } else if (renderer && renderer->color() != engine::Color::white()) {
        // Once the time is up white is enforced on every frame, so a tint set elsewhere on this
        // sprite does not last.
        renderer->setColor(engine::Color::white());
    }
}

void FlashSprite::describe(engine::TypeBuilder<FlashSprite>& type) {
    type.base<quern::pooledObject>()
        .field("NormalColor", &FlashSprite::NormalColor)
        .field("FlashColors", &FlashSprite::FlashColors)
        .field("FlashInterval", &FlashSprite::FlashInterval)
        .field("SubFlashInterval", &FlashSprite::SubFlashInterval)
        .field("Flashes", &FlashSprite::Flashes)
        .field("_sprite", &FlashSprite::_sprite);
}

// _flashTimer measures the rest and keeps growing through the flicker, which holds the second
// stage open until the last step zeroes it. By default the rest is 3.5 s and the flicker 20 steps
// of 0.03 s, about 0.6 s.
void FlashSprite::onFrame() {
    if (!_sprite) _sprite = sceneObject().getComponent<quern::sprite>();
    const float delta = quern::rtime::delta;
    _flashTimer += delta;
    if (_flashTimer <= FlashInterval) return;
    _subTimer += delta;
    if (_subTimer < SubFlashInterval) return;
    // The surplus is kept, so a frame of 0.05 s leaves 0.02 s for the next. A frame takes one step
    // at most.
    _subTimer -= SubFlashInterval;
    ++_flashCounter;
    // Steps 1 to Flashes - 1 show flash colours, and the last one restores NormalColor. The
    // counter is raised first, so with three colours the entries shown are 1, 2, 0, 1 and so on.
    if (_flashCounter < Flashes) {
        // Without flash colours the tint stays.
        if (_sprite && !FlashColors.empty())
            _sprite->setTint(FlashColors[static_cast<std::size_t>(_flashCounter) % FlashColors.size()]);
        return;
    }
    _flashTimer = 0;
    _flashCounter = 0;
    if (_sprite) _sprite->setTint(NormalColor);
}

void describeValue(engine::TypeBuilder<RandomSpriteColor>& type) {
    type.field("Colors", &RandomSpriteColor::Colors).field("Sprite", &RandomSpriteColor::Sprite);
}

void RandomizeSpriteColors::describe(engine::TypeBuilder<RandomizeSpriteColors>& type) {
    type.field("Variations", &RandomizeSpriteColors::Variations).field("_current", &RandomizeSpriteColors::_current);
}

void RandomizeSpriteColors::pick() {
    if (Variations.empty()) return;
    // One index serves all the sprites, which keeps them in the same scheme, and the first
    // variation's count sets its range. If the first has four colours and another two, index 3
    // leaves that other sprite as it is.
    _current = engine::Random::range(0, static_cast<int>(Variations.front().Colors.size()));
    for (const auto& variation : Variations) {
        // A scheme that lacks the entry keeps its tint.
        if (variation.Sprite && _current < std::ssize(variation.Colors))
            variation.Sprite->setTint(engine::Color32(variation.Colors[static_cast<std::size_t>(_current)]));
    }
}

void ImageAsstetCreator::describe(engine::TypeBuilder<ImageAsstetCreator>& type) {
    type.field("ImageTo", &ImageAsstetCreator::ImageTo)
        .field("ImageTEST", &ImageAsstetCreator::ImageTEST)
        .field("FileName", &ImageAsstetCreator::FileName)
        .field("Path", &ImageAsstetCreator::Path)
        .field("PathForTexture", &ImageAsstetCreator::PathForTexture)
        .field("ByteData2", &ImageAsstetCreator::ByteData2)
        .field("Jpg", &ImageAsstetCreator::Jpg)
        .field("asset", &ImageAsstetCreator::asset)
        .field("writer", &ImageAsstetCreator::writer)
        .field("RemoveAlpha", &ImageAsstetCreator::RemoveAlpha)
        .field("LowerColorRange", &ImageAsstetCreator::LowerColorRange)
        .field("Resize", &ImageAsstetCreator::Resize)
        .field("width", &ImageAsstetCreator::width)
        .action("AppendString", &ImageAsstetCreator::AppendString);
}

void ImageAsstetCreator::AppendString(const std::string& /*text*/) {
    writeImage();
}

void ImageAsstetCreator::writeImage() {
    if (!ImageTo) return;
    const std::vector<std::uint8_t> file = Jpg ? ImageTo->encodeJpeg() : ImageTo->encodePng();
    // No separator is added, so Path must end in one: "pics/" and "car" give pics/car.bytes. The
    // suffix is the same for JPEG and PNG.
    engine::writeFile(Path + FileName + ".bytes", file);
}

void ImageAsstetCreator::onFirstFrame() {
    writeImage();
    if (!ByteData2) return;
    // Starts as one clear pixel, which is what remains if the bytes cannot be decoded.
    ImageTEST = engine::create<engine::Texture>(engine::Image(1, 1, engine::Color32::clear()));
    if (auto image = engine::decodeImage(ByteData2->bytes())) {
        ImageTEST->setImage(std::move(*image));
    } else {
        engine::logWarning("Not a picture: " + ByteData2->name());
    }
    // The bytes are copied as they came, not encoded again, and also after a failed decode.
    engine::writeFile(PathForTexture + std::string(readBackFile), ByteData2->bytes());
}

void pool_init_list::describe(engine::TypeBuilder<pool_init_list>& type) {
    type.field("pools", &pool_init_list::pools)
        .field("pkg", &pool_init_list::pkg)
        .action("apply", &pool_init_list::apply);
}

void pool_init_list::apply() {
    if (!pkg) return;
    // The new list is built aside and then replaces the package's pools, so applying twice does
    // not double them. An empty list clears them, and a template listed twice gets two pools.
    quern::resourcePackageAsset::list<quern::pool> filled;
    for (const auto& prefab : pools) {
        if (prefab) filled.push_back(engine::create<quern::pool>(prefab));
    }
    pkg->Pools = std::move(filled);
}

void TextByte::describe(engine::TypeBuilder<TextByte>& type) {
    type.field("TextData", &TextByte::TextData)
        .field("TextData2", &TextByte::TextData2)
        .field("Adwd", &TextByte::Adwd)
        .field("Path", &TextByte::Path)
        .field("FileName", &TextByte::FileName);
}

// WaterEffect overrides no hook, so these values are held but drive nothing by themselves.
void WaterEffect::describe(engine::TypeBuilder<WaterEffect>& type) {
    type.field("xpositions", &WaterEffect::xpositions)
        .field("ypositions", &WaterEffect::ypositions)
        .field("velocities", &WaterEffect::velocities)
        .field("accelerations", &WaterEffect::accelerations)
        .field("Body", &WaterEffect::Body)
        .field("meshobjects", &WaterEffect::meshobjects)
        .field("meshes", &WaterEffect::meshes)
        .field("colliders", &WaterEffect::colliders)
        .field("springconstant", &WaterEffect::springconstant)
        .field("damping", &WaterEffect::damping)
        .field("spread", &WaterEffect::spread)
        .field("z", &WaterEffect::z)
        .field("baseheight", &WaterEffect::baseheight)
        .field("left", &WaterEffect::left)
        .field("bottom", &WaterEffect::bottom)
        .field("splash", &WaterEffect::splash)
        .field("mat", &WaterEffect::mat)
        .field("watermesh", &WaterEffect::watermesh);
}

void lineDataDrawer2::describe(engine::TypeBuilder<lineDataDrawer2>& type) {
    type.field("data", &lineDataDrawer2::data);
}

}  // namespace tovemark

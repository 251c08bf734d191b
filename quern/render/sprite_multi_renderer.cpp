/*
 * Packs the shown instances of one sheet into a single skinned mesh, four vertices and one bone to
 * a quad. A change of frame, visibility or shape on an instance only raises _rebuild, and a new
 * tint only raises _colorsChanged; onLateFrame then does the work once, however many changes came
 * in. RebuildMesh first collects _shown, and the quads, bones and colours that follow all use its
 * order. Initialize must have found the sprite type before CreateInstance is called.
 */
#include "quern/render/sprite_multi_renderer.h"

#include "quern/engine/sprites/sprite_database.h"

namespace quern {

namespace {

bool isShown(const Handle<spriteMultiInstance>& instance) {
    return instance && instance->renderEnabled() && instance->frame().sheet && instance->frame().isValid();
}

}  // namespace

void spriteMultiInstance::SetParent(spriteMultiRenderer& renderer) {
    if (renderer.autoParent) transform().setParent(&renderer.transform(), false);
    setPosition3(renderer.position3());
    _multiRenderer = &renderer;
    setTint(renderer.defaultColor);
}

void spriteMultiInstance::setFrame(const spriteFrameReference& frame) {
    if (std::exchange(_frame, frame) != frame) askForRebuild();
}

void spriteMultiInstance::setTint(engine::Color32 tint) {
    color = tint;
    if (_multiRenderer) _multiRenderer->RefreshColors();
}

void spriteMultiInstance::setRenderEnabled(bool enabled) {
    if (std::exchange(visible, enabled) != enabled) askForRebuild();
}

bool spriteMultiInstance::isVisible() const {
    return _multiRenderer && _multiRenderer->renderer()->isVisible();
}

void spriteMultiInstance::askForRebuild() {
    if (_multiRenderer) _multiRenderer->setRebuild(true);
}

void spriteMultiRenderer::describe(engine::TypeBuilder<spriteMultiRenderer>& type) {
    type.base<componentExtended>()
        .alias("SpriteMultiRenderer")
        .field("spriteTypeID", &spriteMultiRenderer::spriteTypeID)
        .field("defaultInstances", &spriteMultiRenderer::defaultInstances)
        .field("defaultColor", &spriteMultiRenderer::defaultColor)
        .field("autoParent", &spriteMultiRenderer::autoParent)
        .field("autoShow", &spriteMultiRenderer::autoShow);
}

int spriteMultiRenderer::CountVisible() const {
    return static_cast<int>(std::ranges::count_if(_instances, isShown));
}

void spriteMultiRenderer::TintAll(engine::Color32 color) {
    for (const auto& instance : _instances) {
        if (instance) instance->setTint(color);
    }
}

void spriteMultiRenderer::SetAllOpacitys(std::uint8_t opacity) {
    for (const auto& instance : _instances) {
        if (instance) instance->setOpacity(opacity);
    }
}

void spriteMultiRenderer::SetAllFrames(const spriteFrameReference& frame) {
    for (const auto& instance : _instances) {
        if (instance) instance->setFrame(frame);
    }
}

void spriteMultiRenderer::Initialize() {
    _spriteType = spriteDatabase::singleton ? spriteDatabase::singleton->findSprite(spriteTypeID) : nullptr;
    if (!_spriteType) {
        // A count of zero never reaches CreateInstance, which needs the type, but still empties
        // the mesh and switches the renderer off.
        InstantiateSprites(0);
        setActive(false);
        return;
    }

    _sheet = _spriteType->sheet()->shared_from_this();
    // All quads share this one material, so instances should only be given frames of this sheet: a
    // frame of another would bring its own texture coordinates but not its texture.
    skin()->setSharedMaterial(_sheet->sheetMainMaterial());
    InstantiateSprites(defaultInstances);
}

void spriteMultiRenderer::InstantiateSprites(int count) {
    _instances.clear();
    for (int i = 0; i < count; ++i) _instances.push_back(CreateInstance(i));
    RebuildMesh();
}

Handle<spriteMultiInstance> spriteMultiRenderer::CreateInstance(int index) {
    const spriteFrameReference frame = _spriteType->staticFrame();
    auto instance =
        engine::SceneObject::create(name() + "_" + std::to_string(index))->addComponent<spriteMultiInstance>();
    instance->setFrame(frame);
    instance->SetParent(*this);
    return instance;
}

void spriteMultiRenderer::RebuildMesh() {
    _rebuild = false;
    CheckVisible();

    engine::Mesh& mesh = *skin()->mesh();
    writeQuads(mesh);
    bindBones(mesh);
    UpdateColors();
    // With nothing shown the renderer goes off in either case. With quads to show and autoShow
    // unset, it stays as it was, on or off.
    if (_shown.empty() || autoShow) setRenderEnabled(!_shown.empty());
}

void spriteMultiRenderer::CheckVisible() {
    _shown.clear();
    std::ranges::copy_if(_instances, std::back_inserter(_shown), isShown);
    // Three shown quads need 12 vertices, 12 texture coordinates and 18 indices; the last of them
    // starts at vertex 8 and index 12.
    vertices.resize(4 * _shown.size());
    UVs.resize(4 * _shown.size());
    triIndices.resize(6 * _shown.size());
}

void spriteMultiRenderer::writeQuads(engine::Mesh& mesh) {
    for (int quad = 0; quad < VisibleCount(); ++quad) {
        spriteMultiInstance& instance = *_shown[quad];
        const spriteFrameReference frame = instance.frame();
        // AssignSize asks for no rebuild. A setter that did would raise _rebuild again during the
        // rebuild, and the mesh would be built anew every frame.
        instance.AssignSize(frame.getSizeWorld(layer()));
        frame.sheet->frames().assignUvs(frame.index, UVs, 4 * quad);
        spriteUtils::calculateVertices(vertices, 4 * quad, frame, instance.flags(), instance.offset(),
                                       instance.size2());
        spriteUtils::generateQuadTriangles(instance.clockwiseWinding(), triIndices, 6 * quad, 4 * quad);
    }
    mesh.setVertices(vertices);
    mesh.setUv(UVs);
    mesh.setTriangles(triIndices);
}

void spriteMultiRenderer::bindBones(engine::Mesh& mesh) {
    std::vector<Handle<engine::Transform>> bones;
    std::vector<engine::BoneWeight> boneWeights;
    for (int quad = 0; quad < VisibleCount(); ++quad) {
        bones.push_back(&_shown[quad]->transform());
        // The bone index is the place in _shown, and the full weight makes the four corners follow
        // that instance alone.
        boneWeights.insert(boneWeights.end(), 4, {.boneIndex0 = quad, .weight0 = 1});
    }
    // Identity, because the vertices are already given in the space of their own instance.
    mesh.setBindPoses(std::vector(bones.size(), engine::Matrix4::identity()));
    mesh.setBoneWeights(boneWeights);
    skin()->setBones(std::move(bones));
}

void spriteMultiRenderer::UpdateColors() {
    _colorsChanged = false;
    colors.clear();
    // An empty handle still adds four clear colours, so that there is one for every vertex.
    for (const auto& instance : _shown)
        colors.insert(colors.end(), 4, instance ? instance->tint() : engine::Color32::clear());
    skin()->mesh()->setColors(colors);
}

void spriteMultiRenderer::onWake() {
    componentExtended::onWake();
    Initialize();
}

void spriteMultiRenderer::onLateFrame() {
    // A rebuild refreshes the colours too and clears _colorsChanged, so the next line does its
    // work only when nothing but colours changed.
    if (_rebuild) RebuildMesh();
    if (_colorsChanged) UpdateColors();
}

}  // namespace quern

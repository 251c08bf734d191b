#include "games/puzzle/puzzles/cutout_picture.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "quern/engine/randomizers.h"

namespace tovemark::movies {

using engine::Random;
using engine::Vector2;

namespace {

constexpr engine::Vector3 justBehindHome{0, 0, 1};

}  // namespace

void Game1PuzzlePiece::describe(engine::TypeBuilder<Game1PuzzlePiece>& type) {
    type.base<componentExtended>().field("Collider", &Game1PuzzlePiece::Collider);
}

void Game1PuzzlePiece::cacheComponents() {
    componentExtended::cacheComponents();
    _meshFilter = sceneObject().getComponent<engine::MeshRenderer>();
}

Vector2 Game1PuzzlePiece::getCenter2() const {
    return transform().transformPoint(Collider->center()).xy();
}

void Game1PuzzlePiece::showWithCover(bool show) {
    if (HidenPiece) HidenPiece->setActive(show);
    setActive(show);
}

void Game1PuzzlePiece::SetColor(engine::Color color) {
    if (!_meshFilter) cacheComponents();
    if (!_meshFilter || !_meshFilter->sharedMesh()) return engine::logWarning("Piece " + name() + " has no mesh!");

    engine::Mesh& mesh = *_meshFilter->mesh();
    mesh.setColors(std::vector<engine::Color32>(mesh.vertexCount(), color));
}

void Game1PuzzleContainer::describe(engine::TypeBuilder<Game1PuzzleContainer>& type) {
    type.base<componentExtended>()
        .field("BackgroundPath", &Game1PuzzleContainer::BackgroundPath)
        .field("OutlinePath", &Game1PuzzleContainer::OutlinePath)
        .field("AnyPiece", &Game1PuzzleContainer::AnyPiece)
        .field("Honk", &Game1PuzzleContainer::Honk)
        .field("AudioClipResource", &Game1PuzzleContainer::AudioClipResource)
        .field("HonkInternal", &Game1PuzzleContainer::HonkInternal);
}

void Game1PuzzleContainer::onWake() {
    componentExtended::onWake();
    if (Pieces.empty()) Init();
}

void Game1PuzzleContainer::Init() {
    Pieces = sceneObject().getComponentsInChildren<Game1PuzzlePiece>(true);
    for (const auto& piece : Pieces) {
        const auto cover = engine::instantiate(Handle<engine::SceneObject>(&piece->sceneObject()));
        cover->transform().setParent(piece->transform().parent(), false);
        cover->transform().setLocalPosition(justBehindHome);
        cover->transform().setLocalRotation(piece->transform().localRotation());
        _hidePieces.push_back(cover);
        piece->HidenPiece = cover;
    }
}

void Game1PuzzleContainer::reset() {
    loadSound();
    if (Pieces.empty()) Init();
    for (const auto& piece : Pieces) piece->Show();
}

void Game1PuzzleContainer::setTexture(const Handle<engine::Texture>& drawing, const Handle<engine::Material>& outline) {
    AnyPiece->sharedMaterial()->setMainTexture(drawing);
    for (const auto& cover : _hidePieces) cover->getComponent<engine::Renderer>()->setSharedMaterial(outline);
}

void Game1PuzzleContainer::shufflePieces(Vector2 min, Vector2 max, colorLottery& colors) {
    // Each piece has a band of the box's height to itself, in a random order, and the bands lean to the left and
    // the right in turn: so no piece hides another, and each can be picked up.
    const int count = static_cast<int>(Pieces.size());
    std::vector<int> bands(count);
    for (int band = 0; band < count; ++band) bands[band] = band;
    for (int band = count - 1; band > 0; --band) std::swap(bands[band], bands[Random::range(0, band + 1)]);

    const float height = (max.y - min.y) / static_cast<float>(count);
    const float width = (max.x - min.x) / 4;
    for (int i = 0; i < count; ++i) {
        const int band = bands[i];
        const float left = band % 2 ? max.x - width : min.x;
        const float bottom = min.y + height * static_cast<float>(band);
        Pieces[i]->setPosition3({Random::range(left, left + width), Random::range(bottom, bottom + height), 0});
        Pieces[i]->SetColor(colors.GetRandom());
    }
}

void Game1PuzzleContainer::doTheHonk() {
    if (!Honk->clip()) loadSound();
    if (Honk->clip()) return Honk->play();
    HonkInternal.initialize(this);
    HonkInternal.play();
}

void Game1PuzzleContainer::setActive(bool active) {
    if (!active) dropSound();
    componentExtended::setActive(active);
}

void Game1PuzzleContainer::loadSound() {
    if (AudioClipResource.empty()) return;
    Honk->setClip(engine::Resources::load<engine::AudioClip>(AudioClipResource));
    if (!Honk->clip()) engine::logWarning("NO RESOURCE " + AudioClipResource + " FOUND!");
}

void Game1PuzzleContainer::dropSound() {
    if (Honk) Honk->setClip(nullptr);  // The next sweep frees the clip.
}

}  // namespace tovemark::movies

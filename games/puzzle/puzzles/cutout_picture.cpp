#include "games/puzzle/puzzles/cutout_picture.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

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
/// The size of a piece in the tray, where five of them must lie side by side; a finger that picks one up makes it
/// whole.
constexpr float trayScale = 0.8f;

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
        // A cover only shows where its piece goes: it takes no touches.
        if (const auto collider = cover->getComponent<engine::Collider>()) collider->setEnabled(false);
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
    // The box is a tray of two columns, one against each side, and the pieces, at the tray's size, stand in them from
    // top to bottom with even room between them, each wholly in the tray: the widest first, each into the column that
    // holds the least, and in a random order within a column. So they are spread over the tray, and each can be seen
    // and picked up.
    for (const auto& piece : Pieces) {
        piece->SetColor(colors.GetRandom());
        piece->transform().setLocalScale({trayScale, trayScale, 1});
    }

    struct Entry {
        Handle<Game1PuzzlePiece> piece;
        engine::Bounds drawn;
    };
    std::vector<Entry> entries;
    for (const auto& piece : Pieces) {
        const auto renderer = piece->sceneObject().getComponent<engine::Renderer>();
        entries.push_back({piece, renderer ? renderer->bounds() : engine::Bounds{{piece->position2(), 0}, {}}});
    }
    Random::shuffle(entries);
    std::ranges::stable_sort(entries, std::greater{}, [](const Entry& entry) { return entry.drawn.size().x; });

    std::array<std::vector<Entry>, 2> columns;
    std::array<float, 2> heights{};
    for (const Entry& entry : entries) {
        const std::size_t column = heights[1] < heights[0] ? 1 : 0;
        columns[column].push_back(entry);
        heights[column] += entry.drawn.size().y;
    }
    for (std::size_t column = 0; column < columns.size(); ++column) {
        Random::shuffle(columns[column]);
        // The room left over goes between the pieces and at both ends; when there is none, they share the want of it.
        const auto count = static_cast<float>(columns[column].size());
        const float room = max.y - min.y - heights[column];
        const float gap = room >= 0 ? room / (count + 1) : room / std::max(count - 1, 1.0f);
        float top = max.y - std::max(gap, 0.0f);
        for (const Entry& entry : columns[column]) {
            const Vector2 size = entry.drawn.size().xy();
            const float left = column == 0 ? min.x : max.x - size.x;
            const Vector2 shift = Vector2(left, top - size.y) - entry.drawn.min().xy();
            entry.piece->setPosition3({entry.piece->position2() + shift, 0});
            top -= size.y + gap;
        }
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

#include "games/puzzle/puzzles/cutout_picture.h"

#include <algorithm>
#include <functional>
#include <ranges>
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
/// The largest size of a piece in the tray; a finger that picks one up makes it whole.
constexpr float largestTrayScale = 0.8f;
/// The tray's sizes tried, from the largest down, until every piece fits.
constexpr float trayScaleStep = 0.05f;
constexpr float smallestTrayScale = 0.4f;
/// The least room between two pieces in the tray, and between a piece and the tray's edge, in world units.
constexpr float trayGap = 24;

/// A piece's box at its full size, from its place.
struct Loose {
    Handle<Game1PuzzlePiece> piece;
    Vector2 low;
    Vector2 size;
};

/// Rows of pieces that fit across a width at a scale, the widest placed first, each into the first row with room.
std::vector<std::vector<Loose>> rowsAcross(std::vector<Loose> pieces, float width, float scale) {
    std::ranges::stable_sort(pieces, std::greater{}, [](const Loose& piece) { return piece.size.x; });
    std::vector<std::vector<Loose>> rows;
    std::vector<float> used;
    for (const Loose& piece : pieces) {
        const float wants = piece.size.x * scale + trayGap;
        const auto row = std::ranges::find_if(used, [&](float taken) { return taken + wants <= width; });
        if (row == used.end()) {
            rows.push_back({piece});
            used.push_back(trayGap + wants);
        } else {
            rows[static_cast<std::size_t>(row - used.begin())].push_back(piece);
            *row += wants;
        }
    }
    return rows;
}

/// The width that a row takes with room between its pieces and at both ends.
float widthOf(const std::vector<Loose>& row, float scale) {
    float width = trayGap;
    for (const Loose& piece : row) width += piece.size.x * scale + trayGap;
    return width;
}

float heightOf(const std::vector<Loose>& row, float scale) {
    return std::ranges::max(row | std::views::transform([](const Loose& piece) { return piece.size.y; })) * scale;
}

/// The height that the rows take with room between them and at both ends.
float heightOf(const std::vector<std::vector<Loose>>& rows, float scale) {
    float height = trayGap;
    for (const auto& row : rows) height += heightOf(row, scale) + trayGap;
    return height;
}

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
    // The pieces lie in rows across the box, each wholly in it and apart from the others, at the largest size at which
    // they all fit: the widest first, each into the first row with room for it. The rows share the room left over
    // evenly, and so do the pieces of a row; the rows and the pieces within them come in a random order.
    std::vector<Loose> pieces;
    for (const auto& piece : Pieces) {
        piece->SetColor(colors.GetRandom());
        piece->transform().setLocalScale(engine::Vector3::one());
        const auto renderer = piece->sceneObject().getComponent<engine::Renderer>();
        const engine::Bounds drawn = renderer ? renderer->bounds() : engine::Bounds{{piece->position2(), 0}, {}};
        pieces.push_back({piece, drawn.min().xy() - piece->position2(), drawn.size().xy()});
    }
    if (pieces.empty()) return;

    const Vector2 box = max - min;
    float scale = largestTrayScale;
    auto rows = rowsAcross(pieces, box.x, scale);
    const auto fits = [&] {
        return heightOf(rows, scale) <= box.y &&
               std::ranges::all_of(rows, [&](const auto& row) { return widthOf(row, scale) <= box.x; });
    };
    while (!fits() && scale - trayScaleStep >= smallestTrayScale) {
        scale -= trayScaleStep;
        rows = rowsAcross(pieces, box.x, scale);
    }
    Random::shuffle(rows);
    _trayScale = scale;

    const auto share = [](float room, float taken, std::size_t count) {
        return (room - taken) / static_cast<float>(count + 1) + trayGap;
    };
    const float rowGap = share(box.y, heightOf(rows, scale), rows.size());
    float top = max.y - rowGap;
    for (auto& row : rows) {
        Random::shuffle(row);
        const float height = heightOf(row, scale);
        const float gap = share(box.x, widthOf(row, scale), row.size());
        float left = min.x + gap;
        for (const Loose& loose : row) {
            const Vector2 size = loose.size * scale;
            const Vector2 low{left, top - height + (height - size.y) / 2};  // In the middle of its row.
            loose.piece->transform().setLocalScale({scale, scale, 1});
            loose.piece->setPosition3({low - loose.low * scale, 0});
            left += size.x + gap;
        }
        top -= height + rowGap;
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

#include "engine/graphics/stage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numeric>
#include <typeinfo>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/prefetch.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// The space and the layers that a camera sees.
class View {
public:
    explicit View(const Camera& camera) : layers_(camera.cullingMask()) {
        const Matrix4 toClip = camera.projection() * camera.worldToCamera();
        for (int i = 0; i < std::ssize(sides_); ++i) {
            const Vector4 plane = toClip.row(3) + toClip.row(i / 2) * (i % 2 == 0 ? 1.0f : -1.0f);
            sides_[i] = {plane.xyz(), max(plane.xyz(), -plane.xyz()), plane.w};
        }
    }

    bool sees(int layer, const Bounds& box) const {
        if (!layers_.contains(layer)) return false;
        for (const Side& side : sides_) {
            if (!(dot(side.inward, box.center) + dot(side.reach, box.extents) + side.offset >= 0)) return false;
        }
        return true;
    }

private:
    struct Side {
        Vector3 inward;
        Vector3 reach;  ///< `inward` without its signs.
        float offset;
    };

    LayerMask layers_;
    std::array<Side, 6> sides_;
};

std::uint32_t rankOf(const Renderer& renderer) {
    constexpr int range = 1 << 16;
    const Material* material = renderer.sharedMaterial().get();
    const int queue = material ? material->renderQueue() : Shader::blendedQueue;
    const int order = std::clamp(renderer.sortingOrder(), -range / 2, range / 2 - 1) + range / 2;
    return static_cast<std::uint32_t>(std::min(queue, range - 1)) * range + order;
}

void preparePicture(Renderer& renderer, const Painter& painter) {
    Handle<Texture> picture = renderer.sharedMaterial() ? renderer.sharedMaterial()->mainTexture() : nullptr;
    if (const auto* sprites = dynamic_cast<SpriteRenderer*>(&renderer); sprites && sprites->sprite())
        picture = sprites->sprite()->texture();
    if (picture) guarded(renderer, [&] { picture->prepareFor(painter.detailWanted()); });
}

/// A number that is lower the greater the distance is.
std::uint32_t farFirst(float distance) {
    constexpr std::uint32_t signBit = 1u << 31;
    const auto bits = std::bit_cast<std::uint32_t>(distance + 0.0f);  // The sum turns -0 into 0.
    return bits & signBit ? bits : ~bits & ~signBit;
}

/// A stable radix sort by key, which skips the bytes that all keys share.
template <class Item>
void sortByKey(std::vector<Item>& items, std::vector<Item>& spare) {
    std::uint64_t differing = 0;
    for (const Item& item : items) differing |= item.key ^ items.front().key;

    spare.resize(items.size());
    for (int shift = 0; shift < 64; shift += 8) {
        if ((differing >> shift & 0xff) == 0) continue;

        std::array<std::uint32_t, 256> next{};
        for (const Item& item : items) ++next[item.key >> shift & 0xff];
        std::exclusive_scan(next.begin(), next.end(), next.begin(), 0u);
        for (const Item& item : items) spare[next[item.key >> shift & 0xff]++] = item;
        items.swap(spare);
    }
}

/// The part of a mesh that drawing reads.
constexpr std::size_t meshHeadSize = 192;

/// A renderer's parts lie all over memory, so in a large scene most of the survey would go to waiting for them. Each
/// step follows what an earlier one has fetched. An entry's mesh is the last frame's and may be gone, which a prefetch
/// does not mind.
template <class Entry>
[[gnu::always_inline]] inline void prefetchForSurvey(const std::vector<Entry>& entries, std::size_t now) {
    constexpr std::size_t lead = 6;
    if (now + 3 * lead >= entries.size()) return;
    prefetch(entries[now + 3 * lead].renderer, std::max(sizeof(MeshRenderer), sizeof(SpriteRenderer)));

    const Entry& later = entries[now + 2 * lead];
    if (later.mesh) prefetch(later.mesh, meshHeadSize);
    if (!later.id.alive()) return;
    __builtin_prefetch(&later.renderer->sceneObject());  // Its layer.
    later.renderer->transform().prefetchPlacing();
    if (later.plainMesh)
        __builtin_prefetch(
            &detail::slots[static_cast<const MeshRenderer*>(later.renderer)->sharedMesh().objectId().slot]);
}

}  // namespace

Stage& Stage::instance() {
    static Stage stage;
    return stage;
}

void Stage::add(Renderer& renderer) {
    if (std::exchange(renderer.onStage_, true)) return;
    if (!entries_.empty() && entries_.back().age > renderer.instanceId()) inOrder_ = false;
    ++listChanges_;
    entries_.push_back({&renderer, renderer.objectId(), renderer.instanceId(), typeid(renderer) == typeid(MeshRenderer),
                        typeid(renderer) == typeid(SpriteRenderer)});
}

void Stage::clear() {
    *this = {};
}

void Stage::survey() {
    viewEventsCamera_ = nullptr;
    if (!std::exchange(inOrder_, true)) {
        std::ranges::sort(entries_, {}, &Entry::age);
        ++listChanges_;
    }

    quads_.resize(entries_.size());
    shapes_.resize(entries_.size());
    sprites_.resize(entries_.size());
    looks_.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        prefetchForSurvey(entries_, i);
        if (!refresh(entries_[i], kept, i)) continue;
        if (i != kept) entries_[kept] = entries_[i];
        ++kept;
    }
    if (kept != entries_.size()) ++listChanges_;
    entries_.resize(kept);
}

bool Stage::refresh(Entry& entry, std::size_t place, std::size_t from) {
    if (!entry.id.alive()) return false;

    Renderer& renderer = *entry.renderer;
    if (!renderer.shown_) {
        renderer.onStage_ = false;
        if (std::exchange(renderer.visible_, false)) switchedOff_.emplace_back(&renderer);
        return false;
    }

    entry.layer = renderer.sceneObject().layer();
    entry.rank = rankOf(renderer);
    entry.mesh = renderer.drawnMesh();
    QuadLook look;
    std::uint32_t* lookIndex = nullptr;
    entry.kind = Drawn::ByRenderer;
    if (entry.plainMesh && place != from) shapes_[place] = shapes_[from];
    if (entry.plainMesh && quads_[place].take(static_cast<const MeshRenderer&>(renderer), look, shapes_[place])) {
        entry.kind = Drawn::AsQuad;
        lookIndex = &quads_[place].look;
    } else if (entry.plainSprite && sprites_[place].take(static_cast<const SpriteRenderer&>(renderer), look)) {
        entry.kind = Drawn::AsSprite;
        lookIndex = &sprites_[place].look;
    }
    if (lookIndex) {
        if (looks_.empty() || !(looks_.back() == look)) looks_.push_back(look);
        *lookIndex = static_cast<std::uint32_t>(looks_.size() - 1);
    }
    guarded(renderer, [&] {
        switch (entry.kind) {
            case Drawn::AsQuad: entry.bounds = quads_[place].bounds(); break;
            case Drawn::AsSprite: entry.bounds = sprites_[place].bounds(); break;
            default: entry.bounds = renderer.bounds();
        }
    });
    return true;
}

bool Stage::sendViewEvents() {
    const std::vector<Handle<Camera>> cameras = Camera::all();
    std::vector<View> views;
    for (const Handle<Camera>& camera : cameras) views.emplace_back(*camera);
    viewEventsCamera_ = cameras.size() == 1 ? cameras.front().get() : nullptr;

    std::vector<Handle<Renderer>> changed = std::exchange(switchedOff_, {});
    for (Entry& entry : entries_) {
        const bool seen =
            std::ranges::any_of(views, [&](const View& view) { return view.sees(entry.layer, entry.bounds); });
        if (seen == entry.visible) continue;
        entry.visible = entry.renderer->visible_ = seen;
        changed.emplace_back(entry.renderer);
    }

    for (const Handle<Renderer>& renderer : changed) {
        if (!renderer) continue;
        renderer->sceneObject().notify(renderer->visible_ ? &Component::onEnterView : &Component::onLeaveView, true);
    }
    return !changed.empty();
}

void Stage::sortTurns(const Camera& camera) {
    // Most frames keep the order of the last, and checking that is much quicker than sorting anew. The order is by
    // key, then by entry, so a list that keeps it is the one that sorting would give. It holds every entry, seen or
    // not, so that one coming into view or leaving it does not spoil it.
    const bool sameList = &camera == lastCamera_ && listChanges_ == lastListChanges_ &&
                          lastTurns_.size() == turns_.size() && !turns_.empty();
    lastCamera_ = &camera;
    lastListChanges_ = listChanges_;
    if (sameList) {
        bool holds = true;
        const Turn* before = nullptr;
        for (Turn& turn : lastTurns_) {
            turn = turns_[turn.entry];
            if (before && (turn.key < before->key || (turn.key == before->key && turn.entry < before->entry))) {
                holds = false;
                break;
            }
            before = &turn;
        }
        if (holds) {
            turns_.swap(lastTurns_);
            lastTurns_ = turns_;
            return;
        }
    }
    sortByKey(turns_, spareTurns_);
    lastTurns_ = turns_;
}

void Stage::draw(const Camera& camera, Painter& painter) {
    const View view(camera);
    const Vector3 forward = camera.transform().forward();

    // The view events have tested the same camera on the same survey, and no game code has run since.
    const bool seenBefore = &camera == viewEventsCamera_;
    turns_.clear();
    int seen = 0;
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        const bool sees = seenBefore ? entry.visible : view.sees(entry.layer, entry.bounds);
        if (sees && !std::exchange(entry.wasDrawn, true)) preparePicture(*entry.renderer, painter);
        seen += sees;
        turns_.push_back(
            {std::uint64_t{entry.rank} << 32 | farFirst(dot(entry.bounds.center, forward)), i, entry.kind, sees});
    }
    sortTurns(camera);

    // A run of quads that look the same asks the painter once; a renderer that draws by itself may change its look.
    constexpr std::uint32_t noLook = ~0u;
    std::uint32_t lookInUse = noLook;
    const auto take = [&](std::uint32_t look) {
        if (look == lookInUse) return true;
        lookInUse = looks_[look].use(painter) ? look : noLook;
        return lookInUse != noLook;
    };

    constexpr std::size_t lead = 16;
    for (std::size_t i = 0; i < turns_.size(); ++i) {
        if (i + lead < turns_.size()) {
            const Turn& later = turns_[i + lead];
            if (later.seen && later.kind == Drawn::AsSprite) __builtin_prefetch(&sprites_[later.entry]);
            if (later.seen && later.kind == Drawn::AsQuad) prefetch(&quads_[later.entry], sizeof(PlacedQuad));
        }

        const Turn& turn = turns_[i];
        if (!turn.seen) continue;
        try {  // Not `guarded`, which would fetch every quad's entry only to name it in an error.
            switch (turn.kind) {
                case Drawn::AsSprite: {
                    const PlacedSprite& sprite = sprites_[turn.entry];
                    if (take(sprite.look)) sprite.draw(painter);
                    break;
                }
                case Drawn::AsQuad: {
                    const PlacedQuad& quad = quads_[turn.entry];
                    if (take(quad.look)) quad.draw(painter);
                    break;
                }
                case Drawn::ByRenderer:
                    lookInUse = noLook;
                    entries_[turn.entry].renderer->draw(painter);
                    break;
            }
        } catch (...) {
            lookInUse = noLook;
            reportException(*entries_[turn.entry].renderer);
        }
    }
    painter.flush();
    painter.statistics.renderers += seen;
}

}  // namespace engine

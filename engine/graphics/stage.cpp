#include "engine/graphics/stage.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <numeric>
#include <typeinfo>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/workers.h"
#include "engine/scene/prefetch.h"
#include "engine/scene/redraw.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

/// Four floats, or four masks of their comparison, worked on at once.
using Lanes = float __attribute__((vector_size(16)));
using LaneMasks = std::int32_t __attribute__((vector_size(16)));

/// The space and the layers that a camera sees.
class View {
public:
    explicit View(const Camera& camera) : layers_(camera.cullingMask()) {
        const Matrix4 toClip = camera.projection() * camera.worldToCamera();
        for (int i = 0; i < 2 * width; ++i) {
            // The lanes past the six sides repeat the first, which changes nothing.
            const int side = i < 6 ? i : 0;
            const Vector4 plane = toClip.row(3) + toClip.row(side / 2) * (side % 2 == 0 ? 1.0f : -1.0f);
            const Vector3 reach = max(plane.xyz(), -plane.xyz());
            const int half = i / width, lane = i % width;
            inward_[half][0][lane] = plane.x;
            inward_[half][1][lane] = plane.y;
            inward_[half][2][lane] = plane.z;
            reach_[half][0][lane] = reach.x;
            reach_[half][1][lane] = reach.y;
            reach_[half][2][lane] = reach.z;
            offset_[half][lane] = plane.w;
        }
    }

    /// Whether the box lies at least partly inside every side. All sides at once, since a box is seen far more often
    /// than not.
    bool sees(int layer, const Bounds& box) const {
        if (!layers_.contains(layer)) return false;
        const Vector3 c = box.center, e = box.extents;
        LaneMasks inside = ~LaneMasks{};
        for (int half = 0; half < 2; ++half) {
            const Lanes* const in = inward_[half];
            const Lanes* const reach = reach_[half];
            const Lanes distance = (in[0] * c.x + in[1] * c.y + in[2] * c.z) +
                                   (reach[0] * e.x + reach[1] * e.y + reach[2] * e.z) + offset_[half];
            inside &= distance >= 0;
        }
        return (inside[0] & inside[1] & inside[2] & inside[3]) != 0;
    }

private:
    static constexpr int width = 4;

    LayerMask layers_;
    // By half of the eight sides, then by axis: a side is inward, and `reach` is `inward` without its signs.
    Lanes inward_[2][3];
    Lanes reach_[2][3];
    Lanes offset_[2];
};

std::uint32_t rankOf(const Renderer& renderer) {
    constexpr int range = 1 << 16;
    const Material* material = renderer.sharedMaterial().get();
    const int queue = material ? material->renderQueue() : Shader::blendedQueue;
    const int order = std::clamp(renderer.sortingOrder(), -range / 2, range / 2 - 1) + range / 2;
    return static_cast<std::uint32_t>(std::min(queue, range - 1)) * range + order;
}

std::size_t preparePicture(Renderer& renderer, float detail) {
    Handle<Texture> picture = renderer.sharedMaterial() ? renderer.sharedMaterial()->mainTexture() : nullptr;
    if (const auto* sprites = dynamic_cast<SpriteRenderer*>(&renderer); sprites && sprites->sprite())
        picture = sprites->sprite()->texture();
    std::size_t bytes = 0;
    if (picture) guarded(renderer, [&] { bytes = picture->prepareFor(detail); });
    return bytes;
}

/// A number that is lower the greater the distance is.
std::uint32_t farFirst(float distance) {
    constexpr std::uint32_t signBit = 1u << 31;
    const auto bits = std::bit_cast<std::uint32_t>(distance + 0.0f);  // The sum turns -0 into 0.
    return bits & signBit ? bits : ~bits & ~signBit;
}

/// Its queue and sorting order, then far before near.
template <class Entry>
std::uint64_t turnKey(const Entry& entry, Vector3 forward) {
    return std::uint64_t{entry.rank} << 32 | farFirst(dot(entry.bounds.center, forward));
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

/// The same ink to the bit, as the copies that a survey wrote in place need.
bool sameInk(const Painter::Ink& a, const Painter::Ink& b) {
    const auto bits = [](Vector2 v) {
        return std::array{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y)};
    };
    return a.tint == b.tint && bits(a.uvScale) == bits(b.uvScale) && bits(a.uvOffset) == bits(b.uvOffset);
}

/// The part of a mesh that drawing reads.
constexpr std::size_t meshHeadSize = 192;
/// Of a quad's mesh, only its stamp is read unless it changed; it comes after the asset's own fields.
constexpr std::size_t meshStampEnd = sizeof(Asset) + sizeof(std::uint64_t);

/// A renderer's parts lie all over memory, so in a large scene most of the survey would go to waiting for them. Each
/// step follows what an earlier one has fetched. An entry's mesh is the last frame's and may be gone, which a prefetch
/// does not mind.
template <class Entry>
[[gnu::always_inline]] inline void prefetchForSurvey(const Entry* entries, std::size_t now, std::size_t end) {
    constexpr std::size_t lead = 6;
    if (now + 3 * lead >= end) return;
    // Of a plain renderer, only the fields after its component's are read: the entry keeps the transform.
    const Entry& first = entries[now + 3 * lead];
    const std::size_t size = first.plainSprite ? sizeof(SpriteRenderer)
                             : first.plainMesh ? sizeof(MeshRenderer)
                                               : std::max(sizeof(MeshRenderer), sizeof(SpriteRenderer));
    if (first.plainSprite || first.plainMesh) {
        prefetch(reinterpret_cast<const char*>(first.renderer) + sizeof(Component), size - sizeof(Component));
    } else {
        prefetch(first.renderer, size);
    }
    // Whether it is alive is the first thing asked of it, two steps on.
    __builtin_prefetch(&detail::slots[first.id.slot]);

    const Entry& later = entries[now + 2 * lead];
    if (later.mesh) prefetch(later.mesh, later.kind == decltype(later.kind)::AsQuad ? meshStampEnd : meshHeadSize);
    if (!later.id.alive()) return;
    later.place->prefetchPlacing(later.alone);  // Also its object's layer.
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
                        typeid(renderer) == typeid(SpriteRenderer),
                        dynamic_cast<const SkinnedMeshRenderer*>(&renderer) != nullptr, &renderer.transform()});
}

void Stage::clear() {
    *this = {};
}

/// The entries in each chunk of a large survey, or of the drawing of a large scene: enough that a worker's wait for
/// the first is small beside the rest, and in a scene of a few thousand few enough that every thread gets some.
constexpr std::size_t chunkEntriesFor(std::size_t count) {
    return std::clamp<std::size_t>(std::bit_floor(count / 8), 128, 512);
}

struct Stage::InPlace {
    explicit InPlace(Spread& spread)
        : corners(spread.corners.data()),
          indexes(spread.indexes.data()),
          turnOf(spread.turnOf.data()),
          ink(spread.ink) {}

    /// The spread holds a turn for every entry, and four corners and six indexes for every turn.
    [[gnu::always_inline]] void write(const Entry& entry, std::size_t place, const PlacedQuad* quads,
                                      const PlacedSprite* sprites) const {
        const std::uint32_t turn = turnOf[place];
        const std::uint32_t first = 4 * turn;
        std::uint32_t* const six = indexes + std::size_t{6} * turn;
        if (!entry.inView) {
            std::fill_n(six, 6, first);
        } else if (entry.kind == Drawn::AsSprite) {
            sprites[place].write(ink, corners + first, six, first);
        } else {
            quads[place].write(ink, corners + first, six, first);
        }
    }
    /// Asks for the lines that `write` writes a few entries on, which lie all over the spread.
    [[gnu::always_inline]] void prefetch(std::size_t now, std::size_t end) const {
        constexpr std::size_t lead = 8;
        if (now + lead >= end) return;
        const std::uint32_t turn = turnOf[now + lead];
        prefetchForWriting(corners + std::size_t{4} * turn, sizeof(Vertex) * 4);
        prefetchForWriting(indexes + std::size_t{6} * turn, sizeof(std::uint32_t) * 6);
    }

    Vertex* corners;
    std::uint32_t* indexes;
    const std::uint32_t* turnOf;
    Painter::Ink ink;
};

class Stage::Survey {
public:
    explicit Survey(Stage& stage) : stage_(stage), cameras_(Camera::drawing()) {
        for (const Handle<Camera>& camera : cameras_) views_.emplace_back(*camera);
        camera = cameras_.size() == 1 ? cameras_.front().get() : nullptr;
        stage.surveyCameras_ = cameras_;
        forward_ = camera ? camera->transform().forward() : Vector3();
    }

    /// Tests a refreshed entry against the cameras, and notes its turn, which is at `place`.
    [[gnu::always_inline]] void note(Entry& entry, std::size_t place, Findings& found) const {
        entry.inView =
            std::ranges::any_of(views_, [&](const View& view) { return view.sees(entry.layer, entry.bounds); });
        const auto at = static_cast<std::uint32_t>(place);
        // One test for what is in view and was told so, which is nearly every entry of a large scene.
        if (!(entry.inView && entry.visible)) [[unlikely]] {
            if (!entry.inView) found.outOfView.push_back(at);
            if (entry.inView != entry.visible) found.viewChanged.push_back(at);
        }
        if (!camera) return;
        // Read where it is written, so that a frame in which no turn changed need not check the order.
        Turn& turn = stage_.surveyTurns_.data()[place];
        const Turn fresh{turnKey(entry, forward_), at, entry.kind, entry.inView};
        found.turnsChanged |= (fresh.key != turn.key) | (fresh.entry != turn.entry) | (fresh.kind != turn.kind) |
                              (fresh.seen != turn.seen);
        turn = fresh;
        if (entry.inView && !entry.wasDrawn) found.unprepared.push_back(at);
        found.seen += entry.inView;
    }

    /// Refreshes the entries from `begin` to `end` where they are, on whatever thread, and leaves to the calling
    /// thread those that a worker may not refresh.
    void chunk(std::size_t begin, std::size_t end, Part& part) const {
        // The loop reads the lists by their first elements: its indexes lie between the ends it was given.
        Entry* const entries = stage_.entries_.data();
        const PlacedQuad* const quads = stage_.quads_.data();
        const PlacedSprite* const sprites = stage_.sprites_.data();
        const bool inPlace = stage_.writesInPlace_;
        const InPlace spread(stage_.spread_);
        // A look after an entry left over is new within the chunk, since that entry's look may come between.
        std::size_t runStart = 0;
        const auto leave = [&](std::size_t entry) {
            part.leftOver.push_back({static_cast<std::uint32_t>(entry), static_cast<std::uint32_t>(part.looks.size())});
            runStart = part.looks.size();
        };
        for (std::size_t i = begin; i < end; ++i) {
            prefetchForSurvey(entries, i, end);
            if (inPlace) spread.prefetch(i, end);
            Entry& entry = entries[i];
            if (!entry.id.alive()) {
                part.gone.push_back(static_cast<std::uint32_t>(i));
                continue;
            }
            QuadLook look;
            std::uint32_t* lookIndex = nullptr;
            try {
                if (refreshesOnItsOwn(entry)) lookIndex = stage_.copy(entry, i, i, look);
            } catch (...) {
                lookIndex = nullptr;
            }
            if (!lookIndex) {
                leave(i);
                continue;
            }
            if (part.looks.size() == runStart || !(part.looks.data()[part.looks.size() - 1] == look))
                part.looks.push_back(look);
            *lookIndex = static_cast<std::uint32_t>(part.looks.size() - 1);
            entry.bounds = entry.kind == Drawn::AsQuad ? quads[i].bounds() : sprites[i].bounds();
            note(entry, i, part);
            if (inPlace) spread.write(entry, i, quads, sprites);
        }
    }

    const Camera* camera = nullptr;  ///< The only one, if there is one.

private:
    Stage& stage_;
    std::vector<Handle<Camera>> cameras_;
    std::vector<View> views_;
    Vector3 forward_;
};

bool Stage::sharesOut() const {
    return entries_.size() >= sharedFrom && Workers::instance().helpers() > 0;
}

void Stage::survey() {
    const Survey survey(*this);
    surveyCamera_ = survey.camera;
    found_.seen = 0;
    found_.turnsChanged = false;
    ++surveys_;
    for (auto* list : {&found_.unprepared, &found_.outOfView, &found_.viewChanged, &surveySkins_}) list->clear();
    surveyTurns_.resize(surveyCamera_ ? entries_.size() : 0);

    if (!std::exchange(inOrder_, true)) {
        std::ranges::sort(entries_, {}, &Entry::age);
        ++listChanges_;
    }

    quads_.resize(entries_.size());
    shapes_.resize(entries_.size());
    sprites_.resize(entries_.size());
    looks_.clear();
    // Only a survey on the worker threads writes into the spread, and only for the camera and the entries that it was
    // written for: else drawing writes it anew.
    writesInPlace_ = spread_.holds && sharesOut() && surveyCamera_ && surveyCamera_ == spread_.camera &&
                     listChanges_ == spread_.listChanges && spread_.turnOf.size() == entries_.size();
    writtenInPlace_ = false;
    if (sharesOut()) {
        surveyShared(survey);
    } else {
        surveyHere(survey);
    }
    writesInPlace_ = false;
}

void Stage::surveyHere(const Survey& survey) {
    std::size_t kept = 0;
    Entry* const entries = entries_.data();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        prefetchForSurvey(entries, i, entries_.size());
        Entry& entry = entries[i];
        if (!refresh(entry, kept, i)) continue;
        survey.note(entry, kept, found_);
        if (i != kept) entries[kept] = entry;
        ++kept;
    }
    if (kept != entries_.size()) ++listChanges_;
    entries_.resize(kept);
    if (surveyCamera_) surveyTurns_.resize(kept);
}

void Stage::surveyShared(const Survey& survey) {
    const std::size_t chunkEntries = chunkEntriesFor(entries_.size());
    const std::size_t chunks = (entries_.size() + chunkEntries - 1) / chunkEntries;
    parts_.resize(chunks);
    Workers::instance().forEach(chunks, [&](std::size_t chunk) {
        Part& part = parts_[chunk];
        part.seen = 0;
        part.turnsChanged = false;
        for (auto* list : {&part.unprepared, &part.outOfView, &part.viewChanged, &part.gone}) list->clear();
        part.looks.clear();
        part.leftOver.clear();
        part.shifts.clear();
        survey.chunk(chunk * chunkEntries, std::min((chunk + 1) * chunkEntries, entries_.size()), part);
    });

    gone_.clear();
    bool shifted = false;
    // The calling thread refreshes those left over, which the spread then lacks.
    writtenInPlace_ =
        writesInPlace_ && std::ranges::all_of(parts_, [](const Part& part) { return part.leftOver.empty(); });
    for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
        merge(survey, parts_[chunk], chunk * chunkEntries, std::min((chunk + 1) * chunkEntries, entries_.size()),
              gone_);
        shifted = shifted || !parts_[chunk].shifts.empty();
    }
    if (shifted) {
        Workers::instance().forEach(chunks, [&](std::size_t chunk) {
            for (const Shift& shift : parts_[chunk].shifts) {
                for (std::uint32_t i = shift.begin; i < shift.end; ++i) {
                    if (entries_[i].kind == Drawn::AsQuad) quads_[i].look += shift.shift;
                    if (entries_[i].kind == Drawn::AsSprite) sprites_[i].look += shift.shift;
                }
            }
        });
    }
    // The entries that the calling thread refreshed come after their chunk's. The view events go in entry order; the
    // places out of view may come in any.
    for (auto* list : {&found_.unprepared, &found_.viewChanged}) {
        if (!std::ranges::is_sorted(*list)) std::ranges::sort(*list);
    }
    if (!gone_.empty()) compact(gone_);
}

void Stage::merge(const Survey& survey, Part& part, std::size_t begin, std::size_t end,
                  std::vector<std::uint32_t>& gone) {
    found_.seen += part.seen;
    found_.turnsChanged = found_.turnsChanged || part.turnsChanged;
    for (auto list : {&Findings::unprepared, &Findings::outOfView, &Findings::viewChanged})
        (found_.*list).insert((found_.*list).end(), (part.*list).begin(), (part.*list).end());
    gone.insert(gone.end(), part.gone.begin(), part.gone.end());

    // The chunk's looks up to each entry that it left over, then that entry's own, as a survey in order would list
    // them; a run of one look across the seams stays one.
    std::uint32_t from = 0;
    auto segment = static_cast<std::uint32_t>(begin);  ///< The first entry whose looks are joined next.
    const auto join = [&](std::uint32_t upTo, std::uint32_t segmentEnd) {
        if (from < upTo) {
            const bool continues = !looks_.empty() && looks_.back() == part.looks[from];
            const auto shift = static_cast<std::uint32_t>(looks_.size() - continues - from);
            looks_.insert(looks_.end(), part.looks.begin() + from + continues, part.looks.begin() + upTo);
            if (shift != 0) part.shifts.push_back({segment, segmentEnd, shift});
        }
        from = upTo;
    };
    for (const LeftOver& left : part.leftOver) {
        join(left.looksBefore, left.entry);
        segment = left.entry + 1;
        if (refresh(entries_[left.entry], left.entry, left.entry)) {
            survey.note(entries_[left.entry], left.entry, found_);
        } else {
            gone.push_back(left.entry);
        }
    }
    join(static_cast<std::uint32_t>(part.looks.size()), static_cast<std::uint32_t>(end));
}

void Stage::compact(std::vector<std::uint32_t>& gone) {
    std::ranges::sort(gone);
    std::size_t kept = 0;
    auto next = gone.begin();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (next != gone.end() && *next == i) {
            ++next;
            continue;
        }
        if (i != kept) {
            const Entry& entry = entries_[kept] = entries_[i];
            if (entry.kind == Drawn::AsQuad) quads_[kept] = quads_[i];
            if (entry.kind == Drawn::AsSprite) sprites_[kept] = sprites_[i];
            if (entry.plainMesh) shapes_[kept] = shapes_[i];
            if (surveyCamera_) {
                surveyTurns_[kept] = surveyTurns_[i];
                surveyTurns_[kept].entry = static_cast<std::uint32_t>(kept);
            }
        }
        ++kept;
    }
    for (auto* list : {&found_.unprepared, &found_.outOfView, &found_.viewChanged, &surveySkins_}) {
        for (std::uint32_t& entry : *list)
            entry -= static_cast<std::uint32_t>(std::ranges::lower_bound(gone, entry) - gone.begin());
    }
    ++listChanges_;
    entries_.resize(kept);
    if (surveyCamera_) surveyTurns_.resize(kept);
}

bool Stage::refresh(Entry& entry, std::size_t place, std::size_t from) {
    if (!entry.id.alive()) return false;

    Renderer& renderer = *entry.renderer;
    if (!renderer.shown_) {
        renderer.onStage_ = false;
        if (std::exchange(renderer.visible_, false)) switchedOff_.emplace_back(&renderer);
        return false;
    }

    QuadLook look;
    if (std::uint32_t* lookIndex = copy(entry, place, from, look)) {
        if (looks_.empty() || !(looks_.data()[looks_.size() - 1] == look)) looks_.push_back(look);
        *lookIndex = static_cast<std::uint32_t>(looks_.size() - 1);
    }
    guarded(renderer, [&] {
        switch (entry.kind) {
            case Drawn::AsQuad: entry.bounds = quads_.data()[place].bounds(); break;
            case Drawn::AsSprite: entry.bounds = sprites_.data()[place].bounds(); break;
            default:
                if (entry.skinned) surveySkins_.push_back(static_cast<std::uint32_t>(place));
                entry.bounds = renderer.bounds();
        }
    });
    return true;
}

// This, `copy` and the survey's `note` run for every entry of the survey, and are inline in its loop, which then keeps
// what they read at hand: as calls they took about 7 % more instructions.
[[gnu::always_inline]] inline bool Stage::refreshesOnItsOwn(const Entry& entry) {
    return entry.renderer->shown_ && (entry.plainMesh || entry.plainSprite) && entry.place->placesOnItsOwn();
}

[[gnu::always_inline]] inline std::uint32_t* Stage::copy(Entry& entry, std::size_t place, std::size_t from,
                                                         QuadLook& look) {
    // The renderer's transform and its object's layer are read from the entry's place, which is the same, so that the
    // renderer's fields as a component are not.
    const Renderer& renderer = *entry.renderer;
    entry.layer = entry.place->objectLayer_;
    entry.alone = entry.place->standsAlone();
    entry.rank = rankOf(renderer);
    // The plain kinds are known, and need no call through the table.
    entry.mesh = entry.plainMesh     ? static_cast<const MeshRenderer&>(renderer).sharedMesh().get()
                 : entry.plainSprite ? nullptr
                                     : renderer.drawnMesh();
    entry.kind = Drawn::ByRenderer;
    // Every list holds an element for each entry, and `place` and `from` are entries.
    QuadShape* const shapes = shapes_.data();
    if (entry.plainMesh && place != from) shapes[place] = shapes[from];
    if (PlacedQuad& quad = quads_.data()[place];
        entry.plainMesh && quad.take(static_cast<const MeshRenderer&>(renderer), *entry.place, look, shapes[place])) {
        entry.kind = Drawn::AsQuad;
        return &quad.look;
    }
    if (PlacedSprite& sprite = sprites_.data()[place];
        entry.plainSprite && sprite.take(static_cast<const SpriteRenderer&>(renderer), *entry.place, look)) {
        entry.kind = Drawn::AsSprite;
        return &sprite.look;
    }
    return nullptr;
}

void Stage::noteUnseenPlaces() {
    for (const Handle<Transform>& place : unseenPlaces_) {
        if (place) place->unseen_ = false;
    }
    unseenPlaces_.clear();
    // With nothing out of view, nothing is unseen.
    if (found_.outOfView.empty()) return;

    // Those out of view first, each up to a place that another has reached; then those in view and whatever moves
    // them, so that a place above both is seen.
    aloneUnseen_.clear();
    sharedAlone_.clear();
    bool allAlone = true;
    // The lists name entries.
    const Entry* const entries = entries_.data();
    for (const std::uint32_t i : found_.outOfView) {
        const Entry& entry = entries[i];
        allAlone = allAlone && entry.alone;
        if (entry.alone && !entry.place->unseen_) aloneUnseen_.push_back(entry.place);
        if (entry.alone && entry.place->shownRenderers_ > 1) sharedAlone_.push_back(entry.place);
        for (Transform* place = entry.place; place && !place->unseen_; place = place->parent_) {
            place->unseen_ = true;
            unseenPlaces_.emplace_back(place);
        }
    }

    const auto see = [](Transform* place) {
        for (; place; place = place->parent_) place->unseen_ = false;
    };
    const auto seeBones = [&](const Entry& entry) {
        for (const Handle<Transform>& bone : static_cast<const SkinnedMeshRenderer*>(entry.renderer)->bones()) {
            if (bone) see(bone.get());
        }
    };
    if (allAlone) {
        // Then only places that stand alone are unseen, and nothing in view lies below or above one. One is seen
        // when a renderer of its own is in view: the stage holds every renderer on it that is switched on, which it
        // counts, so fewer of them out of view tell that one is in view. It is seen too when it is a bone of a skin
        // in view, or a camera's.
        std::ranges::sort(sharedAlone_);
        for (auto run = sharedAlone_.begin(); run != sharedAlone_.end();) {
            Transform* const place = *run;
            const auto end =
                std::ranges::find_if(run, sharedAlone_.end(), [&](Transform* other) { return other != place; });
            if (place->shownRenderers_ > static_cast<std::size_t>(end - run)) place->unseen_ = false;
            run = end;
        }
        for (const std::uint32_t i : surveySkins_) {
            if (entries_[i].inView) seeBones(entries_[i]);
        }
    } else {
        // A place that stands alone is reached from its own renderers only, so those in view need to look at it only
        // when one out of view stood alone, and then only among those.
        std::ranges::sort(aloneUnseen_);
        for (const Entry& entry : entries_) {
            if (!entry.inView) continue;
            if (!entry.alone) {
                see(entry.place);
            } else if (!aloneUnseen_.empty() && std::ranges::binary_search(aloneUnseen_, entry.place)) {
                entry.place->unseen_ = false;
            }
            if (entry.skinned) seeBones(entry);
        }
    }
    for (const Handle<Camera>& camera : surveyCameras_) {
        if (camera) see(&camera->transform());
    }
}

bool Stage::sendViewEvents() {
    noteUnseenPlaces();
    std::vector<Handle<Renderer>> changed = std::exchange(switchedOff_, {});
    // In entry order, which the survey keeps in its list.
    for (const std::uint32_t i : found_.viewChanged) {
        Entry& entry = entries_[i];
        if (entry.inView == entry.visible) continue;
        entry.visible = entry.renderer->visible_ = entry.inView;
        // Out of view, its changes marked nothing.
        if (entry.inView) redraw::mark();
        changed.emplace_back(entry.renderer);
    }
    found_.viewChanged.clear();

    // An object none of whose components listens is told nothing, so that a later survey need not follow.
    bool told = false;
    for (const Handle<Renderer>& renderer : changed) {
        if (!renderer) continue;
        SceneObject& object = renderer->sceneObject();
        if (std::ranges::none_of(object.components(),
                                 [](const Component* component) { return component->typeInfo().watchesView; }))
            continue;
        object.notify(renderer->visible_ ? &Component::onEnterView : &Component::onLeaveView, true);
        told = true;
    }
    return told;
}

void Stage::sortTurns(const Camera& camera, const std::vector<Turn>& byEntry) {
    // Most frames keep the order of the last, and checking that is much quicker than sorting anew. The order is by
    // key, then by entry, so a list that keeps it is the one that sorting would give. It holds every entry, seen or
    // not, so that one coming into view or leaving it does not spoil it.
    const bool sameList = &camera == lastCamera_ && listChanges_ == lastListChanges_ &&
                          turns_.size() == byEntry.size() && !byEntry.empty();
    lastCamera_ = &camera;
    lastListChanges_ = listChanges_;
    // The survey's turns, when the order was made from those of this survey, or of the one before and none changed
    // since: then it holds as it is.
    const bool fromSurvey = &byEntry == &surveyTurns_;
    const std::uint64_t madeFrom = std::exchange(turnsFrom_, fromSurvey ? surveys_ : 0);
    if (sameList && fromSurvey && madeFrom != 0 &&
        (madeFrom == surveys_ || (madeFrom + 1 == surveys_ && !found_.turnsChanged)))
        return;
    if (sameList) {
        // The turns name entries, for each of which `byEntry` holds one. They are copied in order to the spare list,
        // which then takes the list's place; a large scene's chunks on the worker threads, each checked against the
        // turn before it as `byEntry` holds it.
        const Turn* const fresh = byEntry.data();
        const Turn* const turns = turns_.data();
        spareTurns_.resize(turns_.size());
        Turn* const copies = spareTurns_.data();
        const std::size_t chunkEntries = chunkEntriesFor(turns_.size());
        const std::size_t chunks = (turns_.size() + chunkEntries - 1) / chunkEntries;
        std::atomic<bool> holds = true;
        const auto check = [&](std::size_t chunk) {
            const std::size_t begin = chunk * chunkEntries, end = std::min(begin + chunkEntries, turns_.size());
            const Turn* before = begin > 0 ? &fresh[turns[begin - 1].entry] : nullptr;
            constexpr std::size_t lead = 16;
            for (std::size_t i = begin; i < end; ++i) {
                if (i + lead < end) __builtin_prefetch(&fresh[turns[i + lead].entry]);
                const Turn& turn = copies[i] = fresh[turns[i].entry];
                if (before && (turn.key < before->key || (turn.key == before->key && turn.entry < before->entry))) {
                    holds.store(false, std::memory_order_relaxed);
                    return;
                }
                before = &turn;
            }
        };
        if (turns_.size() >= orderCheckSharedFrom && Workers::instance().helpers() > 0) {
            Workers::instance().forEach(chunks, check);
        } else {
            for (std::size_t chunk = 0; chunk < chunks && holds.load(std::memory_order_relaxed); ++chunk) check(chunk);
        }
        if (holds.load(std::memory_order_relaxed)) {
            turns_.swap(spareTurns_);
            return;
        }
    }
    // The spread's copies lie in the order that is now gone.
    spread_.holds = false;
    turns_ = byEntry;
    sortByKey(turns_, spareTurns_);
}

std::size_t Stage::preparePictures(const Camera& camera, float detail) {
    const View view(camera);
    std::size_t bytes = 0;
    for (Entry& entry : entries_) {
        if (view.sees(entry.layer, entry.bounds) && !std::exchange(entry.wasDrawn, true))
            bytes += preparePicture(*entry.renderer, detail);
    }
    return bytes;
}

bool Stage::drawOneLook(const Camera& camera, Painter& painter) {
    // With one look all copies share it, and each takes four corners and six indexes: the painter is asked once for
    // room for all. A large scene's chunks of turns are written on the worker threads, each into its own part.
    if (turns_.empty() || looks_.size() != 1) return false;
    const std::size_t chunkEntries = chunkEntriesFor(turns_.size());
    const std::size_t chunks = (turns_.size() + chunkEntries - 1) / chunkEntries;
    drawnBefore_.resize(chunks);
    // The turns name entries, for each of which every list holds an element.
    const Turn* const turns = turns_.data();
    const bool shared = turns_.size() >= sharedFrom && Workers::instance().helpers() > 0;
    // With little out of view, a large scene keeps its corners spread, each copy at its turn (`Spread`).
    const auto spreads = [&](std::size_t drawn) {
        return shared && turns_.size() < spreadBelow && turns_.size() - drawn <= turns_.size() / 8;
    };
    // A survey that wrote every copy in place refreshed each as a quad or a sprite, and counted those in view.
    const bool allCopied = writtenInPlace_ && &camera == surveyCamera_ && spreads(found_.seen);
    std::uint32_t drawn = allCopied ? static_cast<std::uint32_t>(found_.seen) : 0;
    for (std::size_t chunk = 0; chunk < chunks && !allCopied; ++chunk) {
        drawnBefore_[chunk] = drawn;
        for (std::size_t i = chunk * chunkEntries; i < std::min((chunk + 1) * chunkEntries, turns_.size()); ++i) {
            if (!turns[i].seen) continue;
            if (turns[i].kind == Drawn::ByRenderer) return false;
            ++drawn;
        }
    }
    if (drawn == 0 || !looks_.front().use(painter)) return true;

    const Painter::Ink ink = painter.ink();
    const PlacedSprite* const sprites = sprites_.data();
    const PlacedQuad* const quads = quads_.data();
    const auto prefetchTurn = [&](std::size_t i, std::size_t end) __attribute__((always_inline)) {
        constexpr std::size_t lead = 16;
        if (i + lead >= end) return;
        const Turn& later = turns[i + lead];
        if (later.seen && later.kind == Drawn::AsSprite) __builtin_prefetch(&sprites[later.entry]);
        if (later.seen && later.kind == Drawn::AsQuad) prefetch(&quads[later.entry], sizeof(PlacedQuad));
    };
    const auto eachChunk = [&](const auto& job) {
        if (shared) {
            Workers::instance().forEach(chunks, job);
        } else {
            for (std::size_t chunk = 0; chunk < chunks; ++chunk) job(chunk);
        }
    };

    if (!spreads(drawn)) {
        spread_.holds = false;
        const Painter::Quads room = painter.addQuads(drawn);
        eachChunk([&](std::size_t chunk) {
            // At hand, where the corners written might otherwise be those read.
            const Painter::Ink pen = ink;
            const Painter::Quads into = room;
            const std::size_t end = std::min((chunk + 1) * chunkEntries, turns_.size());
            std::size_t at = drawnBefore_[chunk];
            for (std::size_t i = chunk * chunkEntries; i < end; ++i) {
                prefetchTurn(i, end);
                const Turn& turn = turns[i];
                if (!turn.seen) continue;
                const auto first = into.firstVertex + static_cast<std::uint32_t>(4 * at);
                if (turn.kind == Drawn::AsSprite) {
                    sprites[turn.entry].write(pen, into.vertices + 4 * at, into.indexes + 6 * at, first);
                } else {
                    quads[turn.entry].write(pen, into.vertices + 4 * at, into.indexes + 6 * at, first);
                }
                ++at;
            }
        });
        return true;
    }

    // The survey wrote the copies in place when the spread's order is still the drawing order, which sorting anew
    // or another list of entries undoes, and they are written in the ink now used; else they are written now.
    const bool inPlace = writtenInPlace_ && spread_.holds && sameInk(ink, spread_.ink);
    if (!inPlace) {
        spread_.corners.resize(4 * turns_.size());
        spread_.indexes.resize(6 * turns_.size());
        spread_.turnOf.resize(entries_.size());
        eachChunk([&](std::size_t chunk) {
            const Painter::Ink pen = ink;
            Vertex* const corners = spread_.corners.data();
            std::uint32_t* const indexes = spread_.indexes.data();
            std::uint32_t* const turnOf = spread_.turnOf.data();
            const std::size_t end = std::min((chunk + 1) * chunkEntries, turns_.size());
            for (std::size_t i = chunk * chunkEntries; i < end; ++i) {
                prefetchTurn(i, end);
                const Turn& turn = turns[i];
                turnOf[turn.entry] = static_cast<std::uint32_t>(i);
                const auto first = static_cast<std::uint32_t>(4 * i);
                if (!turn.seen) {
                    std::fill_n(indexes + 6 * i, 6, first);
                } else if (turn.kind == Drawn::AsSprite) {
                    sprites[turn.entry].write(pen, corners + 4 * i, indexes + 6 * i, first);
                } else {
                    quads[turn.entry].write(pen, corners + 4 * i, indexes + 6 * i, first);
                }
            }
        });
        spread_.ink = ink;
        spread_.camera = &camera;
        spread_.listChanges = listChanges_;
        spread_.holds = true;
    }
    painter.drawLent(spread_.corners, spread_.indexes, 4 * turns_.size(), 6 * turns_.size());
    return true;
}

void Stage::draw(const Camera& camera, Painter& painter) {
    // The survey has tested the same camera, and no game code has run since: what might have changed the view or the
    // bounds would have asked for a new survey.
    const bool seenBefore = &camera == surveyCamera_;
    int seen = 0;
    if (seenBefore) {
        for (const std::uint32_t entry : found_.unprepared) {
            if (!std::exchange(entries_[entry].wasDrawn, true))
                preparePicture(*entries_[entry].renderer, painter.detailWanted());
        }
        seen = found_.seen;
    } else {
        const View view(camera);
        const Vector3 forward = camera.transform().forward();
        otherTurns_.clear();
        for (std::uint32_t i = 0; i < entries_.size(); ++i) {
            Entry& entry = entries_[i];
            const bool sees = view.sees(entry.layer, entry.bounds);
            if (sees && !std::exchange(entry.wasDrawn, true)) preparePicture(*entry.renderer, painter.detailWanted());
            seen += sees;
            otherTurns_.push_back({turnKey(entry, forward), i, entry.kind, sees});
        }
    }
    sortTurns(camera, seenBefore ? surveyTurns_ : otherTurns_);
    if (drawOneLook(camera, painter)) {
        painter.flush();
        painter.statistics.renderers += seen;
        return;
    }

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
            if (later.seen && later.kind == Drawn::AsQuad) {
                __builtin_prefetch(&quads_[later.entry]);
                __builtin_prefetch(reinterpret_cast<const char*>(&quads_[later.entry]) + 64);
            }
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

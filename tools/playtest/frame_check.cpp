/*
 * Compares pictures to check the engine's choice, frame by frame, to draw or not. The constructor
 * hooks `watch` into the graphics, which then tells it of each frame: an undrawn one is compared
 * with a fresh off-screen capture, and during a rest a drawn one is compared with the picture
 * before it. Failures are kept and thrown later, from `throwIfMissed` and `endRest`. The looks of
 * renderers and cameras, saved at each drawn frame, serve only to name the objects in a failure;
 * the pixels decide.
 */
#include "tools/playtest/frame_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/marker_watch.h"
#include "engine/scene/redraw.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/type_info.h"

namespace playtest {

using namespace engine;

namespace {

/// At most this many objects are named in a failure.
constexpr std::size_t namedObjects = 12;

/// A rest may draw this many frames for nothing, half a second, as when a pressed button bounces on, or a stage's
/// curtain closes, under the cover of the screen that comes next.
constexpr int fewFrames = 30;

/// The objects whose hooks marked a change since the last frame was watched, each once.
std::set<std::string> markers;

// Fills the set shared by the whole file, which `watch` empties after each frame. A component that
// marks several times in one frame is held once.
void noteMarker(const Component& component) {
    markers.insert(fmt::format("{} ({})", component.sceneObject().path(), component.typeInfo().shortName()));
}

// The numbers are written in full, not rounded, so even a tiny change of a value gives another
// text. Looks are compared as such texts.
std::string text(Vector3 v) {
    return fmt::format("({} {} {})", v.x, v.y, v.z);
}

std::string text(Color c) {
    return fmt::format("({} {} {} {})", c.r, c.g, c.b, c.a);
}

std::string text(const Matrix4& matrix) {
    std::string numbers;
    for (const float number : matrix.m) numbers += fmt::format("{} ", number);
    return numbers;
}

// 0 stands for no object, so two missing assets compare as equal.
int idOf(const Object* object) {
    return object ? object->instanceId() : 0;
}

/// What a renderer shows, as far as it can be told from outside: where, which kind, tint, order and assets.
std::string lookOf(const Renderer& renderer) {
    const Bounds bounds = renderer.bounds();
    std::string look =
        fmt::format("{} at {} size {} tint {} order {} visible {}", typeid(renderer).name(), text(bounds.center),
                    text(bounds.extents), text(renderer.color()), renderer.sortingOrder(), renderer.isVisible());
    if (const Material* material = renderer.sharedMaterial().get()) {
        // Assets count by id: new pixels in the same texture do not change the look.
        look += fmt::format(" material {} {} texture {}", material->instanceId(), text(material->color()),
                            idOf(material->mainTexture().get()));
    }
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) {
        look += fmt::format(" sprite {} flip {} {}", idOf(sprite->sprite().get()), sprite->flipX(), sprite->flipY());
    }
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer)) {
        look += fmt::format(" mesh {}", idOf(mesh->sharedMesh().get()));
    }
    if (const auto* words = dynamic_cast<const TextMesh*>(&renderer)) look += " text " + words->text();
    return look;
}

std::string lookOf(const Camera& camera) {
    // The two matrices show a move, a turn or a zoom of the camera.
    return fmt::format("camera {} {} depth {} mask {} clear {} {} target {}", text(camera.worldToCamera()),
                       text(camera.projection()), camera.depth(), camera.cullingMask().value,
                       static_cast<int>(camera.clearMode()), text(camera.background()), idOf(camera.target().get()));
}

void walk(const SceneObject& object, const std::function<void(const Renderer&)>& visit) {
    // An inactive object ends the walk for its whole subtree, while a disabled renderer below
    // hides only itself. Either way the renderer drops out of the looks and is later reported as
    // gone.
    if (!object.activeInHierarchy()) return;
    for (const auto& renderer : object.getComponents<Renderer>()) {
        if (renderer->enabled()) visit(*renderer);
    }
    for (const auto& child : object.transform().children()) walk(child->sceneObject(), visit);
}

/// The cameras and the renderers that may be drawn, by instance id: their paths and looks.
std::map<int, std::pair<std::string, std::string>> looksNow() {
    std::map<int, std::pair<std::string, std::string>> looks;
    for (const auto& camera : Camera::all()) {
        if (camera->isActiveAndEnabled()) looks[camera->instanceId()] = {camera->sceneObject().path(), lookOf(*camera)};
    }
    for (const auto& root : Scene::roots()) {
        walk(*root, [&](const Renderer& renderer) {
            looks[renderer.instanceId()] = {renderer.sceneObject().path(), lookOf(renderer)};
        });
    }
    return looks;
}

/// The paths of the objects whose looks differ, came or went.
std::vector<std::string> differences(const std::map<int, std::pair<std::string, std::string>>& before,
                                     const std::map<int, std::pair<std::string, std::string>>& now) {
    std::vector<std::string> paths;
    for (const auto& [id, look] : now) {
        const auto old = before.find(id);
        if (old == before.end()) {
            paths.push_back(look.first + " (new)");
        } else if (old->second.second != look.second) {
            // Only the looks are compared, so an object that merely got another path is not
            // listed.
            paths.push_back(look.first);
        }
    }
    for (const auto& [id, look] : before) {
        if (!now.contains(id)) paths.push_back(look.first + " (gone)");
    }
    return paths;
}

/// The first few of the paths, or `none`.
std::string named(const std::vector<std::string>& paths, std::string_view none) {
    std::string names = paths.empty() ? std::string(none) : "";
    for (std::size_t i = 0; i < paths.size() && i < namedObjects; ++i) names += (i == 0 ? "" : ", ") + paths[i];
    // 15 paths give 12 names and "and 3 more".
    if (paths.size() > namedObjects) names += fmt::format(" and {} more", paths.size() - namedObjects);
    return names;
}

// Exact, with no tolerance: one pixel off by one makes another picture.
bool samePicture(const Image& a, const Image& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

/// How many pixels differ, and the rectangle around them.
std::string pixelDifference(const Image& shown, const Image& scene) {
    // Has to come first, since the loops below read both images at the scene's coordinates.
    if (shown.width != scene.width || shown.height != scene.height) {
        return fmt::format("the screen is {}x{} and the picture {}x{}", scene.width, scene.height, shown.width,
                           shown.height);
    }
    int count = 0;
    // The rectangle starts inside out, so the first differing pixel sets all four sides: a single
    // one at 3,5 gives "from 3,5 to 3,5".
    int left = scene.width, bottom = scene.height, right = -1, top = -1;
    for (int y = 0; y < scene.height; ++y) {
        for (int x = 0; x < scene.width; ++x) {
            if (shown.at(x, y) == scene.at(x, y)) continue;
            ++count;
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    }
    // `watch` takes the empty text to mean that the pictures match.
    if (count == 0) return {};
    return fmt::format("{} pixels differ, from {},{} to {},{}", count, left, bottom, right, top);
}

}  // namespace

FrameCheck::FrameCheck() {
    // The callback holds `this`, so the destructor has to take it out again.
    graphics::watchFrames([this](bool drawn) { watch(drawn); });
    redraw::mark();  // The first frame shows a picture that the check has seen.
}

FrameCheck::~FrameCheck() {
    graphics::watchFrames(nullptr);
    // Needed when the check ends in the middle of a rest, where `endRest` has not run.
    redraw::watchMarkers(nullptr);
}

void FrameCheck::throwIfMissed() const {
    // The message is kept, so each later call throws again.
    if (missed_) throw std::runtime_error(*missed_);
}

// Starts the counts of one rest afresh; the totals over all rests, `wastedInAll_` and
// `mostWasted_`, go on.
void FrameCheck::beginRest() {
    resting_ = true;
    restFrames_ = wasted_ = 0;
    wastedBy_.clear();
    // The first frame drawn in the rest needs a picture to be compared with, and it has to be read
    // before that frame replaces it.
    if (!std::exchange(shownIsRead_, true)) shown_ = graphics::shownPicture();
    markers.clear();
    redraw::watchMarkers(noteMarker);
}

// To be called once for each `beginRest`, as `wasted_` keeps its value until the next one and
// would be added again.
void FrameCheck::endRest() {
    redraw::watchMarkers(nullptr);
    resting_ = false;
    // The totals are brought up to date before the throw, so they include a rest that fails.
    wastedInAll_ += wasted_;
    mostWasted_ = std::max(mostWasted_, wasted_);
    // 30 wasted frames pass, 31 throw.
    if (wasted_ <= fewFrames) return;

    std::vector<std::pair<int, std::string>> byCount;
    // Negated counts make the plain sort put the largest first: 40 and 3 become -40 and -3. Equal
    // counts fall in order of name.
    for (const auto& [marker, count] : wastedBy_) byCount.emplace_back(-count, marker);
    std::ranges::sort(byCount);
    std::vector<std::string> markedBy;
    for (const auto& [count, marker] : byCount) markedBy.push_back(fmt::format("{} in {}", marker, -count));
    throw std::runtime_error(fmt::format(
        "{} of the {} frames of the rest were drawn for nothing, each the same picture as the one before it (at most "
        "{} may be); the objects whose hooks marked them: {}; in the first, frame {}, the objects whose renderers "
        "differ from the picture before: {}",
        wasted_, restFrames_, fewFrames, named(markedBy, "none"), firstWasted_, changed_));
}

void FrameCheck::watchRest() {
    Image picture = graphics::shownPicture();
    // A frame that the loading of pictures asks for, and no hook, draws to go on loading.
    const bool loading = std::exchange(loading_, graphics::statistics().leftOut) && markers.empty();
    // `loading` tells of the frame before this one, whose state the exchange has just replaced. A
    // repeated picture is excused only if that frame left pictures out and no hook marked a change
    // since.
    if (samePicture(picture, shown_) && !loading) {
        if (wasted_++ == 0) {
            // Only the first wasted frame is described. `looks_` still belongs to the picture
            // before, because `watch` renews it after this method returns.
            firstWasted_ = Time::frameCount();
            changed_ = named(differences(looks_, looksNow()), "none");
        }
        // A frame marked by two components counts for both, so these counts may add up to more
        // than `wasted_`.
        for (const std::string& marker : markers) ++wastedBy_[marker];
        if (markers.empty()) ++wastedBy_["no hook, so the engine itself (input or physics)"];
    }
    // The picture becomes the one before for the next frame. `shownIsRead_` is already true here,
    // since `beginRest` set it.
    shown_ = std::move(picture);
}

void FrameCheck::watch(bool drawn) {
    // The first miss is final: nothing is counted or compared after it.
    if (missed_) return;
    // Undrawn frames of the rest count here too.
    restFrames_ += resting_ ? 1 : 0;
    if (drawn) {
        ++drawn_;
        if (resting_) {
            watchRest();
        } else {
            // Kept up to date outside a rest as well, so that the first frame drawn in a rest
            // knows whether the one before it left pictures out.
            loading_ = graphics::statistics().leftOut;
            shownIsRead_ = false;  // It stays on screen until the next picture, so it is read only when needed.
        }
        // Comes after `watchRest`, which needs the old looks and the markers.
        looks_ = looksNow();
        markers.clear();
        return;
    }
    // Marks that led to no drawing are dropped, so that they are not blamed for a later frame.
    markers.clear();

    // In a run of undrawn frames the screen is read once, at the first of them, as its picture
    // stays the same until the next drawing.
    if (!std::exchange(shownIsRead_, true)) shown_ = graphics::shownPicture();
    const std::string difference = pixelDifference(shown_, graphics::captureScreen());
    if (difference.empty()) {
        ++checked_;
        return;
    }

    // `looks_` dates from the last drawn frame, so the names cover all that changed since then,
    // over several undrawn frames if need be.
    missed_ = fmt::format(
        "frame {} was not drawn, but the scene differs from the picture on screen ({}); the objects "
        "whose renderers differ from that picture: {}",
        Time::frameCount(), difference,
        named(differences(looks_, looksNow()), "none, so a texture, mesh or after-render drawing changed"));
}

}  // namespace playtest

/*
 * Turns objects and boxes in the world into screen pixels, and script targets into points to
 * press. Bounds are taken from an object, projected through the cameras that show its layer, and
 * clipped to the screen to find a point. tapBounds is the shared test for what takes taps, so
 * buttons, printTree and screenArea agree on where a press lands. Nothing is cached: an answer
 * holds for the scene as it stands, so ask again after a frame.
 */
#include "tools/playtest/locator.h"

#include <fmt/format.h>

#include <charconv>
#include <ranges>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/text_mesh.h"
#include "engine/input/tappable.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace playtest {

using namespace engine;

namespace {

std::optional<Rect> project(const Bounds& bounds, const Camera& camera) {
    // A point behind a perspective camera still projects to screen coordinates, so a box whose
    // centre lies behind is dropped here; an orthographic camera has no such mirror image.
    if (camera.worldToScreen(bounds.center).z < 0 && !camera.orthographic()) return std::nullopt;

    Vector2 low{infinity, infinity};
    Vector2 high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of `corner` picks the side on one axis: 5 is binary 101 and gives (1, -1, 1).
        const Vector3 side{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        const Vector2 point = camera.worldToScreen(bounds.center + scale(bounds.extents, side)).xy();
        low = min(low, point);
        high = max(high, point);
    }
    return Rect::fromMinMax(low, high);
}

std::optional<Vector2> visibleMiddle(const std::optional<Rect>& area) {
    if (!area) return std::nullopt;

    const Vector2 low = max(area->min(), Vector2::zero());
    const Vector2 high = min(area->max(), Screen::size());
    // Strict comparisons let through an area without width or height, as screenArea gives for a
    // bare point. An x range of -50 to 150 is cut to 0 to 150, with its middle at 75.
    if (low.x > high.x || low.y > high.y) return std::nullopt;
    return (low + high) / 2;
}

}  // namespace

std::optional<Rect> screenAreaOf(const Bounds& bounds, int layer) {
    std::optional<Rect> offScreen;
    const auto cameras = Camera::all();
    for (const auto& camera : cameras | std::views::reverse) {
        if (camera->target() || !camera->cullingMask().contains(layer)) continue;

        const auto area = project(bounds, *camera);
        if (visibleMiddle(area)) return area;
        // Remembers the first projection that misses the screen, in case no later camera has the
        // box in view.
        if (!offScreen) offScreen = area;
    }
    return offScreen;
}

std::optional<Bounds> tapBounds(const SceneObject& object) {
    for (const auto& tappable : object.getComponents<Tappable>()) {
        if (const auto area = tappable->tapArea()) return area;
    }
    for (const auto& collider : object.getComponents<Collider>()) {
        if (collider->enabled()) return collider->bounds();
    }
    return std::nullopt;
}

namespace {

std::optional<Rect> areaOfBody(const SceneObject& object) {
    // Bounds for taps settle the answer even when no camera shows them, so a child's picture does
    // not stand in for them.
    if (const auto bounds = tapBounds(object)) return screenAreaOf(*bounds, object.layer());
    if (const auto renderer = object.getComponent<Renderer>()) return screenAreaOf(renderer->bounds(), object.layer());

    for (const auto& child : object.transform().children()) {
        if (!child->sceneObject().activeSelf()) continue;
        if (const auto area = areaOfBody(child->sceneObject())) return area;
    }
    return std::nullopt;
}

std::optional<float> parseCoordinate(std::string_view text, float whole) {
    const bool isShare = text.ends_with('%');
    if (isShare) text.remove_suffix(1);

    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "50%" of 1024 gives 512, while "50px" and an empty text
    // give nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return isShare ? value * whole / 100 : value;
}

std::optional<Vector2> parsePoint(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;

    const auto x = parseCoordinate(text.substr(0, comma), Screen::size().x);
    const auto y = parseCoordinate(text.substr(comma + 1), Screen::size().y);
    if (!x || !y) return std::nullopt;
    return Vector2(*x, *y);
}

void walk(SceneObject& object, int depth, const std::function<void(SceneObject&, int)>& visit) {
    // Leaving here drops the whole branch below an inactive object.
    if (!object.activeInHierarchy()) return;

    visit(object, depth);
    for (const auto& child : object.transform().children()) walk(child->sceneObject(), depth + 1, visit);
}

void forEachActive(const std::function<void(SceneObject&, int depth)>& visit) {
    for (const auto& root : Scene::roots()) walk(*root, 0, visit);
}

}  // namespace

std::optional<Rect> screenArea(const SceneObject& object) {
    const auto area = areaOfBody(object);
    return area ? area : screenAreaOf(Bounds{object.transform().position(), {}}, object.layer());
}

std::optional<Vector2> screenPoint(const SceneObject& object) {
    return visibleMiddle(screenArea(object));
}

Vector2 locate(std::string_view target) {
    // Numbers are tried first, so an object named "3,4" cannot be reached by that name.
    if (const auto point = parsePoint(target)) return *point;

    const auto object = Scene::find(target);
    if (!object) throw std::runtime_error(fmt::format("there is no active object \"{}\"", target));

    const auto point = screenPoint(*object);
    if (!point) throw std::runtime_error(fmt::format("\"{}\" is not on the screen", object->path()));
    return *point;
}

std::vector<Handle<SceneObject>> buttons() {
    std::vector<Handle<SceneObject>> found;
    forEachActive([&](SceneObject& object, int) {
        // Callers take screenPoint(...).value() on these objects, which relies on this test and on
        // no frame running in between.
        if (tapBounds(object) && screenPoint(object)) found.emplace_back(&object);
    });
    return found;
}

void printTree(std::ostream& out) {
    forEachActive([&](SceneObject& object, int depth) {
        out << fmt::format("{:{}}{}", "", 2 * depth, object.name());

        const auto point = screenPoint(object);
        out << (point ? fmt::format("  {:.0f},{:.0f}", point->x, point->y) : "  (off screen)");
        if (tapBounds(object)) out << "  [tap]";
        if (const auto text = object.getComponent<TextMesh>()) out << fmt::format("  {:?}", text->text());
        out << '\n';
    });
}

}  // namespace playtest

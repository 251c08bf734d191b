/*
 * Finds room for a dropped piece in screen pixels, then moves it in the world. `settle` projects
 * the piece's bounds to a rectangle and grows each control in the way by half the piece's size, so
 * that the piece can be treated as a point, its centre. It then tries the edges and corners of the
 * grown areas and takes the free place nearest to where the piece was. `backCorner` stands apart
 * from this and gives a fixed corner in world units.
 */
#include "app/components/play_area.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/physics/collider.h"
#include "quern/gui/control.h"

namespace tovemark::playArea {

using engine::Bounds;
using engine::Camera;
using engine::Rect;
using engine::Vector2;

namespace {

constexpr float largestShareOfScreen = 0.25f;
constexpr float clearance = 1;  // Pixels between a piece and a control.
constexpr float backCornerShare = 136.0f / 768.0f;

Rect onScreen(const Bounds& bounds, const Camera& camera) {
    Vector2 low{engine::infinity, engine::infinity};
    Vector2 high = -low;
    // All eight corners are projected, because a turned camera can make a different one the
    // outermost. The bits of `corner` choose the sides: 5, binary 101, is +x, -y, +z.
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 side{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        const Vector2 point = camera.worldToScreen(bounds.center + engine::scale(bounds.extents, side)).xy();
        low = engine::min(low, point);
        high = engine::max(high, point);
    }
    return Rect::fromMinMax(low, high);
}

std::optional<Bounds> boundsOf(const engine::SceneObject& piece) {
    if (const auto renderer = piece.getComponent<engine::Renderer>()) return renderer->bounds();
    if (const auto collider = piece.getComponent<engine::Collider>()) return collider->bounds();
    return std::nullopt;
}

/// As the topmost camera of its layer that has it on the screen sees it.
std::optional<Rect> screenArea(quern::control& control) {
    const auto area = control.tapArea();
    if (!area) return std::nullopt;
    for (const auto& camera : Camera::all() | std::views::reverse) {
        // A camera that draws into a target has pixels other than the screen's, so its areas could
        // not be compared with the piece's.
        if (camera->target() || !camera->cullingMask().contains(control.sceneObject().layer())) continue;
        const Rect rect = onScreen(*area, *camera);
        if (rect.overlaps(Rect({}, engine::Screen::size()))) return rect;
    }
    return std::nullopt;
}

/// The areas that the middle of a piece of that half size must keep out of.
std::vector<Rect> controlsInTheWay(const engine::SceneObject& piece, Vector2 halfSize) {
    const Vector2 screen = engine::Screen::size();
    std::vector<Rect> found;
    for (const auto& control : quern::control::allActiveControls) {
        // A control under the piece moves along with it, and would bar the very place where the
        // piece lies.
        if (!control || control->transform().isChildOf(piece.transform())) continue;
        const auto area = screenArea(*control);
        if (!area || area->width * area->height > largestShareOfScreen * screen.x * screen.y) continue;
        // A piece of 100 by 60 pixels has a half size of (50, 30), so a control from (0, 500) to
        // (136, 600) becomes (-51, 469) to (187, 631).
        const Vector2 margin = halfSize + Vector2::one() * clearance;
        found.push_back(Rect::fromMinMax(area->min() - margin, area->max() + margin));
    }
    return found;
}

bool isInside(Vector2 point, const Rect& area) {
    // The edges count as outside. The places tried in `settle` lie exactly on them, and would be
    // refused if they counted as inside.
    return point.x > area.xMin() && point.x < area.xMax() && point.y > area.yMin() && point.y < area.yMax();
}

}  // namespace

void settle(engine::SceneObject& piece, const Camera& camera) {
    const auto bounds = boundsOf(piece);
    if (!bounds) return;

    const Rect area = onScreen(*bounds, camera);
    const Vector2 screen = engine::Screen::size();
    // Capped at half the screen, or the lower limit of `keepOnScreen` would pass the upper one. A
    // piece wider than the screen is thus centred across it.
    const Vector2 halfSize = engine::min(area.size() / 2, screen / 2);
    const auto keepOnScreen = [&](Vector2 point) {
        return engine::min(engine::max(point, halfSize), screen - halfSize);
    };

    const std::vector<Rect> inTheWay = controlsInTheWay(piece, halfSize);
    const Vector2 dropped = keepOnScreen(area.center());
    // If this place is free it wins, since no other place on the screen is nearer to the piece's
    // centre. A piece that lies well already therefore stays put.
    std::vector<Vector2> places{dropped};
    for (const Rect& control : inTheWay) {
        // Each control offers its four corners, and its edges level with the dropped place.
        // Pulling a place back onto the screen may push it into a control again, so `isFree` is
        // asked about each one afterwards.
        for (const float x : {control.xMin(), control.xMax(), dropped.x}) {
            for (const float y : {control.yMin(), control.yMax(), dropped.y}) places.push_back(keepOnScreen({x, y}));
        }
    }
    const auto isFree = [&](Vector2 point) {
        return std::ranges::none_of(inTheWay, [&](const Rect& control) { return isInside(point, control); });
    };
    std::optional<Vector2> best;
    for (const Vector2 place : places) {
        if (isFree(place) && (!best || engine::distance(place, area.center()) < engine::distance(*best, area.center())))
            best = place;
    }

    const float depth = camera.worldToScreen(piece.transform().position()).z;
    const auto toWorld = [&](Vector2 point) { return camera.screenToWorld({point, depth}); };
    // Shifted by the difference of two points, not set to one, because the piece's position need
    // not be the centre of its bounds. With no free place it is at least brought onto the screen.
    piece.transform().setPosition(piece.transform().position() + toWorld(best.value_or(dropped)) -
                                  toWorld(area.center()));
}

Rect backCorner(const Camera& camera) {
    const Vector2 screen = engine::Screen::size();
    // On a screen 1536 pixels high the side is 272 pixels, whatever the width.
    const float side = screen.y * backCornerShare;
    // The depth of 0 will do only because the camera is flat, where x and y do not depend on it.
    const Vector2 low = camera.screenToWorld({0, screen.y - side, 0}).xy();
    const Vector2 high = camera.screenToWorld({side, screen.y, 0}).xy();
    return Rect::fromMinMax(engine::min(low, high), engine::max(low, high));
}

}  // namespace tovemark::playArea

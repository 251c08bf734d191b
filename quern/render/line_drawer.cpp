/*
 * Gathers lines, quads and circles in lists and draws them with immediate-mode calls. The draw
 * methods only queue a shape and mark a redraw; onAfterRender then draws the lists, empties them
 * and runs the subscribed callbacks. onFrame asks for a new picture when the last one held lines
 * or when there are callbacks, and drops what is still queued. A shape therefore lasts for one
 * picture and must be queued again for the next.
 */
#include "quern/render/line_drawer.h"

#include "engine/scene/redraw.h"
#include "engine/scene/scene_object.h"
#include "quern/geometry/radians2.h"
#include "quern/render/immediate_batch.h"

namespace quern {

using engine::Color32;
using engine::Immediate;
using engine::Primitive;

namespace {

constexpr int circleSides = 20;
// Room that onWake reserves, not a limit; the lists can still grow.
constexpr std::size_t usualLines = 2048;
constexpr std::size_t usualCircles = 512;

/// Counter-clockwise from the top.
const std::array<Vector2, circleSides> circlePoints20 = [] {
    std::array<Vector2, circleSides> points;
    // The points are 18 degrees apart, so k = 5 is a quarter turn.
    for (int k = 0; k < circleSides; ++k) points[k] = radians2::toVector(-mathr::twoPi * mathr::divF(k, circleSides));
    return points;
}();

Vector2 rimPoint(const circle2& circle, int k, float outwards = 0) {
    // The remainder closes the circle: after point 19, k + 1 = 20 reads point 0 again.
    return circle.position + circlePoints20[k % circleSides] * (circle.radius + outwards);
}

/// Calls `line(a, b, isMajor)` for each line of a grid over the main camera's view.
template <class Line>
void walkViewGrid(float gridScale, int subGrids, Line line) {
    const auto camera = engine::Camera::main();
    // The negated comparison also turns away a NaN scale. A scale near 0 would mean a vast number
    // of lines.
    if (!camera || !(gridScale > mathr::epsilon)) return;

    const Vector2 corner = camera->viewportToWorld({0, 0, 0}).xy();
    const Vector2 max = camera->viewportToWorld({1, 1, 0}).xy();
    const Vector2 min{mathr::relative(corner.x, gridScale), mathr::relative(corner.y, gridScale)};
    const int linesPerCell = mathr::max(subGrids, 0) + 1;

    const auto along = [&](float from, float to, auto lineAt) {
        // From 0 to 10 with a gridScale of 4 there are ceil(2.5) = 3 cells. With one subgrid the
        // lines stand at 0, 2, 4, 6, 8 and 10, and those at 0, 4 and 8 are major. Each place is
        // computed from the start, so rounding errors do not add up along the grid.
        const int cells = mathr::truncateInt(std::ceil((to - from) / gridScale));
        for (int cell = 0; cell < cells; ++cell) {
            for (int i = 0; i < linesPerCell; ++i)
                lineAt(from + gridScale * (static_cast<float>(cell) + mathr::divF(i, linesPerCell)), i == 0);
        }
    };
    along(min.x, max.x, [&](float x, bool major) { line({x, min.y}, {x, max.y}, major); });
    along(min.y, max.y, [&](float y, bool major) { line({min.x, y}, {max.x, y}, major); });
}

}  // namespace

void iLineDrawer2::drawLine(Vector2 a, Vector2 b, float thickness, Color32 color) {
    // Turns the direction by a right angle: for a line from (0, 0) to (10, 0) this is (0, -10),
    // which is then brought to the length of thickness.
    const Vector2 side = Vector2{b.y - a.y, a.x - b.x}.normalized() * thickness;
    drawQuad(a - side, a + side, b + side, b - side, color);
}

void iLineDrawer2::drawBox(Vector2 min, Vector2 max, Vector2 thickness, Color32 color) {
    // The frame lies half outside and half inside the box: 0 to 10 with a thickness of 2 gives
    // outer -1 to 11 and inner 1 to 9. The four quads meet along the diagonals of the corners, so
    // a translucent colour is not laid down twice there.
    const aabb2 outer(min - thickness / 2, max + thickness / 2);
    const aabb2 inner(min + thickness / 2, max - thickness / 2);
    setColor(color);
    drawQuad(outer.min, outer.topLeft(), inner.topLeft(), inner.min, color);
    drawQuad(outer.topLeft(), outer.max, inner.max, inner.topLeft(), color);
    drawQuad(outer.max, outer.bottomRight(), inner.bottomRight(), inner.max, color);
    drawQuad(outer.bottomRight(), outer.min, inner.min, inner.bottomRight(), color);
}

void iLineDrawer2::drawBoxLines(Vector2 min, Vector2 max, Color32 color) {
    const aabb2 box(min, max);
    setColor(color);
    drawLine(min, box.topLeft());
    drawLine(box.topLeft(), max);
    drawLine(max, box.bottomRight());
    drawLine(box.bottomRight(), min);
}

void lineDrawer::describe(engine::TypeBuilder<lineDrawer>& type) {
    type.alias("LineDrawer")
        .field("Material", &lineDrawer::Material)
        .field("Enable3D", &lineDrawer::Enable3D)
        .field("Enable2D", &lineDrawer::Enable2D);
}

void lineDrawer::drawCircle(Vector2 position, float radius, float thickness, Color32 color) {
    setColor(color);
    engine::redraw::mark();
    // Discs and rings share this list; a thickness of 0 or less means a filled disc.
    if (Enable2D) _circleSegments.push_back({{position, radius}, color, thickness});
}

void lineDrawer::drawCircleLines(Vector2 point, float radius, Color32 color) {
    setColor(color);
    engine::redraw::mark();
    if (Enable2D) _circleSegmentOutlines.push_back({{point, radius}, color, 0});
}

void lineDrawer::addSegment(Vector3 a, Vector3 b, Color32 color) {
    engine::redraw::mark();
    if (Enable3D) _lineSegments3.push_back({a, b, color});
}

void lineDrawer::addSegment(Vector2 a, Vector2 b, Color32 color) {
    engine::redraw::mark();
    if (Enable2D) _lineSegments2.push_back({a, b, color});
}

void lineDrawer::addSegment(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color32 color) {
    engine::redraw::mark();
    if (Enable2D) _quadSegments2.push_back({a, b, c, d, color});
}

void lineDrawer::drawGrid2DIn3D(float gridScale, Color32 gridColor, int subGrids, Color32 subGridColor, float z) {
    walkViewGrid(gridScale, subGrids, [&](Vector2 a, Vector2 b, bool major) {
        // Vector3 arguments choose the 3D list, so this grid depends on Enable3D, while drawGrid2
        // depends on Enable2D.
        addSegment(Vector3{a.x, a.y, z}, Vector3{b.x, b.y, z}, major ? gridColor : subGridColor);
    });
}

void lineDrawer::drawGrid2(float gridScale, Color32 gridColor, int subGrids, Color32 subGridColor) {
    walkViewGrid(gridScale, subGrids,
                 [&](Vector2 a, Vector2 b, bool major) { addSegment(a, b, major ? gridColor : subGridColor); });
}

void lineDrawer::drawLines() {
    renderLines3();
    renderDiscs();
    renderQuadsAndRings();
    renderLines2();
    // Only this list is emptied here; the others stay until clearLines.
    _circleSegmentOutlines.clear();
}

void lineDrawer::renderLines3() const {
    const immediateBatch lines(Primitive::Lines);
    for (const lineSegment3& line : _lineSegments3) {
        Immediate::color(line.color);
        Immediate::vertex(line.a);
        Immediate::vertex(line.b);
    }
}

void lineDrawer::renderDiscs() const {
    const immediateBatch triangles(Primitive::Triangles);
    for (const auto& [circle, color, thickness] : _circleSegments) {
        // These are rings, which renderQuadsAndRings picks out with the opposite test.
        if (thickness > 0) continue;
        for (int k = 0; k < circleSides; ++k)
            triangles.addColored(color, {rimPoint(circle, k), circle.position, rimPoint(circle, k + 1)});
    }
}

void lineDrawer::renderQuadsAndRings() const {
    const immediateBatch quads(Primitive::Quads);
    for (const quadSegment2& quad : _quadSegments2)
        quads.addColored(quad.color, {quad.a, quad.b, quad.c, quad.d}, DrawDepth);

    for (const auto& [circle, color, thickness] : _circleSegments) {
        if (thickness <= 0) continue;
        // A radius of 5 with a thickness of 2 gives a ring from 4 to 6. The corners of each quad
        // go round it, outer, inner, inner, outer, so that its sides do not cross.
        const float half = thickness / 2;
        for (int k = 0; k < circleSides; ++k) {
            quads.addColored(color, {rimPoint(circle, k, half), rimPoint(circle, k, -half),
                                     rimPoint(circle, k + 1, -half), rimPoint(circle, k + 1, half)});
        }
    }
}

void lineDrawer::renderLines2() const {
    const immediateBatch lines(Primitive::Lines);
    for (const circleSegment2& outline : _circleSegmentOutlines) {
        for (int k = 0; k < circleSides; ++k)
            lines.addColored(outline.color, {rimPoint(outline.circle, k), rimPoint(outline.circle, k + 1)});
    }
    for (const lineSegment2& line : _lineSegments2) lines.addColored(line.color, {line.a, line.b}, DrawDepth);
}

void lineDrawer::clearLines() {
    _lineSegments3.clear();
    _lineSegments2.clear();
    _quadSegments2.clear();
    _circleSegments.clear();
    _circleSegmentOutlines.clear();
}

int lineDrawer::subscribe(glDrawCallback callback) {
    onDraw[++_lastSubscription] = std::move(callback);
    return _lastSubscription;
}

void lineDrawer::onWake() {
    singleton = this;
    _camera = sceneObject().getComponent<engine::Camera>();
    if (!_camera) throw std::logic_error("LineDrawer needs to be attached to a Camera to render!");

    if (Enable3D) _lineSegments3.reserve(usualLines);
    if (Enable2D) {
        _lineSegments2.reserve(usualLines);
        _quadSegments2.reserve(usualLines);
        _circleSegments.reserve(usualCircles);
        _circleSegmentOutlines.reserve(usualCircles);
    }
}

void lineDrawer::onAfterRender() {
    Immediate::setMaterial(Material);
    // Must be noted before drawLines and clearLines empty the lists.
    const bool drewLines = !_lineSegments3.empty() || !_lineSegments2.empty() || !_quadSegments2.empty() ||
                           !_circleSegments.empty() || !_circleSegmentOutlines.empty();
    drawLines();
    clearLines();

    const auto callbacks = onDraw;  // They may subscribe and unsubscribe.
    for (const auto& [subscription, callback] : callbacks) {
        // A callback that an earlier one has removed is passed over; one that was added meanwhile
        // waits for the next picture.
        if (onDraw.contains(subscription)) callback();
    }
    // When lines stop coming and there are no callbacks, one more picture is drawn without them;
    // it sets this to false, and onFrame asks for no more.
    _drewLines = drewLines;
}

void lineDrawer::onFrame() {
    // The next picture must draw what the callbacks draw each time, or take away the lines of the last one.
    if (_drewLines || !onDraw.empty()) engine::redraw::mark();
    // Shapes that were queued before this call and not yet drawn are lost, so they must be queued
    // after it in each frame.
    clearLines();
}

}  // namespace quern

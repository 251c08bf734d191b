/*
 * Approximates circles, ellipses, arcs, cones and rings by straight pieces. Outlines are first
 * computed as point lists by ellipsePoints, then joined by glChords, sent as points, or passed to
 * the debug drawing, so both outputs share the same geometry. Filled shapes build triangles or
 * quads in a batch of their own. Start and end angles and `offsetRadians` are in radians, while
 * `rotation` is in degrees and is converted when the outline is made.
 */
#include <vector>

#include "engine/graphics/debug_draw.h"
#include "quern/geometry/radians2.h"
#include "quern/render/drawing.h"
#include "quern/render/immediate_batch.h"

namespace quern::drawing {

namespace {

using outline = std::vector<Vector2>;

// Fewer than three segments can't enclose an area, so filled shapes raise their count to this.
constexpr int fewestFilledSegments = 3;

Vector2 onCircle(Vector2 center, float radius, float angle) {
    return center + radians2::toVector(angle) * radius;
}

// divF keeps the fraction that an integer division would drop: segment 1 of 4 gives a quarter
// turn.
float turnAfter(int segment, int segments) {
    return mathr::twoPi * mathr::divF(segment, segments);
}

// Gives one point more than there are segments, since both ends are included. For a full turn the
// last point therefore falls on the first, up to rounding, and the outline closes without an extra
// line: 4 segments give 5 points. `segments` must not be zero, which both callers see to.
outline ellipsePoints(Vector2 position, Vector2 radius, float start, float sweep, int segments) {
    outline points;
    for (int k = 0; k <= segments; ++k) {
        const Vector2 direction = radians2::toVector(start + sweep * mathr::divF(k, segments));
        points.push_back(position + Vector2{direction.x * radius.x, direction.y * radius.y});
    }
    return points;
}

// A count of 0 or 1, or a negative one, becomes 3. A count of 2 is kept and gives a line out and
// back.
outline closedOutline(Vector2 position, Vector2 radius, float rotation, int segments) {
    return ellipsePoints(position, radius, rotation * mathr::degToRad, mathr::twoPi, segments < 2 ? 3 : segments);
}

// `rotation` is added to the start alone, because the sweep is measured from there and so moves
// along with it. At least two segments are used, so an arc has a point between its ends.
outline arcOutline(Vector2 position, Vector2 radius, float from, float to, float rotation, int segments) {
    return ellipsePoints(position, radius, from + rotation * mathr::degToRad, radians::difference(from, to),
                         mathr::max(segments, 2));
}

void glChords(const outline& points, Color color) {
    const immediateBatch lines(Primitive::Lines, color);
    for (std::size_t i = 1; i < points.size(); ++i) lines.add({points[i - 1], points[i]});
}

// Draws the two straight sides of a cone, each in a batch that glChords opens and ends. A
// `fromRadius` of 0 makes both start at `position`.
void glSpokes(Vector2 position, float fromRadians, float toRadians, float fromRadius, float toRadius, Color color) {
    for (const float angle : {fromRadians, toRadians}) {
        glChords({onCircle(position, fromRadius, angle), onCircle(position, toRadius, angle)}, color);
    }
}

void debugSpokes(Vector2 position, float fromRadians, float toRadians, float fromRadius, float toRadius, Color color,
                 float duration) {
    for (const float angle : {fromRadians, toRadians}) {
        engine::DebugDraw::line(onCircle(position, fromRadius, angle), onCircle(position, toRadius, angle), color,
                                duration);
    }
}

/// `colorAt` is given the share of the way round.
template <class ColorAt>
void glBand(const circle2& c, float thickness, int segments, float offsetRadians, ColorAt colorAt) {
    segments = mathr::max(segments, fewestFilledSegments);
    const auto outer = [&](int k) {
        return onCircle(c.position, c.radius + thickness / 2, offsetRadians + turnAfter(k, segments));
    };
    const auto inner = [&](int k) {
        return onCircle(c.position, c.radius - thickness / 2, offsetRadians + turnAfter(k, segments));
    };

    const immediateBatch quads(Primitive::Quads);
    for (int k = 1; k <= segments; ++k) {
        // Each quad goes outer, inner, inner, outer, which follows its edge round. It ends on the
        // angle and colour with which the next begins, so colours flow on without a seam: with 4
        // segments the second quad runs from share 0.25 to 0.5.
        quads.addColored(colorAt(mathr::divF(k - 1, segments)), {outer(k - 1), inner(k - 1)});
        quads.addColored(colorAt(mathr::divF(k, segments)), {inner(k), outer(k)});
    }
}

}  // namespace

void glCircleOutline2(Vector2 position, float radius, Color color) {
    glCircleOutline2(position, Vector2{radius, radius}, color);
}

void glCircleOutline2(Vector2 position, Vector2 radius, Color color, float rotation, int segments) {
    glChords(closedOutline(position, radius, rotation, segments), color);
}

// The first point is sent again as the last, because the outline comes back to its start.
void glCircleOutlineDotted2(Vector2 position, Vector2 radius, Color color, float rotation, int segments) {
    glPoints2(closedOutline(position, radius, rotation, segments), color);
}

void glCircleOutline2(Vector2 position, Vector2 radius, Color color, float fromRadians, float toRadians, float rotation,
                      int segments) {
    glChords(arcOutline(position, radius, fromRadians, toRadians, rotation, segments), color);
}

void glCircleOutlineDotted2(Vector2 position, Vector2 radius, Color color, float fromRadians, float toRadians,
                            float rotation, int segments) {
    glPoints2(arcOutline(position, radius, fromRadians, toRadians, rotation, segments), color);
}

void debugDrawCircle2(Vector2 position, float radius, Color clr, float duration, int segments) {
    debugDrawEllipse2(position, {radius, radius}, clr, duration, segments);
}

// Drawn as an open shape, since the outline already returns to its first point; closing it would
// add a line of almost no length.
void debugDrawEllipse2(Vector2 position, Vector2 radius, Color clr, float duration, int segments) {
    debugDrawShapeOpen2(closedOutline(position, radius, 0, segments), {}, 1, clr, duration);
}

void debugDrawPartialEllipse2(Vector2 position, Vector2 radius, float fromRadians, float toRadians, Color clr,
                              float duration, int segments) {
    debugDrawShapeOpen2(arcOutline(position, radius, fromRadians, toRadians, 0, segments), {}, 1, clr, duration);
}

void glConeOutline2(Vector2 position, float fromRadians, float toRadians, float radius, Color color, int segments) {
    glSpokes(position, fromRadians, toRadians, 0, radius, color);
    // The rotation must stay 0 here, as the spokes know of none and the arc would come away from
    // their ends.
    glCircleOutline2(position, {radius, radius}, color, fromRadians, toRadians, 0, segments);
}

void glConeOutline2(Vector2 position, float fromRadians, float toRadians, float fromRadius, float toRadius, Color color,
                    int segments) {
    glSpokes(position, fromRadians, toRadians, fromRadius, toRadius, color);
    // One arc for each end of the spokes, which closes the shape into a section of a ring.
    for (const float radius : {fromRadius, toRadius}) {
        glCircleOutline2(position, {radius, radius}, color, fromRadians, toRadians, 0, segments);
    }
}

// The debug counterpart of the cone outline; the sides and the arc get the same duration, so they
// are shown for the same time.
void debugDrawCone2(Vector2 position, float fromRadians, float toRadians, float radius, Color color, float duration,
                    int segments) {
    debugSpokes(position, fromRadians, toRadians, 0, radius, color, duration);
    debugDrawPartialEllipse2(position, {radius, radius}, fromRadians, toRadians, color, duration, segments);
}

void debugDrawCone2(Vector2 position, float fromRadians, float toRadians, float fromRadius, float toRadius, Color color,
                    float duration, int segments) {
    debugSpokes(position, fromRadians, toRadians, fromRadius, toRadius, color, duration);
    for (const float radius : {fromRadius, toRadius}) {
        debugDrawPartialEllipse2(position, {radius, radius}, fromRadians, toRadians, color, duration, segments);
    }
}

void glCircle(const circle2& c, int segments, Color color, Color centerColor) {
    // closedOutline would let 2 segments through, which suits a line but leaves a fill without
    // area, so the count is raised first.
    const outline rim = closedOutline(c.position, {c.radius, c.radius}, 0, mathr::max(segments, fewestFilledSegments));
    const immediateBatch triangles(Primitive::Triangles);
    // One triangle per rim segment, each meeting in the centre. If `centerColor` differs from
    // `color`, the fill shades from the middle to the rim.
    for (std::size_t k = 1; k < rim.size(); ++k) {
        triangles.addColored(color, {rim[k], rim[k - 1]});
        triangles.addColored(centerColor, {c.position});
    }
}

void glRing(const circle2& c, float thickness, int segments, Color color) {
    glBand(c, thickness, segments, 0, [&](float) { return color; });
}

// The share of the way round serves as the hue, and `colorDirection` reverses it: a quarter of the
// way round has hue 0.25, or 0.75 when reversed. The wheel closes smoothly because hues 0 and 1
// are the same colour.
void glColorWheel(const circle2& c, float thickness, int segments, float saturation, float lightness,
                  bool colorDirection, float offsetRadians) {
    glBand(c, thickness, segments, offsetRadians,
           [&](float share) { return colorHsv::toRGBA(colorDirection ? 1 - share : share, saturation, lightness, 1); });
}

void glClockLines(const circle2& c, float lineLength, int segments, Color color, float offsetRadians) {
    if (segments < 1) return;

    const immediateBatch lines(Primitive::Lines, color);
    // Stops before `segments`, as a full turn would repeat the first line. Each line lies half
    // inside and half outside the circle, so a radius of 10 and a length of 2 run from 11 to 9.
    for (int k = 0; k < segments; ++k) {
        const float angle = offsetRadians + turnAfter(k, segments);
        lines.add({onCircle(c.position, c.radius + lineLength / 2, angle),
                   onCircle(c.position, c.radius - lineLength / 2, angle)});
    }
}

}  // namespace quern::drawing

/*
 * Draws filled, outlined, textured and shaded 2D shapes by sending vertices straight to
 * engine::Immediate. Each drawing routine holds an immediateBatch for one primitive type while its
 * vertices go out, so a helper that opens its own batch is called when no other is open. Most
 * overloads just fill in defaults and end in a few workers: glPlacedPoints for point lists,
 * glQuad2 for boxes and glQuadTextured for textures. Grids and digits first work out positions and
 * then feed them in as pairs of line ends.
 */
#include <vector>

#include "engine/scene/transform.h"
#include "quern/engine/extensions/rect_extensions.h"
#include "quern/geometry/radians2.h"
#include "quern/geometry/vmath.h"
#include "quern/render/drawing.h"
#include "quern/render/immediate_batch.h"

namespace quern::drawing {

using engine::Immediate;

namespace {

/// A square of shades is drawn line by line up to this length, and beyond it in this many bands.
constexpr int shadeBands = 256;

// Returns before a batch is made if there are fewer than two points, whatever the mode. The batch
// isn't named again below, but it has to stay in scope while the vertices are sent.
template <class Place>
void glPlacedPoints(pointList points, Color color, Primitive mode, Place place) {
    if (points.size() < 2) return;

    const immediateBatch batch(mode, color);
    for (const Vector2 point : points) Immediate::vertex(place(point));
}

// Divides each axis by itself and has no guard against zero, so the texture sizes passed in must
// be non-zero on both axes.
Vector2 quotient(Vector2 a, Vector2 b) {
    return {a.x / b.x, a.y / b.y};
}

/// Calls `line(position, isMajor)` along one axis. Lesser lines run on up to the next major one, even beyond `max`.
template <class Line>
void walkGridAxis(float min, float max, float scroll, float step, int subGrids, Line line) {
    // A negative scroll is wrapped into one step, so that the first line doesn't fall before
    // `min`: with a step of 1, a scroll of -0.3 becomes 0.7.
    const float first = min + (scroll < 0 ? scroll - std::floor(scroll / step) * step : scroll);
    // The extra one counts the line at `first` itself. From 0 to 10 with a step of 4 this gives
    // floor(2.5) + 1 = 3 lines, at 0, 4 and 8. If `first` lies a step or more beyond `max`, the
    // count is not positive and nothing is drawn.
    const int count = mathr::floorInt((max - first) / step) + 1;
    for (int i = 0; i < count; ++i) {
        // Multiplying from `first`, rather than adding up steps, keeps rounding errors from
        // growing along the axis.
        const float major = first + static_cast<float>(i) * step;
        line(major, true);
        // A major line that falls exactly on `max` gets no lesser ones after it. With 3 sub-grids
        // the gap is split into 4 parts, at 0.25, 0.5 and 0.75 of a step.
        for (int sub = 1; sub <= subGrids && major < max; ++sub)
            line(major + step * mathr::divF(sub, subGrids + 1), false);
    }
}

/// Pairs of points, in half sizes from the digit's centre.
std::vector<Vector2> strokesOf(int digit, Vector2 scale) {
    constexpr Vector2 lb{-1, -1}, lm{-1, 0}, lt{-1, 1}, rb{1, -1}, rm{1, 0}, rt{1, 1}, center{0, 0}, top{0, 1};
    switch (digit) {
        case 0: return {lb, lt, lt, rt, rt, rb, rb, lb, lb, rt};
        case 1:
            // The flag's lower end depends on the scale so that it slopes at 45 degrees once
            // stretched: at scale (2, 4) its y is 0.75, which makes it 1 across and 1 down. The
            // test for zero avoids the division when the digit has no height.
            return {{-0.85f, -1}, {0.85f, -1}, {0, -1},
                    top,          top,         {-0.5f, scale.y == 0 ? 0 : 1 - 0.5f * scale.x / scale.y}};
        case 2: return {rb, lb, lb, {-0.8f, 0}, {-0.8f, 0}, rm, rm, rt, rt, {-0.85f, 1}};
        case 3: return {lb, rb, rb, rm, rm, center, center, rm, rm, rt, rt, lt};
        case 4: return {rb, rt, rt, rm, rm, lm, lm, lt};
        case 5: return {lb, rb, rb, {1, 0.3f}, {1, 0.3f}, {-1, 0.3f}, {-1, 0.3f}, lt, lt, rt};
        case 6: return {rt, lt, lt, lb, lb, rb, rb, rm, rm, lm};
        case 7: return {{0.5f, -1}, rt, rt, lt};
        case 8: return {lb, lt, lt, rt, rt, rb, lb, rb, rm, lm};
        case 9: return {lb, rb, rb, rt, rt, lt, lt, {-1, 0.25f}, {-1, 0.25f}, {1, 0.25f}};
        default: return {};
    }
}

}  // namespace

// Sends a bare vertex without opening a batch, so the caller must already hold one.
void glVertex2(Vector2 p, float z) {
    Immediate::vertex({p.x, p.y, z});
}

void glVertex2(Vector2 a, Vector2 b, float z) {
    glVertex2(a, z);
    glVertex2(b, z);
}

void glPoints2(pointList points, Color color, Primitive mode) {
    glPoints2(points, {}, 1, color, mode);
}

void glPoints2(pointList points, float scale, Color color, Primitive mode) {
    glPoints2(points, {}, scale, color, mode);
}

void glPoints2(pointList points, Vector2 offset, float scale, Color color, Primitive mode) {
    if (!mathr::isZero(scale)) glPlacedPoints(points, color, mode, [&](Vector2 p) { return offset + p * scale; });
}

void glPoints2(pointList points, const engine::Transform& transform, Color color, Primitive mode) {
    glPlacedPoints(points, color, mode, [&](Vector2 p) { return transform.transformPoint(p); });
}

// `a` colours the left edge and `b` the right. The corners must go round the box in order, or the
// quad would cross itself.
void glColorHorizontalRampBox2(const aabb2& box, Color a, Color b, float z) {
    const immediateBatch quad(Primitive::Quads);
    quad.addColored(a, {box.min, box.topLeft()}, z);
    quad.addColored(b, {box.max, box.bottomRight()}, z);
}

// `a` is the bottom colour and `b` the top one. The order within the pairs differs from the
// horizontal ramp so that the corners still go round the box.
void glColorVerticalRampBox2(const aabb2& box, Color a, Color b, float z) {
    const immediateBatch quad(Primitive::Quads);
    quad.addColored(a, {box.bottomRight(), box.min}, z);
    quad.addColored(b, {box.topLeft(), box.max}, z);
}

void glTriangleColorSaturationValue(Vector2 pBlack, Vector2 pWhite, Vector2 pColor, Color mainColor) {
    const immediateBatch triangle(Primitive::Triangles);
    triangle.addColored(Color::black(), {pBlack});
    triangle.addColored(Color::white(), {pWhite});
    triangle.addColored(mainColor, {pColor});
}

// Value falls from 1 at `position` to 0 at `positionEnd`, and saturation grows from 0 to 1 along
// `sideVector`. The shades use just the hue of `mainColorHsv`; its saturation and value set the
// returned point. That point matches its shade only if `sideVector`, turned by perpendicularLeft,
// equals the way from `position` to `positionEnd`.
Vector2 glSquareColorSaturationValue(Vector2 position, Vector2 positionEnd, Vector2 sideVector, colorHsv mainColorHsv) {
    const float length = (positionEnd - position).length();
    const auto addShade = [&](const immediateBatch& batch, float saturation, float value) {
        const Vector2 point = positionEnd + (position - positionEnd) * value + sideVector * saturation;
        batch.addColored(colorHsv::toRGBA(mainColorHsv.h, saturation, value, 1), {point});
    };

    if (length <= shadeBands) {
        const immediateBatch lines(Primitive::Lines);
        // One line per unit of length: a length of 4 gives the values 0, 0.25, 0.5 and 0.75. At
        // length zero the body doesn't run, so there is no division by zero.
        for (float done = 0; done < length; ++done) {
            addShade(lines, 0, done / length);
            addShade(lines, 1, done / length);
        }
    } else {
        const immediateBatch quads(Primitive::Quads);
        for (int band = 0; band < shadeBands; ++band) {
            // The four shades go round the band: along its lower value from side to side, then
            // back along the higher one. Neighbouring bands share their edge value, which leaves
            // no step between them.
            addShade(quads, 0, mathr::divF(band, shadeBands));
            addShade(quads, 1, mathr::divF(band, shadeBands));
            addShade(quads, 1, mathr::divF(band + 1, shadeBands));
            addShade(quads, 0, mathr::divF(band + 1, shadeBands));
        }
    }
    return position + sideVector * mainColorHsv.s + vmath::perpendicularLeft(sideVector) * (1 - mainColorHsv.v);
}

void glBox2(float xMin, float yMin, float xMax, float yMax, Color color, float z, Primitive mode, float pixelFix) {
    // `pixelFix` lifts this one corner; the other three stay where the bounds put them.
    const Vector2 topLeft{xMin, yMax + pixelFix};
    if (mode == Primitive::Quads) {
        glQuad2({xMin, yMin}, {xMax, yMin}, {xMax, yMax}, topLeft, z, color, mode);
    } else {
        glQuad2({xMin, yMin}, topLeft, {xMax, yMax}, {xMax, yMin}, z, color, mode);
    }
}

void glBox2(Vector2 min, Vector2 max, Color color, float z, Primitive mode, float pixelFix) {
    glBox2(min.x, min.y, max.x, max.y, color, z, mode, pixelFix);
}

// `pos` is the lower left corner of the square, not its centre.
void glBox2(Vector2 pos, float size, Color color, float z, Primitive mode, float pixelFix) {
    glBox2(pos, pos + Vector2{size, size}, color, z, mode, pixelFix);
}

void glBox2(const aabb2& bounds, Color color, float z, Primitive mode, float pixelFix) {
    glBox2(bounds.min, bounds.max, color, z, mode, pixelFix);
}

void glBox2(const pointRect2& bounds, Color color, Primitive mode) {
    glBox2(plinthExtensions::toAabb(bounds), color, 0, mode);
}

// The corners must be given in order round the shape. Lines takes its vertices in pairs, so each
// corner is sent twice to get four edges; other modes receive the four corners once.
void glQuad2(Vector2 a, Vector2 b, Vector2 c, Vector2 d, float z, Color color, Primitive mode) {
    const immediateBatch batch(mode, color);
    if (mode == Primitive::Lines) {
        batch.add({a, b, b, c, c, d, d, a}, z);
    } else {
        batch.add({a, b, c, d}, z);
    }
}

void glQuadTextured(Vector2 min, Vector2 max, float z, const aabb2& uvRect, Color color) {
    const immediateBatch quad(Primitive::Quads, color);
    const auto corner = [z](Vector2 point, Vector2 uv) {
        // The texture coordinate applies to the vertex sent after it, so it has to come first.
        Immediate::texCoord(uv);
        glVertex2(point, z);
    };
    corner(min, uvRect.min);
    corner({min.x, max.y}, uvRect.topLeft());
    corner(max, uvRect.max);
    corner({max.x, min.y}, uvRect.bottomRight());
}

void glQuadTextured(Vector2 min, Vector2 max, float z, Color color) {
    glQuadTextured(min, max, z, {0, 0, 1, 1}, color);
}

// `texOffset` and `texSize` share the units of the box. A box 300 wide with a texture size of 100
// and an offset of 50 gets u from 0.5 to 3.5, so three repeats.
void glQuadTexturedRepeated(Vector2 min, Vector2 max, Vector2 texOffset, Vector2 texSize, float z, Color color) {
    const Vector2 uvMin = quotient(texOffset, texSize);
    glQuadTextured(min, max, z, {uvMin, uvMin + quotient(max - min, texSize)}, color);
}

// Shows at most one texture's worth, from `min` on. With a box 60 wide, a texture size of 100 and
// an offset of 250, the quad is 60 wide, fmod turns 2.5 into 0.5, and u runs from 0.5 to 1.1.
void glQuadTexturedClipped(Vector2 min, Vector2 max, Vector2 texOffset, Vector2 texSize, float z, Color color) {
    const Vector2 clip{mathr::min(texSize.x, max.x - min.x), mathr::min(texSize.y, max.y - min.y)};
    const Vector2 repeats = quotient(texOffset, texSize);
    const Vector2 uvMin{std::fmod(repeats.x, 1.0f), std::fmod(repeats.y, 1.0f)};
    glQuadTextured(min, min + clip, z, {uvMin, uvMin + quotient(clip, texSize)}, color);
}

void glDraw(point2 point, Color color, Primitive mode) {
    glDraw(point, color, 1, mode);
}

void glDraw(point2 point, Color color, float scale, Primitive mode) {
    glDrawWorldScaled(point, color, 1, scale, mode);
}

void glDrawWorldScaled(point2 point, Color color, float worldScale, float scale, Primitive mode) {
    glDrawWorldScaled(point, color, worldScale, scale, Vector2{}, mode);
}

// `offset` is subtracted after scaling. A centre at 2.5 with world scale 10 and offset 5 lands at
// 20, and a scale of 0.8 makes the box run from 16 to 24.
void glDrawWorldScaled(point2 point, Color color, float worldScale, float scale, Vector2 offset, Primitive mode) {
    const Vector2 center = vmath::vectorCenter(point) * worldScale - offset;
    const Vector2 half = Vector2::one() * (scale * worldScale / 2);
    glBox2(center - half, center + half, color, 0, mode);
}

// Normalizes the direction itself, so any non-zero length will do and glArrow2 can pass its whole
// shaft.
void glArrowHead2(Vector2 pos, Vector2 normal, float arrowSize, float headAngleDegrees, Color color) {
    const float angle = headAngleDegrees * mathr::degToRad;
    const auto barb = [&](float turn) { return pos + radians2::rotatedNormal(-normal.normalized(), turn) * arrowSize; };
    immediateBatch(Primitive::Triangles, color).add({pos, barb(angle), barb(-angle)});
}

void glArrow2(Vector2 start, Vector2 end, float arrowSize, float headAngleDegrees, Color color) {
    // This temporary batch ends with the statement, before the arrow head opens one for triangles.
    immediateBatch(Primitive::Lines, color).add({start, end});
    glArrowHead2(end, end - start, arrowSize, headAngleDegrees, color);
}

void glGrid2(Vector2 min, Vector2 max, Vector2 scrollOffset, float gridScale, Color32 gridColor, int subGrids,
             Color32 subGridColor, float z) {
    // The spacing is a divisor in walkGridAxis, so zero must be turned away here. A negative
    // spacing works like its positive counterpart.
    if (mathr::isZero(gridScale)) return;

    const float step = mathr::abs(gridScale);
    const immediateBatch lines(Primitive::Lines);
    walkGridAxis(min.x, max.x, scrollOffset.x, step, subGrids, [&](float x, bool major) {
        lines.addColored(major ? gridColor : subGridColor, {{x, min.y}, {x, max.y}}, z);
    });
    walkGridAxis(min.y, max.y, scrollOffset.y, step, subGrids, [&](float y, bool major) {
        lines.addColored(major ? gridColor : subGridColor, {{min.x, y}, {max.x, y}}, z);
    });
}

// Digits come out from right to left, as the remainder yields the last one first, and `position`
// is the middle of the whole number. For three digits with scale.x 1 and spacing 0.5, the centres
// lie at +2.5, 0 and -2.5 from it. The result is one more step to the left, here -5, where a
// further sign would go.
Vector2 glDigits(int digits, Vector2 position, Vector2 scale, Color color, float spacing) {
    const int count = mathr::countDigitsBase10(digits);
    const float advance = 2 * scale.x + spacing;
    Vector2 center{position.x + advance * static_cast<float>(count - 1) / 2, position.y};

    for (int k = 0; k < count; ++k, digits /= 10, center.x -= advance) {
        const immediateBatch lines(Primitive::Lines, color);
        // The remainder of a negative number is negative, so abs is needed to find the strokes; no
        // minus sign is drawn. Taking it after the remainder also avoids negating the smallest
        // int, which would overflow.
        for (const Vector2 p : strokesOf(mathr::abs(digits % 10), scale))
            glVertex2(center + Vector2{p.x * scale.x, p.y * scale.y});
    }
    return center;
}

}  // namespace quern::drawing

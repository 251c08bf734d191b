/*
 * Implements grid arithmetic on cells: distances, neighbours, the eight directions and discs of
 * cells. A cell's centre lies half a unit above its coordinates, so the neighbour searches shift a
 * position by 0.5 before comparing. Directions are pairs of signs, which the index functions turn
 * into a number from 0 to 8 and then into a bit. Both disc functions end in one scan over a square
 * of cells.
 */
#include "quern/core/point2.h"

#include "quern/core/array.h"

namespace quern {
namespace {

constexpr float halfCell = 0.5f;

/// Appends the cells whose squared distance from the origin is above `innerSquared` and within the radius.
void appendCells(float innerSquared, float radius, array<point2>& points) {
    // Without this branch a radius of 0 would still add the origin, because its squared distance
    // of 0 passes the `<=` test below.
    if (radius < halfCell) {
        if (radius > 0) {
            points.addFast(point2::zero);
        }
        return;
    }

    // Cells beyond the truncated radius cannot pass, since one axis alone is already too long. A
    // radius of 1 gives 5 cells; 1.5 also reaches 1, but admits the diagonals (2 <= 2.25) and
    // gives 9.
    const int reach = mathr::truncateInt(radius);
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const float squared = mathr::vectorLengthSquared(static_cast<float>(x), static_cast<float>(y));
            if (squared > innerSquared && squared <= radius * radius) {
                points.addFast({x, y});
            }
        }
    }
}

}  // namespace

int point2::absComponents(point2 p) {
    // Adding in 64 bits avoids signed overflow in int; a sum too large for int wraps in the cast.
    return static_cast<int>(std::int64_t{mathr::abs(p.x)} + mathr::abs(p.y));
}

int point2::manhattanDistance(point2 from, point2 to) {
    return absComponents(to - from);
}

void point2::minMax(point2 a, point2 b, point2& min, point2& max) {
    // `a` and `b` are copies, so the outputs may be the very variables that were passed in.
    min = point2::min(a, b);
    max = point2::max(a, b);
}

point2 point2::clamp(point2 point, point2 min, point2 max) {
    return clamp(point, min.x, min.y, max.x, max.y);
}

point2 point2::clamp(point2 point, int minX, int minY, int maxX, int maxY) {
    return {mathr::clamp(point.x, minX, maxX), mathr::clamp(point.y, minY, maxY)};
}

bool point2::isPowerOfTwo(point2 p) {
    return mathr::isPowerOfTwo(p.x) && mathr::isPowerOfTwo(p.y);
}

point2 point2::closestNextPowerOfTwo(point2 p) {
    return {mathr::closestNextPowerOfTwo(p.x), mathr::closestNextPowerOfTwo(p.y)};
}

int point2::nearestNeighbor(int xy, float pos) {
    // Compares with the cell's centre and never returns `xy` itself. For cell 3, a position of 3.5
    // is a tie and gives 2, while 3.6 gives 4.
    return pos - halfCell <= static_cast<float>(xy) ? xy - 1 : xy + 1;
}

point2 point2::nearest4WayNeighbor(point2 p, float posX, float posY) {
    // Offsets from the cell's centre. For cell (2, 2) and position (3.2, 2.9) they are 0.7 and
    // 0.4, so the step goes along x to (3, 2).
    const float dx = posX - halfCell - static_cast<float>(p.x);
    const float dy = posY - halfCell - static_cast<float>(p.y);
    return p + (mathr::abs(dx) > mathr::abs(dy) ? point2(mathr::signInt(dx), 0) : point2(0, mathr::signInt(dy)));
}

point2 point2::nearest8WayNeighbor(point2 p, float posX, float posY) {
    return {nearestNeighbor(p.x, posX), nearestNeighbor(p.y, posY)};
}

bool point2::isNeighbor4Way(point2 p, point2 n) {
    return manhattanDistance(p, n) == 1;
}

point2 point2::cardinalDirection(float normalX, float normalY) {
    constexpr float diagonalFrom = 0.25f;
    constexpr float verticalFrom = 0.875f;

    const float steepness = mathr::abs(normalY);
    // |normalY| alone picks the sector, which is why the input must have unit length: below 0.25
    // is horizontal, from 0.875 vertical, and between them both axes count. So (0.6, 0.8) gives
    // (1, 1).
    return {steepness >= verticalFrom ? 0 : mathr::signInt(normalX),
            steepness >= diagonalFrom ? mathr::signInt(normalY) : 0};
}

void point2::vectorNormal(point2 cardinalDirection, float& normalX, float& normalY) {
    constexpr float diagonalShare = 0.70710677f;

    // Taking signs first lets a direction of any length in: (5, -2) becomes (1, -1), and the
    // diagonal share scales that to length 1. Zero stays (0, 0).
    const point2 signs = normal(cardinalDirection);
    const float share = signs.x != 0 && signs.y != 0 ? diagonalShare : 1;
    normalX = static_cast<float>(signs.x) * share;
    normalY = static_cast<float>(signs.y) * share;
}

int point2::cardinalDirectionToIndex_0to8(point2 cardinalDir) {
    // Expects components of -1 to 1: (-1, -1) gives 0, east 5 and (1, 1) 8. Longer input stays in
    // range but shares numbers, as (2, 0) gives 6 just like (-1, 1).
    return mathr::clamp(3 * cardinalDir.y + cardinalDir.x + 4, 0, 8);
}

int point2::cardinalDirectionToIndexFlag(point2 cardinalDir) {
    return 1 << cardinalDirectionToIndex_0to8(cardinalDir);
}

void point2::pointsInCircle(float toRadius, array<point2>& points) {
    pointsInCircle(0, toRadius, points);
}

void point2::pointsInCircle(float fromRadius, float toRadius, array<point2>& points) {
    // The inner test is strict, so a hole of 0 would drop the origin; -1 lets it through.
    constexpr float noHole = -1;
    appendCells(fromRadius < halfCell ? noHole : fromRadius * fromRadius, toRadius, points);
}

bool point2::singleStepTo(point2 p) {
    // A tie moves along x. From (0, 0) to (1, 1) the first call reaches (1, 0) and returns true
    // although y still differs, so true does not mean that the point equals `p`.
    const point2 gap = p - *this;
    if (mathr::abs(gap.x) >= mathr::abs(gap.y)) {
        x += mathr::signZero(gap.x);
        return x == p.x;
    }

    y += mathr::signZero(gap.y);
    return y == p.y;
}

int point2::CompareTo(point2 other) const {
    return mathr::compare(absComponents(*this), absComponents(other));
}

std::string point2::ToString() const {
    return "{x:" + std::to_string(x) + " y:" + std::to_string(y) + "}";
}

}  // namespace quern

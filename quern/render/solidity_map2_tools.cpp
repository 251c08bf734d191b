/*
 * Packs solid and open cells into bits and answers questions about them: neighbour masks, normals,
 * nearest cells, walks along a wall and casts. Cell lookups turn a position into a 64-bit cell
 * number that is tested against the span, so rows outside the map read as open. A column outside
 * the map lands in a neighbouring row instead, unless the calling code tests for it. The functions
 * keep no state between calls. Casts move the ray that is passed in and leave it where they
 * stopped.
 */
#include "quern/render/solidity_map2_tools.h"

#include <climits>
#include <optional>

#include "quern/core/bits.h"
#include "quern/core/grid_tools2.h"
#include "quern/core/not_implemented.h"
#include "quern/geometry/radians2.h"
#include "quern/geometry/ray_stepper2.h"
#include "quern/geometry/vmath.h"
#include "quern/render/drawing.h"

namespace quern::solidityMap2Tools {

namespace {

// A row of 96 cells takes 96 / 32 = 3 ints.
constexpr int cellsPerInt = 32;

// The bits of a neighbour mask.
constexpr int below = 2, left = 8, itself = 16, right = 32, above = 128;
// Bits 1, 3, 5 and 7, so 2 + 8 + 32 + 128 = 170. The even bits are the corners and the centre.
constexpr int fourSides = below | left | right | above;
constexpr int wholeBlock = 511;
constexpr int blockCells = 9;

// Charged for a step to a corner neighbour, so that a walk is limited by distance and not by its
// number of cells.
constexpr float diagonalStep = 1.4142135f;
constexpr float smallestRadius = 0.001f;
// Keeps a full turn to about 629 samples, however large the radius.
constexpr float smallestAngleStep = 0.01f;
constexpr engine::Color solidColor{0, 0.8f, 1, 0.6f};
constexpr engine::Color openColor{1, 0.7f, 0.1f, 0.6f};

// Bit 5 gives (5 % 3 - 1, 5 / 3 - 1) = (1, 0), which agrees with `right` being 1 << 5.
point2 offsetOfBit(int bit) {
    return {bit % 3 - 1, bit / 3 - 1};
}

// Worked out in 64 bits, as a far-off row times the width could overflow an int before holdsBit
// tests it.
std::int64_t bitNumber(int width, point2 p) {
    return p.x + std::int64_t{p.y} * width;
}

bool holdsBit(bitMap bits, std::int64_t number) {
    return number >= 0 && number < std::ssize(bits) * cellsPerInt;
}

// The column needs its own test: with a width of 64, (-1, 2) has the number 127, a valid bit that
// belongs to (63, 1).
bool inMap(bitMap bits, int width, point2 p) {
    return p.x >= 0 && p.x < width && holdsBit(bits, bitNumber(width, p));
}

// The range is tested before the number is narrowed and read. The column is not, so code whose x
// may leave the row must check it first, as raycast does with inMap.
bool isSolid(bitMap bits, int width, point2 p) {
    const std::int64_t number = bitNumber(width, p);
    return holdsBit(bits, number) && bitArray32::getBool(bits, static_cast<int>(number));
}

/// Visits min..max, both included, row by row.
template <class Visit>
void forCells(point2 min, point2 max, Visit visit) {
    // Makes no visit when max is below min on either axis.
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) visit(point2(x, y));
    }
}

// Widths below 32, zero and negatives among them, get the first message, and 48 gets the second.
// With whole ints in a row, a map's size is simply rows times width / 32.
void requireWholeInts(int width, const std::string& name) {
    if (width < cellsPerInt) throw notImplementedError("(" + name + " < 32) not accounted for yet :(");
    if (width % cellsPerInt != 0) throw notImplementedError(name + " must be a number dividable by 32");
}

// Cells outside `wanted` are not looked up and leave their bit at 0, which later reads as open.
int readMask(bitMap bits, int width, point2 p, int wanted) {
    int mask = 0;
    for (int bit = 0; bit < blockCells; ++bit) {
        if (bitMasking::hasFlagAt(wanted, bit) && isSolid(bits, width, p + offsetOfBit(bit))) mask |= 1 << bit;
    }
    return mask;
}

// One cell in from the edge, the whole 3 by 3 block lies on the map, so no neighbour comes from
// another row.
void requireInsideRing(point2 p, point2 gridSize) {
    if (!gridTools2::containsInsideBorder1(p, gridSize)) throw notImplementedError();
}

void put(std::span<point2> list, int index, point2 value) {
    checkedFirst(list, index + 1).back() = value;
}

// The order is that of the bits: for the four sides below, left, right, above. `neighbors` needs
// room for up to 8 offsets, or 4 when the mask is cut to the sides.
int listNeighbors(int mask, std::span<point2> neighbors) {
    int count = 0;
    for (int bit = 0; bit < blockCells; ++bit) {
        if (bitMasking::hasFlagAt(mask & ~itself, bit)) put(neighbors, count++, offsetOfBit(bit));
    }
    return count;
}

/// A walk along a wall that lies one step `inward`.
struct wallWalk {
    /// Moves one cell and gives the length of the move; nothing when the walk is closed in.
    template <class IsSolid>
    std::optional<float> advance(IsSolid solid) {
        // Three cases in this order: something solid ahead, wall going on beside the next cell, or
        // wall ending at an outer corner.
        const point2 ahead = position + direction;
        if (solid(ahead)) return passObstacle(solid);
        if (solid(ahead + inward)) return moveTo(ahead, 1);

        // Turns round the corner. Heading (1, 0) with the wall at (0, -1), the walk goes from (0,
        // 0) to (1, -1), then heads (0, -1) with the wall at (-1, 0), which is the cell it just
        // rounded.
        const point2 pastCorner = ahead + inward;
        inward = -std::exchange(direction, inward);
        return moveTo(pastCorner, diagonalStep);
    }

    // Called when the cell ahead is solid. It first tries to climb diagonally onto the obstacle,
    // keeping its heading, and otherwise turns away from the wall.
    template <class IsSolid>
    std::optional<float> passObstacle(IsSolid solid) {
        const point2 outward = direction.x != 0 ? point2(0, -inward.y) : point2(-inward.x, 0);
        if (!solid(position + direction + outward)) return moveTo(position + direction + outward, diagonalStep);
        // Ahead, the cell diagonally outward and the one straight outward are all solid, so the
        // walk ends rather than turning back.
        if (solid(position + outward)) return std::nullopt;

        // The obstacle becomes the new wall: heading (1, 0) with the wall at (0, -1) becomes
        // heading (0, 1) with the wall at (1, 0).
        inward = std::exchange(direction, outward);
        return moveTo(position + outward, 1);
    }

    float moveTo(point2 cell, float length) {
        position = cell;
        return length;
    }

    // Between moves `position` is open, `position + inward` is solid, and `direction` is square to
    // `inward`. The turns rely on this.
    point2 position;
    point2 direction;
    point2 inward;
};

// The radius test is negated so that a NaN is refused too.
void requireArc(float radius, float span) {
    if (!(radius >= smallestRadius)) throw std::invalid_argument("radius < 0.001f not allowed");
    if (span <= mathr::epsilon) {
        throw std::invalid_argument("mathr.abs(toRadians - fromRadians) <= mathr.epsilon, make circle arc bigger.");
    }
    if (span > mathr::twoPi) {
        throw std::invalid_argument("mathr.abs(toRadians - fromRadians) > mathr.tau, make circle arc smaller.");
    }
}

}  // namespace

// Checks the width before passing on, so that the message names the argument this overload was
// given.
std::vector<int> createFromImageAlpha(std::span<const engine::Color32> rgbaGrid, point2 gridSize, int alphaThreshold,
                                      bool invert) {
    requireWholeInts(gridSize.x, "gridSize.x");
    return createFromImageAlpha(rgbaGrid, gridSize, alphaThreshold, invert, gridSize);
}

std::vector<int> createFromImageAlpha(std::span<const engine::Color32> rgbaGrid, point2 gridSize, int alphaThreshold,
                                      bool invert, point2 newSize) {
    requireWholeInts(newSize.x, "newSize.x");
    const auto pixels = checkedFirst(rgbaGrid, gridSize.x * gridSize.y);

    // Starts with all cells open, so rows above the picture need no work. `newSize.y` must cover
    // the picture's rows. Even an empty map gets one int.
    std::vector<int> bits(mathr::max(newSize.y * (newSize.x / cellsPerInt), 1));
    forCells({}, {newSize.x - 1, gridSize.y - 1}, [&](point2 p) {
        // The column is tested first, because past the picture's width the index would read the
        // next row. A picture 40 wide padded to 64 gets solid columns 40 to 63. Without `invert`,
        // an alpha equal to the threshold is solid.
        const bool solid =
            p.x >= gridSize.x || (pixels[gridTools2::toIndex(p, gridSize.x)].a > alphaThreshold) == invert;
        if (solid) bitArray32::setBitOn(bits, gridTools2::toIndex(p, newSize.x));
    });
    return bits;
}

int getPixelNeighborMask4(bitMap bitGrid, int gridWidth, point2 p) {
    return readMask(bitGrid, gridWidth, p, fourSides | itself);
}

int getPixelNeighborMask8(bitMap bitGrid, int gridWidth, point2 p) {
    return readMask(bitGrid, gridWidth, p, wholeBlock);
}

int getPixelNeighborMask4Safe(bitMap bitGrid, point2 gridSize, point2 p) {
    requireInsideRing(p, gridSize);
    return getPixelNeighborMask4(bitGrid, gridSize.x, p);
}

int getPixelNeighborMask8Safe(bitMap bitGrid, point2 gridSize, point2 p) {
    requireInsideRing(p, gridSize);
    return getPixelNeighborMask8(bitGrid, gridSize.x, p);
}

// neighborMaskToDirection answers up for a mask with the centre set, so neighborMaskToNormal
// removes it here first.
int stripCenterFromNeighborMask(int mask) {
    return mask & ~itself;
}

// Along an axis just the sign counts, so (0, -5) asks for the same side as (0, -1).
bool neighborMaskHasDirection(int mask, point2 direction) {
    if (direction.x == 0) return bitMasking::hasFlags(mask, direction.y < 0 ? below : above);
    if (direction.y == 0) return bitMasking::hasFlags(mask, direction.x < 0 ? left : right);
    return bitMasking::hasFlagAt(mask, point2::cardinalDirectionToIndex_0to8(direction));
}

int getBlockedNeighbors8(int mask, std::span<point2> neighbors) {
    return listNeighbors(mask, neighbors);
}

// Inverting also sets bits above the ninth, which listNeighbors never reads. A mask from
// getPixelNeighborMask4 lists its corners as open here, since they were not looked up.
int getOpenNeighbors8(int mask, std::span<point2> neighbors) {
    return listNeighbors(~mask, neighbors);
}

int getBlockedNeighbors4(int mask, std::span<point2> neighbors) {
    return listNeighbors(mask & fourSides, neighbors);
}

int getOpenNeighbors4(int mask, std::span<point2> neighbors) {
    return listNeighbors(~mask & fourSides, neighbors);
}

Vector2 neighborMaskToNormal(int mask) {
    return vmath::vectorNormal(neighborMaskToDirection(stripCenterFromNeighborMask(mask)));
}

// Opposite sides cancel. Mask 10, below and left, gives (1, 1); mask 40, left and right, gives (0,
// 0) and so falls back to north.
point2 neighborMaskToDirection(int mask) {
    const auto has = [mask](int side) { return mask & side ? 1 : 0; };
    const point2 away(has(left) - has(right), has(below) - has(above));
    return (mask & ~fourSides) != 0 || away == point2::zero ? point2::north : away;
}

Vector2 sampleNormalSimple4Way(bitMap bitGrid, int gridWidth, point2 centerPixel) {
    return neighborMaskToNormal(getPixelNeighborMask4(bitGrid, gridWidth, centerPixel));
}

Vector2 sampleNormalSimple(bitMap bitGrid, int gridWidth, point2 centerPixel) {
    return neighborMaskToNormal(getPixelNeighborMask8(bitGrid, gridWidth, centerPixel));
}

// Clamping the box to the map keeps the cells beyond its edges out of the sum.
Vector2 sampleNormal(bitMap bitGrid, point2 gridSize, point2 centerPixel, point2 sampleExtents) {
    pointRect2 bounds(centerPixel - sampleExtents, centerPixel + sampleExtents);
    pointRect2::clampInRegion(bounds, point2::zero, gridSize - point2::one);
    return sampleNormal(bitGrid, gridSize.x, centerPixel, bounds);
}

// Each solid cell adds its offset to the centre, so one 3 cells away weighs three times as much as
// one beside it. The centre adds nothing.
Vector2 sampleNormal(bitMap bitGrid, int gridWidth, point2 centerPixel, const pointRect2& bounds) {
    point2 sum;
    forCells(bounds.min, bounds.max, [&](point2 p) {
        if (inMap(bitGrid, gridWidth, p) && isSolid(bitGrid, gridWidth, p)) sum += centerPixel - p;
    });
    return vmath::vector(sum).normalized();
}

int getClosestSurfacePoint(bitMap sampledGrid, int sampleGridWidth, point2 centerPixel, Vector2 center,
                           bool scanForSolid, point2 boundsMin, point2 boundsMax, Vector2& closest, point2& closestPix,
                           float& closestSqr) {
    closest = {};
    closestPix = {};
    closestSqr = std::numeric_limits<float>::max();

    // Starts at the largest int so that the first matching cell is accepted.
    int best = INT_MAX;
    forCells(boundsMin, boundsMax, [&](point2 p) {
        if (!inMap(sampledGrid, sampleGridWidth, p) || isSolid(sampledGrid, sampleGridWidth, p) != scanForSolid) return;
        // Cells as near as the best so far go on, and the exact distance from `center` then
        // decides between them. On a full tie the first one visited stays.
        if (point2::sqrMag(p - centerPixel) > best) return;

        best = point2::sqrMag(p - centerPixel);
        const Vector2 nearest = vmath::clampInside(p, center);
        if (const float distanceSqr = (center - nearest).lengthSquared(); distanceSqr < closestSqr) {
            closest = nearest;
            closestPix = p;
            closestSqr = distanceSqr;
        }
    });
    return best;
}

// The order of `circleBuffer` decides which cell is found, so offsets sorted by distance give a
// nearest one. Offsets that leave the map are skipped.
point2 scanSurfacePoint(bitMap sampledGrid, point2 gridSize, point2 centerPixel, bool scanForSolid,
                        std::span<const point2> circleBuffer) {
    for (const point2 offset : circleBuffer) {
        const point2 p = centerPixel + offset;
        if (gridTools2::contains(p, gridSize) && isSolid(sampledGrid, gridSize.x, p) != scanForSolid) return p;
    }
    return centerPixel;
}

// Stops at `maxDist`, at the map's edge or when closed in. The last step may overshoot: with 2,
// steps of 1 and 1.41 are both written. A step is at least 1 long, so `maxDist` rounded up is room
// enough in `resultSteps`. Nothing detects a return to the start, so a walk round a lone block
// circles until the distance is used up.
int scanAlongSurfaceDiags(bitMap bitGrid, int gridWidth, int gridHeight, point2 surfaceStartPoint,
                          point2 closedSurfacePoint, point2 direction, float maxDist, std::span<point2> resultSteps) {
    if (direction == point2::zero) throw std::invalid_argument("'direction' cant be zero!");
    if (direction.x != 0 && direction.y != 0) throw std::invalid_argument("'direction' cant be diagonal!");

    const auto inside = [&](point2 p) { return gridTools2::contains(p, gridWidth, gridHeight); };
    const auto solid = [&](point2 p) { return !inside(p) || isSolid(bitGrid, gridWidth, p); };  // Keeps it on the map.
    wallWalk walk{surfaceStartPoint, direction, closedSurfacePoint - surfaceStartPoint};

    int count = 0;
    for (float travelled = 0; travelled < maxDist && inside(walk.position + walk.direction);) {
        const std::optional<float> length = walk.advance(solid);
        if (!length) break;
        put(resultSteps, count++, walk.position);
        travelled += *length;
    }
    return count;
}

// A ray that begins outside is first stepped up to the map. From there the first cell that is
// solid or outside ends the cast.
bool raycast(bitMap bitGrid, int gridWidth, int gridHeight, rayStepper2& ray, point2& hit) {
    hit = ray.current;
    while (!gridTools2::contains(ray.current, gridWidth, gridHeight) && ray.step()) {
    }

    do {
        const bool inside = inMap(bitGrid, gridWidth, ray.current);
        if (!inside || isSolid(bitGrid, gridWidth, ray.current)) {
            hit = ray.current;
            return inside;
        }
    } while (ray.step());
    return false;
}

// For each step of the ray the whole parallel line is walked, so the cost is the product of both
// lengths. The first hit is the one nearest the ray's start, then nearest the line's.
bool raycastRotatedLine(bitMap bitGrid, int gridWidth, rayStepper2& ray, point2 parallelOffset,
                        rayStepper2& parallelRay, point2& hitPoint) {
    hitPoint = {};
    do {
        parallelRay.reset();
        parallelRay.current = ray.current + parallelOffset;
        do {
            // The line may stick out of the map sideways, where isSolid alone would read a cell of
            // another row.
            if (inMap(bitGrid, gridWidth, parallelRay.current) && isSolid(bitGrid, gridWidth, parallelRay.current)) {
                hitPoint = parallelRay.current;
                return true;
            }
        } while (parallelRay.step());
    } while (ray.step());
    return false;
}

bool sweepCylinder(bitMap bitGrid, point2 gridSize, rayStepper2& ray, point2 edgeOffset,
                   const array<point2>& edgeBuffer, pointRect2 bounds, point2& hitPoint) {
    hitPoint = {};
    // Moves the box along with the ray until it fits on the map. Solid cells passed before that
    // are not reported.
    while (!gridTools2::containsBounds(bounds.min, bounds.max, gridSize)) {
        if (!ray.step(bounds)) return false;
    }

    do {
        for (const point2 offset : edgeBuffer) {
            const point2 p = ray.current + edgeOffset + offset;
            if (gridTools2::contains(p, gridSize) && isSolid(bitGrid, gridSize.x, p)) {
                hitPoint = p;
                return true;
            }
        }
    } while (ray.step());
    return false;
}

// Samples from `fromRadians` towards `toRadians`, without the end angle itself, and rounds each
// sample to a cell.
array<point2> calculateCircleEdgeBuffer(float radius, float fromRadians, float toRadians) {
    const float span = mathr::abs(toRadians - fromRadians);
    requireArc(radius, span);

    // Half a cell of arc for each sample: a radius of 10 gives 0.05 radians. From a radius of 50
    // on, the smallest step takes over.
    const float step = mathr::max(1 / (2 * radius), smallestAngleStep);
    array<point2> cells;
    std::optional<point2> last, beforeLast;
    for (float done = 0; done < span; done += step) {
        const point2 p =
            vmath::point(radians2::toVector(fromRadians + mathr::sign(toRadians - fromRadians, done)) * radius);
        // Samples this close often fall into the same cell, which is handled once.
        if (p == last) continue;

        if (!beforeLast || !point2::isNeighbor4Way(p, *beforeLast)) cells.add(p);
        beforeLast = std::exchange(last, p);
    }
    return cells.getCopy();
}

// Each arc begins at the angle where the one before it ends, and the four make up one full turn.
void calculateCircleEdgeBuffer4Corners(float radius, array<point2>& bl, array<point2>& br, array<point2>& tl,
                                       array<point2>& tr) {
    constexpr float threeQuarters = 4.712389f;
    br = calculateCircleEdgeBuffer(radius, 0, mathr::halfPi);
    tl = calculateCircleEdgeBuffer(radius, mathr::halfPi, mathr::pi);
    tr = calculateCircleEdgeBuffer(radius, mathr::pi, threeQuarters);
    bl = calculateCircleEdgeBuffer(radius, threeQuarters, mathr::twoPi);
}

// Makes a draw call just for the solid cells, whereas the debug versions below make one for every
// cell, 16384 for a map of 128 by 128.
void glDrawBitGrid(bitMap bitGrid, point2 gridSize, point2 offset, Vector2 worldOffset, float pixToWorld,
                   engine::Color color) {
    forCells({}, gridSize - point2::one, [&](point2 p) {
        if (isSolid(bitGrid, gridSize.x, p)) drawing::glDrawWorldScaled(p + offset, color, pixToWorld, 1, worldOffset);
    });
}

void debugDrawBitGrid(bitMap bitGrid, point2 gridSize, point2 offset, Vector2 worldOffset, float pixToWorld) {
    forCells({}, gridSize - point2::one, [&](point2 p) {
        drawing::debugDraw(p + offset, worldOffset, pixToWorld,
                           isSolid(bitGrid, gridSize.x, p) ? solidColor : openColor, 0);
    });
}

void debugDrawBitGridDiagLines(bitMap bitGrid, point2 gridSize, point2 offset, Vector2 worldOffset, float pixToWorld) {
    forCells({}, gridSize - point2::one, [&](point2 p) {
        drawing::debugDrawDiagLine(p + offset, worldOffset, pixToWorld,
                                   isSolid(bitGrid, gridSize.x, p) ? solidColor : openColor, 0);
    });
}

// The centre is drawn as well when its bit is set.
void debugDrawNeighborMask(point2 p, int mask, Vector2 worldOffset, float pixToWorld, engine::Color color,
                           float scale) {
    for (int bit = 0; bit < blockCells; ++bit) {
        if (bitMasking::hasFlagAt(mask, bit))
            drawing::debugDraw(p + offsetOfBit(bit), worldOffset, pixToWorld, color, 0, scale);
    }
}

}  // namespace quern::solidityMap2Tools

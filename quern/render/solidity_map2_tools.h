#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "quern/core/array.h"
#include "quern/core/point_rect2.h"
#include "quern/geometry/value_types.h"

namespace quern {
class rayStepper2;
}

/// Maps of solid and open cells, packed row by row into ints, lowest bit first. The width is a multiple of 32.
/// Cells before the first row and after the last are open.
namespace quern::solidityMap2Tools {

using bitMap = std::span<const int>;

// Building. Pixels whose alpha is at most the threshold are SOLID, unless `invert` is set.

/// Throws notImplementedError for a width that is no multiple of 32.
std::vector<int> createFromImageAlpha(std::span<const engine::Color32> rgbaGrid, point2 gridSize, int alphaThreshold,
                                      bool invert);
/// The same padded to `newSize`, with solid columns beside the picture and open rows above it.
std::vector<int> createFromImageAlpha(std::span<const engine::Color32> rgbaGrid, point2 gridSize, int alphaThreshold,
                                      bool invert, point2 newSize);

// Neighbour masks have a bit for each solid cell of a 3 by 3 block, row by row from (-1, -1).

/// The cell with its four, or eight, neighbours. At the ends of a row they are taken from the next row.
int getPixelNeighborMask4(bitMap bitGrid, int gridWidth, point2 p);
int getPixelNeighborMask8(bitMap bitGrid, int gridWidth, point2 p);
/// The same, but throwing notImplementedError for a cell that is not inside the map's outer ring.
int getPixelNeighborMask4Safe(bitMap bitGrid, point2 gridSize, point2 p);
int getPixelNeighborMask8Safe(bitMap bitGrid, point2 gridSize, point2 p);
int stripCenterFromNeighborMask(int mask);
/// No direction counts as up.
bool neighborMaskHasDirection(int mask, point2 direction);
/// Writes the offsets of the solid, or open, neighbours and gives their number.
int getBlockedNeighbors8(int mask, std::span<point2> neighbors);
int getOpenNeighbors8(int mask, std::span<point2> neighbors);
int getBlockedNeighbors4(int mask, std::span<point2> neighbors);
int getOpenNeighbors4(int mask, std::span<point2> neighbors);
/// The way out from the solid sides; up when there is none or a corner is solid.
Vector2 neighborMaskToNormal(int mask);
/// The same as a step; up also when the cell itself is solid.
point2 neighborMaskToDirection(int mask);

// Normals

/// From the cell's four, or eight, neighbours.
Vector2 sampleNormalSimple4Way(bitMap bitGrid, int gridWidth, point2 centerPixel);
Vector2 sampleNormalSimple(bitMap bitGrid, int gridWidth, point2 centerPixel);
/// The unit direction from the solid cells of a box towards the centre; zero when they balance.
Vector2 sampleNormal(bitMap bitGrid, point2 gridSize, point2 centerPixel, point2 sampleExtents);
Vector2 sampleNormal(bitMap bitGrid, int gridWidth, point2 centerPixel, const pointRect2& bounds);

// Searches

/// Finds the solid, or open, cell of a box that is nearest to `center`, its nearest point and the squared distance.
/// Gives the least squared distance in cells from `centerPixel`; the largest int when there is no such cell.
int getClosestSurfacePoint(bitMap sampledGrid, int sampleGridWidth, point2 centerPixel, Vector2 center,
                           bool scanForSolid, point2 boundsMin, point2 boundsMax, Vector2& closest, point2& closestPix,
                           float& closestSqr);
/// The first cell at these offsets that is of the OPPOSITE kind; `centerPixel` when there is none.
point2 scanSurfacePoint(bitMap sampledGrid, point2 gridSize, point2 centerPixel, bool scanForSolid,
                        std::span<const point2> circleBuffer);
/// Follows a wall from an open cell beside the solid `closedSurfacePoint`, writes the cells and gives their number.
/// Throws std::invalid_argument unless `direction` follows an axis.
int scanAlongSurfaceDiags(bitMap bitGrid, int gridWidth, int gridHeight, point2 surfaceStartPoint,
                          point2 closedSurfacePoint, point2 direction, float maxDist, std::span<point2> resultSteps);

// Casts. They go on from the ray's current cell, and tell whether they met a solid one.

/// After a miss `hit` is the cell where the ray left the map, or else the one where it began.
bool raycast(bitMap bitGrid, int gridWidth, int gridHeight, rayStepper2& ray, point2& hit);
/// Sweeps the line `parallelRay`, which begins `parallelOffset` from the ray.
bool raycastRotatedLine(bitMap bitGrid, int gridWidth, rayStepper2& ray, point2 parallelOffset,
                        rayStepper2& parallelRay, point2& hitPoint);
/// Sweeps an outline whose cells, at the start, lie within `bounds`.
bool sweepCylinder(bitMap bitGrid, point2 gridSize, rayStepper2& ray, point2 edgeOffset,
                   const array<point2>& edgeBuffer, pointRect2 bounds, point2& hitPoint);

/// The cells of an arc around (0, 0). Throws std::invalid_argument for no radius, no arc or more than a full turn.
array<point2> calculateCircleEdgeBuffer(float radius, float fromRadians, float toRadians);
/// The four quarters: `br` runs clockwise from the top, and `tl`, `tr` and `bl` follow.
void calculateCircleEdgeBuffer4Corners(float radius, array<point2>& bl, array<point2>& br, array<point2>& tl,
                                       array<point2>& tr);

// Drawing, for debugging

/// The solid cells, filled.
void glDrawBitGrid(bitMap bitGrid, point2 gridSize, point2 offset, Vector2 worldOffset, float pixToWorld,
                   engine::Color color);
/// Every cell as a box or a diagonal: blue when solid, orange when open.
void debugDrawBitGrid(bitMap bitGrid, point2 gridSize, point2 offset, Vector2 worldOffset, float pixToWorld);
void debugDrawBitGridDiagLines(bitMap bitGrid, point2 gridSize, point2 offset, Vector2 worldOffset, float pixToWorld);
/// The solid cells of a mask around `p`.
void debugDrawNeighborMask(point2 p, int mask, Vector2 worldOffset, float pixToWorld, engine::Color color, float scale);

}  // namespace quern::solidityMap2Tools

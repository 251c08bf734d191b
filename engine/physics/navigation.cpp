/*
 * Builds a Detour navigation mesh from the colliders under an object and walks agents over it.
 * NavSurface::build gathers world-space triangles, turns them so that up is y, runs them through
 * Recast's stages and stores mesh and query in built_, which stays null unless all of it succeeds.
 * The queries turn their points into that frame and the answers back. Enabled surfaces sit in one
 * shared list, which sample and NavAgent search for the surface that fits best, so a surface that
 * is not enabled is reached only by calling it directly.
 */
#include "engine/physics/navigation.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/shape.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_builder.h"

namespace engine {

namespace {

// Owns nothing. Surfaces add themselves in onEnable and leave in onDisable or, at the latest, in
// their destructor.
std::vector<NavSurface*> enabledSurfaces;

constexpr float walkableSlope = 0.7f;  // The cosine of the steepest floor, about 45 degrees.
// The room for the polygons that one step of a walk may visit, not the whole walk.
constexpr int maxPolygonsPerWalk = 256;
constexpr int queryNodes = 4096;
// Detour takes no more than six corners a polygon, so raising this would make dtCreateNavMeshData
// fail.
constexpr int vertsPerPolygon = 6;

// Flat arrays as Recast reads them: three floats a vertex, three indices a triangle and one area a
// triangle. Vertices aren't shared, so a box makes 12 triangles and 36 vertices.
struct Geometry {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    std::vector<std::vector<Vector3>> walls;  ///< The corners of each wall, to cut out of the floor below.

    int add(Vector3 point) {
        verts.insert(verts.end(), {point.x, point.y, point.z});
        return static_cast<int>(verts.size() / 3) - 1;
    }

    // Taking the size of normal.y makes the winding irrelevant, so a face that points down counts
    // like one that points up. A floor triangle with a normal.y of 0.8 is walkable, one with 0.6
    // is not. Triangles of walls go in as unwalkable, and still take up space over the floor.
    void addTriangle(Vector3 a, Vector3 b, Vector3 c, bool floor) {
        const Vector3 normal = cross(b - a, c - a).normalized();
        tris.insert(tris.end(), {add(a), add(b), add(c)});
        areas.push_back(floor && std::abs(normal.y) >= walkableSlope ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
};

/// The corners of a box or a capsule's box, in world space.
std::array<Vector3, 8> boxCorners(const Shape& shape) {
    Vector3 extents = shape.extents;
    // The half-length leaves out the round caps: a radius of 1 and a half-length of 2 give extents
    // of 1, 3 and 1.
    if (shape.kind == Shape::Kind::Capsule) extents = {shape.radius, shape.halfLength + shape.radius, shape.radius};
    std::array<Vector3, 8> corners;
    for (int k = 0; k < 8; ++k) {
        // Bit 0 of k picks the side in x, bit 1 in y and bit 2 in z, so corner 5 is (+, -, +). The
        // face table in build counts on this numbering.
        const Vector3 sign{k & 1 ? 1.0f : -1.0f, k & 2 ? 1.0f : -1.0f, k & 4 ? 1.0f : -1.0f};
        corners[k] = shape.center + shape.rotation * scale(extents, sign);
    }
    return corners;
}

/// The corners of the convex outline of points seen from above (x and z), in order.
std::vector<Vector3> outlineFromAbove(std::vector<Vector3> points) {
    // Both passes below need the points sorted by x, then z. There must be at least one point, or
    // the second pass would start from a wrapped index; build keeps only walls that have corners.
    std::sort(points.begin(), points.end(),
              [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    // Positive when b lies to the left of the line from o to a, with x to the right and z up; zero
    // when the three are in line. For (0, 0), (1, 0), (1, 1) it gives 1.
    const auto turn = [](Vector3 o, Vector3 a, Vector3 b) {
        return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
    };
    std::vector<Vector3> hull(2 * points.size());
    std::size_t size = 0;
    // One side of the outline, from the lowest x to the highest. Points that don't turn left are
    // dropped, and with them duplicates and points along an edge: an upright box has each corner
    // twice from above, and four remain.
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (size >= 2 && turn(hull[size - 2], hull[size - 1], points[i]) <= 0) --size;
        hull[size++] = points[i];
    }
    // The other side, walking back from the last point but one. The bound `lower` keeps this pass
    // from dropping points of the first side.
    for (std::size_t i = points.size() - 1, lower = size + 1; i-- > 0;) {
        while (size >= lower && turn(hull[size - 2], hull[size - 1], points[i]) <= 0) --size;
        hull[size++] = points[i];
    }
    // The second pass ends on the point that the first began with, so the repeat is cut off.
    hull.resize(size > 1 ? size - 1 : size);
    return hull;
}

// A polygon passes when it shares a bit with the mask. Only the low 16 bits count: -1 becomes
// 0xFFFF and lets through every polygon that has a flag, while 2 finds none of those that build
// makes, which carry bit 0 alone.
dtQueryFilter filterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    return filter;
}

}  // namespace

/// What Recast and Detour made. Its points lie in their frame, where up is y.
struct NavSurface::Built {
    Quaternion toMesh;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;

    Built(const Built&) = delete;
    Built& operator=(const Built&) = delete;
    explicit Built(Quaternion rotation) : toMesh(rotation) {}
    // The query points into the mesh, so it goes first. Either may still be null when build gives
    // up halfway, which Detour's free functions accept.
    ~Built() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }

    // A rotation alone, with no shift or scale, so distances are the same in both frames and can
    // be compared in either.
    Vector3 in(Vector3 point) const { return toMesh * point; }
    Vector3 out(Vector3 point) const { return toMesh.inverse() * point; }

    /// The polygon under or over a point of the mesh's frame, within `extents`, and the point on it; 0 for none.
    dtPolyRef start(const Vector3& point, const float* extents, int areaMask, float* onMesh) const {
        const dtQueryFilter filter = filterFor(areaMask);
        dtPolyRef polygon = 0;
        // Finding nothing is a success in Detour and leaves the polygon 0, so callers must test
        // the result before they read onMesh.
        if (dtStatusFailed(query->findNearestPoly(&point.x, extents, &filter, &polygon, onMesh))) return 0;
        return polygon;
    }
};

void NavSurface::describe(TypeBuilder<NavSurface>& type) {
    type.field("cellSize", &NavSurface::cellSize)
        .field("agentRadius", &NavSurface::agentRadius)
        .field("agentHeight", &NavSurface::agentHeight)
        .field("agentClimb", &NavSurface::agentClimb)
        .field("upAxis", &NavSurface::upAxis)
        .field("floorLayers", &NavSurface::floorLayers);
}

// Defined here and not in the header, since the unique_ptr needs the whole of Built to destroy it.
NavSurface::NavSurface() = default;
NavSurface::~NavSurface() {
    std::erase(enabledSurfaces, this);
}

void NavSurface::onEnable() {
    enabledSurfaces.push_back(this);
}

void NavSurface::onDisable() {
    std::erase(enabledSurfaces, this);
}

bool NavSurface::hasArea() const {
    return built_ != nullptr;
}

bool NavSurface::build() {
    // The old area goes first, so after any failure below the surface has none and its queries
    // return nothing.
    built_.reset();
    const Vector3 up = upAxis.normalized();
    if (up == Vector3::zero() || cellSize <= 0) {
        logError("A walkable area needs an up axis and a cell size: " + name());
        return false;
    }
    // Recast takes y as up, so the whole build happens in a frame turned to suit it.
    auto made = std::make_unique<Built>(Quaternion::fromTo(up, Vector3::up()));

    Geometry geometry;
    for (const auto& collider : sceneObject().getComponentsInChildren<Collider>()) {
        if (!collider->enabled() || collider->isTrigger()) continue;
        const bool floor = floorLayers.contains(collider->sceneObject().layer());
        const Shape shape = collider->shape();
        std::vector<Vector3> corners;
        if (shape.kind == Shape::Kind::Box || shape.kind == Shape::Kind::Capsule) {
            for (const Vector3 corner : boxCorners(shape)) corners.push_back(made->in(corner));
            // Each row runs round one face by the numbers of boxCorners, in the order -z, +z, -y,
            // +y, -x, +x. The two triangles of a face share the diagonal from its first to its
            // third corner.
            static constexpr int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                                {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
            for (const auto& face : faces) {
                geometry.addTriangle(corners[face[0]], corners[face[1]], corners[face[2]], floor);
                geometry.addTriangle(corners[face[0]], corners[face[2]], corners[face[3]], floor);
            }
        } else {
            for (const Vector3 corner : shape.corners)
                corners.push_back(made->in(shape.center + shape.rotation * corner));
            // Other shapes list their corners in threes, one triangle each; one or two left over
            // at the end are ignored.
            for (std::size_t k = 0; k + 2 < corners.size(); k += 3)
                geometry.addTriangle(corners[k], corners[k + 1], corners[k + 2], floor);
        }
        if (!floor && !corners.empty()) geometry.walls.push_back(corners);
    }
    // rcCalcBounds starts from the first vertex, so there has to be one.
    if (geometry.tris.empty()) return false;

    rcConfig config{};
    config.cs = cellSize;
    config.ch = cellSize / 2;
    config.walkableSlopeAngle = 45;
    // Recast counts these in cells. Height and radius round up and the climb rounds down, so
    // rounding never grants an agent more than it can do. The defaults, with cells 4 wide and 2
    // high, give a height of 10, a climb of 2 and a radius of 2. Recast needs a height of at least
    // 3.
    config.walkableHeight = std::max(3, static_cast<int>(std::ceil(agentHeight / config.ch)));
    config.walkableClimb = std::max(0, static_cast<int>(std::floor(agentClimb / config.ch)));
    config.walkableRadius = std::max(0, static_cast<int>(std::ceil(agentRadius / config.cs)));
    config.maxEdgeLen = 0;
    config.maxSimplificationError = 1.3f;
    // Counted in cells: an isolated region smaller than this is dropped, and one smaller than the
    // next value is merged into a neighbour where possible.
    config.minRegionArea = 8;
    config.mergeRegionArea = 400;
    config.maxVertsPerPoly = vertsPerPolygon;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    const int vertexCount = static_cast<int>(geometry.verts.size() / 3);
    const int triangleCount = static_cast<int>(geometry.areas.size());
    rcCalcBounds(geometry.verts.data(), vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcContext context(false);
    // Holders with Recast's own free functions, so that each early return below releases what was
    // made.
    std::unique_ptr<rcHeightfield, void (*)(rcHeightfield*)> solid(rcAllocHeightfield(), rcFreeHeightField);
    std::unique_ptr<rcCompactHeightfield, void (*)(rcCompactHeightfield*)> compact(rcAllocCompactHeightfield(),
                                                                                   rcFreeCompactHeightfield);
    std::unique_ptr<rcContourSet, void (*)(rcContourSet*)> contours(rcAllocContourSet(), rcFreeContourSet);
    std::unique_ptr<rcPolyMesh, void (*)(rcPolyMesh*)> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> detail(rcAllocPolyMeshDetail(),
                                                                          rcFreePolyMeshDetail);
    if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch) ||
        !rcRasterizeTriangles(&context, geometry.verts.data(), vertexCount, geometry.tris.data(), geometry.areas.data(),
                              triangleCount, *solid, config.walkableClimb)) {
        logError("Couldn't lay out the walkable area of " + name());
        return false;
    }
    // This can make an unwalkable span walkable when it rises no more than the climb above a
    // walkable one. Walls are therefore cut out after it. The next two filters remove ledges and
    // places without headroom.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact)) {
        logError("Couldn't lay out the walkable area of " + name());
        return false;
    }

    // A wall takes the floor below it too, and its outline grows by the agent's radius.
    for (const auto& wall : geometry.walls) {
        const auto [low, high] =
            std::minmax_element(wall.begin(), wall.end(), [](Vector3 a, Vector3 b) { return a.y < b.y; });
        std::vector<float> outline;
        for (const Vector3 corner : outlineFromAbove(wall))
            outline.insert(outline.end(), {corner.x, corner.y, corner.z});
        // Nine floats are three corners. Fewer enclose nothing, as with a flat upright panel,
        // which is a line from above.
        if (outline.size() < 9) continue;
        // Starts below the wall's foot to catch the floor it stands on: with the defaults, a wall
        // from 0 to 30 clears spans from -6 to 30.
        rcMarkConvexPolyArea(&context, outline.data(), static_cast<int>(outline.size() / 3),
                             low->y - agentClimb - config.ch, high->y, RC_NULL_AREA, *compact);
    }
    // Each stage reads what the one before it wrote, and the first failure stops the chain.
    // Erosion comes after the walls are cut, so it keeps the agent's radius from them as well as
    // from the outer edges.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) || !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) ||
        !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                               *detail)) {
        logError("Couldn't lay out the walkable area of " + name());
        return false;
    }
    // Nothing walkable is an ordinary outcome, so it isn't logged.
    if (polygons->npolys == 0) return false;
    // Recast leaves the flags at 0, and no filter would let such a polygon through.
    for (int k = 0; k < polygons->npolys; ++k) {
        polygons->areas[k] = 0;
        polygons->flags[k] = 1 << 0;  // An area's bit in the masks.
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // In world units, unlike the cell counts in config.
    params.walkableHeight = agentHeight;
    params.walkableRadius = agentRadius;
    params.walkableClimb = agentClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        logError("Couldn't store the walkable area of " + name());
        return false;
    }
    made->mesh = dtAllocNavMesh();
    // With this flag the mesh frees the data itself, but only once init has succeeded; until then
    // it is still ours to free.
    if (dtStatusFailed(made->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        logError("Couldn't store the walkable area of " + name());
        return false;
    }
    made->query = dtAllocNavMeshQuery();
    if (dtStatusFailed(made->query->init(made->mesh, queryNodes))) {
        logError("Couldn't store the walkable area of " + name());
        return false;
    }
    // Stored only when complete, so the queries need to test built_ alone and never its mesh or
    // query.
    built_ = std::move(made);
    return true;
}

std::optional<Vector3> NavSurface::nearest(Vector3 point, float maxDistance, int areaMask) const {
    // Written this way round, the test turns away NaN as well as negative distances.
    if (!built_ || !(maxDistance >= 0)) return std::nullopt;
    const Vector3 from = built_->in(point);
    // Keeps the search box finite when the caller passes infinity.
    const float reach = std::min(maxDistance, 1e6f);
    const float extents[3] = {reach, reach, reach};
    const dtQueryFilter filter = filterFor(areaMask);
    dtPolyRef polygon = 0;
    float found[3];
    if (dtStatusFailed(built_->query->findNearestPoly(&from.x, extents, &filter, &polygon, found)) || !polygon)
        return std::nullopt;
    const Vector3 nearestPoint{found[0], found[1], found[2]};
    // The search covers a box, whose corners lie farther out than its sides: for a distance of 10,
    // up to about 17.3.
    if (distance(nearestPoint, from) > maxDistance) return std::nullopt;
    return built_->out(nearestPoint);
}

std::optional<Vector3> NavSurface::walk(Vector3 from, Vector3 offset, int areaMask) const {
    if (!built_) return std::nullopt;
    const Vector3 start = built_->in(from);
    const Vector3 end = built_->in(from + offset);
    // Narrow sideways and tall, so the walk starts only from a point more or less over or under
    // the surface.
    const float extents[3] = {cellSize, stepReach(), cellSize};
    const dtQueryFilter filter = filterFor(areaMask);
    float onMesh[3];
    dtPolyRef polygon = built_->start(start, extents, areaMask, onMesh);
    if (!polygon) return std::nullopt;
    // Detour finds the end among the polygons near the way, which may lie beyond a wall that has a gap close by. In
    // steps shorter than the agent is wide, the walk only slides.
    const float length = distance(start, end);
    // A walk of 32 with a radius of 8 takes four steps. The cell size stands in for a smaller
    // radius, zero included, and a walk of no length still takes one step.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / std::max(agentRadius, cellSize))));
    std::array<dtPolyRef, maxPolygonsPerWalk> visited{};
    float result[3] = {onMesh[0], onMesh[1], onMesh[2]};
    for (int step = 1; step <= steps; ++step) {
        // Targets lie on the straight line from the start, not from where sliding has led, so the
        // walk comes back to the line once an obstacle ends.
        const Vector3 target = lerp(start, end, static_cast<float>(step) / steps);
        // A copy, since the call writes its result while this position is its input.
        const float from[3] = {result[0], result[1], result[2]};
        int visitedCount = 0;
        if (dtStatusFailed(built_->query->moveAlongSurface(polygon, from, &target.x, &filter, result, visited.data(),
                                                           &visitedCount, maxPolygonsPerWalk)))
            return std::nullopt;
        if (visitedCount == 0) break;
        // The last polygon visited holds the new position, and the next step has to start from it.
        polygon = visited[visitedCount - 1];
        float height = result[1];
        // moveAlongSurface doesn't fit the result to the surface's height, so that is looked up
        // here; if it fails, the height stays as it was.
        if (dtStatusSucceed(built_->query->getPolyHeight(polygon, result, &height))) result[1] = height;
    }
    return built_->out({result[0], result[1], result[2]});
}

std::optional<Vector3> NavSurface::standingPoint(Vector3 at, int areaMask) const {
    if (!built_) return std::nullopt;
    // The same box as in walk, so a surface that move picks by this point is one that walk can
    // start on.
    const float extents[3] = {cellSize, stepReach(), cellSize};
    float onMesh[3];
    if (!built_->start(built_->in(at), extents, areaMask, onMesh)) return std::nullopt;
    return built_->out({onMesh[0], onMesh[1], onMesh[2]});
}

std::optional<Vector3> NavSurface::sample(Vector3 point, float maxDistance, int areaMask) {
    std::optional<Vector3> best;
    for (const NavSurface* surface : enabledSurfaces) {
        const auto found = surface->nearest(point, maxDistance, areaMask);
        // On a tie the surface that was enabled first wins.
        if (found && (!best || distance(*found, point) < distance(*best, point))) best = found;
    }
    return best;
}

void NavAgent::describe(TypeBuilder<NavAgent>& type) {
    type.field("areaMask", &NavAgent::areaMask);
}

bool NavAgent::move(Vector3 offset) {
    const Vector3 from = transform().position();
    // Surfaces may lie above one another, as a bridge over a floor, within a step of the agent.
    const NavSurface* underfoot = nullptr;
    float nearest = 0;
    for (const NavSurface* surface : enabledSurfaces) {
        const auto standing = surface->standingPoint(from, areaMask);
        if (!standing) continue;
        // Measured along the surface's own up axis, either way: with a bridge 10 above the agent
        // and a floor 2 below, the floor is chosen.
        const float height = std::abs(dot(*standing - from, surface->upAxis.normalized()));
        if (!underfoot || height < nearest) {
            underfoot = surface;
            nearest = height;
        }
    }
    const auto to = underfoot ? underfoot->walk(from, offset, areaMask) : std::nullopt;
    if (to) transform().setPosition(*to);
    return to.has_value();
}

bool NavAgent::warp(Vector3 point) {
    // Of surfaces above one another, the one nearest the point, as for a move.
    std::optional<Vector3> best;
    for (const NavSurface* surface : enabledSurfaces) {
        // The reach is each surface's own, 20 with the defaults.
        const auto to = surface->nearest(point, std::max(surface->agentHeight, surface->cellSize), areaMask);
        if (to && (!best || distance(*to, point) < distance(*best, point))) best = to;
    }
    if (best) transform().setPosition(*best);
    return best.has_value();
}

// Looks as far as warp does and in every direction, so with the defaults it accepts a point 20 to
// the side, where move needs one within a cell's width.
bool NavAgent::isOnNavMesh() const {
    const Vector3 at = transform().position();
    return std::ranges::any_of(enabledSurfaces, [&](const NavSurface* surface) {
        return surface->nearest(at, std::max(surface->agentHeight, surface->cellSize), areaMask).has_value();
    });
}

}  // namespace engine

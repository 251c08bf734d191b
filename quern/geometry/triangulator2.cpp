/*
 * Triangulates an outline by repeatedly finding a corner whose triangle holds no other remaining
 * point, recording it and removing the corner. Area decides the winding, and Snip and
 * InsideTriangle test a candidate, both relying on counter-clockwise order.
 */
#include "quern/geometry/triangulator2.h"

#include <algorithm>
#include <numeric>

#include "quern/geometry/line_math.h"
#include "quern/geometry/vmath.h"

namespace quern {

std::vector<int> triangulator2::Triangulate() const {
    std::vector<int> order(_points.size());
    std::iota(order.begin(), order.end(), 0);
    // The ear test needs counter-clockwise order, so a clockwise outline is walked backwards.
    if (Area() <= 0) std::ranges::reverse(order);

    std::vector<int> indices;
    int left = static_cast<int>(order.size());
    int v = left - 1;
    int misses = 0;
    while (left > 2) {
        // Two full rounds without an ear mean that none is left; without this exit the loop would
        // never end.
        if (misses++ == 2 * left) return indices;

        // The modulo matters after an erase at the end of the list, when v equals the new size.
        const int u = v % left;
        v = (u + 1) % left;
        const int w = (v + 1) % left;
        if (!Snip(u, v, w, order)) continue;

        indices.insert(indices.end(), {order[u], order[v], order[w]});
        order.erase(order.begin() + v);
        --left;
        misses = 0;
    }
    std::ranges::reverse(indices);
    return indices;
}

float triangulator2::Area() const {
    if (_points.empty()) return 0;

    float doubled = 0;
    // Starting from the last point includes the closing edge.
    Vector2 previous = _points.back();
    for (const Vector2 point : _points) {
        doubled += vmath::cross(previous, point);
        previous = point;
    }
    return doubled * 0.5f;
}

bool triangulator2::InsideTriangle(Vector2 A, Vector2 B, Vector2 C, Vector2 P) {
    return lineMath::isLeft2(P, B, C) >= 0 && lineMath::isLeft2(P, C, A) >= 0 && lineMath::isLeft2(P, A, B) >= 0;
}

bool triangulator2::Snip(int u, int v, int w, std::span<const int> V) const {
    const Vector2 a = _points[V[u]];
    const Vector2 b = _points[V[v]];
    const Vector2 c = _points[V[w]];
    // Rejects corners that bend inwards and flat ones, whose triangle has no area.
    if (lineMath::isLeft2(c, a, b) < mathr::epsilon) return false;

    for (int p = 0; p < std::ssize(V); ++p) {
        if (p != u && p != v && p != w && InsideTriangle(a, b, c, _points[V[p]])) return false;
    }
    return true;
}

}  // namespace quern

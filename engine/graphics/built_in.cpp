/*
 * Makes textures, shaders and meshes in code for fixed paths, and maps two font paths to files of
 * the system. Every lookup goes through samePath, so the case of ASCII letters does not matter.
 * Textures and shaders are made directly. A mesh is put together in a ShapeBuilder, whose squares,
 * discs and grids append to the same vertex, uv and index lists until finish() hands these to a
 * new Mesh. No result is kept here, so asking twice for one path makes two objects.
 */
#include "engine/graphics/built_in.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/graphics/mesh.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

constexpr int dotSide = 128;
constexpr int roundSegments = 48;

// Alpha is at least 0.5 after the discard, so the division cannot be by zero. It undoes a colour
// multiplied by its alpha: red 0.3 at alpha 0.6 comes out as 0.5, fully opaque.
constexpr const char* cutoutCode = R"(
vec4 shade() {
    vec4 color = pick(_MainTex, uv) * tint;
    if (color.a < 0.5) discard;
    return vec4(color.rgb / color.a, 1.0);
})";

struct BuiltInShader {
    std::string_view path;
    Blend blend;
    const char* code = "";
};

constexpr BuiltInShader shaders[] = {
    {"shaders/blended", Blend::Alpha},
    {"Unlit/Transparent", Blend::Alpha},
    {"shaders/additive", Blend::Additive},
    {"shaders/multiply", Blend::Multiply},
    {"shaders/erase", Blend::Erase},
    {"shaders/opaque", Blend::Opaque},
    {"shaders/cutout", Blend::Opaque, cutoutCode},
};

bool samePath(std::string_view a, std::string_view b) {
    // Paths of different lengths are never equal, so a mere prefix does not match. The characters
    // are taken as unsigned because std::tolower is undefined for negative values other than EOF.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

Image drawDot() {
    constexpr float middle = dotSide / 2;
    Image image(dotSide, dotSide);
    for (int y = 0; y < dotSide; ++y) {
        for (int x = 0; x < dotSide; ++x) {
            // The distance in pixels from the pixel's centre to a rim of radius 63, positive
            // within. Clamped, it gives an edge one pixel wide: in row 64, pixel 126 lies 62.5
            // from the middle and gets alpha of about 0.5, while pixel 127 gets 0. So the
            // outermost pixels stay clear.
            const float inside = middle - 1 - std::hypot(x + 0.5f - middle, y + 0.5f - middle);
            // The colour is white even where alpha is 0; only alpha draws the shape.
            image.at(x, y) = Color::white().withAlpha(clamp01(inside));
        }
    }
    return image;
}

/// Collects the surfaces of a shape.
class ShapeBuilder {
public:
    /// A square around `center`, which faces the viewer for whom `right` and `up` are just that.
    void addSquare(Vector3 center, Vector3 right, Vector3 up) {
        addGrid(1, 1, [&](float u, float v) { return center + right * (u - 0.5f) + up * (v - 0.5f); });
    }

    /// The same for a disc.
    void addDisc(Vector3 center, Vector3 right, Vector3 up) {
        const int hub = addVertex(center, {0.5f, 0.5f});
        // Rim points run clockwise from the top for the viewer, which gives the same winding as
        // addGrid. Rim vertex i has index hub + 1 + i, and the modulo closes the disc: for i = 47
        // the next vertex is hub + 1 again.
        for (int i = 0; i < roundSegments; ++i) {
            const float angle = 2 * pi * i / roundSegments;
            const Vector2 rim = Vector2(std::sin(angle), std::cos(angle)) / 2;
            const int vertex = addVertex(center + right * rim.x + up * rim.y, rim + Vector2(0.5f, 0.5f));
            triangles_.insert(triangles_.end(), {hub, vertex, hub + 1 + (i + 1) % roundSegments});
        }
    }

    /// A surface given as the point for each texture coordinate.
    void addGrid(int columns, int rows, const std::function<Vector3(float, float)>& pointAt) {
        // Each row has columns + 1 vertices, so a surface that closes on itself has two vertices
        // at its seam, with u = 0 and u = 1.
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                const Vector2 uv{static_cast<float>(column) / columns, static_cast<float>(row) / rows};
                const int here = addVertex(pointAt(uv.x, uv.y), uv);
                const int below = here - columns - 1;
                // The first row and column have no cell behind them; every other vertex closes the
                // cell to its lower left. With one column and one row, only vertex 3 does, with
                // below = 1: triangles 0, 2, 3 and 0, 3, 1, clockwise for the viewer. Indices
                // count from the start of the lists, so shapes can follow each other in one
                // builder.
                if (row == 0 || column == 0) continue;
                triangles_.insert(triangles_.end(), {below - 1, here - 1, here, below - 1, here, below});
            }
        }
    }

    /// None when nothing was added.
    Handle<Mesh> finish() const {
        if (vertices_.empty()) return nullptr;

        const auto mesh = create<Mesh>();
        mesh->setVertices(vertices_);
        mesh->setUv(uv_);
        mesh->setTriangles(triangles_);
        mesh->recalculateNormals();
        return mesh;
    }

private:
    int addVertex(Vector3 position, Vector2 uv) {
        vertices_.push_back(position);
        uv_.push_back(uv);
        return static_cast<int>(vertices_.size()) - 1;
    }

    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
};

/// A point on a level circle of diameter 1, whose seam is at the back.
Vector3 aroundY(float share) {
    // A share of 0 gives +z, 0.25 gives -x and 0.5 gives -z, so u grows from left to right for a
    // viewer outside, as addGrid's winding needs.
    return Vector3(-std::sin(2 * pi * share), 0, std::cos(2 * pi * share)) / 2;
}

void addCube(ShapeBuilder& shape) {
    for (const Vector3 facing : {Vector3::back(), Vector3::right(), Vector3::forward(), Vector3::left()}) {
        // The cross product is the viewer's right: for the back face, (0, 0, -1) with up gives (1,
        // 0, 0). Swapping its operands would turn the sides inside out.
        shape.addSquare(facing / 2, cross(facing, Vector3::up()), Vector3::up());
    }
    shape.addSquare(Vector3::up() / 2, Vector3::right(), Vector3::forward());
    shape.addSquare(Vector3::down() / 2, Vector3::right(), Vector3::back());
}

void addCylinder(ShapeBuilder& shape) {
    // The side has as many segments as the discs, so their rims meet at the same points. The caps
    // still have vertices of their own, with their own texture coordinates.
    shape.addGrid(roundSegments, 1, [](float u, float v) { return aroundY(u).withY(v - 0.5f); });
    shape.addDisc(Vector3::up() / 2, Vector3::right(), Vector3::forward());
    shape.addDisc(Vector3::down() / 2, Vector3::right(), Vector3::back());
}

void addSphere(ShapeBuilder& shape) {
    // v runs from the bottom pole to the top: 0 gives height -0.5 and radius 0, 0.5 gives height 0
    // and radius 0.5. At the poles a whole row of vertices falls on one point, so one of the two
    // triangles in each cell there has no area.
    shape.addGrid(roundSegments / 2, roundSegments / 4,
                  [](float u, float v) { return (aroundY(u) * std::sin(pi * v)).withY(-std::cos(pi * v) / 2); });
}

}  // namespace

Handle<Object> makeBuiltInTexture(std::string_view path) {
    if (samePath(path, "textures/white")) return create<Texture>(Image(1, 1, Color32::white()));
    if (samePath(path, "textures/dot")) return create<Texture>(drawDot(), true);
    return nullptr;
}

Handle<Object> makeBuiltInShader(std::string_view path) {
    for (const BuiltInShader& shader : shaders) {
        if (samePath(path, shader.path)) return create<Shader>(shader.blend, shader.code);
    }
    return nullptr;
}

Handle<Object> makeBuiltInMesh(std::string_view path) {
    // At most one path matches. If none does, the builder stays empty and finish() gives none.
    ShapeBuilder shape;
    if (samePath(path, "meshes/quad")) shape.addSquare({}, Vector3::right(), Vector3::up());
    if (samePath(path, "meshes/plane")) shape.addSquare({}, Vector3::right(), Vector3::forward());
    if (samePath(path, "meshes/disc")) shape.addDisc({}, Vector3::right(), Vector3::up());
    if (samePath(path, "meshes/cube")) addCube(shape);
    if (samePath(path, "meshes/cylinder")) addCylinder(shape);
    if (samePath(path, "meshes/sphere")) addSphere(shape);
    return shape.finish();
}

std::optional<std::string> findSystemFont(std::string_view path) {
    // The disk is not looked at, so an answer does not tell that the font is installed.
    const std::string folder = "/usr/share/fonts/truetype/andika/";
    if (samePath(path, "fonts/andika")) return folder + "Andika-Regular.ttf";
    if (samePath(path, "fonts/andika_bold")) return folder + "Andika-Bold.ttf";
    return std::nullopt;
}

}  // namespace engine

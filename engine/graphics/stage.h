#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/placed_quad.h"
#include "engine/math/bounds.h"
#include "engine/scene/object.h"

namespace engine {

class Camera;
class Mesh;
class Painter;
class Renderer;

/// The enabled renderers: which of them each camera sees, and in what order they draw. For the engine's own use.
class Stage {
public:
    static Stage& instance();

    /// A renderer leaves by itself, at the first survey that finds it switched off or destroyed.
    void add(Renderer& renderer);
    void clear();

    /// Notes where every renderer is now.
    void survey();
    /// Tells the objects that came into view, or left it, by the last survey. True when any was told.
    bool sendViewEvents();
    /// Draws what the camera sees of the last survey.
    void draw(const Camera& camera, Painter& painter);

private:
    struct Entry {
        Renderer* renderer;
        ObjectId id;
        int age;              ///< Lower is older.
        bool plainMesh;       ///< It is a mesh renderer and nothing more.
        bool plainSprite;     ///< It is a sprite renderer and nothing more.
        bool isQuad = false;  ///< Its place in `quads_` holds it.
        bool visible = false;
        bool wasDrawn = false;
        int layer = 0;
        std::uint32_t rank = 0;  ///< Its queue and sorting order.
        Bounds bounds;
        const Mesh* mesh = nullptr;
    };

    /// An entry's place in a camera's drawing order.
    struct Turn {
        std::uint64_t key;
        std::uint32_t entry;
        bool isQuad;
    };

    /// False when the renderer is no longer on stage.
    bool refresh(Entry& entry, PlacedQuad& quad);

    std::vector<Entry> entries_;
    std::vector<PlacedQuad> quads_;  ///< One for each entry.
    bool inOrder_ = true;
    std::vector<Handle<Renderer>> switchedOff_;
    std::vector<Turn> turns_;
    std::vector<Turn> spareTurns_;
};

}  // namespace engine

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

    /// Notes where every renderer is now, and whether any camera sees it.
    void survey();
    /// Tells the objects that came into view, or left it, by the last survey. True when any was told.
    bool sendViewEvents();
    /// Draws what the camera sees of the last survey.
    void draw(const Camera& camera, Painter& painter);
    /// Starts decoding the pictures that the camera sees of the last survey and that were never drawn, as drawing them
    /// would with that detail (`Painter::detailWanted`). Touches no device, so it may run before there is one.
    void preparePictures(const Camera& camera, float detail);

private:
    /// What draws an entry.
    enum class Drawn : std::uint8_t { ByRenderer, AsQuad, AsSprite };

    struct Entry {
        Renderer* renderer;
        ObjectId id;
        int age;           ///< Lower is older.
        bool plainMesh;    ///< It is a mesh renderer and nothing more.
        bool plainSprite;  ///< It is a sprite renderer and nothing more.
        Drawn kind = Drawn::ByRenderer;
        bool visible = false;  ///< As the view events last told.
        bool inView = false;   ///< As the last survey found.
        bool wasDrawn = false;
        bool alone = false;  ///< Its transform was a root without children, at the last survey.
        int layer = 0;
        std::uint32_t rank = 0;  ///< Its queue and sorting order.
        Bounds bounds;
        const Mesh* mesh = nullptr;
    };

    /// An entry's place in a camera's drawing order.
    struct Turn {
        std::uint64_t key;
        std::uint32_t entry;
        Drawn kind;
        bool seen;  ///< By the camera; those that it does not see keep their place for the next frame.
    };

    /// False when the renderer is no longer on stage. `place` is where its copies go, and `from` where they were.
    bool refresh(Entry& entry, std::size_t place, std::size_t from);
    /// Puts the turns, listed by entry, in drawing order: last frame's, when that still holds.
    void sortTurns(const Camera& camera, const std::vector<Turn>& byEntry);

    std::vector<Entry> entries_;
    std::vector<PlacedQuad> quads_;      ///< One for each entry, of which those drawn as quads hold theirs.
    std::vector<QuadShape> shapes_;      ///< The meshes of those drawn as quads, as of the last survey.
    std::vector<PlacedSprite> sprites_;  ///< The same for sprites.
    std::vector<QuadLook> looks_;
    std::uint64_t listChanges_ = 0;  ///< Counts the changes to the list of entries and their order.
    bool inOrder_ = true;
    std::vector<Handle<Renderer>> switchedOff_;
    const Camera* surveyCamera_ = nullptr;  ///< The only camera that the last survey saw through.
    std::size_t viewChanges_ = 0;           ///< Entries whose view the last survey found changed.
    /// The turns of the survey's camera, by entry, and those of the entries that it sees but were never drawn.
    std::vector<Turn> surveyTurns_;
    std::vector<std::uint32_t> unprepared_;
    int surveySeen_ = 0;
    /// Those of another camera, which drawing makes.
    std::vector<Turn> otherTurns_;
    /// The drawing order, which stays last frame's until drawing puts it right, for a camera and a list of entries.
    std::vector<Turn> turns_;
    std::vector<Turn> spareTurns_;
    const Camera* lastCamera_ = nullptr;
    std::uint64_t lastListChanges_ = 0;
};

}  // namespace engine

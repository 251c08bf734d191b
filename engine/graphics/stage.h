#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/graphics/painter.h"
#include "engine/graphics/placed_quad.h"
#include "engine/math/bounds.h"
#include "engine/scene/object.h"

namespace engine {

class Camera;
class Mesh;
class Painter;
class Renderer;
class Transform;

/// The enabled renderers: which of them each camera sees, and in what order they draw. For the engine's own use.
class Stage {
public:
    /// From this many renderers on, the survey is shared out among the worker threads.
    static constexpr std::size_t sharedFrom = 512;
    /// From this many on, so is the check that the last frame's order still holds: it reads two turns an entry, and in
    /// a smaller scene handing it out costs more than it saves.
    static constexpr std::size_t orderCheckSharedFrom = 2048;
    /// Below this many, a scene of one look nearly all in view has its copies written where they are drawn from, as
    /// they are surveyed (`Spread`). In a larger one those places lie too far apart for the caches.
    static constexpr std::size_t spreadBelow = 8192;

    static Stage& instance();

    /// A renderer leaves by itself, at the first survey that finds it switched off or destroyed.
    void add(Renderer& renderer);
    void clear();

    /// Whether the next survey is shared out among the worker threads (`sharedFrom`).
    bool sharesOut() const;
    /// Notes where every renderer is now, and whether any camera sees it.
    void survey();
    /// Tells the objects that came into view, or left it, by the last survey, and marks a change for those that came.
    /// True when any of them has a component that listens.
    bool sendViewEvents();
    /// Draws what the camera sees of the last survey.
    void draw(const Camera& camera, Painter& painter);
    /// Starts decoding the pictures that the camera sees of the last survey and that were never drawn, as drawing them
    /// would with that detail (`Painter::detailWanted`). Touches no device, so it may run before there is one. Returns
    /// the bytes that the device is to hold for those it started (`Texture::prepareFor`).
    std::size_t preparePictures(const Camera& camera, float detail);

private:
    /// What draws an entry.
    enum class Drawn : std::uint8_t { ByRenderer, AsQuad, AsSprite };

    struct Entry {
        Renderer* renderer;
        ObjectId id;
        int age;           ///< Lower is older.
        bool plainMesh;    ///< It is a mesh renderer and nothing more.
        bool plainSprite;  ///< It is a sprite renderer and nothing more.
        bool skinned;      ///< It moves with bones of its own.
        Transform* place;  ///< Its object's, which it keeps for life.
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

    /// What a survey, or a chunk of a large one, found besides the entries themselves. Its lists name entries. Those
    /// out of view and those whose view changed hold none in view that were told so, which in a large scene are nearly
    /// all; those never drawn are few after a scene's first frame.
    struct Findings {
        int seen = 0;                            ///< Entries that the survey's camera sees.
        std::vector<std::uint32_t> unprepared;   ///< Of those, the ones never drawn.
        std::vector<std::uint32_t> outOfView;    ///< Entries that no camera sees.
        std::vector<std::uint32_t> viewChanged;  ///< Entries whose view is not as the view events last told it.
        bool turnsChanged = false;  ///< Some turn of the survey's camera is not as the survey before left it.
    };
    /// An entry that a chunk leaves to the calling thread, and the number of looks that the chunk found before it.
    struct LeftOver {
        std::uint32_t entry;
        std::uint32_t looksBefore;
    };
    /// Entries whose looks, numbered within their chunk, are `shift` off the stage's list of looks.
    struct Shift {
        std::uint32_t begin;
        std::uint32_t end;
        std::uint32_t shift;  ///< Modulo 2^32.
    };
    /// What a chunk of a large survey found, merged in order afterwards.
    struct Part : Findings {
        std::vector<QuadLook> looks;
        std::vector<LeftOver> leftOver;  ///< Not plain, not on their own, switched off, or they threw.
        std::vector<std::uint32_t> gone;
        std::vector<Shift> shifts;
    };
    /// A survey's cameras, and what it does with each entry.
    class Survey;

    /// The survey on the calling thread alone.
    void surveyHere(const Survey& survey);
    /// The same in chunks on the worker threads, for a large scene. Its entries stay at their places until the end.
    void surveyShared(const Survey& survey);
    /// Takes in a chunk's findings and the entries it left, in order.
    void merge(const Survey& survey, Part& part, std::size_t begin, std::size_t end, std::vector<std::uint32_t>& gone);
    /// Notes on each renderer's transform and its ancestors whether all renderers below them are out of view, so
    /// that moving them marks nothing (`Transform::unseen_`). Cameras, and the bones of a skin in view, are seen.
    /// Costs what is out of view, unless one of those has a parent or children: then it reads every entry.
    void noteUnseenPlaces();
    /// Drops the entries that are gone from all lists.
    void compact(std::vector<std::uint32_t>& gone);

    /// False when the renderer is no longer on stage. `place` is where its copies go, and `from` where they were.
    bool refresh(Entry& entry, std::size_t place, std::size_t from);
    /// Whether a worker thread can refresh it: it is shown and plain, and placing it writes nothing that another reads.
    static bool refreshesOnItsOwn(const Entry& entry);
    /// What `refresh` does for a plain renderer that can be copied, which reads only the renderer, its transform and
    /// its assets. Gives its copy's look and where the copy keeps the look's number, or null for one that is not.
    std::uint32_t* copy(Entry& entry, std::size_t place, std::size_t from, QuadLook& look);
    /// Draws the copies when all share one look, in one piece of the painter's room; a large scene's on the worker
    /// threads, each chunk of turns into its own part. False, having drawn nothing, when not all are drawn so.
    bool drawOneLook(const Camera& camera, Painter& painter);
    /// Writes the copies that a chunk of a large survey has just refreshed, or that they are out of view, each at its
    /// turn's place in the spread (`writesInPlace_`). A value of its own, which the chunk's loop keeps at hand.
    struct InPlace;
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
    const Camera* surveyCamera_ = nullptr;         ///< The only camera that the last survey saw through.
    std::vector<Handle<Camera>> surveyCameras_;    ///< All that it saw through.
    std::vector<Handle<Transform>> unseenPlaces_;  ///< Those that `noteUnseenPlaces` left unseen.
    std::vector<Transform*> aloneUnseen_;          ///< Of those, the ones that stood alone, in order.
    std::vector<Transform*> sharedAlone_;     ///< Places alone with several renderers, once for each one out of view.
    std::vector<std::uint32_t> surveySkins_;  ///< The entries that move with bones, as of the last survey.
    Findings found_;
    /// The turns of the survey's camera, by entry.
    std::vector<Turn> surveyTurns_;
    std::uint64_t surveys_ = 0;    ///< Counts the surveys.
    std::uint64_t turnsFrom_ = 0;  ///< The survey whose turns the drawing order holds, or 0.
    std::vector<Part> parts_;
    std::vector<std::uint32_t> gone_;
    /// Those of another camera, which drawing makes.
    std::vector<Turn> otherTurns_;
    /// The drawing order, which stays last frame's until drawing puts it right, for a camera and a list of entries.
    std::vector<Turn> turns_;
    std::vector<Turn> spareTurns_;
    std::vector<std::uint32_t> drawnBefore_;  ///< For each chunk of turns, the copies that those before it draw.

    /// The corners of a drawing of one look where nearly all is in view, each copy at its turn's place, seen or not:
    /// one out of view has no area. While the order and the list of entries hold, a large survey writes the copies
    /// there as it refreshes them, on the worker threads, and drawing them is sending them. Else the copies would be
    /// written again in the drawing order, each read from where another thread had just written it.
    struct Spread {
        std::vector<Vertex> corners;
        std::vector<std::uint32_t> indexes;
        std::vector<std::uint32_t> turnOf;  ///< By entry.
        Painter::Ink ink;                   ///< That they were written in.
        const Camera* camera = nullptr;
        std::uint64_t listChanges = 0;
        bool holds = false;  ///< Its order is the drawing order: sorting anew undoes it.
    };
    Spread spread_;
    bool writesInPlace_ = false;  ///< The survey writes into the spread.
    /// The last survey copied every renderer on its chunks, as a quad or a sprite, and wrote each into the spread:
    /// only the survey sets it, since drawing for another camera may have seen fewer of them.
    bool writtenInPlace_ = false;
    const Camera* lastCamera_ = nullptr;
    std::uint64_t lastListChanges_ = 0;
};

}  // namespace engine

#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace tovemark {

using engine::Handle;
class MovmentScript;

/// The names of a flight's timeline files, in a folder of their own: "FlyStar1" to "FlyStar15" for the star rows,
/// and for each obstacle row "OB1" with the times and "OB1Num" with the kinds, up to "OB6".
namespace flyTimeline {
inline constexpr int starRows = 15;
inline constexpr int obstacleRows = 6;
std::string starFile(int row);
std::string timesFile(int row);
std::string kindsFile(int row);

/// A timeline file as read: its resource name, for what is logged, and its text.
struct Text {
    std::string name;
    std::string text;
};
}  // namespace flyTimeline

/// Fills the spawn lists of a flight's spawners from its timeline files, which it reads as text resources.
class FlyEditorLoad : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FlyEditorLoad>& type);

    /// Reads every file; the first that is missing or broken ends the reading, with an error that names the file and,
    /// for a broken one, the line.
    void checkValue();

    std::string Folder;  ///< Resource folder of the files.
    std::vector<Handle<MovmentScript>> Rockobj1, Rockobj2, Rockobj3, Rockobj4, Rockobj5, Rockobj6;
    bool Save = false;  ///< Reads the files again on the next frame.
    std::vector<Handle<MovmentScript>> StarobjList;
    std::array<std::vector<Handle<MovmentScript>>, flyTimeline::obstacleRows> RockHolder;

private:
    void onWake() override { checkValue(); }
    void onFrame() override;

    void read();
    void LoadOB(const flyTimeline::Text& times, const flyTimeline::Text& kinds,
                const std::vector<Handle<MovmentScript>>& row);
};

/// Lays a flight out from section markers along two timelines, and writes its timeline files. Only the level tools
/// use it: it writes into the folder it is given.
class FlyEditorScript : public engine::Component {
public:
    static constexpr float starScale = 150;  ///< World units of star timeline a clock unit.

    static void describe(engine::TypeBuilder<FlyEditorScript>& type);

    /// The star row of an item at that height in its section.
    static int starRow(float y);
    /// The obstacle row of an item at that height in its section.
    static int obstacleRow(float y);

    /// Places the items and writes every file into that folder. False when one could not be written.
    bool Write(const std::filesystem::path& folder);

    std::vector<Handle<engine::Transform>> SectionTimmeline;
    std::vector<Handle<engine::Transform>> SectionList;
    std::vector<Handle<engine::Transform>> SectionObjTimmeline;
    std::vector<Handle<engine::Transform>> SectionObjList;
    /// The star rows, top first. An editing scene may put items of its own into them; `Write` adds the placed ones.
    std::vector<Handle<engine::SceneObject>> Obj1StarList, Obj2StarList, Obj3StarList, Obj4StarList, Obj5StarList,
        Obj6StarList, Obj7StarList, Obj8StarList, Obj9StarList, Obj10StarList, Obj11StarList, Obj12StarList,
        Obj13StarList, Obj14StarList, Obj15StarList;
    /// The obstacle rows, top first: the kinds of their items and the items.
    std::vector<int> OB1Num, OB2Num, OB3Num, OB4Num, OB5Num, OB6Num;
    std::vector<Handle<engine::SceneObject>> OB1OBJ, OB2OBJ, OB3OBJ, OB4OBJ, OB5OBJ, OB6OBJ;
    /// The rows above gathered in order, by `Write`.
    std::array<std::vector<Handle<engine::SceneObject>>*, flyTimeline::starRows> SList{};
    std::array<std::vector<int>*, flyTimeline::obstacleRows> OBListNum{};
    std::array<std::vector<Handle<engine::SceneObject>>*, flyTimeline::obstacleRows> OBList{};

private:
    /// The placed items go with the writer.
    void onDestroy() override;
    /// Writes the star files: each star's x, in clock units.
    bool SaveOB(const std::filesystem::path& folder) const;
    /// Writes the kinds and times files of the obstacle rows.
    bool SaveOB2OB(const std::filesystem::path& folder) const;
    void placeStars();
    void placeObstacles();
    void gather();
    void clear();

    std::vector<Handle<engine::SceneObject>> _made;
};

}  // namespace tovemark

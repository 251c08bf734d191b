#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {
class TextAsset;
}  // namespace engine

namespace tovemark {

using engine::Handle;
class ObstacleScript;

/// The names of a chase's timeline files, one for each group of a kind: "RockList1" to "RockList3", "StarList1" to
/// "StarList8", and likewise "InviList", "BombList", "TraffikList", "LifeList" and "BStarList".
namespace chaseTimeline {
inline constexpr int groups = 3;
inline constexpr int starGroups = 8;
inline constexpr float unitsPerSecond = 385;  ///< Of marker height, for one second of the police timer.
std::string fileName(std::string_view kind, int group);
}  // namespace chaseTimeline

/// Fills the spawn lists of a chase's spawners from its timeline files, which it reads as text resources, and sorts
/// each list.
class TDEditorLoad : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TDEditorLoad>& type);

    /// 1 for equal times or a later first, -1 otherwise.
    static int TimmerSOrt(float a, float b) { return a >= b ? 1 : -1; }

    /// Reads every file; the first that is missing or broken ends the reading, with an error, and nothing is sorted.
    void SetData();

    std::string Folder;  ///< Resource folder of the files.
    Handle<engine::SceneObject> Rockobj1, Rockobj2, Rockobj3, Bombobj1, Bombobj2, Bombobj3, Lifeobj1, Lifeobj2,
        Lifeobj3;
    Handle<engine::SceneObject> BigStarobj1, BigStarobj2, BigStarobj3, Traffikobj1, Traffikobj2, Traffikobj3;
    Handle<engine::SceneObject> Invobj1, Invobj2, Invobj3;
    bool Save = false;  ///< Reads the files again on the next frame.
    std::vector<Handle<engine::SceneObject>> StarList;

private:
    void onWake() override { SetData(); }
    void onFrame() override;

    /// The file, or none, with an error.
    Handle<engine::TextAsset> open(const std::string& file) const;
    /// Appends the times of the file up to its end, or up to a line that is no time: then false, with an error.
    bool read(const engine::TextAsset& asset, const Handle<ObstacleScript>& script) const;
};

/// Turns markers along a long road into a chase's timeline files: each marker's name says its kind and group, and
/// its height its time. Only the level tools use it: it writes into the folder it is given.
class TDEditorScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TDEditorScript>& type);

    /// Sorts the writer's siblings into the groups by their names.
    void SearchInParent();
    /// Sorts, and writes every file into that folder. False when one could not be written.
    bool Write(const std::filesystem::path& folder);

    using Markers = std::vector<Handle<engine::Transform>>;
    /// The markers of each group, as the last sorting found them.
    Markers Obj1List, Obj2List, Obj3List;
    Markers Obj1StarList, Obj2StarList, Obj3StarList, Obj4StarList, Obj5StarList, Obj6StarList, Obj7StarList,
        Obj8StarList;
    Markers Obj1InviList, Obj2InviList, Obj3InviList;
    Markers Obj1BombList, Obj2BombList, Obj3BombList;
    Markers Obj1TraffikList, Obj2TraffikList, Obj3TraffikList;
    Markers Obj1LifeList, Obj2LifeList, Obj3LifeList;
    Markers Obj1BStarList, Obj2BStarList, Obj3BStarList;

private:
    using Groups = std::array<Markers*, chaseTimeline::groups>;
    Groups rocks() { return {&Obj1List, &Obj2List, &Obj3List}; }
    Groups invis() { return {&Obj1InviList, &Obj2InviList, &Obj3InviList}; }
    Groups bombs() { return {&Obj1BombList, &Obj2BombList, &Obj3BombList}; }
    Groups traffiks() { return {&Obj1TraffikList, &Obj2TraffikList, &Obj3TraffikList}; }
    Groups lifes() { return {&Obj1LifeList, &Obj2LifeList, &Obj3LifeList}; }
    Groups bigStars() { return {&Obj1BStarList, &Obj2BStarList, &Obj3BStarList}; }
    std::array<Markers*, chaseTimeline::starGroups> stars() {
        return {&Obj1StarList, &Obj2StarList, &Obj3StarList, &Obj4StarList,
                &Obj5StarList, &Obj6StarList, &Obj7StarList, &Obj8StarList};
    }

    bool WriteToFile(const std::filesystem::path& file, const std::vector<Handle<engine::Transform>>& markers) const;
};

}  // namespace tovemark

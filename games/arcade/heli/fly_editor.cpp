/*
 * Carries a helicopter flight's timeline between text files and the spawners' lists, in both
 * directions. FlyEditorScript copies the items of named sections to the markers of the same name,
 * sorts them into rows by height and writes one set of files per row. FlyEditorLoad reads files of
 * the same names back and hands each time to a spawner. A fault in a file travels as a
 * BrokenTimeline exception up to checkValue, which logs it. On the writing side the row pointers
 * must be gathered before anything is cleared, placed or saved, and Write keeps that order.
 */
#include "games/arcade/heli/fly_editor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/platform/log.h"
#include "engine/scene/transform.h"
#include "engine/storage/files.h"
#include "games/arcade/heli/movment_script.h"
#include "quern/core/number_text.h"

namespace tovemark {

namespace flyTimeline {

// Rows count from 1 in file names, so callers pass their index plus 1. The name has no extension:
// the loader asks for the resource without one, and the writer adds ".txt".
std::string starFile(int row) {
    return "FlyStar" + std::to_string(row);
}

std::string timesFile(int row) {
    return "OB" + std::to_string(row);
}

std::string kindsFile(int row) {
    return "OB" + std::to_string(row) + "Num";
}

}  // namespace flyTimeline

namespace {

// The thresholds run from 1.75 down to -1, so starRow gives 0 to 12. The last two of the fifteen
// star rows get no placed stars, only what the scene put there.
constexpr float starTop = 1.75f, starStep = 0.25f;
constexpr int starThresholds = 12;
constexpr float obstacleTop = 1, obstacleStep = 0.35f, obstacleEnd = -1.1f;
// Added to each placed obstacle's position, so its x of 1.5 also ends up in the written times.
constexpr engine::Vector3 obstacleStart{1.5f, 0, 0};

/// A fault of a timeline file, told with the file's name.
struct BrokenTimeline : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A line of a file that holds something, with its number from 1.
struct Line {
    int number;
    std::string text;
};

std::vector<Line> linesOf(const std::string& text) {
    std::vector<Line> lines;
    std::istringstream stream(text);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        // getline splits at the line feed only, so files with Windows line ends would leave a
        // carriage return on each number.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back({number, std::move(line)});
    }
    return lines;
}

/// The number on a line. A spawn time that is not finite would never come round, so it is as broken as no number.
template <class T>
T numberOf(const flyTimeline::Text& file, const Line& line) {
    std::optional<T> value;
    // Kinds are read as int and spawn times as float; only a float can be infinite or not a
    // number.
    if constexpr (std::is_same_v<T, int>) {
        value = quern::numberText::parseInt(line.text);
    } else {
        value = quern::numberText::parseFloat(line.text);
        if (value && !std::isfinite(*value)) value.reset();
    }
    if (!value) {
        throw BrokenTimeline(
            fmt::format("The helicopter's timeline {} holds \"{}\" on line {}.", file.name, line.text, line.number));
    }
    return *value;
}

/// Appends the numbers of a file up to its end, or up to a line that is no number, which throws.
void appendNumbers(const flyTimeline::Text& file, std::vector<float>& into) {
    // Numbers go straight into the list, so "1", "2", "x" leaves 1 and 2 in it when the third line
    // throws.
    for (const auto& line : linesOf(file.text)) into.push_back(numberOf<float>(file, line));
}

}  // namespace

void FlyEditorLoad::describe(engine::TypeBuilder<FlyEditorLoad>& type) {
    type.field("Folder", &FlyEditorLoad::Folder)
        .field("Rockobj1", &FlyEditorLoad::Rockobj1)
        .field("Rockobj2", &FlyEditorLoad::Rockobj2)
        .field("Rockobj3", &FlyEditorLoad::Rockobj3)
        .field("Rockobj4", &FlyEditorLoad::Rockobj4)
        .field("Rockobj5", &FlyEditorLoad::Rockobj5)
        .field("Rockobj6", &FlyEditorLoad::Rockobj6)
        .field("Save", &FlyEditorLoad::Save)
        .field("StarobjList", &FlyEditorLoad::StarobjList);
}

void FlyEditorLoad::onFrame() {
    if (!Save) return;
    // Cleared before reading, so one request gives one reading even when a file is broken.
    Save = false;
    checkValue();
}

void FlyEditorLoad::checkValue() {
    // The rows are copied once and kept while the first one holds something. Later changes to
    // Rockobj1 to Rockobj6 are then not picked up by another reading.
    if (RockHolder[0].empty()) RockHolder = {Rockobj1, Rockobj2, Rockobj3, Rockobj4, Rockobj5, Rockobj6};
    try {
        read();
    } catch (const BrokenTimeline& fault) {
        engine::logError(fault.what());
    }
}

void FlyEditorLoad::read() {
    const auto open = [&](const std::string& file) {
        flyTimeline::Text read{Folder + "/" + file, {}};
        const auto asset = engine::Resources::load<engine::TextAsset>(read.name);
        if (!asset) throw BrokenTimeline(fmt::format("The helicopter's timeline {} is missing.", read.name));
        read.text = asset->text();
        return read;
    };
    // The length of StarobjList decides how many star files are read, not starRows.
    for (int i = 0; i < std::ssize(StarobjList); ++i) {
        // Opened before the slot is checked, so a missing file is a fault even where the slot has
        // no spawner.
        const auto file = open(flyTimeline::starFile(i + 1));
        if (!StarobjList[i]) continue;
        // Emptied first, since a second reading would otherwise append the same times again.
        StarobjList[i]->ActiveSpawnTimmer.clear();
        appendNumbers(file, StarobjList[i]->ActiveSpawnTimmer);
    }
    for (int row = 0; row < flyTimeline::obstacleRows; ++row) {
        // Both files are opened before LoadOB touches the row, so a missing one leaves the row's
        // spawners as they were.
        const auto times = open(flyTimeline::timesFile(row + 1));
        const auto kinds = open(flyTimeline::kindsFile(row + 1));
        LoadOB(times, kinds, RockHolder[row]);
    }
}

// Pairs the two files by position: the i-th kind picks the spawner in the row that gets the i-th
// time. Times 4, 7, 9 with kinds 1, 0, 1 give 4 and 9 to row[1] and 7 to row[0].
void FlyEditorLoad::LoadOB(const flyTimeline::Text& timesFile, const flyTimeline::Text& kindsFile,
                           const std::vector<Handle<MovmentScript>>& row) {
    const auto kindLines = linesOf(kindsFile.text);
    std::vector<int> kinds;
    // Every kind is parsed before any list is cleared, so an unreadable kind leaves the row
    // untouched.
    for (const auto& line : kindLines) kinds.push_back(numberOf<int>(kindsFile, line));
    for (const auto& spawner : row) {
        if (!spawner) continue;
        spawner->ActiveSpawnTimmer.clear();
        spawner->HouseList.clear();
    }
    // Time by time: what was placed before a fault stays placed.
    const auto times = linesOf(timesFile.text);
    // A file without times is an empty row and no fault, whatever the kinds file holds.
    if (times.empty()) return;
    // The kinds set the count; times beyond the last kind are not parsed.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (i >= times.size()) {
            throw BrokenTimeline(fmt::format("The helicopter's timeline {} holds fewer times than {} holds kinds.",
                                             timesFile.name, kindsFile.name));
        }
        const float time = numberOf<float>(timesFile, times[i]);
        const int kind = kinds[i];
        // The range is tested first, so that row[kind] is never read outside the row. The logged
        // line comes from kindLines, which runs parallel to kinds and allows for blank lines.
        if (kind < 0 || kind >= std::ssize(row) || !row[kind]) {
            throw BrokenTimeline(
                fmt::format("The helicopter's timeline {} names the kind {} on line {}, which has no "
                            "spawner.",
                            kindsFile.name, kind, kindLines[i].number));
        }
        row[kind]->ActiveSpawnTimmer.push_back(time);
        // Kinds below houseKinds also record their house type, in step with the time just added.
        // Higher kinds add the time alone.
        if (kind < MovmentScript::houseKinds)
            row[kind]->HouseList.push_back(static_cast<MovmentScript::TypeHouse>(kind));
    }
}

// The pointer arrays and the list of placed objects are not registered: gather rebuilds the first,
// and the second belongs to a run of Write.
void FlyEditorScript::describe(engine::TypeBuilder<FlyEditorScript>& type) {
    type.field("SectionTimmeline", &FlyEditorScript::SectionTimmeline)
        .field("SectionList", &FlyEditorScript::SectionList)
        .field("SectionObjTimmeline", &FlyEditorScript::SectionObjTimmeline)
        .field("SectionObjList", &FlyEditorScript::SectionObjList)
        .field("Obj1StarList", &FlyEditorScript::Obj1StarList)
        .field("Obj2StarList", &FlyEditorScript::Obj2StarList)
        .field("Obj3StarList", &FlyEditorScript::Obj3StarList)
        .field("Obj4StarList", &FlyEditorScript::Obj4StarList)
        .field("Obj5StarList", &FlyEditorScript::Obj5StarList)
        .field("Obj6StarList", &FlyEditorScript::Obj6StarList)
        .field("Obj7StarList", &FlyEditorScript::Obj7StarList)
        .field("Obj8StarList", &FlyEditorScript::Obj8StarList)
        .field("Obj9StarList", &FlyEditorScript::Obj9StarList)
        .field("Obj10StarList", &FlyEditorScript::Obj10StarList)
        .field("Obj11StarList", &FlyEditorScript::Obj11StarList)
        .field("Obj12StarList", &FlyEditorScript::Obj12StarList)
        .field("Obj13StarList", &FlyEditorScript::Obj13StarList)
        .field("Obj14StarList", &FlyEditorScript::Obj14StarList)
        .field("Obj15StarList", &FlyEditorScript::Obj15StarList)
        .field("OB1Num", &FlyEditorScript::OB1Num)
        .field("OB2Num", &FlyEditorScript::OB2Num)
        .field("OB3Num", &FlyEditorScript::OB3Num)
        .field("OB4Num", &FlyEditorScript::OB4Num)
        .field("OB5Num", &FlyEditorScript::OB5Num)
        .field("OB6Num", &FlyEditorScript::OB6Num)
        .field("OB1OBJ", &FlyEditorScript::OB1OBJ)
        .field("OB2OBJ", &FlyEditorScript::OB2OBJ)
        .field("OB3OBJ", &FlyEditorScript::OB3OBJ)
        .field("OB4OBJ", &FlyEditorScript::OB4OBJ)
        .field("OB5OBJ", &FlyEditorScript::OB5OBJ)
        .field("OB6OBJ", &FlyEditorScript::OB6OBJ);
}

int FlyEditorScript::starRow(float y) {
    int row = 0;
    for (int i = 0; i < starThresholds; ++i) {
        if (starTop - starStep * static_cast<float>(i) >= y) ++row;
    }
    return row;
}

// The thresholds start at 1 and fall by 0.35: y = 1.2 gives row 0, y = 0.5 passes 1 and 0.65 and
// gives row 2.
int FlyEditorScript::obstacleRow(float y) {
    int row = 0;
    for (float step = obstacleTop; step > obstacleEnd; step -= obstacleStep) {
        if (step >= y) ++row;
    }
    // An item below all thresholds counts six, or seven if rounding lets the step near -1.1
    // through. The limit puts both into the last row, 5.
    return std::min(row, flyTimeline::obstacleRows - 1);
}

void FlyEditorScript::onDestroy() {
    for (const auto& object : std::exchange(_made, {})) engine::destroy(object);
}

// The order here is the row index used everywhere else, top row first. The pointers lead into this
// object's own members, so they hold only while it stays in place.
void FlyEditorScript::gather() {
    SList = {&Obj1StarList,  &Obj2StarList,  &Obj3StarList,  &Obj4StarList,  &Obj5StarList,
             &Obj6StarList,  &Obj7StarList,  &Obj8StarList,  &Obj9StarList,  &Obj10StarList,
             &Obj11StarList, &Obj12StarList, &Obj13StarList, &Obj14StarList, &Obj15StarList};
    OBListNum = {&OB1Num, &OB2Num, &OB3Num, &OB4Num, &OB5Num, &OB6Num};
    OBList = {&OB1OBJ, &OB2OBJ, &OB3OBJ, &OB4OBJ, &OB5OBJ, &OB6OBJ};
}

void FlyEditorScript::clear() {
    // What an earlier run placed goes; what the scene put into the rows stays.
    const auto placed = [&](const Handle<engine::SceneObject>& item) {
        return std::ranges::find(_made, item) != _made.end();
    };
    for (auto* row : SList) std::erase_if(*row, placed);
    for (int row = 0; row < flyTimeline::obstacleRows; ++row) {
        auto& items = *OBList[row];
        auto& kinds = *OBListNum[row];
        // Runs backward so that erasing an entry does not shift those still to be checked.
        for (std::size_t i = items.size(); i-- > 0;) {
            if (!placed(items[i])) continue;
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            // A kind shares its item's index and must go with it, or the later kinds would slide
            // onto the wrong items. Rows filled by the scene may hold fewer kinds than items,
            // hence the check.
            if (i < kinds.size()) kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Comes last, because the test above recognises placed items by looking them up in this list.
    for (const auto& object : std::exchange(_made, {})) engine::destroy(object);
}

void FlyEditorScript::placeStars() {
    for (const auto& marker : SectionTimmeline) {
        // Markers and sections are matched by name. The first match is used, and a marker without
        // one places nothing.
        const auto section =
            std::ranges::find_if(SectionList, [&](const auto& s) { return s && s->name() == marker->name(); });
        if (section == SectionList.end()) continue;
        for (const auto& child : (*section)->children()) {
            const auto item = _made.emplace_back(engine::SceneObject::create("star"));
            item->transform().setPosition(marker->position() + child->localPosition());
            // The row comes from the height inside the section, so raising a marker does not
            // change the rows of its stars.
            SList[starRow(child->localPosition().y)]->push_back(item);
        }
    }
}

void FlyEditorScript::placeObstacles() {
    for (const auto& marker : SectionObjTimmeline) {
        // The section's index in the list is the kind, the number LoadOB later uses to pick a
        // spawner, so reordering SectionObjList changes the meaning of files already written.
        // Unlike for stars, all sections with the marker's name are placed.
        for (int kind = 0; kind < std::ssize(SectionObjList); ++kind) {
            const auto& section = SectionObjList[kind];
            if (!section || section->name() != marker->name()) continue;
            for (const auto& child : section->children()) {
                const auto item = _made.emplace_back(engine::SceneObject::create("obstacle"));
                // Offsets inside a section count half: a marker at x = 10 with a child at x = 4
                // gives 1.5 + 10 + 2 = 13.5. The row below is chosen from the full, unhalved
                // height.
                item->transform().setPosition(obstacleStart + marker->localPosition() + child->localPosition() * 0.5f);
                const int row = obstacleRow(child->localPosition().y);
                OBList[row]->push_back(item);
                // Pushed together with the item so that both lists keep the same order, which
                // pairs the lines of the two files.
                OBListNum[row]->push_back(kind);
            }
        }
    }
}

// Clearing before placing lets it run again without doubling the items of the run before.
bool FlyEditorScript::Write(const std::filesystem::path& folder) {
    gather();
    clear();
    placeStars();
    placeObstacles();
    const bool stars = SaveOB(folder);
    // The call stands before the && so that the obstacle files are written even when a star file
    // failed.
    return SaveOB2OB(folder) && stars;
}

bool FlyEditorScript::SaveOB(const std::filesystem::path& folder) const {
    bool written = true;
    const float ownX = transform().position().x;
    for (int row = 0; row < flyTimeline::starRows; ++row) {
        std::string text;
        for (const auto& star : *SList[row]) {
            // Only the star's x is divided by the scale, not the writer's own: a star at 450 with
            // the writer at 1 gives 450 / 150 - 1 = 2. Lines follow the row's order and are not
            // sorted by time.
            text += quern::numberText::toString(star->transform().position().x / starScale - ownX) + "\n";
        }
        // A failure is remembered and the other rows are still written. Empty rows get a file too,
        // as the loader treats a missing one as a fault.
        written &= engine::writeTextFile(folder / (flyTimeline::starFile(row + 1) + ".txt"), text);
    }
    return written;
}

bool FlyEditorScript::SaveOB2OB(const std::filesystem::path& folder) const {
    bool written = true;
    // Obstacle times are plain differences of local x, without the star scale.
    const float ownX = transform().localPosition().x;
    for (int row = 0; row < flyTimeline::obstacleRows; ++row) {
        std::string kinds, times;
        for (const int kind : *OBListNum[row]) kinds += quern::numberText::toString(kind) + "\n";
        for (const auto& item : *OBList[row]) {
            times += quern::numberText::toString(item->transform().localPosition().x - ownX) + "\n";
        }
        written &= engine::writeTextFile(folder / (flyTimeline::kindsFile(row + 1) + ".txt"), kinds);
        written &= engine::writeTextFile(folder / (flyTimeline::timesFile(row + 1) + ".txt"), times);
    }
    return written;
}

}  // namespace tovemark

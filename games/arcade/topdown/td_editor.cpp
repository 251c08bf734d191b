/*
 * Carries a chase's spawn times from marker objects to text files and from there to the spawners.
 * TDEditorScript sorts its siblings by name into lists and writes each list as one file, a time on
 * each line. TDEditorLoad reads the files into the TimmerList of each spawner's ObstacleScript, on
 * waking or when Save is set, and then sorts the lists. Both classes build the names with
 * chaseTimeline::fileName, so a kind's string has to be the same in SetData and in Write.
 */
#include "games/arcade/topdown/td_editor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/platform/log.h"
#include "engine/scene/transform.h"
#include "engine/storage/files.h"
#include "games/arcade/topdown/obstacle_script.h"
#include "quern/core/number_text.h"

namespace tovemark {

// Groups count from 1 here and the arrays from 0, so callers pass the index plus 1: "Rock" with 2
// gives "RockList2".
std::string chaseTimeline::fileName(std::string_view kind, int group) {
    return std::string(kind) + "List" + std::to_string(group);
}

namespace {

/// The group of a name: 2 when it holds "2", else 3 when it holds "3", else 1.
int groupOf(const std::string& name) {
    // The digit may stand anywhere in the name, and 2 is looked for first: "rock 2 (3)" belongs to
    // group 2.
    if (name.find('2') != std::string::npos) return 2;
    if (name.find('3') != std::string::npos) return 3;
    return 1;
}

bool holds(const std::string& name, std::string_view part) {
    return name.find(part) != std::string::npos;
}

}  // namespace

void TDEditorLoad::describe(engine::TypeBuilder<TDEditorLoad>& type) {
    using self = TDEditorLoad;
    type.field("Folder", &self::Folder)
        .field("Rockobj1", &self::Rockobj1)
        .field("Rockobj2", &self::Rockobj2)
        .field("Rockobj3", &self::Rockobj3)
        .field("Bombobj1", &self::Bombobj1)
        .field("Bombobj2", &self::Bombobj2)
        .field("Bombobj3", &self::Bombobj3)
        .field("Lifeobj1", &self::Lifeobj1)
        .field("Lifeobj2", &self::Lifeobj2)
        .field("Lifeobj3", &self::Lifeobj3)
        .field("BigStarobj1", &self::BigStarobj1)
        .field("BigStarobj2", &self::BigStarobj2)
        .field("BigStarobj3", &self::BigStarobj3)
        .field("Traffikobj1", &self::Traffikobj1)
        .field("Traffikobj2", &self::Traffikobj2)
        .field("Traffikobj3", &self::Traffikobj3)
        .field("Invobj1", &self::Invobj1)
        .field("Invobj2", &self::Invobj2)
        .field("Invobj3", &self::Invobj3)
        .field("Save", &self::Save)
        .field("StarList", &self::StarList);
}

void TDEditorLoad::onFrame() {
    // SetData clears Save before it reads, so a failed load is not tried again on each frame.
    if (Save) SetData();
}

Handle<engine::TextAsset> TDEditorLoad::open(const std::string& file) const {
    const auto asset = engine::Resources::load<engine::TextAsset>(Folder + "/" + file);
    if (!asset) engine::logError("The chase's timeline " + Folder + "/" + file + " is missing.");
    return asset;
}

bool TDEditorLoad::read(const engine::TextAsset& asset, const Handle<ObstacleScript>& script) const {
    std::istringstream lines(asset.text());
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank lines are skipped, so the number in the error is the line's place
        // in the file.
        ++number;
        // getline cuts at the line feed only, so a file with CR LF line ends leaves the CR here,
        // and a blank line would not look empty.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // A time that is not finite would never come round, so it is as broken as no number.
        const auto time = quern::numberText::parseFloat(line);
        if (!time || !std::isfinite(*time)) {
            engine::logError(
                fmt::format("The chase's timeline {}/{} holds \"{}\" on line {}.", Folder, asset.name(), line, number));
            return false;
        }
        script->TimmerList.push_back(*time);
    }
    // An empty file counts as read: its spawner just has no times.
    return true;
}

// The stars come first, one file for each entry of StarList, then the other six kinds with three
// files each. Each return on the way leaves the lists as filled so far and skips the sort at the
// end.
void TDEditorLoad::SetData() {
    Save = false;
    std::vector<Handle<ObstacleScript>> loaded;
    const auto scriptOf = [](const Handle<engine::SceneObject>& spawner) {
        const auto script = spawner ? spawner->getComponent<ObstacleScript>() : Handle<ObstacleScript>{};
        if (!script) engine::logError("A chase's timeline has no spawner.");
        return script;
    };
    for (int i = 0; i < std::ssize(StarList); ++i) {
        const auto asset = open(chaseTimeline::fileName("Star", i + 1));
        const auto script = scriptOf(StarList[i]);
        // Both are checked before the list is cleared, so if either is missing this spawner keeps
        // its old times.
        if (!asset || !script) return;
        script->TimmerList.clear();
        loaded.push_back(script);
        if (!read(*asset, script)) return;
    }
    const std::pair<std::string_view, std::array<Handle<engine::SceneObject>, 3>> kinds[] = {
        {"Rock", {Rockobj1, Rockobj2, Rockobj3}}, {"Invi", {Invobj1, Invobj2, Invobj3}},
        {"Bomb", {Bombobj1, Bombobj2, Bombobj3}}, {"Traffik", {Traffikobj1, Traffikobj2, Traffikobj3}},
        {"Life", {Lifeobj1, Lifeobj2, Lifeobj3}}, {"BStar", {BigStarobj1, BigStarobj2, BigStarobj3}}};
    for (const auto& [kind, spawners] : kinds) {
        // All three files are opened before any list of the kind is emptied.
        std::array<Handle<engine::TextAsset>, chaseTimeline::groups> assets;
        std::array<Handle<ObstacleScript>, chaseTimeline::groups> scripts;
        for (int group = 0; group < chaseTimeline::groups; ++group) {
            assets[group] = open(chaseTimeline::fileName(kind, group + 1));
            if (!assets[group]) return;
        }
        for (int group = 0; group < chaseTimeline::groups; ++group) {
            scripts[group] = scriptOf(spawners[group]);
            if (!scripts[group]) return;
        }
        // Clearing has a loop of its own, ahead of the reading: a spawner set for two groups of
        // one kind then collects the times of both files.
        for (const auto& script : scripts) {
            script->TimmerList.clear();
            loaded.push_back(script);
        }
        for (int group = 0; group < chaseTimeline::groups; ++group) {
            if (!read(*assets[group], scripts[group])) return;
        }
    }
    // "Less than": equal times must not count as out of order.
    for (const auto& script : loaded)
        std::ranges::sort(script->TimmerList, [](float a, float b) { return TimmerSOrt(a, b) < 0; });
}

void TDEditorScript::describe(engine::TypeBuilder<TDEditorScript>&) {}

void TDEditorScript::SearchInParent() {
    // Emptied first, so that sorting twice does not list a marker twice.
    for (const auto& groups : {rocks(), invis(), bombs(), traffiks(), lifes(), bigStars()}) {
        for (auto* list : groups) list->clear();
    }
    for (auto* list : stars()) list->clear();
    const auto parent = transform().parent();
    if (!parent) return;
    for (const auto& child : parent->children()) {
        // The writer is itself a child of this parent; its height is the zero that the markers are
        // measured from.
        if (child == &transform()) continue;
        std::string name = child->sceneObject().name();
        // The parameter is unsigned because tolower is undefined for negative values other than
        // EOF.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const int group = groupOf(name) - 1;
        // The first matching word decides, and a name with none of them is left out. "BigStar2"
        // becomes "bigstar2", skips "rock", and lands in bigStars()[1].
        if (holds(name, "rock")) {
            rocks()[group]->push_back(child);
        } else if (holds(name, "star")) {
            if (holds(name, "big")) {
                bigStars()[group]->push_back(child);
            } else {
                // Plain stars use three of the eight lists: group 1 goes to the first, group 2 to
                // the fourth and group 3 to the eighth.
                stars()[group == 1 ? 3 : group == 2 ? 7 : 0]->push_back(child);
            }
        } else if (holds(name, "life")) {
            lifes()[group]->push_back(child);
        } else if (holds(name, "invic")) {
            invis()[group]->push_back(child);
        } else if (holds(name, "detonator")) {
            bombs()[group]->push_back(child);
        } else if (holds(name, "traffik")) {
            traffiks()[group]->push_back(child);
        }
    }
}

bool TDEditorScript::WriteToFile(const std::filesystem::path& file,
                                 const std::vector<Handle<engine::Transform>>& markers) const {
    const float ownHeight = transform().position().y;
    std::string text;
    for (const auto& marker : markers) {
        // A marker 770 above the writer gives 770 / 385 = 2 seconds, one below it a negative time.
        // The lines keep the order of the siblings; sorting is left to the loader.
        text += quern::numberText::toString((marker->position().y - ownHeight) / chaseTimeline::unitsPerSecond) + "\n";
    }
    return engine::writeTextFile(file, text);
}

bool TDEditorScript::Write(const std::filesystem::path& folder) {
    SearchInParent();
    bool written = true;
    const auto write = [&](std::string_view kind, const auto& lists) {
        for (int group = 0; group < std::ssize(lists); ++group) {
            // `&=` calls WriteToFile even after a failure, so the remaining files are still tried.
            // Empty lists are written too, because the loader stops at a missing file but accepts
            // an empty one.
            written &= WriteToFile(folder / (chaseTimeline::fileName(kind, group + 1) + ".txt"), *lists[group]);
        }
    };
    write("Rock", rocks());
    write("Star", stars());
    write("Invi", invis());
    write("Bomb", bombs());
    write("Traffik", traffiks());
    write("Life", lifes());
    write("BStar", bigStars());
    return written;
}

}  // namespace tovemark

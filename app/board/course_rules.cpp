/*
 * Holds the table of what sets the five courses apart, and the lookups on it. A game fetches its
 * entry once through courseRules::of and keeps the reference, which stays valid because the table
 * is constant and static. The names from nameOf double as preference keys for the unlocked counts,
 * and claimReward keeps its own mark under firstTimeKey.
 */
#include "app/board/course_rules.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "engine/storage/preferences.h"

namespace tovemark {

using engine::Preferences;

namespace {

// Must not be less than any firstTimeBelow in the table, or a finished course would count as new
// again.
constexpr int finishedMark = 2;

// Members left out take the defaults from the header. The key strings name stored preferences, so
// changing one loses what players have saved.
constexpr std::array courses{
    courseRules{.id = GameIDs::Heli,
                .rowKey = "HeliLevelsOnARow",
                .firstTimeKey = "Heli_FirstTime",
                .label = "HeliLevelCleared",
                .rowCountsLastLevel = false,
                .deathBonus = 1,
                .lostLevelSeconds = 0.25f},
    courseRules{.id = GameIDs::Fire,
                .rowKey = "FireLevelsOnARow",
                .firstTimeKey = "Fire_FirstTime",
                .activated = courseRules::activation::afterLoading,
                .firstCount = 0,
                .unlocksAtOnce = true,
                .bringsBoardBack = false,
                .bronzeUpTo = 49,
                .goldFrom = 100},
    courseRules{.id = GameIDs::Labyrinth,
                .rowKey = "LabLevelsOnARow",
                .firstTimeKey = "Labyrinth_FirstTime",
                .label = "LabLevelCleared",
                .firstLevel = 1,
                .firstCount = 1,
                .marksCompletion = true,
                .firstTimeBelow = finishedMark},
    courseRules{.id = GameIDs::TopDown,
                .rowKey = "TopDownLevelsOnARow",
                .label = "SnakeLevelCleared",
                .activated = courseRules::activation::atIconPress,
                .firstCount = 1,
                .marksCompletion = true,
                .rowOutlastsApp = false},
    courseRules{.id = GameIDs::SnakeLadders,
                .rowKey = "SnakeLevelsOnARow",
                .firstLevel = 1,
                .firstCount = 1,
                .scoresRow = true},
};

}  // namespace

std::string_view nameOf(GameIDs id) {
    // Indexed by the enum's value, so the order must match GameIDs. A value outside the list makes
    // at() throw.
    static constexpr std::array<std::string_view, 8> names{"CityBuild", "Fire",   "Heli",         "Labyrinth",
                                                           "TopDown",   "Puzzle", "SnakeLadders", "Unknown"};
    return names.at(static_cast<std::size_t>(id));
}

int unlockedLevels(GameIDs id) {
    // A stored 0, which Fire's firstCount allows, still leaves the first level open.
    return std::max(Preferences::getInt(nameOf(id), 1), 1);
}

const courseRules& courseRules::of(GameIDs id) {
    const auto found = std::ranges::find(courses, id, &courseRules::id);
    if (found == courses.end()) throw std::invalid_argument(std::string(nameOf(id)) + " is no course.");
    return *found;
}

medal courseRules::claimReward(int result) const {
    // Read before the mark is written below. Labyrinth's limit of 2 lets a stored 1 still count as
    // the first time, while the others accept only 0.
    const bool firstTime = Preferences::getInt(firstTimeKey, 0) < firstTimeBelow;
    Preferences::setInt(firstTimeKey, finishedMark);
    if (firstTime || result >= goldFrom) return medal::gold;
    // With the default limits 5 is bronze, 6 to 11 silver and 12 gold; for Fire 49 is bronze, 50
    // silver and 100 gold.
    return result <= bronzeUpTo ? medal::bronze : medal::silver;
}

}  // namespace tovemark

#pragma once

#include <optional>
#include <string_view>

#include "app/rewards/prize_room.h"

namespace tovemark {

inline constexpr int levelsInCourse = 12;

/// The games that the level board knows of. The name of a value is the preference key of its unlocked-level count.
enum class GameIDs { CityBuild, Fire, Heli, Labyrinth, TopDown, Puzzle, SnakeLadders, Unknown };

std::string_view nameOf(GameIDs id);

/// How many levels of that game can be picked; at least the first.
int unlockedLevels(GameIDs id);

/// Where one twelve-level course differs from the others. Stored preferences and medals rely on these values.
struct courseRules {
    /// Throws for a game that is no course.
    static const courseRules& of(GameIDs id);

    /// The medal for finishing with that row or score, which is gold the first time. Notes that it has been finished.
    medal claimReward(int result) const;

    enum class activation { beforeLoading, afterLoading, atIconPress };

    GameIDs id;
    std::string_view rowKey;
    std::string_view firstTimeKey = {};  ///< Without one, the game's own thresholds give the medal.
    std::string_view label = {};         ///< For the board's `GameLevelText`.
    activation activated = activation::beforeLoading;
    int firstLevel = 0;                  ///< What `Level` is in the first level.
    std::optional<int> firstCount = {};  ///< The unlocked-level count that the game stores when there is none.
    bool unlocksAtOnce = false;          ///< The count jumps to the level reached, and not just one nearer.
    bool marksCompletion = false;        ///< The count becomes 14 at the end.
    bool rowCountsLastLevel = true;
    bool rowOutlastsApp = true;  ///< Otherwise 0 is stored between levels.
    bool bringsBoardBack = true;
    int firstTimeBelow = 1;  ///< A first-time key below this counts as missing.
    int bronzeUpTo = 5;
    int goldFrom = 12;
    int deathBonus = 0;          ///< Added to the row for the score of a lost run.
    float lostLevelSeconds = 1;  ///< How long a lost level stays.
    bool scoresRow = false;      ///< Without a first-time key, the end screen counts the row and not the levels.
};

}  // namespace tovemark

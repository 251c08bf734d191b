/*
 * Carries a twelve-level course from the board to its medal. openBoard hands the game to the level
 * board, which answers through pickLevel and beginLevel; countClearedLevel and showLevelCleared
 * serve a cleared level, and a run ends in finishCourse or loseCourse. The unlocked count and the
 * row live both in members and in Preferences, so the count is read again before it is compared.
 * What differs between the games comes from _rules.
 */
#include "app/board/course_game.h"

#include "app/board/game_selection_script.h"
#include "app/hubs/movie_app.h"
#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/assets/resources.h"
#include "engine/math/scalar.h"
#include "engine/storage/preferences.h"
#include "quern/render/repeating_uv_quad.h"

namespace tovemark {

using engine::Preferences;

namespace {

// Lies above levelsInCourse, so that finishCourse can tell a completed course from one that merely
// has all twelve levels open.
constexpr int completedCount = 14;
constexpr float clearedLevelSeconds = 2;
constexpr float boardReturnSeconds = 1;
constexpr std::string_view boardReturn = "SetMenuActive";

void showCommonObjects() {
    if (!movieApp::singleton) return;
    for (const auto& object : movieApp::singleton->CommonObjs) {
        if (object) object->setActive(true);
    }
}

}  // namespace

void courseGame::describe(engine::TypeBuilder<courseGame>& type) {
    type.base<miniGame>()
        .field("LevelIcons", &courseGame::LevelIcons)
        .field("BoardBackground", &courseGame::BoardBackground)
        .field("GameScript", &courseGame::GameScript)
        .field("Level", &courseGame::Level);
}

Handle<GameSelectionScript> courseGame::board() {
    if (!GameScript) GameScript = GameSelectionScript::singleton;
    return GameScript;
}

bool courseGame::isBoardShown() const {
    return GameScript && GameScript->active();
}

void courseGame::openBoard() {
    if (!board()) {
        startGame();
        return loadLevel();
    }
    GameScript->Init(*this);
}

void courseGame::initializeGame() {
    const std::string_view key = nameOf(_rules.id);
    // The optional is tested for presence and not for its value, so a first count of 0 is stored
    // too. A count that is already there stays.
    if (_rules.firstCount && !Preferences::hasKey(key)) Preferences::setInt(key, *_rules.firstCount);
    readCount();
    readRow();
}

void courseGame::startGame() {
    if (board()) GameScript->show();
    // A game activated at the icon press waits for that press, but without a board no press will
    // come, so it starts here.
    if (!GameScript || _rules.activated != courseRules::activation::atIconPress) miniGame::startGame();
}

void courseGame::quitGame() {
    cancelInvoke(boardReturn);
    // The board may have gone to another game by now, which must keep it.
    if (GameScript && GameScript->CurrentGame == this) GameScript->close();
    miniGame::quitGame();
}

void courseGame::SetMenuActive(const Handle<engine::SceneObject>& object, float seconds) {
    invoke(boardReturn, seconds, [object] {
        // The object can be destroyed during the delay. A board comes back through show(), which
        // also takes it out of the game and refreshes its locks, and which does nothing once the
        // board is closed.
        if (!object) return;
        const auto menu = object->getComponent<GameSelectionScript>();
        menu ? menu->show() : object->setActive(true);
    });
}

void courseGame::takeBoardOver() {
    if (!board() || GameScript->CurrentGame != this) return;
    GameScript->transform().setParent(&transform());
    GameScript->GameLevelText = _rules.label;
    GameScript->UpdateLevel();
    GameScript->UpdateLock();
}

void courseGame::instantiateLevel(std::string_view path) {
    if (endScreen::singleton) endScreen::singleton->SkyBackground->setActive(false);
    const auto original = engine::Resources::load<engine::SceneObject>(path);
    if (!original) throw std::runtime_error("Resource missing: " + std::string(path));
    // Only replaces the handle, so a level that is still loaded has to go through dropLevel first.
    // A missing resource throws before this and leaves GameObj as it was.
    GameObj = engine::instantiate(original);
    if (board()) GameScript->GameRef = GameObj;
    engine::Resources::sweepUnused();  // The pictures of the level before.
}

void courseGame::dropLevel(float seconds) {
    engine::destroy(GameObj, seconds);
    // Cleared at once although the object may linger, so that isInMenu() is true and the next
    // level can load meanwhile.
    GameObj = nullptr;
    if (GameScript && GameScript->CurrentGame == this) GameScript->GameRef = nullptr;
}

void courseGame::readCount() {
    LevelsCLeared = Preferences::getInt(nameOf(_rules.id), 1);
}

void courseGame::storeCount(int count) {
    LevelsCLeared = count;
    // A count only goes up, also over one that a store read late holds.
    Preferences::edit([key = std::string(nameOf(_rules.id)), count] {
        Preferences::setInt(key, std::max(Preferences::getInt(key, 1), count));
    });
}

void courseGame::unlockLevel() {
    readCount();
    // With Level 4, firstLevel 0 and a count of 3, the level number is 5: the count becomes 5 with
    // unlocksAtOnce, and otherwise 4.
    if (LevelsCLeared < levelNumber()) storeCount(_rules.unlocksAtOnce ? levelNumber() : LevelsCLeared + 1);
}

void courseGame::readRow() {
    LevelsOnARow = Preferences::getInt(_rules.rowKey, 0);
}

void courseGame::setRow(int row) {
    LevelsOnARow = row;
    Preferences::setInt(_rules.rowKey, row);
}

bool courseGame::countClearedLevel() {
    // Must be read before Level goes up. With firstLevel 0 the twelfth level is Level 11.
    const bool wasLast = levelNumber() >= levelsInCourse;
    ++Level;
    if (!wasLast || _rules.rowCountsLastLevel) setRow(engine::saturatingAdd(LevelsOnARow, 1));
    // Comes after setRow, which has just stored the raised row: the member keeps the row for this
    // run, while the preference falls back to 0.
    if (!wasLast && !_rules.rowOutlastsApp) Preferences::setInt(_rules.rowKey, 0);
    return wasLast;
}

void courseGame::showLevelCleared() {
    dropLevel(clearedLevelSeconds);
    if (!stageSequence::singleton) return onFadeIn();
    // Level has already been raised by countClearedLevel, so the cleared level, counted from 1, is
    // one less.
    stageSequence::singleton->show(this, levelNumber() - 1);
}

bool courseGame::finishCourse(int result) {
    if (endScreen::shows()) return false;
    readCount();
    // Taken before storeCount raises the count: 12 still means not completed, 13 or more means
    // completed.
    const bool neverCompleted = LevelsCLeared <= levelsInCourse;
    if (_rules.marksCompletion && neverCompleted) storeCount(completedCount);
    // Has to run before setRow(0), because the end screen is given LevelsOnARow.
    showFinalReward(result, neverCompleted);
    showCommonObjects();

    setRow(0);  // Also for a row that does not outlast the app: the next run must not begin from this one.
    Life = fullLife;
    dropLevel(boardReturnSeconds);
    if (_rules.bringsBoardBack && board()) SetMenuActive(&GameScript->sceneObject(), boardReturnSeconds);
    return true;
}

void courseGame::showFinalReward(int result, bool neverCompleted) {
    const Handle<endScreen> screen = endScreen::singleton;
    if (_rules.firstTimeKey.empty()) {
        // A first completion is scored as all 12 levels, even if the row is shorter because the
        // run was spread out or broken; later ones score the row.
        if (screen) screen->show(neverCompleted && !_rules.scoresRow ? levelsInCourse : LevelsOnARow, this, false, 0);
        return;
    }
    // Claimed even when there is no end screen, so that the finish is noted either way.
    const medal reward = _rules.claimReward(result);
    if (screen) screen->show(LevelsOnARow, this, reward, false, 0);
}

bool courseGame::loseCourse() {
    if (endScreen::shows()) return false;
    if (endScreen::singleton)
        endScreen::singleton->show(engine::saturatingAdd(LevelsOnARow, _rules.deathBonus), this, false, 0);
    setRow(0);
    Life = fullLife;
    readCount();
    dropLevel(_rules.lostLevelSeconds);
    return true;
}

}  // namespace tovemark

/*
 * Runs the level board that the courses share. Init binds a game, fills the icons and shows them;
 * a press on an open icon picks the level at once and starts it after a short pulse, which hides
 * the board. The back buttons lead from a level to the icons, and from the icons out of the game.
 * CurrentGame decides whether the board reacts at all, and the board's own active state tells
 * whether icons or a level are showing.
 */
#include "app/board/game_selection_script.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/board/course_game.h"
#include "app/board/lab_button.h"
#include "app/board/level_icon.h"
#include "app/components/texture_resourced.h"
#include "app/hubs/controls.h"
#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/log.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"

namespace tovemark {

using engine::Preferences;

namespace {

constexpr std::string_view levelStart = "startLevel";
// The time between the press on an icon and the start of its level, in which further icon presses
// are ignored.
constexpr float pulseSeconds = 0.4f;
/// Makes a bounce last as long as the pulse.
constexpr float bounceSpeed = 1 / (1.5f * pulseSeconds);

}  // namespace

void GameSelectionScript::describe(engine::TypeBuilder<GameSelectionScript>& type) {
    type.field("Games", &GameSelectionScript::Games)
        .field("GameIndex", &GameSelectionScript::GameIndex)
        .field("Root", &GameSelectionScript::Root)
        .field("Icons", &GameSelectionScript::Icons)
        .field("SkyBackground", &GameSelectionScript::SkyBackground)
        .field("MenuBackButton", &GameSelectionScript::MenuBackButton)
        .field("BackButton", &GameSelectionScript::BackButton)
        .field("ForwardSound", &GameSelectionScript::ForwardSound)
        .field("LockedSound", &GameSelectionScript::LockedSound);
}

void GameSelectionScript::onWake() {
    componentExtended::onWake();
    singleton = this;
    // A board that was given a game before it woke stays open.
    if (!CurrentGame) close();
}

void GameSelectionScript::onFrame() {
    _bounce.step(bounceSpeed);
}

void GameSelectionScript::Init(int gameID) {
    // GameIndex and gameID are GameIDs values and not positions in Games. Empty entries are
    // skipped, and an id that is not listed throws.
    const auto found = std::ranges::find_if(
        Games, [&](const auto& game) { return game && static_cast<int>(game->rules().id) == gameID; });
    if (found == Games.end()) throw std::invalid_argument(fmt::format("The level board has no game {}.", gameID));
    Init(**found);
}

void GameSelectionScript::Init(courseGame& game) {
    const courseRules& rules = game.rules();
    // Set first, because loadIcons and show work on CurrentGame.
    CurrentGame = &game;
    GameIndex = static_cast<int>(rules.id);
    game.GameScript = this;
    loadIcons();
    if (!Preferences::hasKey(nameOf(rules.id))) Preferences::setInt(nameOf(rules.id), 1);
    engine::logInfo("Loading GAME " + game.name());

    // The activation decides whether the game's object is already active while it loads, or
    // becomes so only after the board has been shown. With atIconPress it is not activated here at
    // all.
    if (rules.activated == courseRules::activation::beforeLoading) game.setActive(true);
    game.loadGame();
    game.initializeGame();
    game.setEnabled(true);
    show();
    if (rules.activated != courseRules::activation::atIconPress) game.setActive(true);
}

void GameSelectionScript::loadIcons() {
    const std::vector<std::string>& paths = CurrentGame->LevelIcons;
    // Either list may be the shorter one. Icons without a path get no picture here.
    for (std::size_t i = 0; i < std::min(Icons.size(), paths.size()); ++i) Icons[i]->load(paths[i]);
    UpdateLevel();
}

void GameSelectionScript::close() {
    // startLevel uses CurrentGame unchecked, so a pending start must not outlive it.
    cancelInvoke(levelStart);
    CurrentGame = nullptr;
    GameRef = nullptr;
    for (const auto& icon : Icons) icon->unload();
    hideSky();
    SetInactiveButonCamera();
    Root->setActive(false);
    // Takes the board back out of a game that made it its child in takeBoardOver.
    transform().setParent(&Root->transform());
}

void GameSelectionScript::show() {
    if (!CurrentGame) return;
    // Remembered for pressBack, which ignores a press in this same frame.
    _shownInFrame = engine::Time::frameCount();
    transform().setParent(&Root->transform());
    SkyBackground->setActive(true);
    if (!CurrentGame->BoardBackground.empty()) SkyBackground->LoadResource(CurrentGame->BoardBackground);
    UpdateLock();
    SetInactiveButonCamera();
    BackButton->setActive(false);
    MenuBackButton->setActive(true);
    Root->setActive(true);
    // Calls the base on purpose: the board's own setActive(true) leads back here and would never
    // end.
    componentExtended::setActive(true);
}

void GameSelectionScript::setActive(bool active) {
    if (active) return show();
    componentExtended::setActive(false);
    // From here on a level is running, so the button out of the game gives way to the button out
    // of the level.
    MenuBackButton->setActive(false);
    BackButton->setActive(true);
}

void GameSelectionScript::UpdateLevel() {
    // An icon whose picture failed to load gets its blank marker back.
    for (const auto& icon : Icons) icon->Blank->setActive(!icon->Picture->sprite());
}

void GameSelectionScript::UpdateLock() {
    const int count = unlockedLevels(static_cast<GameIDs>(GameIndex));
    // A count of 3 opens the icons 0 to 2 and locks the rest; a completed course, at 14, opens all
    // twelve.
    for (int i = 0; i < std::ssize(Icons); ++i) Icons[i]->setLocked(i >= count);
}

void GameSelectionScript::hideSky() {
    SkyBackground->UnloadResource();
    SkyBackground->setActive(false);
}

void GameSelectionScript::setButtonCamera(const Handle<engine::Camera>& camera) {
    if (const auto button = BackButton->getComponent<LabButton>()) button->MainCam = camera;
}

void GameSelectionScript::SetInactiveButonCamera() {
    // LabButton does nothing without a camera, so this switches it off.
    setButtonCamera(nullptr);
}

void GameSelectionScript::OnClick(quern::iGuiClickable& sender, quern::worldPointer) {
    if (!CurrentGame) return;
    const Handle<engine::Transform> button = transformOf(sender);
    const std::string control = lowerCaseName(sender);
    if (control == "back" || control == "back_menu") {
        _bounce.start(button);
        return pressBack();
    }
    const auto icon = std::ranges::find(Icons, button->sceneObject().getComponent<levelIcon>());
    // A control that is not one of the icons is ignored.
    if (icon != Icons.end()) pressIcon(static_cast<int>(icon - Icons.begin()));
}

void GameSelectionScript::pressIcon(int index) {
    if (isInvoking(levelStart)) return;
    _bounce.start(&Icons[index]->transform());
    // The index starts at 0 and the count at 1, so the icon with index 3 needs a count of at least
    // 4.
    if (const int count = unlockedLevels(CurrentGame->rules().id); index >= count) {
        engine::logInfo(fmt::format("wuuuut {} {}", index + 1, count));
        return LockedSound.play();
    }
    ForwardSound.play();
    CurrentGame->pickLevel(index);
    invoke(levelStart, pulseSeconds, [this] { startLevel(); });
}

void GameSelectionScript::startLevel() {
    // Comes before the board hides: if the level throws, the icons are still there.
    CurrentGame->beginLevel();
    setActive(false);
}

void GameSelectionScript::pressBack() {
    if (stageSequence::singleton && stageSequence::singleton->isShowing()) return;
    // The press that brought the board back must not leave it too.
    if (_shownInFrame == engine::Time::frameCount()) return;
    if (endScreen::singleton) endScreen::singleton->hide();

    // Kept in a handle of its own, since quitting can close the board and clear CurrentGame.
    const Handle<courseGame> game = CurrentGame;
    // A hidden board means that a level is running, so this only goes back to the icons. Otherwise
    // the icons are showing and the game itself is left.
    if (!active()) {
        game->setActive(false);
        return BackLab();
    }
    // A level picked just before must not start after the game has been left.
    cancelInvoke(levelStart);
    game->onQuit ? game->onQuit() : game->quitSelf();
}

void GameSelectionScript::BackLab() {
    if (!CurrentGame) return;
    // Also reached from LabButton. Showing the board first records the frame, so the same press
    // cannot leave the game as well.
    show();
    CurrentGame->quitLevel();
}

}  // namespace tovemark

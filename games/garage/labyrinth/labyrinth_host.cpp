/*
 * Plays the level templates one after another and ends with a finale before quitting. While a
 * level is in play, each frame polls AddStar and Win on the figures inside it; a win starts a
 * timed celebration, after which the next level replaces the old one or the finale begins.
 * `_stage` decides what a frame does, and `_timer` is shared by the two timed stages.
 */
#include "games/garage/labyrinth/labyrinth_host.h"

#include <cmath>

#include "app/components/one_shot_audio.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "games/garage/labyrinth/labyrinth.h"

namespace tovemark::LabyrinthGame {

void labyrinthHost::describe(engine::TypeBuilder<labyrinthHost>& type) {
    type.base<miniGame>()
        .field("Levels", &labyrinthHost::Levels)
        .field("Board", &labyrinthHost::Board)
        .field("Sparkle", &labyrinthHost::Sparkle)
        .field("Celebration", &labyrinthHost::Celebration)
        .field("Rays", &labyrinthHost::Rays)
        .field("Tune", &labyrinthHost::Tune)
        .field("Applause", &labyrinthHost::Applause);
}

void labyrinthHost::onEnable() {
    miniGame::onEnable();
    // Starts at the stored level, so enabling after unloadGame alone replays the same level, and
    // after resetGame the first one.
    if (!_current && _stage == Stage::Playing) beginLevel(_level);
}

void labyrinthHost::beginLevel(int level) {
    engine::destroy(_current);
    _current = nullptr;
    _stage = Stage::Playing;
    // Levels count from 0 but are logged from 1. A failed call leaves nothing in play and keeps
    // the old `_level`, which the next enabling starts again.
    if (level < 0 || level >= std::ssize(Levels) || !Levels[static_cast<std::size_t>(level)])
        return engine::logError("The labyrinth has no level " + std::to_string(level + 1));
    _level = level;
    _current = engine::instantiate(Levels[static_cast<std::size_t>(level)], engine::Placement{.parent = Board});
    const Handle<engine::Camera> camera = gameCamera();
    for (const auto& player : _current->getComponentsInChildren<LabyrinthPlayer>()) {
        player->Init();
        // Must follow Init, which sets the main camera and would overwrite this one.
        player->MainCam = camera;
    }
    for (const auto& walker : _current->getComponentsInChildren<NavScript>()) walker->MainC = camera;
}

void labyrinthHost::unloadGame() {
    engine::destroy(_current);
    _current = nullptr;
    if (Rays) Rays->setActive(false);
}

void labyrinthHost::resetGame() {
    unloadGame();
    _level = 0;
    _stage = Stage::Playing;
}

void labyrinthHost::onFrame() {
    miniGame::onFrame();
    switch (_stage) {
        case Stage::Playing: return watchLevel();
        case Stage::Celebrating:
            if ((_timer -= engine::Time::delta()) > 0) return;
            // With three levels, 2 is the last: 3 < 3 fails and the finale starts.
            if (_level + 1 < std::ssize(Levels)) return beginLevel(_level + 1);
            _stage = Stage::Finale;
            _timer = finaleSeconds;
            if (gameCamera()) PlayAudioClipParent3D(Applause, *gameCamera());
            if (Rays) Rays->setActive(true);
            return;
        case Stage::Finale:
            if ((_timer -= engine::Time::delta()) > 0) return;
            // Keeps the count from running out again, so quitSelf is called once.
            _timer = engine::infinity;
            return quitSelf();
    }
}

void labyrinthHost::watchLevel() {
    if (!_current) return;
    bool starred = false;
    bool won = false;
    Handle<engine::Transform> figure;
    for (const auto& player : _current->getComponentsInChildren<LabyrinthPlayer>()) {
        starred |= player->AddStar;
        won |= player->Win;
        figure = &player->transform();
        pulseNextItem(*player);
    }
    for (const auto& walker : _current->getComponentsInChildren<ObjectiveScript>()) {
        starred |= walker->AddStar;
        won |= walker->Win;
        figure = &walker->transform();
    }
    // Stars and wins are gathered over both kinds of figure; if several are present, the sparkle
    // goes to the last one visited.
    if (starred && Sparkle && figure) {
        Sparkle->transform().setPosition(figure->position() + engine::Vector3{0, 0, -20});
        Sparkle->restart();
    }
    if (won) celebrate();
}

// Follows the same index as takeItems, so the item that beckons is the one that can be taken. Its
// size swings between 0.88 and 1.12.
void labyrinthHost::pulseNextItem(const LabyrinthPlayer& player) {
    // The child cannot count: the item to take next beckons.
    _pulse += pulseRate * engine::Time::delta();
    if (player.ItemsCollected >= std::ssize(player.ItemList)) return;
    const auto& next = player.ItemList[static_cast<std::size_t>(player.ItemsCollected)];
    const float size = 1 + pulseDepth * std::sin(_pulse);
    if (next) next->setLocalScale({size, size, 1});
}

void labyrinthHost::celebrate() {
    // Leaving Playing stops the polling. Win stays true on the figure, so the tune would otherwise
    // start again every frame.
    _stage = Stage::Celebrating;
    _timer = celebrationSeconds;
    if (gameCamera()) PlayAudioClipParent3D(Tune, *gameCamera());
    if (Celebration) Celebration->restart();
}

}  // namespace tovemark::LabyrinthGame

#pragma once

#include <string>
#include <vector>

#include "app/game/mini_game.h"
#include "quern/engine/pools/pool_reference.h"

namespace engine {
class Texture;
}
namespace quern {
class repeatingUVQuad;
}

namespace tovemark {

class textureResourced;

/// The props of one background set: two or more kinds, never the same kind twice running.
struct GamePropSet {
    static void describe(engine::TypeBuilder<GamePropSet>& type);

    /// Finds the pools, named after the templates, and readies their sprites. Warns of a set of fewer than two kinds.
    void Initialize();
    /// A prop of another kind than the last, at `pos`; none when its pool has nothing to give.
    Handle<quern::iPooled> SpawnRandomProp(engine::Vector3 pos);

    std::string Name;
    std::vector<Handle<engine::SceneObject>> PropTypes;  ///< Each template's name is the id of its pool.
    std::vector<quern::poolReference> _propRefs;
    int _lastRandom = -1;
};

/// The pictures and road of one level's scenery.
struct GameBackgroundSet {
    static void describe(engine::TypeBuilder<GameBackgroundSet>& type);

    /// Finds the prop set of the same name.
    void Initialize(const std::vector<GamePropSet>& propSets);
    void SetActive(bool active);
    /// Decodes panel `index`, from 0, of the pictures at the prefix and 1, 2, ...; none when it cannot.
    Handle<engine::Texture> LoadBackground(int index) const;

    std::string Set = "Forest";
    int Props = -1;  ///< The index in the base's `PropSets` of the set named `Set`; -1 for none.
    std::string BackgroundPathPrefix;
    int Backgrounds = 0;
    int RoadIndex = 0;
    Handle<engine::SceneObject> ExtraScenery;
};

/// Side-scrolling scenery: a drifting sky, a ring of panels cut from one panorama, a road and passing props. A game
/// holds one as a child and drives it; no hub launches it.
class GameScrollingBase : public miniGame {
public:
    static void describe(engine::TypeBuilder<GameScrollingBase>& type);

    static constexpr float SkySpeed = 0.0003f;  ///< Sky offset per unit scrolled.
    static constexpr engine::Vector2 DefaultSkyInset{0, 120};

    void initializeGame() override;
    void loadGame() override;
    void resetGame() override;
    void nextLevel() override;
    void quitGame() override;
    void setActive(bool active) override;
    void quitLevel() override {}
    void clearGame() override {}
    void continueGame() override {}

    void ResetLevels() { _currentLevel = 0; }
    /// One scroll step by the mean of the last and this velocity; true when the velocity changed.
    bool AdvanceX(float velx, float d);
    virtual void AdvanceSpawners(float rd);
    /// Moves the props by `PropSpeedScale` times the amount, and takes back those left of -`levelBoundaryX`.
    void ScrollObjects(float xamount, float levelBoundaryX);
    virtual void ClearObjects();
    /// True when the speed reaches the target in this call.
    bool SeekSpeed(float targetSpeed, float stepAmount);
    /// The index taken round the panels in use.
    int WrapBackgroundIndex(int index) const;

    int LevelIndex() const { return _currentLevel; }
    int SetIndex() const { return _setIndex; }
    float ScrollAmount() const { return _scrollAmount; }
    float ScrollPos() const { return _scrollPos; }
    int PanelsInUse() const { return _backgrounds; }
    GameBackgroundSet& CurrentBackgroundSet() { return BackgroundSets.at(_setIndex); }
    /// None when the set has no props.
    GamePropSet* CurrentPropSet();
    float WidthX() const;
    float BoundsX() const { return WidthX() * static_cast<float>(_backgrounds - 2); }
    bool ReachedLastLevel() const { return _setIndex + 1 >= std::ssize(BackgroundSets); }
    float CurrentSpeed() const { return _currentSpeed; }
    void setCurrentSpeed(float speed) { _currentSpeed = speed; }
    const std::vector<Handle<quern::iPooled>>& Objects() const { return _objects; }

    Handle<textureResourced> SkyBackground;
    Handle<quern::repeatingUVQuad> SkyBackgroundQuad;
    Handle<quern::repeatingUVQuad> Road;
    Handle<textureResourced> RoadRes;
    std::vector<std::string> RoadsPaths;
    std::vector<Handle<quern::repeatingUVQuad>> Backgrounds;
    std::vector<GameBackgroundSet> BackgroundSets;
    std::vector<GamePropSet> PropSets;
    engine::Vector3 SpawnPosition;
    float PropSpawnFreq = 0.35f;
    float PropSpeedScale = 1.5f;
    Handle<quern::repeatingUVQuad> ExtraScrolling;  ///< Never activated again once off: prefer a set's scenery.
    engine::Vector2 SkyInset = DefaultSkyInset;     ///< Pixels of the screen that the sky leaves out.
    float ExtraScrollingSpeed = 0.01f;

private:
    void onFirstFrame() override { initializeGame(); }
    void LoadBackgrounds();
    void ClearBackgrounds();
    void PlacePanels();
    void setExtraScenery(bool active);

    int _bgIndex = -1;
    int _roadIndex = -1;
    int _backgrounds = 0;
    float _scrollPos = 0;
    float _oldVel = 0;
    float _propTimer = 0;
    int _currentLevel = 0;
    int _setIndex = 0;
    float _currentSpeed = 0;
    float _scrollAmount = 0;
    bool _initialized = false;
    std::vector<Handle<quern::iPooled>> _objects;
};

}  // namespace tovemark

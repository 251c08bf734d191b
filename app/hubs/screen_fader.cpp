#include "app/hubs/screen_fader.h"

#include "app/hubs/controls.h"
#include "engine/scene/time.h"
#include "quern/engine/resources/resource_collector.h"
#include "quern/engine/sprites/sprite_database.h"

namespace tovemark {

void screenFader::describe(engine::TypeBuilder<screenFader>& type) {
    type.base<colorTweener>().field("Spinner", &screenFader::Spinner);
}

void screenFader::onWake() {
    colorTweener::onWake();
    singleton = this;
    _covering = true;
    // The app's first scene has no cover to come out of, and neither has a scene opened again in a new shape.
    Tweener.setPercent(engine::Time::frameCount() > 1 && !std::exchange(_reopening, false) ? 1 : 0);
    uncover();
}

void screenFader::onDestroy() {
    allowAllControls();
}

void screenFader::cover() {
    if (std::exchange(_covering, true)) return;
    blockAllControls();
    DisableWhenDone = false;
    PlayFrom(Tweener.percent(), 1);
}

void screenFader::uncover() {
    if (!_nextScene.empty() || !std::exchange(_covering, false)) return;
    allowAllControls();
    Spinner->setActive(false);
    DisableWhenDone = true;
    PlayFrom(Tweener.percent(), 0);
}

void screenFader::leaveFor(std::string_view scene) {
    _nextScene = scene;
    engine::Scene::prepare(scene);  // Its files are read while the cover comes.
    cover();
    if (!IsPlaying()) OnDone();
}

void screenFader::loadScene(std::string_view scene) {
    singleton ? singleton->leaveFor(scene) : engine::Scene::load(scene);
}

void screenFader::reopenScene() {
    if (engine::Scene::loadPending()) return;
    _reopening = true;
    unloadScene();
    engine::Scene::load(engine::Scene::name());
}

void screenFader::OnDone() {
    if (_nextScene.empty()) return Spinner->setActive(_covering);
    unloadScene();
    engine::Scene::load(_nextScene);
}

void screenFader::unloadScene() {
    if (quern::spriteDatabase::singleton) quern::spriteDatabase::singleton->unloadAll(true);
    // The collector disposes of the rest as it goes.
    if (quern::resourceCollector::singleton) quern::resourceCollector::singleton->unloadAssets();
}

}  // namespace tovemark

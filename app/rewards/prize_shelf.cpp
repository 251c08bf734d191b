/*
 * Shows how many medals of each kind one game has earned. The counts are read from the prize room
 * once, on waking, and the later calls use that copy; the medals stay hidden until `popIn`.
 */
#include "app/rewards/prize_shelf.h"

#include "engine/graphics/text_mesh.h"
#include "quern/tweening/ease_animator2.h"

namespace tovemark {

namespace {

constexpr std::array kinds{medal::bronze, medal::silver, medal::gold};

// Medals count from 1, the arrays from 0: bronze is 0, gold is 2.
int indexOf(medal kind) {
    return static_cast<int>(kind) - 1;
}

}  // namespace

void prizeShelf::describe(engine::TypeBuilder<prizeShelf>& type) {
    type.field("Game", &prizeShelf::Game).field("Won", &prizeShelf::Won).field("Counts", &prizeShelf::Counts);
}

void prizeShelf::onWake() {
    componentExtended::onWake();
    for (const medal kind : kinds) {
        const int i = indexOf(kind);
        _counts[i] = prizeRoom::count(kind, Game);
        Counts[i]->setText(std::to_string(_counts[i]));
        Won[i]->sceneObject().setActive(false);  // Until the room brings it out.
    }
}

int prizeShelf::count(medal kind) const {
    return _counts[indexOf(kind)];
}

bool prizeShelf::shows(medal kind) const {
    return Won[indexOf(kind)]->sceneObject().activeSelf();
}

bool prizeShelf::popIn(medal kind) {
    // The false tells the room to skip the sound and the pause.
    if (count(kind) == 0) return false;
    const auto& won = Won[indexOf(kind)];
    won->sceneObject().setActive(true);
    // Played on each call, so a medal that already stands there bounces again.
    won->Play(0);
    return true;
}

}  // namespace tovemark

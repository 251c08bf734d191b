/*
 * Runs play on a memory board, one step a frame. A step turns a won board down, waits out a miss,
 * or turns the card under the followed finger and passes it to FlippedCard. That remembers the
 * first card, then judges the second: a miss starts the wait, and the last pair leads through
 * OnWin to finishBoard. The miss and the win share one timer, so a new deal has to clear it.
 */
#include "games/puzzle/memory/memory_rules.h"

#include "app/components/app_utils.h"
#include "engine/platform/log.h"
#include "quern/engine/resources/resource_database.h"

namespace tovemark {

using quern::resourceDatabase;

namespace {

constexpr int turningCards = 11;  // A pointer state.
constexpr float missSeconds = 1;
constexpr float admireSeconds = 1;
constexpr float secondsPerCard = 0.1f;
constexpr float secondsAfterLastCard = 1.1f;

}  // namespace

void MemoryRules::initializeSounds(quern::iObject* sender) {
    for (auto* sound : {&FlipSound, &MissSound, &PairSound, &WinSound}) sound->initialize(sender);
}

void MemoryRules::loadCards(const std::vector<std::string>& atlases) {
    for (const std::string& id : atlases) {
        // Only atlases that did load are remembered, so unloadCards releases no others.
        if (resourceDatabase::singleton->loadSpriteAtlas(id)) {
            _loadedAtlases.insert(id);
        } else {
            engine::logError("Couldn't find sheet " + id);
        }
    }
    Board.CardPool.initialize();
}

void MemoryRules::unloadCards() {
    if (!resourceDatabase::singleton) return;
    // The exchange empties the set before the loop, so a second call finds nothing to unload.
    for (const std::string& id : std::exchange(_loadedAtlases, {}))
        resourceDatabase::singleton->unloadSpriteAtlas(id, true);
}

void MemoryRules::NewBoard() {
    _state = State::Playing;
    _currentCardWinLoop = 0;
    _timer = 0;
    _misses = 0;
    // Lets go of the turned cards before CreateBoard returns them to the pool.
    endTry();
    Board.CreateBoard(CardSet);
}

void MemoryRules::endTry() {
    _clicked = 0;
    _flippedCardA = nullptr;
    _flippedCardB = nullptr;
}

void MemoryRules::follow(quern::inputPointer2& pointer) {
    // Sets the mark that turnTouchedCard looks for; a pointer in another state is dropped there.
    pointer.setState(turningCards);
    _pointer = &pointer;
}

void MemoryRules::step() {
    if (_state == State::Win) {
        turnBoardDown();
    } else if (_timer > 0) {
        waitAfterMiss();
    } else {
        turnTouchedCard();
    }
}

void MemoryRules::waitAfterMiss() {
    _timer -= quern::rtime::delta;
    if (_timer > 0) return;

    // Turned without asking CanFlip: the 1 second wait outlasts the 0.7 second rest.
    if (_flippedCardA) _flippedCardA->Flip();
    if (_flippedCardB) _flippedCardB->Flip();
    endTry();
}

void MemoryRules::turnTouchedCard() {
    // In any other state the finger has lifted, even if its pointer already serves a new one.
    if (_pointer && _pointer->state() != turningCards) _pointer = nullptr;
    if (!_pointer || !CanFlipCard()) return;

    const engine::Vector2 point = appUtils::worldPoint(*_pointer);
    // Runs again each frame while the finger stays down, so a sliding finger can turn a second
    // card. One card at most turns per frame.
    for (const auto& pooled : Board.CardPool.GetPool()->getAllObjects()) {
        const auto card = pooled.as<MemoryCard>();
        if (!card || !card->active() || card->Flipped() || !card->CanFlip() || !card->Hit(point)) continue;
        card->Flip();
        return FlippedCard(card);
    }
}

void MemoryRules::FlippedCard(const Handle<MemoryCard>& card) {
    if (++_clicked == 1) {
        _flippedCardA = card;
        return FlipSound.play();
    }

    _flippedCardB = card;
    // Flip has already changed the side, so the new card counts as face up. Its mate can only be
    // up if it was the first card of this try.
    if (card->Pair->GotPair()) {
        endTry();
        return Board.Win() ? OnWin() : PairSound.play();
    }
    MissSound.play();
    _timer = missSeconds;
    ++_misses;
}

void MemoryRules::OnWin() {
    WinSound.play();
    _state = State::Win;
    _timer = admireSeconds;
    _currentCardWinLoop = 0;
    endTry();
}

void MemoryRules::turnBoardDown() {
    if (_timer <= 0) {
        if (_currentCardWinLoop >= Board.CardCount()) return finishBoard();

        // A card takes two visits: the first turns it and waits 0.1 seconds, the next finds it
        // face down and moves on. The handle is not empty, because the deal fills exactly the
        // first CardCount cells.
        if (const auto card = Board.GetCard(_currentCardWinLoop); card->Flipped()) {
            card->Flip();
            FlipSound.play();
            _timer = secondsPerCard;
        } else if (++_currentCardWinLoop == Board.CardCount()) {
            // Leaves the last card time to finish its 0.3 second turn before finishBoard is
            // called.
            _timer = secondsAfterLastCard;
        }
    }
    if (_timer > 0) _timer -= quern::rtime::delta;
}

}  // namespace tovemark

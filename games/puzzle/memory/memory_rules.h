#pragma once

#include <set>

#include "games/puzzle/memory/memory_board.h"
#include "quern/audio/audio_reference.h"
#include "quern/input/input_pointer2.h"

namespace tovemark {

/// What the two memory games share: turning two cards at a time, and turning a won board down again.
class MemoryRules {
public:
    enum class State { Playing = 0, Win = 1 };

    virtual ~MemoryRules() = default;

    /// Deals, and starts a fresh try.
    void NewBoard();
    /// Whether fewer than two cards are turned in this try.
    bool CanFlipCard() const { return _clicked < 2; }
    /// Judges a card that has just been turned up.
    void FlippedCard(const Handle<MemoryCard>& card);
    void OnWin();

    State state() const { return _state; }

    MemoryBoard Board;
    MemoryCardSet CardSet;
    Handle<engine::SceneObject> Items;  ///< What the board lies in.
    quern::audioReference FlipSound;
    quern::audioReference MissSound;
    quern::audioReference PairSound;
    quern::audioReference WinSound;

protected:
    /// Declares these fields for the component that plays by the rules.
    template <class Game>
    static void describeRules(engine::TypeBuilder<Game>& type) {
        type.field("Board", &MemoryRules::Board)
            .field("CardSet", &MemoryRules::CardSet)
            .field("Items", &MemoryRules::Items)
            .field("FlipSound", &MemoryRules::FlipSound)
            .field("MissSound", &MemoryRules::MissSound)
            .field("PairSound", &MemoryRules::PairSound)
            .field("WinSound", &MemoryRules::WinSound);
    }

    void initializeSounds(quern::iObject* sender);
    /// Loads the card images and finds the pool of cards.
    void loadCards(const std::vector<std::string>& atlases);
    /// Unloads what is loaded; harmless twice.
    void unloadCards();

    /// Makes this the finger that turns the cards it meets.
    void follow(quern::inputPointer2& pointer);
    /// One frame of play, or of turning a won board down.
    void step();
    /// The won board lies face down again.
    virtual void finishBoard() = 0;

    int _misses = 0;  ///< On this board.

private:
    void waitAfterMiss();
    void turnTouchedCard();
    void turnBoardDown();
    void endTry();

    std::set<std::string> _loadedAtlases;
    State _state = State::Playing;
    Handle<quern::inputPointer2> _pointer;
    int _clicked = 0;
    Handle<MemoryCard> _flippedCardA;
    Handle<MemoryCard> _flippedCardB;
    float _timer = 0;
    int _currentCardWinLoop = 0;
};

}  // namespace tovemark

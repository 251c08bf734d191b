/*
 * Shows a card deck for a car on a card square and carries out the card drawn from it. showDeck
 * comes first, then a tap in pickCard or, for the computer, a delayed autoPick, and both end in
 * drawCard. drawCard rolls the kind of card and queues a move, plays a star or shifts the turn
 * counters, then slides the deck away and hides it. Whether a card has been taken is read from
 * which of the deck's objects are active, not from a flag.
 */
#include <array>
#include <string>

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "games/board/car_race/race.h"
#include "vantu/animation2d.h"
#include "vantu/sound_player.h"

namespace tovemark::IndiaGames {
namespace {

using Race = UIControllerScript;

constexpr std::array<int, 10> badSquares{2, 12, 24, 32, 46, 50, 58, 64, 70, 78};
constexpr std::array<int, 8> goodSquares{8, 18, 26, 38, 52, 56, 62, 72};
// The part of badSquares from which a red star drops a car by laneStep: 46 leads to 5 and 78 to
// 37.
constexpr std::array<int, 6> innerBadSquares{46, 50, 58, 64, 70, 78};
// The part of goodSquares from which a green star lifts a car by laneStep: 8 leads to 49 and 38 to
// 79, one short of finish.
constexpr std::array<int, 4> outerGoodSquares{8, 18, 26, 38};
constexpr float faceUpDepth = -0.07477951f;
constexpr Vector3 flat{1, 1, 0};

template <std::size_t n>
bool among(const std::array<int, n>& squares, int square) {
    return std::ranges::find(squares, square) != squares.end();
}

}  // namespace

// The braces are positional and must follow the order of Deck's fields. The cards pointer leads
// into this component, so a Deck must not outlive it.
Race::Deck Race::deck(int player, bool bad) {
    if (player == 1) {
        return bad ? Deck{BadCardsPerent_Obj,
                          Bad_Card_ToBeShowned_Object,
                          Bad_Card_text_1_2,
                          &badCardsPositions,
                          true,
                          1}
                   : Deck{GoodCardsPerent_Obj,
                          Good_Card_ToBeShowned_Object,
                          Good_Card_text_1_2,
                          &goodCardsPositions,
                          false,
                          1};
    }
    return bad ? Deck{BadCardsPerent_Obj_ForSecondPlayer,
                      Bad_Card_ToBeShowned_Object_ForSecondPlayer,
                      Bad_Card_text_1_2_ForSecondPlayer,
                      &badCardsPositions_ForSecondPlayer,
                      true,
                      2}
               : Deck{GoodCardsPerent_Obj_ForSecondPlayer,
                      Good_Card_ToBeShowned_Object_ForSecondPlayer,
                      Good_Card_text_1_2_ForSecondPlayer,
                      &goodCardsPositions_ForSecondPlayer,
                      false,
                      2};
}

void Race::showDeck(int player, bool bad, int square) {
    const Deck d = deck(player, bad);
    // Runs before the square is tested, so the deck is back at its source even when no card is
    // due.
    d.parent->transform().setPosition(Cards_Source_Position->position());
    if (bad ? !among(badSquares, square) : !among(goodSquares, square)) return;
    showDice(false);
    DiceIndicatorObject->getComponent<engine::Collider>()->setEnabled(false);
    // pickCard takes an active text or face as a card already drawn, so both go off before the
    // deck appears.
    d.text->sceneObject().setActive(false);
    d.faceUp->setActive(false);
    d.parent->setActive(true);
    tweenTo(&d.parent->transform(), *Cards_Destination_Position, 0, 0.8f, CardsAnimationCurve, flat);
    effect(bad ? clip_BadCards : clip_GoodCards);
    // The slide takes 0.8 s, so the computer picks one second after the deck has arrived.
    if (player == 2 && Is_Game_in_SinglePlayerMode)
        invoke(bad ? "Auto_Bad_CardSelectionFor_player_2" : "Auto_Good_CardSelectionFor_player_2", 1.8f);
}

void Race::placeFaceUp(const Deck& d, int index) {
    const Vector3 at = d.cards->at(static_cast<std::size_t>(index))->localPosition();
    d.faceUp->transform().setLocalPosition({at.x, at.y, faceUpDepth});
}

void Race::pickCard(int player, bool bad, int index) {
    const Deck d = deck(player, bad);
    // One showing gives one card: a second tap finds the face active and does nothing.
    if (!d.parent->activeInHierarchy() || d.text->sceneObject().activeSelf() || d.faceUp->activeSelf()) return;
    placeFaceUp(d, index);
    drawCard(player, bad);
    if (player == 1 && bad && index == 2) return vantu::SoundPlayer::Play2DSound(clip_CardSelection, 1);
    effect(clip_CardSelection);
}

void Race::autoPick(int player, bool bad) {
    const Deck d = deck(player, bad);
    if (d.faceUp->activeSelf()) return;
    // The index only decides where the face appears; what the card does is rolled in drawCard.
    placeFaceUp(d, engine::Random::range(0, 3));
    drawCard(player, bad);
}

void Race::drawCard(int player, bool bad) {
    const Deck d = deck(player, bad);
    // One number picks both the sprite and the branch below, so the sprite lists must keep this
    // order: 0 and 1 move, 2 is the star, the last shifts turns.
    const int kind = engine::Random::range(0, 4);
    d.faceUp->getComponentInChildren<SpriteRenderer>(true)->setSprite(
        (bad ? BadCardMAterials : GoodCardMAterials).at(static_cast<std::size_t>(kind)));
    d.faceUp->setActive(true);
    if (kind <= 1) {
        const int steps = engine::Random::range(1, 7);
        d.text->setText((bad ? "<color=black>-" : "<color=black>+") + std::to_string(steps) + "</color>");
        d.text->sceneObject().setActive(true);
        // The count stays positive and the direction has its own flag: a bad 3 shows -3 but stores
        // 3 with forward false.
        DiceValueToBemoved = steps;
        forwardOf(player) = !bad;
        fromCardOf(player) = true;
        // The named action waits another 1.2 s, so the move starts at 3.3 s, after the deck is
        // hidden at 2.85 s.
        invoke(player == 1 ? "doZoomToPlayerOne" : "doZoomToPlayerTwo", 2.1f);
    } else if (kind == 2) {
        if (Is_Game_in_SinglePlayerMode) diceCollider(true);
        bad ? redStar(player) : greenStar(player);
        invoke("activateDiceObject", 3);
    } else {
        int& mine = player == 1 ? turn_Counter_Player_1 : turn_Counter_Player_2;
        int& theirs = player == 1 ? turn_Counter_Player_2 : turn_Counter_Player_1;
        // Each card changes the difference of the counters by 2: from 1 and 0, a bad card of
        // player 1 gives 0 and 1, and player1Moves() turns false.
        mine += bad ? -1 : 1;
        theirs += bad ? 1 : -1;
        enableDiceInSinglePlayerTurn();
        invoke("activateDiceObject", 3);
    }
    if (!Is_Game_in_SinglePlayerMode) diceCollider(true);
    vantu::Animation2D::DoAnimate(&d.parent->transform(), Cards_Source_Position->localPosition(),
                                  vantu::AnimationMode::LocalPosition, false, 2, CardsAnimationCurve, 0.8f, flat);
    // The slide out waits 2 s and takes 0.8 s, so hiding at 2.85 s comes just after its end; an
    // earlier call would cut it off.
    invoke(player == 1
               ? (bad ? "setOfBedCards_afterSomeTimeOfselection" : "setOfGoodCards_afterSomeTimeOfselection_Player_1")
               : (bad ? "setOfBedCards_player_2_afterSomeTimeOfselection"
                      : "setOfGoodCards_player_2_afterSomeTimeOfselection"),
           2.85f);
}

void Race::hideDeck(int player, bool bad) {
    deck(player, bad).parent->setActive(false);
}

void Race::redStar(int player) {
    const int n = counterOf(player);
    // A red star drawn on an outer square, such as 12, leaves the car in its lane.
    if (among(innerBadSquares, n)) {
        moveLane(player, n - laneStep);
        effect(clip_SlidDown);
    }
    checkForOppontPosition(2);
}

void Race::greenStar(int player) {
    const int n = counterOf(player);
    if (!among(outerGoodSquares, n)) return;
    moveLane(player, n + laneStep);
    effect(clip_SlidUp);
}

}  // namespace tovemark::IndiaGames

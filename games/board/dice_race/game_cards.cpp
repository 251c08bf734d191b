// The card squares: three cards are dealt face down, and the one that is picked moves the token or changes the turns.

#include "app/components/app_utils.h"
#include "engine/math/random.h"
#include "games/board/dice_race/game.h"

namespace tovemark::diceRace {
namespace {

using engine::Random;
using engine::Routine;
using engine::seconds;
using vantu::AnimationMode;
using vantu::Animation2D::DoAnimate;

constexpr int cardCount = 3;
constexpr int specialDeals = 25;  ///< Of 99.
constexpr int mostSteps = 5;

constexpr Vector3 offTable{11, 0, -2};
constexpr float cardSpacing = 3;
constexpr Vector3 onlyX{1, 0, 0};
constexpr float cardSlideSeconds = 1;
// The last card starts 2 * 0.2 = 0.4 s after the first and slides for 1 s, so the row is complete
// after 1.4 s. rowSeconds has to follow when cardCount or either of the other times changes.
constexpr float staggerSeconds = 0.2f;
constexpr float rowSeconds = 1.4f;

constexpr float edgeOnScale = 0.1f;
constexpr float halfTurnSeconds = 0.5f;
constexpr float readingSeconds = 2;
constexpr Vector3 labelPosition{-0.2791191f, 0.4127207f, -0.01f};

int randomCard() {
    // The draw is 0 to 99, so index 0 comes up for 34 of the 100 values, and 1 and 2 for 33 each.
    return Random::range(0, 100) % cardCount;
}

void scaleTo(const Handle<Transform>& card, Vector3 scale) {
    const VantuAnimationCurve linear(engine::Curve::linear(0, 0, 1, 1));
    DoAnimate(card, scale, AnimationMode::LocalScale, false, 0, linear, halfTurnSeconds, onlyX);
}

}  // namespace

// cardScale is taken here as the full width to which turnFaceOn returns, so this must run before a
// flip has narrowed the first card.
void Game::loadCards() {
    const auto format = variant.opaqueCards ? engine::TextureFormat::Rgb24 : engine::TextureFormat::Rgba32;
    for (const auto& file : CardAssets)
        cardPictures.push_back(engine::create<Sprite>(appUtils::decodeTexture(file, format)));
    cardScale = cards[0]->localScale();
}

void Game::showCard(int index, CardPicture picture) {
    const auto renderer = cards.at(index)->sceneObject().getComponentInChildren<SpriteRenderer>(true);
    renderer->setSprite(cardPictures.at(static_cast<int>(picture)));
}

// At most one card of a deal is special. With 25 such deals in 99, a blind pick finds it about
// once in 12.
void Game::setRandoms() {
    moveTypeOfCard.fill(true);
    if (Random::range(1, 100) <= specialDeals) moveTypeOfCard[randomCard()] = false;
}

Routine Game::ShowCards(bool goodCards) {
    setRandoms();
    for (int i = 0; i < cardCount; ++i) {
        cards[i]->setLocalScale(cardScale);  // The last game may have been left in the middle of a flip.
        cards[i]->setLocalPosition(offTable);
        showCard(i, goodCards ? CardPicture::goodCardBack : CardPicture::badCardBack);
        // The cards land at x = -3, 0 and 3, setting off 0, 0.2 and 0.4 s after the deal.
        DoAnimate(cards[i], {(i - 1) * cardSpacing, 0, offTable.z}, AnimationMode::LocalPosition, false,
                  i * staggerSeconds, cardsAnimation, cardSlideSeconds, onlyX);
    }
    CardParent->setActive(true);
    co_await seconds(rowSeconds);

    if (computerMoves()) {
        const int index = randomCard();
        // FlipCard counts the cards from 1, moveTypeOfCard from 0.
        startRoutine(FlipCard(index + 1, goodCards, moveTypeOfCard[index]));
    } else {
        enableInput(true);
        // The dice or step wheel stays off while the cards wait, so that a tap can pick a card but
        // not start a roll.
        if (!cols.empty() && cols.front()) cols.front()->setEnabled(false);
    }
}

// cardNum runs from 1 to 3. Input goes off before the flip starts, so a second tap is refused at
// the top and cannot turn another card.
void Game::Action_card(int cardNum) {
    if (!inputOn || !CardParent || !CardParent->activeSelf()) return;
    enableInput(false);
    startRoutine(FlipCard(cardNum, currentPlayerPlace().type == TYPE::green, moveTypeOfCard.at(cardNum - 1)));
}

// The picture changes only while the card is edge-on, which hides the swap, so each showCard has
// to stay between a turnEdgeOn and a turnFaceOn.
Routine Game::FlipCard(int cardNum, bool goodCard, bool moveCard) {
    using enum CardPicture;
    const int index = cardNum - 1;
    co_await turnEdgeOn(index);

    // Only a card that has turned shows and does what it says: one left before that leaves the turns as they were.
    const int steps = Random::range(1, mostSteps + 1);
    // steps is 1 to 5, since the range leaves out its upper bound. A special card passes it on
    // unused.
    if (moveCard) {
        showCard(index, goodCard ? goodCardGoForward : badCardGoBack);
        showStepText(index, (goodCard ? "<b>+" : "<b>-") + std::to_string(steps) + "</b>");
    } else {
        // The flags must be set before CardSelectionComplete ends the turn through nextTurn. A bad
        // card marks the player whose turn it is now.
        showCard(index, goodCard ? goodCardExtraTurn : badCardSkipTurn);
        (goodCard ? extraTurn : turn == 1 ? skipTurn1 : skipTurn2) = true;
    }
    co_await turnFaceOn(index);

    sounds->Play(goodCard ? sounds->goodcard : sounds->badcard);
    co_await seconds(readingSeconds);
    co_await turnEdgeOn(index);
    showCard(index, goodCard ? goodCardBack : badCardBack);
    // The text is a child of the card and would otherwise stay visible on its back.
    if (moveCard) putStepTextAway();
    co_await turnFaceOn(index);
    co_await HideCards(moveCard, steps);
}

// The loop ends only when the width has come down to edgeOnScale. An animation stopped halfway
// would leave the flip waiting here, and the turn with it.
Routine Game::turnEdgeOn(int index) {
    const Handle<Transform> card = cards.at(index);
    scaleTo(card, {edgeOnScale, cardScale.y, cardScale.z});
    while (card->localScale().x > edgeOnScale) co_await engine::nextFrame();
}

Routine Game::turnFaceOn(int index) {
    const Handle<Transform> card = cards.at(index);
    scaleTo(card, cardScale);
    while (card->localScale().x < cardScale.x) co_await engine::nextFrame();
}

void Game::showStepText(int index, const std::string& label) {
    text->setText(label);
    text->transform().setParent(cards.at(index), false);
    // Cancels the card's own scale: at a full width of 0.5 the text gets 2. The full width is
    // used, not the present one, as the card is edge-on now and the text must widen along with it.
    text->transform().setLocalScale({1 / cardScale.x, 1 / cardScale.x, 1});
    text->transform().setLocalPosition(labelPosition);
    text->sceneObject().setActive(true);
}

void Game::putStepTextAway() {
    text->transform().setParent(variant.stepTextToTop ? nullptr : transform().parent(), false);
    text->sceneObject().setActive(false);
}

Routine Game::HideCards(bool move, int steps) {
    for (int i = 0; i < cardCount; ++i) {
        // The cards leave towards x = 11 in reverse order, the rightmost at once and the leftmost
        // after 0.4 s, so none has to pass over a waiting one.
        DoAnimate(cards[i], offTable, AnimationMode::LocalPosition, false, (cardCount - 1 - i) * staggerSeconds,
                  cardsHideAnimation, cardSlideSeconds, onlyX);
    }
    co_await seconds(rowSeconds);
    CardParent->setActive(false);
    CardSelectionComplete(move, steps);
}

void Game::CardSelectionComplete(bool move, int steps) {
    if (!move) return nextTurn();
    // The token has not moved since the deal, so its square still tells the direction: red goes
    // backward.
    startRoutine(Move(steps, currentPlayerPlace().type == TYPE::red));
}

}  // namespace tovemark::diceRace

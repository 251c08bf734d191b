// The duel of rock, paper and scissors that a switch or a stop signal of the path board opens.

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/scene/time.h"
#include "games/board/india/path_board.h"
#include "vantu/animation2d.h"
#include "vantu/input_x.h"

namespace tovemark::India {
namespace {

using engine::Routine;
using engine::seconds;
using vantu::AnimationMode;
using vantu::Animation2D::DoAnimate;

// The fades step once a frame, not by time: at 0.08 the overlay needs 13 frames to pass 1.
constexpr float fadeIn = 0.08f;
constexpr float fadeHands = 0.05f;
// The backdrop follows the fade only below this value, so it stays half clear while the overlay
// goes on to 1.
constexpr float dimmest = 0.4f;
constexpr float slideSeconds = 0.5f;
constexpr float computerThinks = 1;
// Ties are replayed and do not count towards these.
constexpr int gamesInDuel = 3;

struct Hand {
    const char* name;
    Vector3 scale;
};

// The hidden hand's scale for each hand, so that each picture keeps its shape.
constexpr std::array<Hand, 3> hands{{{"rock", {1.9641039f, 1.491116f, 1.491116f}},
                                     {"paper", {1.9914879f, 2.112466f, 2.112466f}},
                                     {"scissor", {1.9137167f, 2.018578f, 2.018578f}}}};

engine::Color white(float alpha) {
    return {1, 1, 1, alpha};
}

engine::Color withAlpha(engine::Color colour, float alpha) {
    colour.a = alpha;
    return colour;
}

std::string now() {
    return fmt::format("{:.2f}", engine::Time::time());
}

// False for equal hands too, so the caller has to sort out a tie before it reads false as a loss.
bool beats(std::string_view a, std::string_view b) {
    return (a == "rock" && b == "scissor") || (a == "scissor" && b == "paper") || (a == "paper" && b == "rock");
}

}  // namespace

// Stopping the named routine first keeps two openings from running side by side.
void GameState::startGame() {
    stopRoutine("gameStart");
    startRoutine(gameStart(), "gameStart");
}

bool GameState::humanPicks() const {
    return GameInfo::A->gameMode == GameInfo::GameMode::TwoPlayer || turn == Player::one;
}

// The number drawn indexes both `hands` and `pictures`, so the two must keep the same order: rock,
// paper, scissor. The name stored here is the one that Check compares.
void GameState::setRandom() {
    const int r = engine::Random::range(0, 100) % 3;
    const Hand& hand = hands.at(static_cast<std::size_t>(r));
    randomObjectTrans->setLocalScale(hand.scale);
    const Handle<SpriteRenderer> pictures[] = {rock, paper, scissor};
    randomObject->setSprite(pictures[r]->sprite());
    randomSelected = hand.name;
}

// The computer picks through the same actions as a child's touch, so its round runs on through
// pick, fadeOut and Check in the same way.
void GameState::selectOne() {
    switch (engine::Random::range(0, 1000) % 3) {
        case 0: Action_Paper(); break;
        case 1: Action_Rock(); break;
        default: Action_Scissor(); break;
    }
}

void GameState::resetScore() {
    winCount = 0;
    gameCount = 0;
    for (std::size_t i = 0; i < scores.size() && i < numberTextures.size(); ++i)
        scores[i]->setSprite(numberTextures[i]);
    curtainMaterial->setSprite(curtainTextures.at(0));
    randomObject->setColor(white(1));
}

void GameState::fadeDuel(float alpha) {
    for (const auto& picture : {curtainMaterial, scissor, paper, rock, blueBG, frame}) picture->setColor(white(alpha));
}

Routine GameState::gameStart() {
    engine::logInfo("gameStart started...:" + now());
    duelRunning = true;
    enableInput(false);
    resetScore();
    // Cleared before prepareForNextGame reads it; a value left from the last duel would make the
    // computer pick during the opening.
    sameFirstTime = false;
    darkBGMaterial->setColor({0, 0, 0, 0});
    co_await seconds(1);

    RPSGame->setActive(true);
    prepareForNextGame();
    // The random hand stays clear until the overlay is whole, or it would already show while the
    // curtain picture is still fading in.
    randomObject->setColor(white(0));
    const Vector3 home = scoreBoardHome;
    // The score board starts one board width beyond the left half of the screen and slides home
    // from there.
    scoreBoardTrans->setLocalPosition({-halfScreenWidth() - scoreBoardTrans->localScale().x, home.y, home.z});
    DoAnimate(scoreBoardTrans, home, AnimationMode::LocalPosition, false, 0, linear, slideSeconds, {1, 0, 0});
    darkBGMaterial->setColor({0, 0, 0, 0});
    fadeDuel(0);
    co_await engine::nextFrame();

    // The last step passes 1 and shows the overlay whole.
    float f = 0;
    do {
        f += fadeIn;
        fadeDuel(std::min(f, 1.0f));
        if (f < dimmest) darkBGMaterial->setColor({0, 0, 0, f});
        co_await engine::nextFrame();
    } while (f <= 1);
    randomObject->setColor(white(1));
    if (computerPlays()) {
        // Dropping a pending call first leaves one pick queued at the most.
        cancelInvoke("selectOne");
        invoke("selectOne", computerThinks);
    } else {
        enableInput(true);
    }
    engine::logInfo("gameStart exit...:" + now());
}

void GameState::prepareForNextGame() {
    curtainMaterial->setSprite(curtainTextures.at(0));
    setRandom();
    for (const auto& hand : {rock, scissor, paper}) hand->setColor(white(1));
    // After a tie in the first game gameCount is still 0, so sameFirstTime is what tells that
    // replay from the opening.
    if (computerPlays()) {
        // The opening calls the computer for its first game.
        if (gameCount > 0 || sameFirstTime) invoke("selectOne", computerThinks);
        return;
    }
    enableInput(true);
    vantu::InputX::setEnabled(true);
}

// Takes the chosen hand's name and the two pictures that were not chosen, which fade away. Input
// goes off here and comes back with the next game, so a second touch cannot change the pick.
void GameState::pick(const char* hand, const Handle<SpriteRenderer>& other1, const Handle<SpriteRenderer>& other2) {
    if (humanPicks()) playOneShot(clickSound);
    vantu::InputX::setEnabled(false);
    enableInput(false);
    userSelected = hand;
    startRoutine(fadeOut(other1, other2));
}

void GameState::Action_Paper() {
    pick("paper", scissor, rock);
}

void GameState::Action_Rock() {
    pick("rock", paper, scissor);
}

void GameState::Action_Scissor() {
    pick("scissor", paper, rock);
}

Routine GameState::fadeOut(Handle<SpriteRenderer> m1, Handle<SpriteRenderer> m2) {
    engine::logInfo("FadeOut started:");
    float alpha = 1;
    m1->setColor(white(alpha));
    m2->setColor(white(alpha));
    // The test looks one step ahead, so alpha cannot drop below 0; the two hands end within a step
    // of it.
    while (alpha - fadeHands > 0) {
        alpha -= fadeHands;
        m1->setColor(white(alpha));
        m2->setColor(white(alpha));
        co_await engine::nextFrame();
    }
    co_await seconds(1);
    Check();
    engine::logInfo("FadeOut exit:");
}

void GameState::Check() {
    engine::logInfo("user: " + userSelected + "\nRandom: " + randomSelected + "\nsameFirstTim");
    // The second curtain picture goes up as the result is worked out; the next game puts the first
    // one back.
    curtainMaterial->setSprite(curtainTextures.at(1));
    const auto& picked = userSelected == "rock" ? rock : userSelected == "paper" ? paper : scissor;
    const auto& info = *GameInfo::A;
    // A tie blinks both pictures through the two-picture blink, which leaves gameCount alone and
    // deals again.
    if (userSelected == randomSelected) {
        sameFirstTime = gameCount == 0;
        playOneShot(info.same);
        startRoutine(blink(picked, randomObject));
        return;
    }
    const bool win = beats(userSelected, randomSelected);
    if (win) ++winCount;
    playOneShot(win ? info.wins : info.loose);
    // The winning picture blinks, the child's or the random one. This one-picture blink is also
    // what counts the game and decides whether the duel is over.
    startRoutine(blink(win ? picked : randomObject));
    // gameCount goes up later, in blink, so here it is still this game's index: the first game
    // colours scores[0].
    if (gameCount >= 0 && gameCount < static_cast<int>(scores.size()))
        scores[static_cast<std::size_t>(gameCount)]->setSprite(win ? greenTexture : redTexture);
}

namespace {

/// Fades a picture out and in again, frame by frame.
Routine blinkOnce(std::vector<Handle<SpriteRenderer>> pictures) {
    float alpha = 1;
    // Captures alpha by reference, so each call paints the value of that moment.
    const auto show = [&] {
        for (const auto& picture : pictures) picture->setColor(white(alpha));
    };
    show();
    while (alpha > 0) {
        // The clamps here and below make alpha reach exactly 0 and 1, so both loops end in spite
        // of rounding.
        alpha = std::max(alpha - fadeHands, 0.0f);
        show();
        co_await engine::nextFrame();
    }
    while (alpha < 1) {
        alpha = std::min(alpha + fadeHands, 1.0f);
        show();
        co_await engine::nextFrame();
    }
}

}  // namespace

Routine GameState::blink(Handle<SpriteRenderer> m) {
    engine::logInfo("Blink started:");
    co_await seconds(1.2f);
    std::vector<Handle<SpriteRenderer>> pictures;
    pictures.push_back(m);
    co_await blinkOnce(pictures);
    co_await seconds(1);
    ++gameCount;
    // Two games settle the duel when one side has both: 2 wins or 0 wins end it, 1 win leads to a
    // third game.
    if (gameCount == gamesInDuel || (gameCount == 2 && (winCount == 2 || winCount == 0))) {
        won = winCount > 1;
        startRoutine(gameEnd());
    } else {
        co_await seconds(1);
        prepareForNextGame();
    }
    engine::logInfo("Blink end:" + now());
}

// The tie's blink: the same waits and fade, but no game is counted, so any number of ties may pass
// before the duel goes on.
Routine GameState::blink(Handle<SpriteRenderer> m1, Handle<SpriteRenderer> m2) {
    engine::logInfo("Blink started:");
    co_await seconds(1.2f);
    std::vector<Handle<SpriteRenderer>> pictures;
    pictures.push_back(m1);
    pictures.push_back(m2);
    co_await blinkOnce(pictures);
    co_await seconds(1);
    co_await seconds(1);
    prepareForNextGame();
    engine::logInfo("Blink end:" + now());
}

Routine GameState::gameEnd() {
    engine::logInfo("gameEnd started:");
    co_await seconds(1.5f);
    // Kept for its red, green and blue; the fade below replaces just the alpha.
    const engine::Color dim = darkBGMaterial->color();
    const Vector3 home = scoreBoardHome;
    DoAnimate(scoreBoardTrans, {home.x - halfScreenWidth() - scoreBoardTrans->localScale().x, home.y, home.z},
              AnimationMode::LocalPosition, false, 0, linear, slideSeconds, {1, 0, 0});
    std::vector<Handle<SpriteRenderer>> pictures;
    for (const auto& picture : {randomObject, curtainMaterial, scissor, paper, rock, blueBG, frame})
        pictures.push_back(picture);
    for (const auto& picture : pictures) picture->setColor(white(1));
    co_await engine::nextFrame();

    for (float f = 1 - fadeIn; f > 0; f -= fadeIn) {
        for (const auto& picture : pictures) picture->setColor(white(f));
        if (f < dimmest) darkBGMaterial->setColor(withAlpha(dim, f));
        co_await engine::nextFrame();
    }
    // The loop stops before it paints 0, so the last faint step is cleared here.
    for (const auto& picture : pictures) picture->setColor(white(0));
    darkBGMaterial->setColor(white(0));
    RPSGame->setActive(false);
    const type at = currentPlayerStep()->stepType;
    // A win shows the same medal on both kinds of step; a loss has one for each.
    if (won) {
        medal->setSprite(winMedal);
    } else if (at == type::STOP) {
        medal->setSprite(stopMedal);
    } else if (at == type::SWITCH) {
        medal->setSprite(looseMedal);
    }
    splashScreen->setActive(true);
    co_await seconds(2);

    scoreBoardTrans->setLocalPosition(home);
    splashScreen->setActive(false);
    duelRunning = false;
    afterRPScomplete();
    enableInput(true);
    engine::logInfo("gameEnd exit:");
}

// Turns the result into a move. On a switch step a win leads to nextGreen and a loss to nextRed;
// on a stop step a win goes on to next, and a loss leaves the token where it is and passes the
// turn at once.
void GameState::afterRPScomplete() {
    step* at = currentPlayerStep();
    step* target = nullptr;
    if (at->stepType == type::SWITCH) {
        playOneShot(GameInfo::A->firstStepAfterRPS);
        target = won ? at->nextGreen : at->nextRed;
    } else if (at->stepType == type::STOP && won) {
        target = at->next;
    } else if (at->stepType == type::STOP) {
        nextTurn(0);
        return;
    }
    if (!target) return;
    DoAnimate(currentPlayerTrans(), target->pos + offset(), AnimationMode::Position, false, 0, linear, slideSeconds);
    setCurrentPlayerStep(target);
    // The rest of the roll lapses, so the token does not walk on from its new step.
    stepsToMove = 0;
    // Half a second is also the length of the slide, so the turn passes as the token arrives.
    nextTurn(0.5f);
}

}  // namespace tovemark::India

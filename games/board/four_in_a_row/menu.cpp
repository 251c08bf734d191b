/*
 * Leads the child from the main screen to the match: one or two players, the level for a single
 * game, then a character for each player from a swiping carousel. The camera slides from screen to
 * screen. Choices go into FIAR::X, and goToPlayArea then hands over by enabling the play screen's
 * component and disabling this one; Action_BackPC takes control back. The carousel has four
 * picture slots, three for the figures at rest and a spare for the one that comes in, and its
 * flags decide whether a frame moves the pictures or reads the finger.
 */
#include "games/board/four_in_a_row/menu.h"

#include <algorithm>
#include <cmath>

#include "app/components/app_utils.h"
#include "app/hubs/quit_game_manager.h"
#include "app/hubs/screen_fader.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "games/board/common/one_shot.h"
#include "games/board/common/star_bank.h"
#include "games/garage/star_score_screen.h"
#include "games/garage/toddler_content_menu.h"
#include "vantu/animation2d.h"
#include "vantu/button_x.h"
#include "vantu/input_x.h"
#include "vantu/keepbox.h"
#include "vantu/touch_drag.h"

namespace tovemark::FIARN {
namespace {

using Menu = MainScreenAndChoosePlayer;
using engine::Routine;
using engine::seconds;
using vantu::AnimationMode;
using vantu::Animation2D::DoAnimate;

constexpr Vector3 viewDistance{0, 0, 20};
constexpr Vector3 cameraHome{0, 0, -20};
constexpr Vector3 sideways{1, 0, 0};
constexpr float cameraSeconds = 0.5f;
constexpr float colSpace = 0.2537824f;
constexpr float rowSpace = 0.2538798f;
constexpr Vector3 farAway{3, 0, 0};
constexpr float swipePixels = 40;
// A drag of 10 to 40 pixels counts neither as a tap nor as a swipe.
constexpr float tapPixels = 10;
constexpr float chosenGrowth = 1.4f;
constexpr float sideAlpha = 0.5f;
constexpr float inputPause = 0.6f;
constexpr int computerCharacters = 5;  ///< The computer picks among the first five, whatever the count.

}  // namespace

void Menu::describe(engine::TypeBuilder<Menu>& type) {
    type.named("FIARN.MainScreenAndChoosePlayer")
        .field("sounds", &Menu::sounds)
        .field("SourceS", &Menu::SourceS)
        .field("CharactherAsset", &Menu::CharactherAsset)
        .field("tokensTex", &Menu::tokensTex)
        .field("scales", &Menu::scales)
        .field("mainCam", &Menu::mainCam)
        .field("mainCamTrans", &Menu::mainCamTrans)
        .field("mainScreen", &Menu::mainScreen)
        .field("DifSelect", &Menu::DifSelect)
        .field("diffChooseScreen", &Menu::diffChooseScreen)
        .field("PlayerSelect", &Menu::PlayerSelect)
        .field("playerChooseScreen", &Menu::playerChooseScreen)
        .field("playArea", &Menu::playArea)
        .field("linear", &Menu::linear)
        .field("that", &Menu::that)
        .field("leftDown", &Menu::leftDown)
        .field("playerInd", &Menu::playerInd)
        .field("p1Texture", &Menu::p1Texture)
        .field("p2Texture", &Menu::p2Texture)
        .field("leftTrans", &Menu::leftTrans)
        .field("centerTrans", &Menu::centerTrans)
        .field("rightTrans", &Menu::rightTrans)
        .field("tempTrans", &Menu::tempTrans)
        .field("leftMat", &Menu::leftMat)
        .field("centerMat", &Menu::centerMat)
        .field("rightMat", &Menu::rightMat)
        .field("tempMat", &Menu::tempMat)
        .field("musicMat", &Menu::musicMat)
        .field("MusicOn", &Menu::MusicOn)
        .field("MENU_SCENE", &Menu::MENU_SCENE)
        .action("Action_Single", &Menu::Action_Single)
        .action("Action_Multi", &Menu::Action_Multi)
        .action("Action_Quit", &Menu::Action_Quit)
        .action("Action_Easy", [](Menu& menu) { menu.chooseLevel(FIAR::difficulty::easy); })
        .action("Action_Medium", [](Menu& menu) { menu.chooseLevel(FIAR::difficulty::medium); })
        .action("Action_Hard", [](Menu& menu) { menu.chooseLevel(FIAR::difficulty::hard); })
        .action("Action_Back", &Menu::Action_Back)
        .action("Action_BackPC", &Menu::Action_BackPC)
        .action("enable", &Menu::enable)
        .action("ChangeScreen", &Menu::ChangeScreen)
        .action("goToPlayArea", &Menu::goToPlayArea)
        .action("resetPlayerSelect", &Menu::resetPlayerSelect);
    // The play screen's buttons pass under the finger while the camera slides home.
    for (const char* button : {"Back_PA", "Back_WS", "Music"})
        type.action(std::string("Action_") + button, [](Menu&) {});
}

void Menu::onFirstFrame() {
    vantu::TouchDragManager::Instance()->sceneObject().setActive(true);
    charactersTex.clear();
    for (const auto& asset : CharactherAsset)
        charactersTex.push_back(engine::create<engine::Sprite>(appUtils::decodeTexture(asset)));
    CharactherAsset.clear();  // Only the pictures are needed from here on.

    vantu::KeepboxX::SetInt("music", 1);
    sounds->setMusix(1);
    engine::Preferences::save();
    musicMat->setSprite(MusicOn);
    sounds->source = SourceS;
    vantu::ButtonXExtension::SetButtonClickSound(sounds->click, 1);

    // Pixels per world unit are the screen height over twice the orthographic size: at height 1000
    // and size 5 that is 100, so a slot of scale 1.5 is 150 pixels wide. The slot's scale must be
    // read here, before restLayout overwrites it.
    const float s = centerTrans->localScale().x;
    const Vector3 local = centerTrans->localPosition();
    const Vector3 corner = mainCam->worldToScreen({local.x - s / 2, local.y - s / 2, local.z});
    const float side = s * static_cast<float>(engine::Screen::height()) / (2 * mainCam->orthographicSize());
    centerRect = {corner.x, corner.y, side, side};

    currentIndex = 0;
    // The slots' places in the scene serve as resting places for every later slide, so they are
    // taken before anything moves them.
    leftPos = leftTrans->localPosition();
    centerPos = centerTrans->localPosition();
    rightPos = rightTrans->localPosition();
    leftFarPos = leftPos - farAway;
    rightFarPos = rightPos + farAway;
    restLayout();
}

void Menu::onEnable() {
    FIAR::X->init(*leftDown, colSpace, rowSpace);
    stopCarousel();
}

void Menu::onDestroy() {
    // The switch and the click outlive the game.
    vantu::InputX::setEnabled(true);
    if (sounds && sounds->click) vantu::ButtonXExtension::SetButtonClickSound(nullptr, 0);
}

// Only clears the flags. Pictures caught in mid-slide stay where they are until restLayout puts
// them back.
void Menu::stopCarousel() {
    goLeft = goRight = scrollInput = dragging = false;
}

void Menu::onFrame() {
    // Left while the stars flew, the bank would stay over the menus.
    boardGames::hideDoneStarBank();
    if (quitting) return;
    vantu::ButtonXExtension::ProcessInput(this, mainCam);
    // The finger is not read during a slide, as a new swipe would change currentIndex under the
    // running animation.
    if (goLeft || goRight) return animateSlide();
    if (scrollInput) scroll();
}

void Menu::click() const {
    boardGames::PlayAudioClipParent3D(sounds->click, mainCamTrans, 1);
}

// Old animations are removed first, or two slides would pull at the camera together.
void Menu::moveCamera(const Transform& screen, Vector3 deviation) {
    vantu::Animation2D::StopAndRemoveAllAnimations(mainCamTrans);
    DoAnimate(mainCamTrans, screen.position() - viewDistance, AnimationMode::Position, false, 0, linear, cameraSeconds,
              deviation);
}

void Menu::Action_Single() {
    if (!enabled()) return;
    click();
    FIAR::X->singlePlayer = true;
    ChangeScreen();
}

void Menu::Action_Multi() {
    if (!enabled()) return;
    click();
    FIAR::X->singlePlayer = false;
    ChangeScreen();
}

void Menu::ChangeScreen() {
    if (FIAR::X->singlePlayer) return moveCamera(*DifSelect);
    startRoutine(goToPlayerChoose());
}

void Menu::chooseLevel(FIAR::difficulty level) {
    if (!enabled()) return;
    click();
    // resetPlayerSelect turns the carousel on at once, so touches are held off until the camera
    // has arrived: 0.6 seconds against a slide of 0.5.
    vantu::InputX::setEnabled(false);
    resetPlayerSelect();
    FIAR::X->diffMode = level;
    moveCamera(*PlayerSelect);
    invoke("enable", inputPause);
}

void Menu::enable() {
    vantu::InputX::setEnabled(true);
}

void Menu::Action_Back() {
    if (!enabled()) return;
    click();
    stopCarousel();
    vantu::Animation2D::StopAndRemoveAllAnimations(mainCamTrans);
    DoAnimate(mainCamTrans, cameraHome, AnimationMode::Position, false, 0, linear, cameraSeconds);
}

void Menu::Action_BackPC() {
    if (!enabled()) return;
    click();
    // A computer's pick that is still waiting would otherwise start the match after the player has
    // left.
    stopRoutine("selectRandom");
    selectCoroutined = false;
    // The carousel lies off screen from here on: no tap on another screen may choose a character.
    stopCarousel();
    restLayout();
    if (FIAR::X->singlePlayer) {
        moveCamera(*diffChooseScreen, sideways);
    } else {
        startRoutine(gotoMainScreen());
    }
    that->setEnabled(false);
    setEnabled(true);
}

void Menu::Action_Quit() {
    if (!enabled() || quitting) return;
    if (const auto& contentMenu = ToddlerContentMenu::singleton) {
        click();
        quitting = true;
        vantu::TouchDragManager::Instance()->setEnabled(false);
        return contentMenu->CloseGame();
    }
    // Set before the scene goes, so that a second tap does nothing and onFrame reads no more
    // input.
    quitting = true;
    if (MENU_SCENE.empty()) return quitGameManager::quit(&sceneObject());
    screenFader::loadScene(MENU_SCENE);
}

// Passes over the level screen. The main screen is put 20 in front of it and the camera jumps
// along, so that from cameraHome the view stays the same; the slide then starts there. Once the
// camera has left, the main screen returns to the origin.
Routine Menu::goToPlayerChoose() {
    resetPlayerSelect();
    mainScreen->setPosition(DifSelect->position() - viewDistance);
    vantu::Animation2D::StopAndRemoveAllAnimations(mainCamTrans);
    mainCamTrans->setPosition(mainScreen->position() - viewDistance);
    moveCamera(*playerChooseScreen, sideways);
    co_await seconds(cameraSeconds);
    mainScreen->setPosition({});
}

// The way back of goToPlayerChoose: the camera slides to the shifted main screen, then both jump
// home together, which keeps the view unchanged. The wait outlasts the slide, and animations are
// removed before the jump so that none can drag the camera off again.
Routine Menu::gotoMainScreen() {
    mainScreen->setPosition(DifSelect->position() - viewDistance);
    moveCamera(*mainScreen, sideways);
    co_await seconds(inputPause);
    mainScreen->setPosition({});
    vantu::Animation2D::StopAndRemoveAllAnimations(mainCamTrans);
    mainCamTrans->setPosition(cameraHome);
}

void Menu::goToPlayArea() {
    moveCamera(*playArea);
    that->setEnabled(true);
    setEnabled(false);
}

void Menu::resetPlayerSelect() {
    playerSelectCount = 0;
    playerInd->setSprite(p1Texture);
    scrollInput = true;
    dragging = goLeft = goRight = false;
    // Stands for no choice yet, so no figure is tinted as taken. It must stay above every index in
    // use.
    player1Selected = 100;
    restLayout();
}

engine::Color Menu::tintOf(int index, float alpha) const {
    engine::Color tint = index == player1Selected ? d : c;
    tint.a = alpha;
    return tint;
}

// The card's alpha is twice the figure's, up to 1: at 0.25 the card gets 0.5, and from 0.5 upward
// it is solid.
void Menu::paint(engine::SpriteRenderer& picture, engine::Color tint) {
    picture.setColor(tint);
    // The card under the figure keeps its own colours. It is solid wherever it stands, so that a side's figure shows
    // pale on it and the scenery never shows through; it fades only as it comes or goes beyond the sides.
    const float solid = std::min(tint.a / sideAlpha, 1.0f);
    const Transform& slot = picture.transform();
    for (int i = 0; i < slot.childCount(); ++i) {
        if (const auto card = slot.child(i).sceneObject().getComponent<engine::SpriteRenderer>())
            card->setColor({1, 1, 1, solid});
    }
}

// The index picks both the scale and the picture, so the two lists must run in parallel; a missing
// entry throws.
void Menu::show(Transform& slot, engine::SpriteRenderer& picture, int index, Vector3 at, float grow, float alpha) {
    slot.setLocalPosition(at);
    slot.setLocalScale(scales.at(static_cast<std::size_t>(index)) * grow);
    picture.setSprite(charactersTex.at(static_cast<std::size_t>(index)));
    paint(picture, tintOf(index, alpha));
}

void Menu::restLayout() {
    // Until onFirstFrame has decoded the pictures there is nothing to show.
    if (charactersTex.empty()) return;
    show(*rightTrans, *rightMat, nextIndex(), rightPos, 1, sideAlpha);
    show(*centerTrans, *centerMat, currentIndex, centerPos, chosenGrowth, 1);
    show(*leftTrans, *leftMat, prevIndex(), leftPos, 1, sideAlpha);
    // The spare slot is not needed at rest, so it is made clear wherever the last slide left it.
    paint(*tempMat, {1, 1, 1, 0});
}

void Menu::scroll() {
    const engine::Vector2 pointer = engine::Input::mousePosition();
    if (vantu::InputX::GetMouseButtonDown(0)) {
        downpos = pointer;
        dragging = true;
    }
    const float dx = pointer.x - downpos.x;
    // A swipe starts its slide while the finger is still down. Moving left, with dx below 0,
    // brings the next character.
    if (dragging && std::abs(dx) > swipePixels) return beginSlide(dx < 0);
    // The release ends the drag. If the press was not seen here, because it came during a slide,
    // nothing is chosen.
    if (vantu::InputX::GetMouseButtonUp(0) && std::exchange(dragging, false)) {
        if (std::abs(dx) < tapPixels && centerRect.contains(pointer)) Action_character(currentIndex);
    }
}

// Moves currentIndex on at the start of the slide, not at its end. If 2 is in the centre and 3
// comes next, currentIndex is 3 throughout the slide, prevIndex() names the figure that leaves the
// centre, and nextIndex() the one that enters in the spare slot.
void Menu::beginSlide(bool towardsNext) {
    timer = 0;
    scrollInput = false;
    (towardsNext ? goLeft : goRight) = true;
    // The picture that leaves keeps its tint.
    const engine::Color old = (towardsNext ? leftMat : rightMat)->color();
    // animateSlide has no index for the leaving figure, so its tint is told from its colour: red
    // below 0.5 counts as player 1's choice.
    leavingTint = old.r < 0.5f ? d : c;
    currentIndex = towardsNext ? nextIndex() : prevIndex();
    const int entering = towardsNext ? nextIndex() : prevIndex();
    show(*tempTrans, *tempMat, entering, towardsNext ? rightFarPos : leftFarPos, 1, 0);
}

void Menu::animateSlide() {
    // Two units a second make the slide last half a second. The cap lets the last step land
    // exactly: 0.98 + 0.04 becomes 1, not 1.02.
    timer = std::min(timer + 2 * engine::Time::delta(), 1.0f);
    const float t = timer;
    const auto lerp = [t](auto a, auto b) { return a + (b - a) * t; };
    const auto base = [this](int index) { return scales.at(static_cast<std::size_t>(index)); };
    // Moves a slot without changing its sprite. Halfway, the figure on its way to the centre has a
    // growth of 1.2 and an alpha of 0.75.
    const auto place = [&](Transform& slot, engine::SpriteRenderer& picture, int index, Vector3 from, Vector3 to,
                           float growFrom, float growTo, float alphaFrom, float alphaTo) {
        slot.setLocalPosition(lerp(from, to));
        slot.setLocalScale(base(index) * lerp(growFrom, growTo));
        paint(picture, tintOf(index, lerp(alphaFrom, alphaTo)));
    };
    engine::Color leaving = leavingTint;
    leaving.a = lerp(sideAlpha, 0.0f);
    if (goLeft) {
        place(*centerTrans, *centerMat, prevIndex(), centerPos, leftPos, chosenGrowth, 1, 1, sideAlpha);
        place(*rightTrans, *rightMat, currentIndex, rightPos, centerPos, 1, chosenGrowth, sideAlpha, 1);
        leftTrans->setLocalPosition(lerp(leftPos, leftFarPos));
        paint(*leftMat, leaving);
        place(*tempTrans, *tempMat, nextIndex(), rightFarPos, rightPos, 1, 1, 0, sideAlpha);
    } else {
        place(*centerTrans, *centerMat, nextIndex(), centerPos, rightPos, chosenGrowth, 1, 1, sideAlpha);
        place(*leftTrans, *leftMat, currentIndex, leftPos, centerPos, 1, chosenGrowth, sideAlpha, 1);
        rightTrans->setLocalPosition(lerp(rightPos, rightFarPos));
        paint(*rightMat, leaving);
        place(*tempTrans, *tempMat, prevIndex(), leftFarPos, leftPos, 1, 1, 0, sideAlpha);
    }
    if (timer < 1) return;
    goLeft = goRight = false;
    // Gives the slots their fixed roles again. After a slide to the next character, the left slot
    // returns from afar with the figure that the centre slot has just brought there, so the swap
    // does not show.
    restLayout();
    // A finger still down has to be lifted and pressed again before it can swipe further.
    dragging = false;
    scrollInput = true;
}

void Menu::Action_character(int index) {
    if (playerSelectCount > 1 || index < 0 || index >= totalTextures()) return;
    if (playerSelectCount == 1 && index == player1Selected) return;
    paint(*centerMat, d);
    click();
    FIAR& board = *FIAR::X;
    const auto at = static_cast<std::size_t>(index);
    if (playerSelectCount == 0) {
        board.player1Character = charactersTex[at];
        board.player1TokenTexture = tokensTex.at(at);
        player1Selected = index;
        playerSelectCount = 1;
        playerInd->setSprite(p2Texture);
        // The carousel stays live while the computer waits, so a tap on another character in that
        // second chooses player 2's figure, and the waiting pick is stopped below.
        if (board.singlePlayer) {
            startRoutine(selectRandom(index), "selectRandom");
            selectCoroutined = true;
        }
        return;
    }
    stopRoutine("selectRandom");
    selectCoroutined = false;
    board.player2Character = charactersTex[at];
    board.player2TokenTexture = tokensTex.at(at);
    playerSelectCount = 2;
    scrollInput = dragging = false;
    goToPlayArea();
}

// Draws from 0 to 4 until the number differs from p1. If player 1 took index 5 or higher, the
// first draw stands.
Routine Menu::selectRandom(int p1) {
    int pick = engine::Random::range(0, computerCharacters);
    while (pick == p1) {
        pick = engine::Random::range(0, computerCharacters);
        engine::logInfo("Random2:" + std::to_string(pick));
    }
    co_await seconds(1);
    Action_character(pick);
    selectCoroutined = false;
}

}  // namespace tovemark::FIARN

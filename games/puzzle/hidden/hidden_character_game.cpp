/*
 * Runs a search game: a portrait shows whom to find, and a touch near that character's marker
 * catches it. ID indexes portraits, positions and markers alike, and a marker whose renderer is
 * enabled counts as found. A catch takes several frames: readTouch starts a check, countCatch ends
 * it and raises AddStar, and the star row then lights a star and raises the score. The last star
 * brings up the star bank and the victory animation; once the bank is done, finishRound opens the
 * next scene. The press handlers at the end start play, help or the lamp, or lead back out.
 */
#include "games/puzzle/hidden/hidden_character_game.h"

#include <algorithm>

#include "app/components/firework.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/scene/time.h"
#include "games/garage/star_score_screen.h"
#include "games/garage/toddler_content_menu.h"
#include "quern/render/sprite_edit.h"

namespace tovemark {

using engine::Time;

namespace {

constexpr float cornerDepth = 502.1f;
// Slightly more than half of a sprite's size, so that a sprite placed this far from the screen's
// edge clears it by 0.05 of its size.
constexpr float cornerShare = 0.55f;
// Bounds the random search in drawUnfound, which would otherwise never end once no character is
// left.
constexpr int maxDraws = 5000;
constexpr Vector3 menuCamera{hiddenCharacterGame::MenuX, 0, -3};
constexpr float lightLift = 0.8f;
constexpr float helpLightDepth = 2.5f;
// Shares of the screen's width and height beyond which a finger with the lamp also scrolls the
// camera.
constexpr float leftEdge = 0.2f, rightEdge = 0.8f, bottomEdge = 0.2f, middle = 0.5f;
// The light's own limits: left and right are shares of the width, the bottom is in pixels.
constexpr float lightLeft = 0.15f, lightRight = 0.85f, lightBottom = 20;

void playSound(const Handle<engine::SceneObject>& object) {
    if (!object) return;
    if (const auto source = object->getComponent<engine::AudioSource>()) source->play();
}

Handle<engine::SpriteRenderer> rendererOf(const Handle<engine::SceneObject>& object) {
    return object ? object->getComponent<engine::SpriteRenderer>() : nullptr;
}

// Null passes through, so calls can be chained and only the last result needs a test.
Handle<engine::SceneObject> firstChild(const Handle<engine::SceneObject>& object) {
    if (!object || object->transform().childCount() == 0) return nullptr;
    return &object->transform().child(0).sceneObject();
}

// Touches the object only on a real change, which lets onFrame call this every frame.
void show(const Handle<engine::SceneObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->setActive(shown);
}

float zAngle(const engine::Transform& transform) {
    return transform.localEulerAngles().z;
}

}  // namespace

void hiddenCharacterGame::describe(engine::TypeBuilder<hiddenCharacterGame>& type) {
    using self = hiddenCharacterGame;
    type.field("SkipPoint", &self::SkipPoint)
        .field("Level1BGSPrites", &self::Level1BGSPrites)
        .field("Level2BGSPrites", &self::Level2BGSPrites)
        .field("Level3BGSPrites", &self::Level3BGSPrites)
        .field("Level4BGSPrites", &self::Level4BGSPrites)
        .field("Level5BGSPrites", &self::Level5BGSPrites)
        .field("BlackTexture", &self::BlackTexture)
        .field("MainCamera", &self::MainCamera)
        .field("StarCheck", &self::StarCheck)
        .field("SearchListLevel1", &self::SearchListLevel1)
        .field("SearchListLevel2", &self::SearchListLevel2)
        .field("SearchListLevel3", &self::SearchListLevel3)
        .field("SearchListLevel4", &self::SearchListLevel4)
        .field("SearchListLevel5", &self::SearchListLevel5)
        .field("AllCharactherList", &self::AllCharactherList)
        .field("CurrentPositionList", &self::CurrentPositionList)
        .field("PositionListLevel1", &self::PositionListLevel1)
        .field("PositionListLevel2", &self::PositionListLevel2)
        .field("PositionListLevel3", &self::PositionListLevel3)
        .field("PositionListLevel4", &self::PositionListLevel4)
        .field("PositionListLevel5", &self::PositionListLevel5)
        .field("PositionList2", &self::PositionList2)
        .field("CheckBoxList", &self::CheckBoxList)
        .field("ID", &self::ID)
        .field("score", &self::score)
        .field("DeistanceFromSides", &self::DeistanceFromSides)
        .field("Portriat", &self::Portriat)
        .field("DistanceDebug", &self::DistanceDebug)
        .field("NigthMode", &self::NigthMode)
        .field("InMEnu", &self::InMEnu)
        .field("DarkBG", &self::DarkBG)
        .field("DarkLigth", &self::DarkLigth)
        .field("KeyPoint", &self::KeyPoint)
        .field("MainMenu", &self::MainMenu)
        .field("CheckBox", &self::CheckBox)
        .field("CheckTimmer", &self::CheckTimmer)
        .field("DrawSpeed", &self::DrawSpeed)
        .field("DrawSpeed2", &self::DrawSpeed2)
        .field("MTDown", &self::MTDown)
        .field("Ett", &self::Ett)
        .field("Tva", &self::Tva)
        .field("Tre", &self::Tre)
        .field("CameraOldPosition", &self::CameraOldPosition)
        .field("LerpTimmer", &self::LerpTimmer)
        .field("OrgLerpTimmer", &self::OrgLerpTimmer)
        .field("LerpBlend", &self::LerpBlend)
        .field("WantedHelp", &self::WantedHelp)
        .field("DarkLigithOldPosition", &self::DarkLigithOldPosition)
        .field("DarkLampOldRotation", &self::DarkLampOldRotation)
        .field("WierdList", &self::WierdList)
        .field("LevelID", &self::LevelID)
        .field("ChangeLevelBool", &self::ChangeLevelBool)
        .field("OldMousePosition", &self::OldMousePosition)
        .field("HelpButton", &self::HelpButton)
        .field("BackButton", &self::BackButton)
        .field("ApplauseSound", &self::ApplauseSound)
        .field("ButtonSound", &self::ButtonSound)
        .field("CatchSound", &self::CatchSound)
        .field("foundParticles", &self::foundParticles)
        .field("lastTouchPos", &self::lastTouchPos);
}

// Measures

float hiddenCharacterGame::fieldHalfWidth() const {
    // The field is three pictures wide and centred on 0, hence 1.5 widths to either side: a sprite
    // 10 wide at scale 2 gives 30, a field from -30 to 30. Without a frame the result is 0.
    const auto frame = firstChild(DarkBG);
    const auto renderer = rendererOf(frame);
    return renderer ? 1.5f * renderer->size().x * frame->transform().localScale().x : 0;
}

float hiddenCharacterGame::fieldHalfHeight() const {
    const auto frame = firstChild(DarkBG);
    const auto renderer = rendererOf(frame);
    return renderer ? 0.5f * renderer->size().y * frame->transform().localScale().y : 0;
}

Vector2 hiddenCharacterGame::viewHalfSize() const {
    // World units per pixel, as the orthographic size is half the view's height. At size 5 on a
    // screen of 2000 by 1000 pixels this is 0.01, and the half view becomes 10 by 5.
    const float unit = 2 * MainCamera->orthographicSize() / static_cast<float>(MainCamera->pixelHeight());
    return {unit * static_cast<float>(MainCamera->pixelWidth()) / 2,
            unit * static_cast<float>(MainCamera->pixelHeight()) / 2};
}

// Keeps the view's edges inside the field: with a half field of 30 and a half view of 8, the
// camera's x stays within -22 and 22. The outer min wins when the field is narrower than the view.
void hiddenCharacterGame::clampCamera() {
    const Vector2 view = viewHalfSize();
    const float f = fieldHalfWidth(), g = fieldHalfHeight();
    Vector3 at = MainCamera->transform().position();
    at.x = std::min(std::max(at.x, view.x - f), f - view.x);
    at.y = std::min(std::max(at.y, view.y - g), g - view.y);
    MainCamera->transform().setPosition(at);
}

Vector3 hiddenCharacterGame::worldAt(Vector3 screen) const {
    return MainCamera->screenToWorld(screen);
}

// Start and scenes

void hiddenCharacterGame::onFirstFrame() {
    const float width = static_cast<float>(MainCamera->pixelWidth());
    const float height = static_cast<float>(MainCamera->pixelHeight());
    // Back keeps the top left, as on every screen of the app, so the row of stars takes the middle of the top.
    placeInCorner(HelpButton, {width, height}, {-1, -1});
    placeInCorner(Portriat, {0, 0}, {1, 1});
    placeInCorner(StarCheck, {width / 2, height}, {0, -1});
    placeInCorner(BackButton, {0, height}, {1, -1});

    // Gives ID and the portrait a first value from scene 0. The resetGame call at the end replaces
    // the lists with those of a random scene, and startPlaying then draws a new ID.
    const scene first = sceneOf(0);
    AllCharactherList = *first.portraits;
    for (std::size_t i = 0; i < PositionList2.size() && i < first.positions->size(); ++i) {
        PositionList2[i]->setPosition((*first.positions)[i]);
    }
    ID = engine::Random::range(0, static_cast<int>(AllCharactherList.size()));
    showPortrait();

    if (const auto menu = rendererOf(MainMenu)) {
        const Vector2 size = menu->size();
        const float view = 2 * MainCamera->orthographicSize();
        // Stretches the menu picture over the whole view, each axis on its own: in a view of 20 by
        // 10 units, a picture of 4 by 2 gets the scale 5 by 5.
        MainMenu->transform().setLocalScale({view / height * width / size.x, view / size.y, 1});
    }
    const Vector3 centre = worldAt({width / 2, height / 2, 0});
    aimLamp(centre, -0.5f, 0.4f);
    if (DarkLigth) DarkLigth->transform().setPosition(centre + Vector3{0, lightLift, 2});
    resetGame();
}

// `corner` is in pixels; `away` holds the signs that point from it into the screen, with 0 to
// centre on that axis. With the right edge at 10 and a sprite 2 wide, -1 gives 10 - 1.1 = 8.9, so
// its side ends at 9.9.
void hiddenCharacterGame::placeInCorner(const Handle<engine::SceneObject>& object, Vector2 corner, Vector2 away) const {
    const auto renderer = rendererOf(object);
    if (!renderer || !HelpButton) return;
    // The help button lends its depth to the others, so nothing is placed without it. Placing the
    // button itself changes only its x and y.
    const float depth = HelpButton->transform().position().z;
    const float width = static_cast<float>(MainCamera->pixelWidth());
    const float height = static_cast<float>(MainCamera->pixelHeight());
    const float x = worldAt({corner.x, height / 2, cornerDepth}).x;
    const float y = worldAt({width / 2, corner.y, cornerDepth}).y;
    const Vector3 size = renderer->bounds().size();
    object->transform().setPosition({x + away.x * cornerShare * size.x, y + away.y * cornerShare * size.y, depth});
}

// Hands out pointers to the game's own arrays, so a scene must not outlive the game. Scene numbers
// and array numbers differ: scene 2 uses the arrays of level 4, and a number outside 1 to 3 falls
// back to level 1.
hiddenCharacterGame::scene hiddenCharacterGame::sceneOf(int level) const {
    // The third set of arrays belongs to no scene.
    switch (level) {
        case 1: return {&Level2BGSPrites, &SearchListLevel2, &PositionListLevel2};
        case 2: return {&Level4BGSPrites, &SearchListLevel4, &PositionListLevel4};
        case 3: return {&Level5BGSPrites, &SearchListLevel5, &PositionListLevel5};
        default: return {&Level1BGSPrites, &SearchListLevel1, &PositionListLevel1};
    }
}

void hiddenCharacterGame::resetGame() {
    if (StarCheck) StarCheck->getComponent<hiddenStarCheck>()->hideStars();
    score = 0;
    // changeLevel steps on from this number before it loads, so a draw of 3 wraps and opens scene
    // 0.
    LevelID = engine::Random::range(0, 4);
    changeLevel();
}

void hiddenCharacterGame::changeLevel() {
    LevelID += 1;
    // Disabling the markers also forgets who was found. This has to come before the next draw,
    // which skips characters with an enabled marker.
    for (const auto& marker : PositionList2) {
        if (const auto renderer = marker->sceneObject().getComponent<engine::SpriteRenderer>())
            renderer->setEnabled(false);
    }
    if (LevelID >= 4) LevelID = 0;

    const scene next = sceneOf(LevelID);
    const Handle<engine::SceneObject> holders[] = {Ett, Tva, Tre};
    // The pictures belong on the first child of each holder, not on the holder itself.
    for (std::size_t i = 0; i < std::size(holders) && i < next.pictures->size(); ++i) {
        if (const auto renderer = rendererOf(firstChild(holders[i]))) renderer->setSprite((*next.pictures)[i]);
    }
    // A copy, so later changes to the current list leave the scene's own array alone.
    AllCharactherList = *next.portraits;
    // Stops at the shorter list; a marker beyond the scene's positions stays where it was.
    for (std::size_t i = 0; i < PositionList2.size() && i < next.positions->size(); ++i) {
        PositionList2[i]->setPosition((*next.positions)[i]);
    }
    sceneChanged();
}

bool hiddenCharacterGame::markerFound(int index) const {
    // The index must be a valid one, as `at` throws otherwise. A marker without a renderer can't
    // be marked and reads as not found.
    const auto renderer = PositionList2.at(index)->sceneObject().getComponent<engine::SpriteRenderer>();
    return renderer && renderer->enabled();
}

// Draws at random until it hits someone who is not the current ID, has a marker and is not found
// yet. The -1 after the last draw is taken to mean that nobody is left.
int hiddenCharacterGame::drawUnfound() const {
    const int count = static_cast<int>(AllCharactherList.size());
    for (int draw = 0; draw < maxDraws; ++draw) {
        const int a = engine::Random::range(0, count);
        if (a != ID && a < std::ssize(PositionList2) && !markerFound(a)) return a;
    }
    return -1;
}

void hiddenCharacterGame::newPersoneToFind() {
    const int count = static_cast<int>(AllCharactherList.size());
    if (count == 0) return;
    // A list of one always gives 0, because drawUnfound refuses the current ID and could never
    // return the only character twice.
    int a = count == 1 ? 0 : drawUnfound();
    if (a < 0) {  // Every other one is found: on to the next scene.
        changeLevel();
        // The new scene's markers are all cleared by now, so this second draw has the full list to
        // choose from, apart from the old ID. If it fails too, ID and portrait stay as they are.
        a = drawUnfound();
        if (a < 0) return;
    }
    ID = a;
    showPortrait();
}

void hiddenCharacterGame::showPortrait() {
    const auto renderer = rendererOf(Portriat);
    // An ID outside the list leaves the old portrait standing.
    if (renderer && ID >= 0 && ID < std::ssize(AllCharactherList)) renderer->setSprite(AllCharactherList[ID]);
}

// Buttons

void hiddenCharacterGame::startPlaying(bool night) {
    NigthMode = night;
    InMEnu = false;
    Vector3 at = MainCamera->transform().position();
    // The menu holds the camera at MenuX, beside the field. Only x has to come back, since the
    // menu's y is already 0.
    at.x = 0;
    MainCamera->transform().setPosition(at);
    newPersoneToFind();
}

// Saves where camera and lamp stand, as flyHelp blends from these values on each frame and
// backToMenu restores them. A press during a flight starts a new one from wherever the camera is
// then.
void hiddenCharacterGame::startHelp() {
    WantedHelp = true;
    // Both get the full time: LerpTimmer runs down while OrgLerpTimmer stays as the divisor of the
    // blend.
    LerpTimmer = OrgLerpTimmer = HelpSeconds;
    CameraOldPosition = MainCamera->transform().position();
    if (DarkLigth) {
        DarkLigithOldPosition = DarkLigth->transform().localPosition();
        if (const auto cover = firstChild(DarkLigth)) DarkLampOldRotation = zAngle(cover->transform());
    }
}

void hiddenCharacterGame::backToMenu() {
    // A check or a flight that is still running would count its catch in the menu, or spoil the next round's first.
    show(CheckBox, false);
    CheckTimmer = 0;
    if (WantedHelp) {
        WantedHelp = false;
        MainCamera->transform().setPosition(CameraOldPosition);
        if (DarkLigth) DarkLigth->transform().setLocalPosition(DarkLigithOldPosition);
    }
    // flyHelp leaves this set until the next catch; kept over the menu, it would cost the new
    // round its first star.
    SkipPoint = false;
    MTDown = false;
    InMEnu = true;
    resetGame();
}

// Each frame

void hiddenCharacterGame::onFrame() {
    // Counting comes first, so a flight in the same frame already heads for the newly drawn
    // character.
    countCatch();
    if (WantedHelp) flyHelp();

    // The menu branch sets the camera on every frame and returns before the touches are read, so a
    // drag can't move the field behind the menu.
    if (InMEnu) {
        show(HelpButton, false);
        show(BackButton, false);
        MainCamera->transform().setPosition(menuCamera);
        show(DarkLigth, false);
        show(KeyPoint, false);
        show(Portriat, false);
        show(StarCheck, false);
        return;
    }
    showPlaying();
    readTouch();
}

void hiddenCharacterGame::countCatch() {
    // The active CheckBox doubles as the flag of a running check; switching it off elsewhere
    // cancels the catch.
    if (!CheckBox || !CheckBox->activeSelf()) return;
    CheckTimmer -= Time::delta();
    if (CheckTimmer >= 0) return;

    if (ID >= 0 && ID < std::ssize(PositionList2)) {
        if (const auto renderer = PositionList2[ID]->sceneObject().getComponent<engine::SpriteRenderer>()) {
            // Records the character as found before the next draw, which relies on this flag.
            renderer->setEnabled(true);
        }
    }
    // This is only a request: the star row lights the star and raises the score in its own
    // onFrame, so the score read below is still the old one. A catch that followed help asks for
    // no star.
    if (!SkipPoint && StarCheck) StarCheck->getComponent<hiddenStarCheck>()->AddStar = true;
    SkipPoint = false;
    if (score != StarsToWin - 1) newPersoneToFind();  // The fifth star's scene change chooses instead.
    CheckBox->setActive(false);
}

// Moves camera and lamp towards the sought character. The blend b falls from 1, the saved pose, to
// 0, the target; with half of the time left it is 0.5 and the camera is midway.
void hiddenCharacterGame::flyHelp() {
    // Set again on each frame of the flight, so a catch counted meanwhile can't clear it for good.
    SkipPoint = true;
    const float b = OrgLerpTimmer > 0 ? LerpTimmer / OrgLerpTimmer : 0;
    LerpBlend = b;
    if (ID < 0 || ID >= std::ssize(PositionList2)) return;
    const Vector3 target = PositionList2[ID]->position();
    const float cx = target.x, cy = target.y;
    const Vector2 view = viewHalfSize();
    const float f = fieldHalfWidth(), g = fieldHalfHeight();

    // The camera's depth comes from the saved position, so the flight moves it in x and y only.
    MainCamera->transform().setPosition(engine::lerp(Vector3{cx, cy, CameraOldPosition.z}, CameraOldPosition, b));
    if (DarkLigth) {
        // The camera stops at the edge of its range, and the light has to cover the rest. With the
        // range ending at 22, a character at 25 gives 3, one at -25 gives -3, and one within the
        // range gives 0.
        const float lx = std::min(cx - (view.x - f), 0.f) - std::min(-cx - (view.x - f), 0.f);
        // Local z runs against the height on screen: a character 2 above the camera's range gives
        // 2.5 - 2 = 0.5, one 2 below it gives 4.5.
        const float lz = helpLightDepth - std::min(cy - (view.y - g), 0.f) + std::min(-cy - (view.y - g), 0.f);
        const Vector3 from{lx, DarkLigithOldPosition.y, lz};
        DarkLigth->transform().setLocalPosition(engine::lerp(from, DarkLigithOldPosition, b));
        if (const auto cover = firstChild(DarkLigth)) {
            cover->transform().setLocalRotation(engine::slerp(engine::Quaternion::fromEuler(0, 0, 0),
                                                              engine::Quaternion::fromEuler(0, 0, DarkLampOldRotation),
                                                              std::clamp(b, 0.f, 1.f)));
        }
    }
    // Tested before the timer steps, so the last frame of a flight runs with a timer already below
    // zero. That is why b is clamped for the rotation.
    if (LerpTimmer < 0) WantedHelp = false;
    LerpTimmer -= Time::delta();
    // The blend aims at the character itself, which may lie nearer to the field's edge than the
    // camera may go.
    clampCamera();
    // Zero while the character is within the camera's horizontal range, otherwise three times the
    // overshoot: 25 against a limit of 22 gives 9.
    const float k = 3 * std::max(cx - (f - view.x), 0.f) + 3 * std::max((view.x - f) - cx, 0.f);
    aimLamp({cx + k, cy + k, target.z}, 0.2f, 0.5f);
}

void hiddenCharacterGame::showPlaying() {
    show(HelpButton, true);
    show(BackButton, true);
    show(Portriat, true);
    show(StarCheck, true);
    show(DarkLigth, NigthMode);
    show(KeyPoint, NigthMode);  // The lamp goes with its light.
}

void hiddenCharacterGame::readTouch() {
    const auto& touches = engine::Input::touches();
    if (touches.empty()) return;
    // Only the first touch counts; further fingers are ignored.
    const engine::Touch& touch = touches.front();
    const Vector3 t{touch.position, 0};

    if (touch.phase == engine::TouchPhase::Began) {
        // Starting from the new finger's own position makes its first movement zero; otherwise the
        // field would jump by the distance from the last touch.
        lastTouchPos = t;
        const bool sought = ID >= 0 && ID < std::ssize(PositionList2);
        if (sought && catchesCount()) {
            const Vector3 at = MainCamera->worldToScreen(PositionList2[ID]->position());
            // Measured in pixels, so the reach of a finger doesn't depend on the camera's size.
            // Comparing squares avoids the root.
            if ((Vector2{at.x, at.y} - touch.position).lengthSquared() < CatchPixels * CatchPixels) {
                playSound(CatchSound);
                // Opens the check that countCatch runs down; ID stays the same until then, so the
                // marker of this character is the one switched on.
                show(CheckBox, true);
                CheckTimmer = CheckSeconds;
                if (foundParticles) {
                    foundParticles->transform().setPosition(PositionList2[ID]->position());
                    foundParticles->restart();
                }
            }
        }
    }
    if (!NigthMode) {
        // The camera moves against the finger, which keeps the grabbed spot under it: a finger
        // going 1 unit right shifts the camera 1 unit left.
        const Vector3 move = worldAt(lastTouchPos) - worldAt(t);
        MainCamera->transform().setPosition(MainCamera->transform().position() + Vector3{move.x, move.y, 0});
        clampCamera();
    } else if (MTDown) {
        // At night the finger moves nothing until a press on the lamp has set MTDown.
        moveLamp(touch);
    }
    lastTouchPos = t;
}

// Lets the light follow the finger, held within limits, and scrolls the camera while the finger is
// near an edge. On a screen 1000 pixels wide, a finger at 100 scrolls left and the light waits at
// 150; between 200 and 800 nothing scrolls sideways.
void hiddenCharacterGame::moveLamp(const engine::Touch& touch) {
    const float width = static_cast<float>(MainCamera->pixelWidth());
    const float height = static_cast<float>(MainCamera->pixelHeight());
    const Vector2 view = viewHalfSize();
    const float f = fieldHalfWidth(), g = fieldHalfHeight();
    // Scaled by the frame's time, so scrolling is equally fast at any frame rate.
    const float step = EdgeScrollSpeed * Time::delta();
    const Vector2 t = touch.position;
    Vector3 p{t.x, t.y, 0};
    Vector3 at = MainCamera->transform().position();

    if (t.x < leftEdge * width) {
        at.x = std::max(at.x - step, view.x - f);
        p.x = std::max(lightLeft * width, t.x);
    } else if (t.x > rightEdge * width) {
        at.x = std::min(at.x + step, f - view.x);
        p.x = std::min(lightRight * width, t.x);
    }
    if (t.y < bottomEdge * height) {
        p.y = std::max(t.y, lightBottom);
        at.y = std::max(at.y - step, view.y - g);
    } else if (t.y > middle * height) {
        // The light never rises above the middle of the screen; a finger higher up scrolls the
        // camera instead.
        p.y = std::min(t.y, middle * height);
        at.y = std::min(at.y + step, g - view.y);
    }
    MainCamera->transform().setPosition(at);

    if (DarkLigth) {
        // Converted after the camera has moved, so the light keeps its place on the screen while
        // the field scrolls.
        const Vector3 light = worldAt(p);
        DarkLigth->transform().setPosition({light.x, light.y + lightLift, 0});
    }
    // The lamp aims at the finger itself, not at the limited point that the light uses.
    aimLamp(worldAt({t, 0}), -0.2f, 0.5f);
    // Lifting the finger lets go of the lamp, and it takes another press to move it again.
    if (touch.phase == engine::TouchPhase::Ended) MTDown = false;
}

void hiddenCharacterGame::aimLamp(Vector3 q, float upFactor, float upY) {
    const auto arm = firstChild(KeyPoint);
    const auto head = firstChild(arm);
    // The head is the child of KeyPoint's first child; this one test also covers a missing
    // KeyPoint or arm.
    if (!head) return;
    const Vector3 camera = MainCamera->transform().position();
    // The aim point's x lies halfway between camera and target: camera 4 and target 10 give 7.
    const Vector3 a{camera.x - (camera.x - q.x) * 0.5f, q.y + 0.5f, q.z};
    // KeyPoint turns first, because its rotation would otherwise carry the head along after the
    // head is aimed.
    KeyPoint->transform().setLocalEulerAngles({90, KeyPoint->transform().localEulerAngles().y, 0});
    const Vector3 d = (camera - a).normalized();
    head->transform().lookAt(a, Vector3{upFactor * d.x, upY, 0}.normalized());
    // Keeps only the turn about z from the aim, so the lamp lies flat in the picture.
    head->transform().setEulerAngles({0, 0, head->transform().eulerAngles().z});
}

// The star row

void hiddenStarCheck::describe(engine::TypeBuilder<hiddenStarCheck>& type) {
    using self = hiddenStarCheck;
    type.field("VictoryObj", &self::VictoryObj)
        .field("Game", &self::Game)
        .field("ParticelEffect", &self::ParticelEffect)
        .field("ChildeList", &self::ChildeList)
        .field("showParticel", &self::showParticel)
        .field("LerpValue", &self::LerpValue)
        .field("Randombool", &self::Randombool)
        .field("counter", &self::counter)
        .field("AddStar", &self::AddStar)
        .field("Applause", &self::Applause);
}

void hiddenStarCheck::hideStars() {
    // Stars light up from the front, so a dark first star means that the whole row is dark.
    if (ChildeList.empty() || !ChildeList.front()->activeSelf()) return;
    for (const auto& star : ChildeList) star->setActive(false);
}

void hiddenStarCheck::onFrame() {
    const auto game = Game ? Game->getComponent<hiddenCharacterGame>() : nullptr;
    if (!game) return;
    const auto effect = ParticelEffect ? ParticelEffect->getComponent<engine::ParticleSystem>() : nullptr;
    const auto bank = StarScoreScreen::singleton;

    // Ends a won round over several frames. The full score marks the first of them, which shows
    // the bank and clears the score; the later ones wait for the bank. Standing above the AddStar
    // part, this begins a frame after the last star is lit.
    if (showParticel) {
        if (game->score > hiddenCharacterGame::StarsToWin - 1) {
            if (bank) bank->Show(game->NigthMode ? hiddenCharacterGame::NightStars : hiddenCharacterGame::DayStars);
            // Clearing the score here keeps the bank from being shown again on the next frame.
            game->score = 0;
            if (VictoryObj) VictoryObj->getComponent<hiddenVictoryScript>()->Victory = true;
        } else if (!bank || bank->IsDone()) {
            finishRound(*game);
        }
        if (effect) effect->stop();
        counter = 0;
    }
    if (!AddStar) return;
    if (game->score > hiddenCharacterGame::StarsToWin - 1) {
        hideStars();
        game->score = 0;
    }
    // The score before the catch is the index of the new star: at 0 the first one lights. A
    // shorter row lights nothing more, but the score still rises.
    if (game->score < std::ssize(ChildeList)) ChildeList[game->score]->setActive(true);
    AddStar = false;
    game->score += 1;
    if (game->score == hiddenCharacterGame::StarsToWin) {
        playSound(Applause);
        showParticel = true;
        game->fifthStar();
        if (effect) effect->restart();
    }
}

void hiddenStarCheck::finishRound(hiddenCharacterGame& game) {
    hideStars();
    if (const auto bank = StarScoreScreen::singleton; bank && bank->active()) bank->Hide();
    // The scene changes before the draw, so that the next character comes from the new portraits
    // and cleared markers.
    game.changeLevel();
    game.newPersoneToFind();
    // Ends the waiting in onFrame; left set, it would change the scene again on the next frame.
    showParticel = false;
}

// The victory

void hiddenVictoryScript::describe(engine::TypeBuilder<hiddenVictoryScript>& type) {
    using self = hiddenVictoryScript;
    type.field("TrophyRoot", &self::TrophyRoot)
        .field("Victory", &self::Victory)
        .field("FireworkList", &self::FireworkList)
        .field("Quad", &self::Quad)
        .field("FadeIn", &self::FadeIn)
        .field("localYPosition", &self::localYPosition)
        .field("RandomTimmer", &self::RandomTimmer);
}

// The quad's own alpha holds the progress of the fade. The fade-in ends only when it reaches 1, so
// Quad needs a renderer.
float hiddenVictoryScript::veil() const {
    const auto renderer = Quad ? Quad->getComponent<engine::Renderer>() : nullptr;
    return renderer ? renderer->color().a : 0;
}

void hiddenVictoryScript::setVeil(float alpha) const {
    if (const auto renderer = Quad ? Quad->getComponent<engine::Renderer>() : nullptr) {
        // The clamp lets the alpha stop at exactly 0 or 1, the two values that onFrame tests for.
        renderer->setColor({1, 1, 1, std::clamp(alpha, 0.f, 1.f)});
    }
}

float hiddenVictoryScript::trophyScale() const {
    return TrophyRoot ? TrophyRoot->transform().localScale().x : 0;
}

void hiddenVictoryScript::setTrophyScale(float scale) const {
    if (TrophyRoot) TrophyRoot->transform().setLocalScale({scale, scale, 1});
}

// Plays in three phases: veil and trophy appear, both wait, both vanish. FadeIn separates the
// first from the others, and Reset prepares the next victory.
void hiddenVictoryScript::onFrame() {
    if (!Victory) return;
    constexpr float largest = 0.3f;
    const float dt = Time::delta();
    if (FadeIn) {
        setVeil(veil() + 4 * dt);
        setTrophyScale(std::clamp(trophyScale() + dt, 0.f, largest));
        // The veil alone ends this phase, whatever the trophy's size; at 4 per second it fills
        // from 0 in about a quarter of a second.
        if (veil() >= 1) {
            FadeIn = false;
            launchFireworks();
        }
        return;
    }
    const auto bank = StarScoreScreen::singleton;
    // Waits for its own time and also for an open star bank, so the trophy stays until the bank is
    // done.
    if (RandomTimmer < WaitSeconds || (bank && bank->active() && !bank->IsDone())) {
        RandomTimmer += dt;
        return;
    }
    setTrophyScale(std::clamp(trophyScale() - dt, 0.f, largest));
    setVeil(veil() - 10 * dt);
    // Both have to be gone: the veil needs about a tenth of a second, the trophy up to 0.3.
    if (veil() <= 0 && trophyScale() <= 0) {
        // Without this the next victory would skip its wait.
        RandomTimmer = 0;
        Reset();
    }
}

void hiddenVictoryScript::launchFireworks() const {
    for (const auto& rocket : FireworkList) {
        if (const auto firework = rocket->getComponent<FireworkHidden>()) firework->setEnabled(true);
    }
}

void hiddenVictoryScript::Reset() {
    Victory = false;
    FadeIn = true;
    for (const auto& rocket : FireworkList) {
        if (const auto mesh = rocket->getComponent<engine::Renderer>()) mesh->setEnabled(true);
        if (const auto edit = rocket->getComponent<quern::spriteEdit>()) edit->setEnabled(true);
        if (const auto firework = rocket->getComponent<FireworkHidden>()) {
            firework->Remove = false;
            // Stays off until launchFireworks enables it at the end of the next fade-in.
            firework->setEnabled(false);
            firework->Timer = 0.4f;
        }
        const Vector3 at = rocket->transform().localPosition();
        // Only the height is put back, to one value shared by all rockets; x and z stay as they
        // are.
        rocket->transform().setLocalPosition({at.x, localYPosition, at.z});
    }
}

// Buttons

void VavurazUziroz::MenuScript::describe(engine::TypeBuilder<MenuScript>& type) {
    type.field("ButtonObject", &MenuScript::ButtonObject)
        .field("GameObj", &MenuScript::GameObj)
        .field("NigthHidden", &MenuScript::NigthHidden);
}

void VavurazUziroz::MenuScript::onColliderPress() {
    const auto game = GameObj ? GameObj->getComponent<hiddenCharacterGame>() : nullptr;
    // Presses count only in the menu, so one during play can't draw a new character.
    if (!game || !game->InMEnu) return;
    playSound(ButtonObject);
    game->startPlaying(NigthHidden);
}

void simpelOnMouseDown::describe(engine::TypeBuilder<simpelOnMouseDown>& type) {
    type.field("Button", &simpelOnMouseDown::Button)
        .field("Game", &simpelOnMouseDown::Game)
        .field("WantedHelp", &simpelOnMouseDown::WantedHelp)
        .field("Back", &simpelOnMouseDown::Back)
        .field("QuitGame", &simpelOnMouseDown::QuitGame);
}

// One handler serves four buttons. The flags are tested in the order help, back, quit, and a
// button with none of them set is the lamp.
void simpelOnMouseDown::onColliderPress() {
    const auto game = Game ? Game->getComponent<hiddenCharacterGame>() : nullptr;
    if (!game) return;
    if (WantedHelp) {
        playSound(Button);
        game->startHelp();
    } else if (Back) {
        const auto bank = StarScoreScreen::singleton;
        // Back does nothing while the bank is still busy with a round's stars.
        if (bank && bank->active() && !bank->IsDone()) return;
        playSound(Button);
        game->backToMenu();
    } else if (QuitGame) {
        playSound(Button);
        // Without a content menu there is nothing to close, and the press is only logged.
        if (ToddlerContentMenu::singleton) return ToddlerContentMenu::singleton->CloseGame();
        engine::logInfo("exit");
    } else {
        playSound(Button);
        // readTouch passes the finger to moveLamp while this is set.
        game->MTDown = true;
    }
}

}  // namespace tovemark

#include "engine/scene/redraw.h"
#include "engine/assets/resources.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/immediate.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/sprite_animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/stage.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/animation.h"
#include "tests/engine/graphics/drawing_test.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <ranges>
#include <thread>

namespace engine {
namespace {

using namespace test;

int differingPixels(const Image& a, const Image& b) {
    if (a.width != b.width || a.height != b.height) return a.width * a.height;
    return static_cast<int>(std::ranges::count_if(std::views::iota(std::size_t{0}, a.pixels.size()),
                                                  [&](std::size_t i) { return a.pixels[i] != b.pixels[i]; }));
}

/// Runs its action once, in the next after-render call of its camera.
struct AfterRender : Component {
    void onAfterRender() override {
        if (action) std::exchange(action, {})();
    }

    std::function<void()> action;
};

/// Runs its action once, in the next frame hook.
struct OnFrame : Component {
    void onFrame() override {
        if (action) std::exchange(action, {})();
    }

    std::function<void()> action;
};

/// Takes its time in each frame hook: asleep, as a thread does that waits for the processor, or at work.
struct SlowFrame : Component {
    void onFrame() override {
        if (asleep) {
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        } else {
            for (const double start = Painter::threadSeconds(); Painter::threadSeconds() - start < seconds;) {
            }
        }
    }

    double seconds = 0;
    bool asleep = true;
};

/// A scene of every kind of drawn thing, in which nothing moves by itself.
class Redraw : public DrawingTest {
protected:
    Redraw() {
        sprite = add<SpriteRenderer>("{name: sprite, at: [40, 60], SpriteRenderer: quarters}");
        square = add<MeshRenderer>("{name: square, at: [120, 60], scale: 20, MeshRenderer: {mesh: meshes/quad}}");
        text = add<TextMesh>("{name: text, at: [80, 20], TextMesh: {text: Hej, characterSize: 2}}");
        particles =
            add<ParticleSystem>("{name: particles, at: [80, 100], ParticleSystem: {playOnWake: false, lifetime: 0.1}}");
        settle();
    }

    /// Runs frames that ask for a picture, and counts those that draw one.
    int picturesIn(int frames) {
        int drawn = 0;
        for (int frame = 0; frame < frames; ++frame) drawn += runningEngine().step(true) ? 1 : 0;
        return drawn;
    }

    void settle() { picturesIn(3); }

    /// Steps until `done` holds, for as long as a picture's decoding beside the frames may take on a busy machine.
    template <class Done>
    bool stepsUntil(Done done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
        }
        return true;
    }

    /// Shades the subject three times: each shade is in the next picture, on the square, which drawing anew would give
    /// too, and the frames after it draw nothing.
    void shadesReachTheSquare(SpriteRenderer& subject) {
        float shade = 0.9f;
        for (int change = 0; change < 3; ++change) {
            SCOPED_TRACE(change);
            const Image before = graphics::shownPicture();
            shade -= 0.25f;
            subject.setColor({shade, shade, shade, 1});
            EXPECT_EQ(picturesIn(1), 1);
            EXPECT_NE(graphics::shownPicture().at(116, 56), before.at(116, 56));
            EXPECT_EQ(differingPixels(graphics::shownPicture(), screenshot()), 0);
            EXPECT_EQ(picturesIn(30), 0);
        }
    }

    Handle<SpriteRenderer> sprite;
    Handle<MeshRenderer> square;
    Handle<TextMesh> text;
    Handle<ParticleSystem> particles;
};

TEST_F(Redraw, AStillSceneDrawsNoPictureButAnyChangeDrawsOne) {
    const Handle<Transform> shelf = &spawn("{name: shelf, at: [20, 10]}")->transform();
    settle();
    EXPECT_EQ(picturesIn(60), 0);

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a move",
         [&] {
             sprite->transform().translate({1, 0, 0});
         }},
        {"a turn",
         [&] {
             square->transform().rotate({0, 0, 5});
         }},
        {"a sprite", [&] { sprite->setFlipX(true); }},
        {"a tint", [&] { square->setColor(Color::red()); }},
        {"a material", [&] { square->material()->setColor(Color::blue()); }},
        {"a named colour", [&] { square->material()->setColor("_TintColor", Color::green()); }},
        {"a picture's pixels", [&] { sprite->sprite()->texture()->setPixel(0, 0, white); }},
        {"a mesh", [&] { square->mesh()->setColors(std::vector<Color32>(4, red)); }},
        {"a text", [&] { text->setText("Hopp"); }},
        {"a parent", [&] { sprite->transform().setParent(shelf, false); }},
        {"a camera", [&] { camera->setOrthographicSize(50); }},
        {"a hidden object", [&] { sprite->sceneObject().setActive(false); }},
        {"a shown object", [&] { sprite->sceneObject().setActive(true); }},
        {"a switched-off renderer", [&] { square->setEnabled(false); }},
        {"a new object", [&] { spawn("{at: [10, 10], SpriteRenderer: quarters}"); }},
        {"a layer", [&] { text->sceneObject().setLayer(5); }},
        {"a window size", [&] { Screen::setWindowSize(200, 120); }},
        {"a request", [] { redraw::mark(); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        EXPECT_EQ(picturesIn(1), 1);
        EXPECT_EQ(picturesIn(30), 0);
    }

    // An object goes at the end of the frame, so the frame after shows it gone.
    destroy(Handle<SceneObject>(&square->sceneObject()));
    EXPECT_EQ(picturesIn(2), 1);
    EXPECT_EQ(picturesIn(30), 0);
}

TEST_F(Redraw, TheShownPictureFollowsCamerasLostAssetsAndAfterRenderChanges) {
    const Handle<Transform> stage = &spawn("{name: stage}")->transform();
    camera->transform().setParent(stage);
    square->material()->setColor(Color::blue());
    const Handle<AfterRender> hook = camera->sceneObject().addComponent<AfterRender>();
    settle();

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a camera moved",
         [&] {
             camera->transform().translate({5, 0, 0});
         }},
        {"a camera turned",
         [&] {
             camera->transform().rotate({0, 0, 10});
         }},
        {"its parent moved",
         [&] {
             stage->translate({0, 7, 0});
         }},
        {"its parent turned",
         [&] {
             stage->rotate({0, 0, -10});
         }},
        {"a camera switched off", [&] { camera->setEnabled(false); }},
        {"a camera switched on", [&] { camera->setEnabled(true); }},
        {"a camera's object hidden", [&] { camera->sceneObject().setActive(false); }},
        {"a camera's object shown", [&] { camera->sceneObject().setActive(true); }},
        {"a change after rendering",
         [&] {
             hook->action = [&] { sprite->setColor(Color::green()); };
             redraw::mark();
         }},
        {"a material destroyed", [&] { destroy(square->sharedMaterial()); }},
        {"a mesh destroyed", [&] { destroy(square->sharedMesh()); }},
        {"a texture destroyed", [&] { destroy(sprite->sprite()->texture()); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        redraw::mark();  // Each case starts from a true picture, whatever the one before did.
        picturesIn(1);
        const Image before = graphics::shownPicture();
        change();
        picturesIn(5);
        const Image shown = graphics::shownPicture();
        EXPECT_GT(differingPixels(shown, before), 0);
        EXPECT_EQ(differingPixels(shown, screenshot()), 0);
        EXPECT_EQ(picturesIn(30), 0);
    }
}

TEST_F(Redraw, WhatIsDrawnIntoATextureOnScreenIsInTheNextPicture) {
    const auto canvas = create<RenderTexture>(16, 16);
    square->material()->setMainTexture(canvas);
    const Handle<OnFrame> hook = square->sceneObject().addComponent<OnFrame>();
    const auto paint = [&](const std::function<void()>& draw) {
        Immediate::pushTarget(canvas);
        draw();
        Immediate::popTarget();
    };
    settle();

    const std::pair<const char*, std::function<void()>> drawings[] = {
        {"a clear", [&] { paint([] { Immediate::clear(Color::green()); }); }},
        {"a picture", [&] { paint([&] {
                                Immediate::drawTexture({0, 0, 8, 16}, sprite->sprite()->texture());
                            }); }},
        {"a batch",
         [&] {
             paint([] {
                 Immediate::begin(Primitive::Triangles);
                 Immediate::color(Color::blue());
                 for (const Vector3 corner : {Vector3{0, 0, 0}, Vector3{0, 16, 0}, Vector3{16, 0, 0}})
                     Immediate::vertex(corner);
                 Immediate::end();
             });
         }},
    };
    for (const auto& [what, drawing] : drawings) {
        SCOPED_TRACE(what);
        const Image before = graphics::shownPicture();
        hook->action = drawing;
        EXPECT_EQ(picturesIn(1), 1);
        EXPECT_GT(differingPixels(graphics::shownPicture(), before), 0);
        EXPECT_EQ(differingPixels(graphics::shownPicture(), screenshot()), 0);
        EXPECT_EQ(picturesIn(30), 0);
    }

    // A batch with no whole shape draws nothing.
    hook->action = [&] {
        paint([] {
            Immediate::begin(Primitive::Quads);
            Immediate::vertex({0, 0, 0});
            Immediate::end();
        });
    };
    EXPECT_EQ(picturesIn(30), 0);
}

TEST_F(Redraw, ACameraDrawsIntoItsTextureBeforeTheCamerasThatShowItWhateverTheirDepths) {
    const auto photo = create<RenderTexture>(16, 16);
    const auto side = add<Camera>("{at: [900, 0, -10], Camera: {size: 20, depth: 5}}");
    side->setTarget(photo);
    const auto subject = add<SpriteRenderer>("{at: [900, 0], SpriteRenderer: quarters}");
    square->material()->setMainTexture(photo);
    settle();
    EXPECT_EQ(differingPixels(graphics::shownPicture(), screenshot()), 0);

    // Only the camera of the texture sees the change.
    const Image before = graphics::shownPicture();
    subject->setColor(Color::green());
    EXPECT_EQ(picturesIn(1), 1);
    EXPECT_GT(differingPixels(graphics::shownPicture(), before), 0);
    EXPECT_EQ(differingPixels(graphics::shownPicture(), screenshot()), 0);
    EXPECT_EQ(picturesIn(30), 0);
    EXPECT_THAT(Camera::drawing(), testing::ElementsAre(side, camera));
}

TEST_F(Redraw, MovingThingsDrawEveryFrameUntilTheyRest) {
    particles->emit(5);
    EXPECT_EQ(picturesIn(1), 1);
    particles->clear();  // Gone at once, with no round playing to draw the frame after.
    EXPECT_EQ(picturesIn(1), 1);
    EXPECT_EQ(picturesIn(30), 0);

    particles->emit(5);
    EXPECT_EQ(picturesIn(3), 3);
    settle();  // The particles have died, and the last picture shows none.
    EXPECT_EQ(picturesIn(30), 0);

    const auto animation = add<Animation>(
        "{at: [40, 60], SpriteRenderer: quarters, Animation: {playAutomatically: false, clips: "
        "[{name: slide, tracks: [[., position.x, {linear: [[0, 40], [0.5, 60]]}]]}]}}");
    settle();
    animation->play("slide");
    EXPECT_EQ(picturesIn(20), 20);
    picturesIn(15);  // The clip runs out, and the pose stays where it ended.
    EXPECT_EQ(picturesIn(30), 0);
}

TEST_F(Redraw, AScreenCaptureAlwaysDraws) {
    settle();
    const Image still = screenshot();
    EXPECT_THAT(still.at(40 - 19, 60 - 19), isAbout(red));
    EXPECT_EQ(picturesIn(10), 0);
}

TEST_F(Redraw, WhatIsSetAgainAsItStandsAsksForNoPicture) {
    // A screen that writes its poses every frame stays still while they stay the same.
    const Handle<Material> plain = create<Material>(), other = create<Material>();
    writeResource("dots.png", encodePng(Image(8, 8, blue)));
    const Handle<Sprite> quarters = sprite->sprite(), dots = Resources::load<Sprite>("dots");
    const Handle<Mesh> quad = square->sharedMesh(), twin = quad->copy();
    const std::pair<const char*, std::function<void(float)>> sets[] = {
        {"a place",
         [&](float by) {
             sprite->transform().setPosition(Vector3{45 + by, 60, 0});
         }},
        {"a turn",
         [&](float by) {
             square->transform().setLocalEulerAngles({0, 0, 30 + by});
         }},
        {"a size",
         [&](float by) {
             square->transform().setLocalScale(Vector3{20 + by, 20, 1});
         }},
        {"a material", [&](float by) { square->setSharedMaterial(by == 0 ? plain : other); }},
        {"a tint",
         [&](float by) {
             sprite->setColor({1, by, 0, 1});
         }},
        {"an order", [&](float by) { text->setSortingOrder(by == 0 ? 3 : 4); }},
        {"a sprite", [&](float by) { sprite->setSprite(by == 0 ? dots : quarters); }},
        {"a mirror", [&](float by) { sprite->setFlipX(by == 0); }},
        {"a sprite's size",
         [&](float by) {
             sprite->setSize({30 + by, 30});
         }},
        {"a mesh", [&](float by) { square->setSharedMesh(by == 0 ? twin : quad); }},
        {"a mesh's colours", [&](float by) { quad->setColors(std::vector<Color32>(4, by == 0 ? red : green)); }},
        {"a text", [&](float by) { text->setText(by == 0 ? "Hopp" : "Hej"); }},
        {"a layer", [&](float by) { text->sceneObject().setLayer(by == 0 ? 5 : 0); }},
        {"a material's colour",
         [&](float by) {
             other->setColor({0, 0, 1 - by, 1});
         }},
        {"a named colour",
         [&](float by) {
             other->setColor("_TintColor", {0, by, 1, 1});
         }},
        {"a camera's size", [&](float by) { camera->setOrthographicSize(50 + by); }},
        // The first read makes the renderer a material of its own; what is changed through it is drawn.
        {"a material read",
         [&](float by) {
             sprite->material()->setTextureOffset({by, 0});
         }},
        {"no material", [&](float by) { square->setSharedMaterial(by == 0 ? nullptr : plain); }},
        {"no mesh", [&](float by) { square->setSharedMesh(by == 0 ? nullptr : quad); }},
    };
    for (const auto& [what, set] : sets) {
        SCOPED_TRACE(what);
        set(0);
        EXPECT_EQ(picturesIn(1), 1);
        for (int frame = 0; frame < 10; ++frame) {
            set(0);
            EXPECT_EQ(picturesIn(1), 0);
        }
        set(1e-4f);  // Less than the rounding that == allows for, but a change all the same.
        EXPECT_EQ(picturesIn(1), 1);
    }
}

TEST_F(Redraw, APoseWrittenBackAsReadUnderATurnedParentAsksForNoPicture) {
    const Handle<Transform> arm = &spawn("{name: arm, at: [100, 60]}")->transform();
    arm->setLocalEulerAngles({15, 25, 37});
    arm->setLocalScale({1.3f, 0.7f, 1});
    Transform& hand = sprite->transform();
    hand.setParent(arm, false);
    hand.setLocalPosition({3, 2, 0});
    hand.setLocalEulerAngles({5, 10, 33});
    settle();

    // Each writes back what it reads, or that moved by one float step, which the pose can hold at these values.
    const auto stepped = [](float value, int steps) {
        return steps == 0 ? value : std::nextafter(value, std::numeric_limits<float>::infinity());
    };
    const std::pair<const char*, std::function<void(int)>> writes[] = {
        {"a world position",
         [&](int steps) {
             const Vector3 at = hand.position();
             hand.setPosition({stepped(at.x, steps), at.y, at.z});
         }},
        {"a world rotation",
         [&](int steps) {
             const Quaternion turn = hand.rotation();
             hand.setRotation({turn.x, turn.y, stepped(turn.z, steps), turn.w});
         }},
        {"world Euler angles",
         [&](int steps) {
             const Vector3 angles = hand.eulerAngles();
             hand.setEulerAngles({angles.x, angles.y, stepped(angles.z, steps)});
         }},
        {"local Euler angles",
         [&](int steps) {
             const Vector3 angles = hand.localEulerAngles();
             hand.setLocalEulerAngles({angles.x, angles.y, stepped(angles.z, steps)});
         }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        int drawn = 0;
        for (int frame = 0; frame < 10; ++frame) {
            write(0);
            drawn += picturesIn(1);
        }
        EXPECT_EQ(drawn, 0);
        write(1);
        EXPECT_EQ(picturesIn(1), 1);
    }
}

TEST_F(Redraw, AOneStepChangeUnderATurnedParentIsDrawnWheneverItChangesThePose) {
    const Handle<Transform> arm = &spawn("{name: arm, at: [100, 60]}")->transform();
    arm->setLocalEulerAngles({15, 25, 37});
    arm->setLocalScale({1.3f, 0.7f, 1});
    Transform& hand = sprite->transform();
    hand.setParent(arm, false);
    settle();

    // At many places and turns, among them those whose read-back rounds, each is drawn exactly when it is held.
    const auto step = [](float value) { return std::nextafter(value, std::numeric_limits<float>::infinity()); };
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    int held = 0;
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        hand.setPosition({90 + i * 0.37f, 50 + i * 0.11f, 0});
        hand.setEulerAngles({0, 0, 3.3f * i});
        picturesIn(1);
        // What the place and the turn would be set to, as the way from the world through the parent gives them.
        const Vector3 at = hand.position(), to = {step(at.x), at.y, at.z};
        const bool moves = !same(arm->inverseTransformPoint(to), hand.localPosition());
        hand.setPosition(to);
        EXPECT_EQ(picturesIn(1), moves ? 1 : 0) << "a world position";

        const Vector3 angles = hand.eulerAngles();
        const Quaternion aim = Quaternion::fromEuler({angles.x, angles.y, step(angles.z)});
        const bool turns =
            !same(aim, hand.rotation()) && !same((arm->rotation().inverse() * aim).normalized(), hand.localRotation());
        hand.setEulerAngles({angles.x, angles.y, step(angles.z)});
        EXPECT_EQ(picturesIn(1), turns ? 1 : 0) << "world Euler angles";
        held += moves + turns;
    }
    EXPECT_GT(held, 0);
}

TEST_F(Redraw, AnAnimatorDrawsOnlyWhenItShowsAnotherSprite) {
    writeResource("dots.png", encodePng(Image(8, 8, blue)));
    add<SpriteAnimator>("{at: [40, 60], SpriteRenderer: quarters, SpriteAnimator: {frames: [quarters, dots], fps: 2}}");
    settle();
    EXPECT_EQ(picturesIn(60), 2);
}

TEST_F(Redraw, ParticlesThatNoDrawingCameraSeesOrThatStandInStoppedTimeAskForNoPicture) {
    particles->lifetime = 5;
    particles->emit(5);
    EXPECT_EQ(picturesIn(2), 2);
    Time::setScale(0);
    EXPECT_EQ(picturesIn(30), 0);
    particles->emit(1);  // Thrown out while time stands, it shows all the same.
    EXPECT_EQ(picturesIn(1), 1);
    EXPECT_EQ(picturesIn(30), 0);
    Time::setScale(1);
    EXPECT_EQ(picturesIn(3), 3);
    particles->clear();
    settle();

    // A round that throws out nothing draws nothing.
    particles->play();
    EXPECT_EQ(picturesIn(30), 0);

    // Off screen they fly unseen, and the frame in which they come into view draws them.
    particles->transform().setPosition({-200, 60, 0});
    particles->direction = 0;
    particles->spread = 0;
    particles->speed = 300;
    particles->size = 4;
    settle();
    particles->emit(1);
    int unseen = 0, last = 0;
    for (int frame = 0; frame < 60 && !particles->isVisible(); ++frame) unseen += std::exchange(last, picturesIn(1));
    EXPECT_TRUE(particles->isVisible());
    EXPECT_EQ(unseen, 0);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(differingPixels(graphics::shownPicture(), screenshot()), 0);

    // Nor does a camera that a later one wipes out see them.
    const auto cover = add<Camera>("{at: [1000, 60, -100], Camera: {size: 60, depth: 1}}");
    settle();
    particles->emit(5);
    EXPECT_EQ(picturesIn(30), 0);
    cover->setClearMode(ClearMode::Depth);
    EXPECT_EQ(picturesIn(3), 3);
}

TEST_F(Redraw, WhatNoDrawingCameraSeesDrawsOnlyAsItComesIntoViewOrLeavesIt) {
    writeResource("dots.png", encodePng(Image(8, 8, blue)));
    const Handle<Sprite> dots = Resources::load<Sprite>("dots");
    const Handle<Transform> holder = &spawn("{name: holder, at: [-200, 60]}")->transform();
    const auto stray = add<SpriteRenderer>("{name: stray, SpriteRenderer: quarters}");
    stray->transform().setParent(holder, false);
    settle();

    const std::pair<const char*, std::function<void()>> unseen[] = {
        {"a move",
         [&] {
             stray->transform().translate({0, 3, 0});
         }},
        {"its parent's move",
         [&] {
             holder->translate({-2, 0, 0});
         }},
        {"a tint", [&] { stray->setColor(Color::green()); }},
        {"a sprite", [&] { stray->setSprite(dots); }},
        {"a flip", [&] { stray->setFlipX(!stray->flipX()); }},
    };
    for (const auto& [what, change] : unseen) {
        SCOPED_TRACE(what);
        change();
        EXPECT_EQ(picturesIn(10), 0);
    }

    // It is drawn in the frame that brings it into view, as it is now, and in the one that takes it out.
    const Image empty = graphics::shownPicture();
    holder->setPosition({60, 60, 0});
    EXPECT_EQ(picturesIn(1), 1);
    EXPECT_GT(differingPixels(graphics::shownPicture(), empty), 0);
    EXPECT_EQ(differingPixels(graphics::shownPicture(), screenshot()), 0);
    stray->transform().translate({300, 0, 0});
    EXPECT_EQ(picturesIn(1), 1);
    EXPECT_EQ(differingPixels(graphics::shownPicture(), empty), 0);
    EXPECT_EQ(picturesIn(10), 0);

    // A place above something in view, a camera, and a bone that a skin in view follows are seen, whatever is out of
    // view below them.
    const auto seenToo = add<SpriteRenderer>("{at: [100, 60], SpriteRenderer: quarters}");
    seenToo->transform().setParent(holder);
    const auto hanger = add<SpriteRenderer>("{SpriteRenderer: quarters}");
    hanger->transform().setParent(&camera->transform(), false);
    hanger->transform().setLocalPosition({-300, 0, 100});
    const auto bone = add<SpriteRenderer>("{at: [-200, 20], SpriteRenderer: quarters}");
    const auto skin = add<SkinnedMeshRenderer>("{at: [0, 0], SkinnedMeshRenderer: {}}");
    skin->mesh()->setVertices({{0, 0, 0}, {0, 20, 0}, {20, 0, 0}});
    skin->mesh()->setTriangles({0, 1, 2});
    skin->mesh()->setBoneWeights({{0}, {0}, {0}});
    skin->mesh()->setBindPoses({Matrix4::translation({250, 0, 0})});
    skin->setBones({&bone->transform()});
    // An object alone, of two renderers, of which one is out of view.
    const auto pair = add<SpriteRenderer>("{at: [60, 100], SpriteRenderer: quarters}");
    const auto farHalf = pair->sceneObject().addComponent<MeshRenderer>();
    farHalf->mesh()->setVertices({{900, 0, 0}, {900, 20, 0}, {920, 0, 0}});
    farHalf->mesh()->setTriangles({0, 1, 2});
    settle();
    const std::pair<const char*, std::function<void()>> seen[] = {
        {"a parent of one in view",
         [&] {
             holder->translate({0, 5, 0});
         }},
        {"a camera",
         [&] {
             camera->transform().translate({4, 0, 0});
         }},
        {"a bone",
         [&] {
             bone->transform().translate({0, 6, 0});
         }},
        {"an object alone with one renderer in view",
         [&] {
             pair->transform().translate({3, 0, 0});
         }},
    };
    for (const auto& [what, change] : seen) {
        SCOPED_TRACE(what);
        const Image before = graphics::shownPicture();
        change();
        EXPECT_EQ(picturesIn(1), 1);
        EXPECT_GT(differingPixels(graphics::shownPicture(), before), 0);
        EXPECT_EQ(differingPixels(graphics::shownPicture(), screenshot()), 0);
        EXPECT_EQ(picturesIn(10), 0);
    }
}

TEST_F(Redraw, WhatStandsAloneOutOfViewMovesUnseenUnlessItsOtherRendererASkinOrACameraNeedsIt) {
    // Every place out of view stands alone, unless a tree out of view is there too; a large scene is surveyed in
    // chunks, and loses a few entries in the survey before each change.
    enum class Scene { Alone, WithATreeOutOfView, Large };
    for (const Scene scene : {Scene::Alone, Scene::WithATreeOutOfView, Scene::Large}) {
        SCOPED_TRACE(static_cast<int>(scene));
        std::vector<Handle<SceneObject>> fillers;
        if (scene == Scene::Large) {
            const auto quarters = Resources::load<Sprite>("quarters");
            for (std::size_t i = 0; i < Stage::sharedFrom + 100; ++i) {
                fillers.push_back(SceneObject::create());
                fillers.back()->transform().setPosition({-1000.0f - static_cast<float>(i), 0, 0});
                fillers.back()->addComponent<SpriteRenderer>()->setSprite(quarters);
            }
        }
        std::vector<Handle<SceneObject>> spawned;
        const auto put = [&](std::string_view yaml) { return spawned.emplace_back(spawn(yaml)); };
        const auto addFarHalf = [](SceneObject& object) {
            const auto half = object.addComponent<MeshRenderer>();
            half->mesh()->setVertices({{900, 0, 0}, {900, 20, 0}, {920, 0, 0}});
            half->mesh()->setTriangles({0, 1, 2});
            return half;
        };
        if (scene == Scene::WithATreeOutOfView) {
            const auto trunk = put("{at: [-300, 60]}");
            put("{SpriteRenderer: quarters}")->transform().setParent(&trunk->transform(), false);
        }
        const auto lone = put("{at: [-300, 20], SpriteRenderer: quarters}");
        const auto farPair = put("{at: [-300, 100], SpriteRenderer: quarters}");
        addFarHalf(*farPair);
        const auto dimmed = put("{at: [-300, 60], SpriteRenderer: quarters}");
        addFarHalf(*dimmed)->setEnabled(false);
        const auto pair = put("{at: [60, 100], SpriteRenderer: quarters}");
        addFarHalf(*pair);
        const auto leaver = put("{at: [120, 100], SpriteRenderer: quarters}");
        const auto bone = put("{at: [-200, 20], SpriteRenderer: quarters}");
        const auto skin = put("{at: [0, 0], SkinnedMeshRenderer: {}}")->getComponent<SkinnedMeshRenderer>();
        skin->mesh()->setVertices({{0, 0, 0}, {0, 20, 0}, {20, 0, 0}});
        skin->mesh()->setTriangles({0, 1, 2});
        skin->mesh()->setBoneWeights({{0}, {0}, {0}});
        skin->mesh()->setBindPoses({Matrix4::translation({250, 0, 0})});
        skin->setBones({&bone->transform()});
        const auto cameraHalf = addFarHalf(camera->sceneObject());
        settle();

        const auto move = [](Handle<SceneObject> object, Vector3 by) {
            return [=] { object->transform().translate(by); };
        };
        const auto tint = [&] { leaver->getComponent<SpriteRenderer>()->setColor(Color::green()); };
        const std::tuple<const char*, std::function<void()>, int> changes[] = {
            {"an object alone", move(lone, {0, 4, 0}), 0},
            {"an object alone with two renderers", move(farPair, {0, 4, 0}), 0},
            {"an object alone with another renderer switched off", move(dimmed, {0, 4, 0}), 0},
            {"an object alone with one renderer in view", move(pair, {3, 0, 0}), 1},
            {"a bone of a skin in view", move(bone, {0, 6, 0}), 1},
            {"one that leaves view as it moves", move(leaver, {300, 0, 0}), 1},
            {"the one that left, moved again", move(leaver, {0, 5, 0}), 0},
            {"the one that left, tinted", tint, 0},
            {"the one that left, moved back", move(leaver, {-300, 0, 0}), 1},
            {"a camera with a renderer of its own", move(&camera->sceneObject(), {4, 0, 0}), 1},
        };
        for (const auto& [what, change, pictures] : changes) {
            SCOPED_TRACE(what);
            if (scene == Scene::Large) {
                for (int i = 0; i < 3; ++i) {
                    destroy(fillers.back());
                    fillers.pop_back();
                }
                picturesIn(2);
            }
            const Image before = graphics::shownPicture();
            change();
            EXPECT_EQ(picturesIn(1), pictures);
            EXPECT_EQ(differingPixels(graphics::shownPicture(), before) > 0, pictures > 0);
            EXPECT_EQ(differingPixels(graphics::shownPicture(), screenshot()), 0);
            EXPECT_EQ(picturesIn(10), 0);
        }

        camera->transform().translate({-4, 0, 0});
        destroy(Handle<Object>(cameraHalf));
        for (const auto* objects : {&spawned, &fillers}) {
            for (const Handle<SceneObject>& object : *objects) destroy(object);
        }
        settle();
    }
}

/// Counts the view events that its object is told.
struct ViewWatcher : Component {
    void onEnterView() override { ++entered; }
    void onLeaveView() override { ++left; }

    int entered = 0;
    int left = 0;
};

TEST_F(Redraw, WhatComesIntoViewOrLeavesItIsDrawnAsItIsWhoeverListens) {
    const auto drawnAsItIs = [&] {
        EXPECT_EQ(picturesIn(1), 1);
        EXPECT_EQ(differingPixels(graphics::shownPicture(), screenshot()), 0);
        EXPECT_EQ(picturesIn(10), 0);
    };

    // Its listener gone, it leaves view; changed out of view, it gains another and comes back.
    const auto lone = add<SpriteRenderer>("{name: lone, at: [60, 90], SpriteRenderer: quarters}");
    Handle<ViewWatcher> watcher = lone->sceneObject().addComponent<ViewWatcher>();
    settle();
    destroy(Handle<Object>(watcher));
    settle();
    lone->transform().setPosition({-300, 90, 0});
    drawnAsItIs();
    lone->setColor(Color::green());
    EXPECT_EQ(picturesIn(10), 0);
    watcher = lone->sceneObject().addComponent<ViewWatcher>();
    settle();
    lone->transform().setPosition({60, 90, 0});
    drawnAsItIs();
    EXPECT_EQ(watcher->entered, 1);
    lone->transform().setPosition({-300, 90, 0});
    drawnAsItIs();
    EXPECT_EQ(watcher->left, 1);

    // A root out of view with a child in view, and one in view with a child out of view.
    const auto trunk = add<SpriteRenderer>("{name: trunk, at: [-300, 30], SpriteRenderer: quarters}");
    const auto leaf = add<SpriteRenderer>("{name: leaf, at: [100, 30], SpriteRenderer: quarters}");
    leaf->transform().setParent(&trunk->transform());
    const auto stem = add<SpriteRenderer>("{name: stem, at: [20, 100], SpriteRenderer: quarters}");
    const auto bud = add<SpriteRenderer>("{name: bud, at: [-300, 100], SpriteRenderer: quarters}");
    bud->transform().setParent(&stem->transform());
    settle();
    trunk->transform().translate({5, 0, 0});
    drawnAsItIs();
    bud->transform().translate({0, 5, 0});
    EXPECT_EQ(picturesIn(10), 0);
    stem->transform().translate({4, 0, 0});
    drawnAsItIs();

    // A root alone out of view that gains a child in view and moves in the same frame.
    const auto alone = add<SpriteRenderer>("{name: alone, at: [-300, 60], SpriteRenderer: quarters}");
    const auto newLeaf = add<SpriteRenderer>("{name: newLeaf, at: [140, 20], SpriteRenderer: quarters}");
    settle();
    newLeaf->transform().setParent(&alone->transform());
    settle();
    alone->transform().translate({0, 4, 0});
    drawnAsItIs();

    // A skin out of view that hangs under its own bone, which brings it into view.
    const Handle<Transform> bone = &spawn("{name: bone, at: [-400, 20]}")->transform();
    const auto skin = add<SkinnedMeshRenderer>("{at: [-400, 20], SkinnedMeshRenderer: {}}");
    skin->transform().setParent(bone);
    skin->mesh()->setVertices({{0, 0, 0}, {0, 20, 0}, {20, 0, 0}});
    skin->mesh()->setTriangles({0, 1, 2});
    skin->mesh()->setBoneWeights({{0}, {0}, {0}});
    skin->mesh()->setBindPoses({Matrix4::identity()});
    skin->setBones({bone});
    settle();
    const Image before = graphics::shownPicture();
    bone->setPosition({30, 40, 0});
    drawnAsItIs();
    EXPECT_GT(differingPixels(graphics::shownPicture(), before), 0);

    // One added out of view and moved in, in a later frame and in the same one.
    const auto late = add<SpriteRenderer>("{name: late, at: [-300, 10], SpriteRenderer: quarters}");
    EXPECT_EQ(picturesIn(1), 1);
    EXPECT_EQ(picturesIn(10), 0);
    late->transform().setPosition({80, 10, 0});
    drawnAsItIs();
    add<SpriteRenderer>("{name: later, at: [-300, 110], SpriteRenderer: quarters}")
        ->transform()
        .setPosition({150, 110, 0});
    drawnAsItIs();

    // A camera moved onto what changed while no camera saw it.
    const auto stray = add<SpriteRenderer>("{name: stray, at: [-600, 60], SpriteRenderer: quarters}");
    settle();
    stray->setColor(Color::blue());
    EXPECT_EQ(picturesIn(10), 0);
    camera->transform().setPosition({-600, 60, -100});
    drawnAsItIs();
    EXPECT_THAT(graphics::shownPicture().at(80 - 10, 60 - 10), isAbout(Color32(0, 0, 0, 255)));
    camera->transform().setPosition({80, 60, -100});
    drawnAsItIs();
}

TEST_F(Redraw, ATextureIsDrawnBeforeEveryCameraThatShowsItWhateverTheDepths) {
    const auto photo = create<RenderTexture>(16, 16);
    const auto side = add<Camera>("{at: [900, 0, -10], Camera: {size: 20}}");
    side->setTarget(photo);
    const auto subject = add<SpriteRenderer>("{at: [900, 0], SpriteRenderer: quarters}");
    // Shown by a mesh on the main camera and by a sprite on a camera above it.
    square->material()->setMainTexture(photo);
    const auto above = add<Camera>("{at: [500, 60, -100], Camera: {size: 60, depth: 10}}");
    above->setClearMode(ClearMode::Depth);
    const auto board = add<SpriteRenderer>("{at: [460, 90], SpriteRenderer: quarters}");
    board->setSprite(create<Sprite>(Handle<Texture>(photo), Rect(0, 0, 16, 16)));
    board->setSize({20, 20});
    settle();

    const float depths[] = {-20, 5, 50};
    float shade = 0.9f;
    for (const float depth : depths) {
        SCOPED_TRACE(depth);
        side->setDepth(depth);
        settle();
        const Image before = graphics::shownPicture();
        shade -= 0.25f;
        subject->setColor({shade, shade, shade, 1});
        EXPECT_EQ(picturesIn(1), 1);
        const Image shown = graphics::shownPicture();
        EXPECT_NE(shown.at(116, 56), before.at(116, 56)) << "the mesh below";
        EXPECT_NE(shown.at(36, 86), before.at(36, 86)) << "the sprite above";
        EXPECT_EQ(differingPixels(shown, screenshot()), 0);
        EXPECT_EQ(picturesIn(30), 0);
    }
}

TEST_F(Redraw, ATextureThatAnotherTextureShowsIsDrawnFirstWhateverTheDepths) {
    // The screen shows `outer`, whose camera shows `inner`, whose camera sees the subject; inner's camera is deeper.
    const auto inner = create<RenderTexture>(16, 16);
    const auto innerCamera = add<Camera>("{at: [900, 0, -10], Camera: {size: 20, depth: 50}}");
    innerCamera->setTarget(inner);
    const auto subject = add<SpriteRenderer>("{at: [900, 0], SpriteRenderer: quarters}");
    const auto outer = create<RenderTexture>(16, 16);
    const auto outerCamera = add<Camera>("{at: [1300, 0, -10], Camera: {size: 20, depth: -20}}");
    outerCamera->setTarget(outer);
    const auto board = add<SpriteRenderer>("{at: [1300, 0], SpriteRenderer: quarters}");
    board->setSprite(create<Sprite>(Handle<Texture>(inner), Rect(0, 0, 16, 16)));
    board->setSize({40, 40});
    square->material()->setMainTexture(outer);
    // The first picture learns the order, and the next is drawn in it.
    settle();
    EXPECT_THAT(Camera::drawing(), testing::ElementsAre(innerCamera, outerCamera, camera));
    EXPECT_EQ(differingPixels(graphics::shownPicture(), screenshot()), 0);
    EXPECT_EQ(picturesIn(30), 0);

    shadesReachTheSquare(*subject);

    // Two that show each other's textures keep their depth order, and a still screen draws nothing.
    const auto back = add<SpriteRenderer>("{at: [905, 5, 1], SpriteRenderer: quarters}");
    back->setSprite(create<Sprite>(Handle<Texture>(outer), Rect(0, 0, 16, 16)));
    settle();
    EXPECT_THAT(Camera::drawing(), testing::ElementsAre(outerCamera, innerCamera, camera));
    EXPECT_EQ(picturesIn(30), 0);
}

TEST_F(Redraw, CamerasOfOneTextureKeepTheirDepthOrderWhenOneOfThemShowsAnotherTexture) {
    // `lower` fills `layers` with magenta and shows `far`, whose camera is the deepest; `upper` draws over all of it.
    const auto far = create<RenderTexture>(16, 16);
    const auto farCamera = add<Camera>("{at: [1700, 0, -10], Camera: {size: 20, depth: 30}}");
    farCamera->setTarget(far);
    add<SpriteRenderer>("{at: [1700, 0], SpriteRenderer: quarters}");
    const auto layers = create<RenderTexture>(16, 16);
    const auto lower = add<Camera>("{at: [1300, 0, -10], Camera: {size: 20, depth: 10}}");
    lower->setBackground({1, 0, 1, 1});
    lower->setTarget(layers);
    const auto board = add<SpriteRenderer>("{at: [1300, 0], SpriteRenderer: quarters}");
    board->setSprite(create<Sprite>(Handle<Texture>(far), Rect(0, 0, 16, 16)));
    board->setSize({10, 10});
    const auto upper = add<Camera>("{at: [900, 0, -10], Camera: {size: 20, depth: 20, clear: Nothing}}");
    upper->setTarget(layers);
    add<SpriteRenderer>("{at: [900, 0], SpriteRenderer: quarters}");
    square->material()->setMainTexture(layers);
    settle();

    EXPECT_THAT(Camera::drawing(), testing::ElementsAre(farCamera, lower, upper, camera));
    const Image shown = graphics::shownPicture();
    EXPECT_EQ(std::ranges::count(shown.pixels, Color32(255, 0, 255, 255)), 0) << "the lower layer shows through";
    EXPECT_EQ(differingPixels(shown, screenshot()), 0);
    EXPECT_EQ(picturesIn(30), 0);
}

TEST_F(Redraw, AChainOfTexturesInReverseDepthOrEachThroughAnotherPropertyIsMendedByTheNextPicture) {
    // The screen shows `third` through a shader's second texture; its camera shows `second`, whose camera shows
    // `first`, whose camera sees the subject. The deeper a camera, the earlier it must draw.
    writeResource("through.glsl", R"(
        uniform sampler2D _Through;
        vec4 shade() { return pick(_Through, uv) * tint; })");
    const auto subject = add<SpriteRenderer>("{at: [900, 0], SpriteRenderer: quarters}");
    std::vector<Handle<Camera>> cameras;
    Handle<RenderTexture> shown;
    for (int i = 0; i < 3; ++i) {
        const float x = 900 + 400 * i;
        const auto texture = create<RenderTexture>(16, 16);
        cameras.push_back(
            add<Camera>(fmt::format("{{at: [{}, 0, -10], Camera: {{size: 20, depth: {}}}}}", x, 50 - 30 * i)));
        cameras.back()->setTarget(texture);
        if (shown) {
            const auto board = add<SpriteRenderer>(fmt::format("{{at: [{}, 0], SpriteRenderer: quarters}}", x));
            board->setSprite(create<Sprite>(Handle<Texture>(shown), Rect(0, 0, 16, 16)));
            board->setSize({40, 40});
        }
        shown = texture;
    }
    const auto material = create<Material>(Shader::find("through"));
    material->setTexture("_Through", shown);
    square->setSharedMaterial(material);
    // A capture taken before any picture shows the subject as a later one does.
    const Image captured = screenshot();
    settle();
    EXPECT_THAT(Camera::drawing(), testing::ElementsAre(cameras[0], cameras[1], cameras[2], camera));
    EXPECT_EQ(differingPixels(captured, screenshot()), 0) << "a capture before any picture";

    shadesReachTheSquare(*subject);
}

TEST_F(Redraw, APictureAtHalfSizeStaysSoUntilItIsDecodedWhole) {
    writeResource("large.png", encodePng(Image(1024, 1024, Color32(0, 255, 0, 255))));
    writeResource("large.import", "density=2");
    const Handle<Texture> picture =
        add<SpriteRenderer>("{at: [80, 60, -5], SpriteRenderer: large}")->sprite()->texture();
    ASSERT_TRUE(stepsUntil([&] { return picturesIn(1) == 0; }));
    ASSERT_EQ(picturesIn(1), 0);

    // Seen closer, it is wanted whole: that picture does not wait for the decoding, and the frames after try again.
    camera->setOrthographicSize(40);
    EXPECT_EQ(picturesIn(1), 1);
    EXPECT_EQ(picturesIn(1), 1);
    EXPECT_TRUE(stepsUntil([&] { return picturesIn(1) == 0; }));
    EXPECT_EQ(picture->onDevice().width(), 1024);
}

TEST_F(Redraw, ALargePictureIsDecodedBesideTheFramesButACaptureWaitsForIt) {
    writeResource("wide.png", encodePng(Image(1024, 1024, Color32(0, 255, 0, 255))));
    const auto wide = add<SpriteRenderer>("{at: [145, 105, -5], SpriteRenderer: {sprite: wide, size: [20, 20]}}");
    const Handle<Texture> picture = wide->sprite()->texture();

    // The first picture with it starts its decoding and goes on without it; the frames after try again.
    EXPECT_EQ(picturesIn(1), 1);
    EXPECT_TRUE(picture->isStillComing());
    EXPECT_TRUE(stepsUntil([&] {
        if (!picture->isStillComing()) return true;
        EXPECT_EQ(picturesIn(1), 1);
        return false;
    }));

    writeResource("wide2.png", encodePng(Image(1024, 1024, Color32(0, 0, 255, 255))));
    wide->setSprite(Resources::load<Sprite>("wide2"));
    wide->setSize({20, 20});
    EXPECT_THAT(screenshot().at(145, 105), isAbout(blue));
}

TEST_F(Redraw, AFrameThatWaitedLongForTheProcessorStillSendsANewPictureButOneThatWorkedLongLeavesItForLater) {
    // On a starved machine a frame waits long for the processor before it draws. Timed by the clock, every frame had
    // spent its budget before it came to the pictures, and the new ones stayed off the screen for seconds.
    const Handle<SlowFrame> slow = camera->sceneObject().addComponent<SlowFrame>();
    for (const bool asleep : {true, false}) {
        SCOPED_TRACE(asleep ? "asleep" : "at work");
        const std::string name = asleep ? "new_green" : "new_blue";
        writeResource(name + ".png", encodePng(Image(16, 16, Color32(0, asleep ? 255 : 0, asleep ? 0 : 255, 255))));
        add<SpriteRenderer>(
            fmt::format("{{at: [145, 105, -5], SpriteRenderer: {{sprite: {}, size: [20, 20]}}}}", name));
        slow->asleep = asleep;
        slow->seconds = 2 * Painter::loadingBudgetSeconds;
        EXPECT_EQ(picturesIn(1), 1);
        EXPECT_EQ(graphics::statistics().leftOut, !asleep);
        slow->seconds = 0;
        EXPECT_EQ(picturesIn(1), asleep ? 0 : 1) << "what was left out comes in the next picture";
        EXPECT_FALSE(graphics::statistics().leftOut);
    }
}

TEST_F(Redraw, APicturePreparedAheadIsInTheFirstPictureThatShowsIt) {
    writeResource("wide.png", encodePng(Image(1024, 1024, Color32(0, 255, 0, 255))));
    const auto wide = add<SpriteRenderer>("{at: [145, 105, -5], SpriteRenderer: {sprite: wide, size: [20, 20]}}");
    const Handle<Texture> picture = wide->sprite()->texture();
    graphics::preparePictures();
    for (int tries = 0; tries < 1000; ++tries) {
        graphics::beginFrame();  // So that only the decoding can keep it back.
        if (!picture->isStillComing()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    // Nothing was left out, so the frame after has nothing to draw.
    EXPECT_EQ(picturesIn(1), 1);
    EXPECT_EQ(picturesIn(1), 0);
    EXPECT_FALSE(picture->isStillComing());
}

}  // namespace
}  // namespace engine

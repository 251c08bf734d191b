#include "engine/graphics/stage.h"

#include "engine/assets/resources.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "tests/engine/graphics/drawing_test.h"

namespace engine {
namespace {

using namespace test;

/// Counts what the view events tell.
struct ViewCount : Component {
    void onEnterView() override { ++entered; }
    void onLeaveView() override { ++left; }

    int entered = 0;
    int left = 0;
};

/// What a scene showed and told over a few frames.
struct Seen {
    std::vector<Image> shots;
    std::vector<int> drawCalls;
    std::vector<int> renderers;
    std::vector<std::pair<int, int>> events;  ///< Entered and left, for each object that counts them.
};

class StageTest : public DrawingTest {
protected:
    /// The same few dozen renderers on screen, with `fillers` off screen among them; then some of each are moved,
    /// destroyed, switched off and on again. They are of every kind that the survey tells apart, or else sprites of
    /// one look, which are drawn together, in one piece of the painter's room; unless `anotherLook` puts one of another
    /// look off screen, which has each drawn in turn.
    Seen play(int fillers, bool mixed, bool anotherLook = false) {
        const auto sprite = Resources::load<Sprite>("quarters");
        const auto material = create<Material>(nullptr, Resources::load<Texture>("quarters"));
        std::vector<Handle<SceneObject>> counted;
        std::vector<Handle<SceneObject>> spare;
        Handle<Transform> parent;
        constexpr int shown = 40;
        for (int i = 0; i < shown; ++i) {
            for (int j = 0; j < fillers / shown; ++j) {
                const auto filler = SceneObject::create();
                filler->transform().setPosition({-1000.0f - j, 0, 0});
                filler->addComponent<SpriteRenderer>()->setSprite(sprite);
                spare.push_back(filler);
            }
            const auto object = SceneObject::create();
            object->transform().setPosition({10.0f + 7 * (i % 20), 20.0f + 4 * i % 90, static_cast<float>(i % 7)});
            if (mixed && i % 5 == 3) {
                object->addComponent<MeshRenderer>()->setSharedMesh(Resources::load<Mesh>("meshes/quad"));
                object->getComponent<MeshRenderer>()->setSharedMaterial(material);
                object->transform().setLocalScale({12, 12, 1});
            } else if (mixed && i % 13 == 6) {
                object->addComponent<MeshRenderer>()->setSharedMesh(Resources::load<Mesh>("meshes/cube"));
                object->transform().setLocalScale({9, 9, 9});
            } else {
                const auto renderer = object->addComponent<SpriteRenderer>();
                renderer->setSprite(sprite);
                renderer->setSize({15, 15});
                if (mixed && i % 4 == 1) renderer->setColor({1, 0.5f, 0.25f, 0.7f});
            }
            if (i % 9 == 4) {
                if (!parent) parent = &SceneObject::create()->transform();
                object->transform().setParent(parent);
            }
            object->addComponent<ViewCount>();
            counted.push_back(object);
        }
        // Off screen at first, then in view.
        const auto comer = SceneObject::create();
        comer->transform().setPosition({-300, 60, 2});
        comer->addComponent<SpriteRenderer>()->setSprite(sprite);
        comer->addComponent<ViewCount>();
        counted.push_back(comer);
        const auto other = SceneObject::create();
        if (anotherLook) {
            other->transform().setPosition({-2000, 0, 0});
            other->addComponent<SpriteRenderer>()->setSprite(sprite);
            other->getComponent<SpriteRenderer>()->setColor({0.5f, 0.5f, 1, 1});
        }

        Seen seen;
        const auto look = [&] {
            step();
            seen.shots.push_back(screenshot());
            seen.drawCalls.push_back(graphics::statistics().drawCalls);
            seen.renderers.push_back(graphics::statistics().renderers);
        };
        look();
        destroy(counted[7]);
        counted[12]->getComponent<Renderer>()->setEnabled(false);
        if (mixed) counted[20]->getComponent<Renderer>()->setColor(Color::green());
        parent->translate({6, -3, 0});
        comer->transform().setPosition({80, 60, 2});
        for (std::size_t i = 0; i < spare.size(); i += 97) destroy(spare[i]);
        look();
        counted[12]->getComponent<Renderer>()->setEnabled(true);
        counted[30]->transform().setPosition({-500, 0, 0});
        look();
        for (const Handle<SceneObject>& object : counted) {
            if (object)
                seen.events.emplace_back(object->getComponent<ViewCount>()->entered,
                                         object->getComponent<ViewCount>()->left);
        }

        for (const auto* objects : {&counted, &spare}) {
            for (const Handle<SceneObject>& object : *objects) destroy(object);
        }
        destroy(&parent->sceneObject());
        destroy(other);
        step(2);
        return seen;
    }
};

TEST_F(StageTest, ALargeSceneSurveyedAndDrawnOnSeveralThreadsDrawsAndTellsAsASmallOne) {
    for (const bool mixed : {true, false}) {
        const Seen small = play(0, mixed);
        const Seen large = play(Stage::sharedFrom + 400, mixed);

        ASSERT_EQ(large.shots.size(), small.shots.size());
        for (std::size_t i = 0; i < small.shots.size(); ++i)
            EXPECT_TRUE(large.shots[i].pixels == small.shots[i].pixels) << "frame " << i << ", mixed " << mixed;
        EXPECT_NE(small.shots[0].pixels, small.shots[1].pixels);
        EXPECT_EQ(large.drawCalls, small.drawCalls);
        EXPECT_EQ(large.renderers, small.renderers);
        EXPECT_EQ(large.events, small.events);
    }
}

TEST_F(StageTest, CopiesOfOneLookDrawnTogetherDrawAsWhenEachIsDrawnInTurn) {
    for (const int fillers : {0, static_cast<int>(Stage::sharedFrom) + 400}) {
        const Seen together = play(fillers, false);
        const Seen inTurn = play(fillers, false, true);

        ASSERT_EQ(together.shots.size(), inTurn.shots.size());
        for (std::size_t i = 0; i < inTurn.shots.size(); ++i)
            EXPECT_TRUE(together.shots[i].pixels == inTurn.shots[i].pixels) << "frame " << i << ", fillers " << fillers;
        EXPECT_EQ(together.drawCalls, inTurn.drawCalls);
        EXPECT_EQ(together.renderers, inTurn.renderers);
        EXPECT_EQ(together.events, inTurn.events);
    }
}

TEST_F(StageTest, ALargeSceneInViewDrawsAsASmallOneWhileItsOrderItsLookAndItsViewChange) {
    // The fillers are in view and of the same look, but of no size: the large scene is drawn from copies kept at
    // their turns, which the survey writes where the order and the look hold, and it must show what the few show.
    const auto sprite = Resources::load<Sprite>("quarters");
    const auto material = create<Material>(nullptr, Resources::load<Texture>("quarters"));
    const auto play = [&](int fillers, bool quads) {
        const auto place = [&](Vector3 at, float side) {
            const auto object = SceneObject::create();
            object->transform().setPosition(at);
            if (quads) {
                const auto renderer = object->addComponent<MeshRenderer>();
                renderer->setSharedMesh(Resources::load<Mesh>("meshes/quad"));
                renderer->setSharedMaterial(material);
                object->transform().setLocalScale({side, side, 1});
            } else {
                object->addComponent<SpriteRenderer>()->setSprite(sprite);
                object->getComponent<SpriteRenderer>()->setSize({18, 18});
                object->transform().setLocalScale({side / 18, side / 18, 1});
            }
            return object;
        };
        std::vector<Handle<SceneObject>> shown;
        std::vector<Handle<SceneObject>> spare;
        for (int i = 0; i < 12; ++i) {
            for (int j = 0; j < fillers / 12; ++j)
                spare.push_back(place({5.0f + (37 * j) % 150, 5.0f + (23 * j) % 110, static_cast<float>(j % 9)}, 0));
            shown.push_back(place({15.0f + 11 * i, 20.0f + 7 * i, static_cast<float>(i % 5)}, 18));
        }
        // One that its parent places, which the calling thread surveys.
        const auto parent = SceneObject::create();
        shown[0]->transform().setParent(&parent->transform());
        const auto color = [&](const Handle<SceneObject>& object, Color to) {
            if (quads) {
                object->getComponent<MeshRenderer>()->setColor(to);
            } else {
                object->getComponent<SpriteRenderer>()->setColor(to);
            }
        };
        const auto moveAll = [&](Vector3 by) {
            for (const auto& object : shown) object->transform().translate(by);
        };

        // A capture surveys again, where nothing moved since the frame's survey unless `parentMoves`: then the
        // calling thread surveys its child.
        std::vector<Image> shots;
        const auto look = [&](bool parentMoves = false) {
            step();
            if (parentMoves) parent->transform().translate({1, 0, 0});
            shots.push_back(screenshot());
        };
        look();
        moveAll({1, 2, 0});  // In place.
        look();
        moveAll({1, 0, 0});
        look(true);
        shown[3]->transform().setPosition({40, 40, 8});  // Behind all, in a new order.
        look();
        moveAll({-2, 1, 0});
        look();
        color(shown[5], {1, 0.5f, 0.25f, 1});  // Another look, drawn in turn, and another order.
        shown[3]->transform().setPosition({40, 40, -1});
        look();
        color(shown[5], Color::white());  // One look again, in the order that came in between.
        moveAll({1, -1, 0});
        look();
        shown[8]->transform().setPosition({-500, 0, 3});  // Out of view and back, in the same order.
        look();
        if (!spare.empty()) {  // One fewer.
            destroy(spare[5]);
            spare.erase(spare.begin() + 5);
        }
        moveAll({0, 1, 0});
        look();
        shown[8]->transform().setPosition({60, 60, 3});
        look();
        for (const auto* objects : {&shown, &spare}) {  // One look, but another.
            for (const Handle<SceneObject>& object : *objects) color(object, {0.5f, 1, 0.5f, 1});
        }
        look();
        // The same look, but the picture placed otherwise; a sprite's look has no material.
        if (quads) material->setTextureOffset({0.25f, 0});
        moveAll({1, 1, 0});
        look();

        for (const auto* objects : {&shown, &spare}) {
            for (const Handle<SceneObject>& object : *objects) destroy(object);
        }
        destroy(parent);
        material->setTextureOffset({0, 0});
        step(2);
        return shots;
    };
    for (const bool quads : {false, true}) {
        const std::vector<Image> few = play(0, quads);
        const std::vector<Image> many = play(static_cast<int>(Stage::sharedFrom) + 300, quads);
        ASSERT_EQ(many.size(), few.size());
        for (std::size_t i = 0; i < few.size(); ++i)
            EXPECT_TRUE(many[i].pixels == few[i].pixels) << "frame " << i << ", quads " << quads;
        for (std::size_t i = 1; i < few.size(); ++i) EXPECT_NE(few[i - 1].pixels, few[i].pixels) << "frame " << i;
    }
}

/// Switches its camera off after it draws, and has another clear the screen.
struct HandOver : Component {
    void onAfterRender() override {
        sceneObject().getComponent<Camera>()->setEnabled(false);
        next->setClearMode(ClearMode::Color);
    }

    Handle<Camera> next;
};

TEST_F(StageTest, ACameraLeftAloneByAnotherInTheFrameDrawsWhatDrawsItselfAmongManyAsAmongFew) {
    // The first camera's hook leaves the last to draw alone, so that the stage surveys for it; the middle one, which
    // sees no cube and so draws the sprites all as copies, still draws before it.
    constexpr int cubes = 5;
    const auto sprite = Resources::load<Sprite>("quarters");
    const auto draw = [&](int fillers) {
        const auto first = spawn("{at: [80, 60, -100], Camera: {size: 60, depth: -2}}")->getComponent<Camera>();
        const auto middle = spawn("{at: [80, 60, -100], Camera: {size: 60, depth: -1}}")->getComponent<Camera>();
        middle->setCullingMask(~(1 << cubes));
        camera->setClearMode(ClearMode::Nothing);
        first->sceneObject().addComponent<HandOver>()->next = camera;
        std::vector<Handle<SceneObject>> objects;
        for (int i = 0; i < fillers + 12; ++i) {
            const auto object = SceneObject::create();
            object->transform().setPosition({15.0f + 11 * (i % 12), 20.0f + 7 * (i % 12), static_cast<float>(i % 5)});
            object->addComponent<SpriteRenderer>()->setSprite(sprite);
            object->getComponent<SpriteRenderer>()->setSize({18, 18});
            if (i >= 12) object->transform().setLocalScale({0, 0, 1});
            objects.push_back(object);
        }
        const auto cube = SceneObject::create();
        cube->setLayer(cubes);
        cube->transform().setPosition({40, 100, 0});
        cube->transform().setLocalScale({20, 20, 20});
        cube->addComponent<MeshRenderer>()->setSharedMesh(Resources::load<Mesh>("meshes/cube"));
        objects.push_back(cube);

        const Image shot = screenshot();
        for (const auto& object : objects) destroy(object);
        destroy(&first->sceneObject());
        destroy(&middle->sceneObject());
        camera->setClearMode(ClearMode::Color);
        step(2);
        return shot;
    };
    const Image few = draw(0);
    const Color32 background = few.at(155, 60);
    EXPECT_TRUE(few.at(40, 100) != background || few.at(40, 20) != background);  // The cube, whichever way up.
    EXPECT_TRUE(draw(static_cast<int>(Stage::sharedFrom) + 300).pixels == few.pixels);
}

TEST_F(StageTest, SpritesThatSwapTheirDepthsAreDrawnInTheirNewOrderAmongManyAsAmongFew) {
    // Nothing joins the list or leaves it. Among 1,023 others, all farther, the two meet in the drawing order where a
    // large scene's chunks of 128 meet, and swapping them spoils the order there alone; among 2,047, where the check
    // of the order runs on the worker threads, chunks of 256 meet there.
    const auto sprite = Resources::load<Sprite>("quarters");
    const auto drawSwapping = [&](int fillers) {
        const auto place = [&](Vector3 at, Color color) {
            const auto object = SceneObject::create();
            object->transform().setPosition(at);
            object->addComponent<SpriteRenderer>()->setSprite(sprite);
            object->getComponent<SpriteRenderer>()->setColor(color);
            return object;
        };
        const auto first = place({80, 60, 1}, Color::white());
        std::vector<Handle<SceneObject>> spare;
        for (int i = 0; i < fillers; ++i) spare.push_back(place({-1000.0f - i, 0, 3}, Color::white()));
        const auto last = place({90, 70, 2}, {0.2f, 0.4f, 1, 1});
        std::vector<Image> shots{screenshot()};
        first->transform().setPosition({80, 60, 2});
        last->transform().setPosition({90, 70, 1});
        shots.push_back(screenshot());
        // Swapped back in a frame that is not drawn, and then a frame in which nothing changes: the order is checked
        // against what was last drawn, not against the frame before.
        first->transform().setPosition({80, 60, 1});
        last->transform().setPosition({90, 70, 2});
        step(2);
        shots.push_back(screenshot());
        for (const auto& object : spare) destroy(object);
        destroy(first);
        destroy(last);
        step();
        return shots;
    };
    const std::vector<Image> few = drawSwapping(0);
    EXPECT_NE(few[0].pixels, few[1].pixels);
    EXPECT_EQ(few[0].pixels, few[2].pixels);
    for (const int fillers : {1023, static_cast<int>(Stage::orderCheckSharedFrom) - 1}) {
        const std::vector<Image> many = drawSwapping(fillers);
        for (std::size_t i = 0; i < few.size(); ++i)
            EXPECT_TRUE(many[i].pixels == few[i].pixels) << "frame " << i << ", fillers " << fillers;
    }
}

TEST_F(StageTest, OnlyAnObjectThatListensIsToldOfItsView) {
    const auto sprite = Resources::load<Sprite>("quarters");
    const auto quiet = SceneObject::create();
    quiet->addComponent<SpriteRenderer>()->setSprite(sprite);
    const auto listening = SceneObject::create();
    listening->addComponent<SpriteRenderer>()->setSprite(sprite);
    const auto count = listening->addComponent<ViewCount>();
    for (const auto& object : {quiet, listening}) object->transform().setPosition({-1000, 0, 0});
    step();

    Stage& stage = Stage::instance();
    const auto moveAndTell = [&](const Handle<SceneObject>& object, Vector3 to) {
        object->transform().setPosition(to);
        stage.survey();
        return stage.sendViewEvents();
    };
    EXPECT_FALSE(moveAndTell(quiet, {60, 60, 0}));  // A later survey would find what this one found.
    EXPECT_FALSE(moveAndTell(quiet, {-1000, 0, 0}));
    EXPECT_TRUE(moveAndTell(listening, {60, 60, 0}));
    EXPECT_TRUE(moveAndTell(listening, {-1000, 0, 0}));
    EXPECT_EQ(std::pair(count->entered, count->left), std::pair(1, 1));
}

}  // namespace
}  // namespace engine

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "tests/vantu/vantu_test.h"
#include "vantu/input_x.h"

namespace {

using namespace vantu;
using testing::ElementsAre;
using testing::IsEmpty;

class Button : public test::VantuTest {
protected:
    Handle<ButtonX> add(const std::string& name, const std::string& settings = "{}") {
        return spawn("{use: VantuData/Button, name: " + name + ", ButtonX: " + settings + "}")->getComponent<ButtonX>();
    }

    std::vector<std::string> callsSoon() {
        stepSeconds(0.1f);
        return std::exchange(game->calls, {});
    }

    Handle<test::ButtonGame> game = make<test::ButtonGame>();
};

TEST_F(Button, ShrinksWhilePressedAndActsAfterTheRelease) {
    const Transform& child = add("Dice")->transform().child(0);
    fingerDown(centre);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(child.localScale().x, 0.85f);
    EXPECT_EQ(ButtonXExtension::lastHitInfo().collider->name(), "Dice");
    EXPECT_THAT(callsSoon(), IsEmpty());

    fingerUp();
    EXPECT_THAT(callsSoon(), ElementsAre("Action_Dice"));
    tap(centre);
    stepSeconds(0.5f);
    EXPECT_EQ(child.localScale(), Vector3::one());
}

TEST_F(Button, AFingerMaySlipAFiftiethOfTheScreen) {
    add("Dice");
    for (const auto& [slip, clicks] : {std::pair{Vector2{20, 15}, 1u}, {{21, 0}, 0u}, {{0, 16}, 0u}}) {
        drag(centre, centre + slip);
        EXPECT_EQ(callsSoon().size(), clicks) << slip.x << " " << slip.y;
    }
}

TEST_F(Button, TheFlagsChooseTheCall) {
    const char* table[][3] = {
        {"Dice", "{doGetEventOfTouchDown: true}", "Action_Dice_TouchDown"},
        {"card$3", "{CallFunctionByIndex: true}", "card 3"},
        {"card$2", "{CallFunctionByIndex: true, doGetEventOfTouchDown: true}", "card down 2"},
    };
    for (const auto& [name, settings, call] : table) {
        const auto button = add(name, settings);
        tap(centre);
        EXPECT_THAT(callsSoon(), ElementsAre(call));
        engine::destroyNow(&button->sceneObject());
    }
}

TEST_F(Button, NothingHappensWithoutInputOrAfterItsEnd) {
    const auto button = add("Dice");
    InputX::setEnabled(false);
    tap(centre);
    InputX::setEnabled(true);

    fingerDown(centre);
    step();
    engine::destroyNow(&button->sceneObject());
    add("Dice");
    fingerUp();
    EXPECT_THAT(callsSoon(), IsEmpty());
}

TEST_F(Button, FaultyButtonsAreReported) {
    spawn("{name: card, BoxCollider: {}, ButtonX: {CallFunctionByIndex: true}}");
    tap(centre);
    EXPECT_THAT(callsSoon(), IsEmpty());
    EXPECT_TRUE(log.takeError("_AnimationChild in card doesn't exist."));
    EXPECT_TRUE(log.takeError("Transform To move Not Found in card"));
    EXPECT_TRUE(log.takeError("has no '$'"));
}

TEST_F(Button, ANewClickSoundLeavesTheOldClipAlive) {
    const auto first = engine::create<AudioClip>(std::vector<float>(8000), 1, 8000);
    const auto second = engine::create<AudioClip>(std::vector<float>(8000), 1, 8000);
    ButtonXExtension::SetButtonClickSound(first, 1);
    ButtonXExtension::SetButtonClickSound(second, 0.5f);
    ButtonXExtension::SetButtonClickSound(second, 0.1f);
    add("Dice");
    tap(centre);

    const auto source = find<engine::AudioSource>("One shot audio");
    EXPECT_EQ(source->clip(), second);
    EXPECT_EQ(source->volume(), 0.5f);
    EXPECT_TRUE(first);
}

TEST_F(Button, AnchoredThingsFollowTheSidesOfAWideScreen) {
    restart(1280, 720);
    const auto left = add("Dice", "{horizontalAnchor: Left, DoRepositionAccordingToScreen: true}");
    const auto right = spawn("ButtonReposition: {horizontalAnchor: Right, DoScaleAccToScreen: true}");
    step();

    EXPECT_NEAR(left->transform().position().x, -2.2222f, 1e-3f);
    EXPECT_NEAR(right->transform().position().x, 2.2222f, 1e-3f);
    EXPECT_EQ(right->transform().localScale(), Vector3::one());
}

}  // namespace

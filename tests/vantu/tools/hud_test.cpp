#include "vantu/tools/hud.h"

#include "engine/graphics/text_mesh.h"
#include "tests/vantu/vantu_test.h"
#include "vantu/input_x.h"
#include "vantu/tools/localization.h"

namespace {

using namespace vantu;
using Language = VantuLocalizationController::Language;
using Hud = test::VantuTest;

TEST_F(Hud, HoldsTheInputUntilThreeSecondsAfterTheLastOutcome) {
    const auto hud = VantuHud::Instance();
    hud->HideProcessingWithError("Failed");
    stepSeconds(2);
    hud->ShowProcessingHud("Trying again");
    stepSeconds(4);
    EXPECT_FALSE(InputX::enabled());
    EXPECT_NEAR(find<Transform>("StatusImg")->localEulerAngles().z, 120, 1);

    hud->HideProcessingWithSuccess("Saved");
    stepSeconds(2.9f);
    EXPECT_FALSE(InputX::enabled());
    stepSeconds(0.2f);
    EXPECT_TRUE(InputX::enabled());
    EXPECT_FALSE(hud->sceneObject().activeSelf());
}

TEST_F(Hud, EachStateShowsItsOwnSymbol) {
    // Points on the ring's top, the tick's corner and the cross's middle.
    const auto lit = [] {
        const engine::Image image = screenshot();
        return std::array{image.at(510, 480).g > 200, image.at(500, 403).g > 200, image.at(512, 432).g > 200};
    };
    VantuHud::Instance()->ShowProcessingHud("");
    EXPECT_EQ(lit(), (std::array{true, false, false}));
    VantuHud::Instance()->HideProcessingWithSuccess("");
    EXPECT_EQ(lit(), (std::array{false, true, false}));
    VantuHud::Instance()->HideProcessingWithError("");
    EXPECT_EQ(lit(), (std::array{false, false, true}));
}

TEST_F(Hud, TextsFollowTheLanguageAsFarAsTheFilesGo) {
    writeResource("Vantu/VantuLocalization/Well done.txt", "Bien hecho\nb\nc\nd\nBravo\r\n");
    const auto label = spawn("{TextMesh: Well done, VantuLocalization: {}}")->getComponent<engine::TextMesh>();
    const auto gone = spawn("{TextMesh: Well done, VantuLocalization: {}}");
    step();
    engine::destroy(gone);
    step();

    const std::pair<Language, const char*> table[] = {{Language::French, "Bravo"},
                                                      {Language::Japanese, "Well done"},
                                                      {Language::Hindi, "Well done"},
                                                      {Language::English, "Well done"},
                                                      {Language::Spanish, "Bien hecho"}};
    for (const auto& [language, text] : table) {
        label->sceneObject().setActive(false);
        label->sceneObject().setActive(true);
        VantuLocalizationController::Instance()->setCurrentLanguage(language);
        EXPECT_EQ(label->text(), text);
    }

    VantuHud::Instance()->ShowProcessingHud("Well done");
    EXPECT_EQ(find<engine::TextMesh>("StatusText")->text(), "Bien hecho");
}

}  // namespace

/*
 * Plays the start scene by scripted touches and checks its sound, its language choice and the gate
 * before the info panel. Loudness is measured from recorded samples, and texts are read from the
 * scene. Where a setting has to last, restart() comes between the change and the check, so that
 * the answer comes from what was stored.
 */
#include <fmt/format.h>

#include <cmath>

#include "app/popups/parent_locked_popup.h"
#include "app/popups/popup_dialog.h"
#include "engine/graphics/text_mesh.h"
#include "engine/math/random.h"
#include "quern/gui/control.h"
#include "quern/localization/language_database.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

class Home : public test::PlayTest {
protected:
    float loudestDuring(float seconds) {
        float peak = 0;
        for (const float sample : recordSound(seconds)) peak = std::max(peak, std::abs(sample));
        return peak;
    }
};

TEST_F(Home, TheTuneAndTheClickAreHeardUntilTheSoundIsSwitchedOffForGood) {
    start();
    const float tune = loudestDuring(2);
    EXPECT_GT(tune, 0.02f);
    // The finger only goes down here and is lifted by "up 0" below, so the recording begins at the
    // press itself and catches the click.
    fingerDown(pointOf("btn_lang"));
    const float withClick = loudestDuring(0.3f);
    EXPECT_GT(withClick, tune);
    EXPECT_LT(withClick, 1);
    play("up 0\nwait 0.5\ntap btn_close\nwait 0.5\ntap btn_sound");

    restart();
    start();
    EXPECT_TRUE(isActive("sound_off"));
    fingerDown(pointOf("btn_lang"));
    EXPECT_LT(loudestDuring(1), 1e-4f);
}

TEST_F(Home, DrummingOnTheBackButtonSwitchesNothingHere) {
    start("ToyApp");
    const engine::Vector2 back = pointOf("hub_back");
    for (int i = 0; i < 7; ++i) {
        tap(back);
        stepSeconds(0.3f);
        // Checked after each tap, since something opened by one tap and closed by a later one
        // would go unnoticed at the end.
        ASSERT_FALSE(isActive("sound_off") || isActive("panel"));
    }
    EXPECT_EQ(engine::Scene::name(), "Home");
}

TEST_F(Home, TheLanguageChangesTheTextsAndOutlastsARestart) {
    start();
    play("tap btn_lang\nwait 0.5\ntap swedish\nwait 0.5");
    restart();
    start();
    play("tap btn_lang\nwait 0.5");
    EXPECT_EQ(find<engine::TextMesh>("language_popup/panel/title")->text(), "Språk");
    EXPECT_TRUE(isActive("swedish/tick"));

    popupDialog::showPopup("NoNetwork", 1, true);
    EXPECT_EQ(find<engine::TextMesh>("message/panel/text")->text(), "Det finns ingen internetanslutning.");
    play("wait 2");
    EXPECT_FALSE(isActive("message/panel"));
}

TEST_F(Home, TheGateOpensForOneWhoReadsAndNotForRandomKeys) {
    start();
    for (int attempt = 0; attempt < 40; ++attempt) {
        play("tap btn_info\nwait 0.4");
        while (parentLockedPopup::singleton->isOpen()) play(fmt::format("tap key{}", engine::Random::range(1, 10)));
        ASSERT_FALSE(isActive("info/panel"));
    }

    play("tap btn_info\nwait 0.4");
    const std::string words = parentLockedPopup::singleton->CodeText->text();
    // Looks for a digit word at every position, so the keys are tapped in reading order whatever
    // separates the words. Were the text "two five", position 0 would give key2 and position 4
    // key5.
    for (std::size_t at = 0; at < words.size(); ++at) {
        for (int digit = 1; digit <= 9; ++digit) {
            const std::string word = quern::languageDatabase::GetText(fmt::format("Digit{}", digit));
            if (words.compare(at, word.size(), word) == 0) play(fmt::format("tap key{}", digit));
        }
    }
    play("until info/panel\nwait 0.5\ntap door_toys\nwait 1");
    EXPECT_EQ(engine::Scene::name(), "Home");

    // hitMask belongs to no scene object, so a value left behind would carry over into the next
    // scene.
    engine::Scene::load("ToyApp");
    step(2);
    EXPECT_EQ(quern::control::hitMask, quern::control::allLayers);
}

}  // namespace
}  // namespace tovemark

/*
 * Plays the film menu through its screen, with scripts of taps and waits, and checks what is seen,
 * heard and left on disk. The fixture enters the menu, and a test can point the films at a folder
 * or at a local HTTP server that misbehaves in a chosen manner. Failures are read from the popup
 * by expectMessage(), and recovery is checked by expectMenuIsBack(). A download leaves a file and
 * a stored size, and several tests damage one to see how the other is used. Further tests cover
 * the star bank and the loading of games.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <stdio.h>

#include <cmath>
#include <limits>
#include <thread>

#include "app/game/mini_game.h"
#include "engine/assets/resources.h"
#include "engine/graphics/text_mesh.h"
#include "engine/platform/application.h"
#include "engine/storage/preference_file.h"
#include "engine/storage/preferences.h"
#include "engine/video/video_player.h"
#include "games/garage/star_score_screen.h"
#include "games/garage/toddler_content_menu.h"
#include "media/film_store.h"
#include "media/movie_auto_player.h"
#include "media/movie_linker.h"
#include "quern/gui/control.h"
#include "quern/localization/language_database.h"
#include "tests/support/http_server.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

namespace fs = std::filesystem;
using Manner = test::HttpServer::Manner;
using engine::Preferences;
using quern::control;

class ContentMenu : public test::PlayTest {
protected:
    ContentMenu() { enter("films"); }
    // The timeout is shared by the whole program, so it is put back here, which also happens when
    // a test stops at a failed assertion.
    ~ContentMenu() override { filmStore::timeoutSeconds = _usualTimeout; }

    // Counts from 0, while the tiles and rows on the screen count from 1: film(0) is movie:1 and
    // row1.
    static Handle<MovieInfo> film(int index) { return ToddlerContentMenu::singleton->getAllMovieData().at(index); }
    // Reads the address as a file path, so it needs the films to come from the package. The tests
    // take these bytes before they call setSource().
    static std::string packagedFilm() { return *engine::readTextFile(MovieLinker::getServerUrl("film_duckling")); }
    static bool isPlaying() { return MovieLinker::singleton->isPlaying(); }

    void setSource(const std::string& source) {
        engine::writeTextFile(dataFolder() / "film-source.txt", source + "\n");
    }

    /// Waits for the error popup to show the text of that key, and to go again.
    void expectMessage(std::string_view key) {
        play("until message/panel 30");
        // The text is looked up by its key, so the check also holds after a change of language.
        // Waiting for the popup to go keeps the next message from being mistaken for this one.
        EXPECT_EQ(find<engine::TextMesh>("message/panel/text")->text(), quern::languageDatabase::GetText(key)) << key;
        ASSERT_TRUE(stepUntil([] { return !isActive("message/panel"); }));
    }

    void expectMenuIsBack() {
        EXPECT_TRUE(isActive("menu_root"));
        EXPECT_FALSE(isPlaying());
        // A menu that shows could still be deaf to taps if the mask had stayed narrowed.
        EXPECT_EQ(control::hitMask, control::allLayers);
    }

private:
    int _usualTimeout = filmStore::timeoutSeconds;
};

TEST_F(ContentMenu, AFilmStartsAfterHalfASecondIsSeenAndHeardAndLeadsBackHome) {
    // Not playing after the first 0.2 seconds and playing after the second brackets the delay.
    play("tap movie:2\ntap movie:1\nwait 0.2");
    EXPECT_FALSE(isPlaying());
    play("wait 0.2");
    EXPECT_TRUE(isPlaying());

    play("until film_player/picture\nwait 1");
    // Heights in the picture count from the bottom, so 20 lies in the bar below the film, 160 in
    // its grass and 650 in its sky.
    const engine::Image shot = screenshot();
    EXPECT_EQ(shot.at(512, 20), engine::Color32::black());     // The film keeps its shape.
    EXPECT_GT(shot.at(400, 160).g, shot.at(400, 160).b + 50);  // Grass below,
    EXPECT_GT(shot.at(400, 650).b, 220);                       // sky above.
    EXPECT_GT(std::ranges::max(recordSound(1)), 0.02f);

    play("tap close_film\nwait 0.5");
    expectMenuIsBack();
    play("tap menu_root/home\nuntil movies\nwait 1");
    EXPECT_FALSE(isActive("content_menu"));
}

TEST_F(ContentMenu, PlayAllRunsThroughEveryFilmAndACancelComesBackToIt) {
    const auto announced = [] { return find<engine::TextMesh>("autoplay/panel/film/title")->text(); };
    // Two taps on next without a wait between them move on by one film, from 0 to 1. Stopping
    // keeps the place, so starting again announces film 1; next then leads to film 2, and next
    // after the last one ends the round.
    play("tap btn_playall\nwait 0.5\ntap btn_next\ntap btn_next\nwait 0.5");
    EXPECT_EQ(announced(), film(1)->title());
    play("tap btn_stop\nwait 0.5\ntap btn_playall\nwait 0.5");
    EXPECT_EQ(announced(), film(1)->title());
    play("tap btn_next\nwait 0.5\ntap btn_next\nwait 0.5");
    expectMenuIsBack();

    play("tap btn_playall");
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(announced(), film(index)->title());
        // The film must still run after 15 seconds and give the menu back within 2 more, so it is
        // neither cut short nor stuck at its end.
        play("until film_player/picture\nwait 15");
        EXPECT_TRUE(isPlaying());
        play("until menu_root 2");
    }
    expectMenuIsBack();
    EXPECT_FALSE(find<MovieAutoPlayer>("autoplay")->isRunning());
}

TEST_F(ContentMenu, ADownloadedFilmPlaysWithTheSourceGoneUntilItIsDamaged) {
    {
        const test::HttpServer server(packagedFilm());
        setSource(server.address());
        play("tap movie:2\nuntil film_player/picture\nwait 2\ntap close_film\nwait 0.5");
        play("tap btn_downloads\nwait 0.5\ntap row1/action\ntap row3/action");
        ASSERT_TRUE(stepUntil([] { return film(0)->Local && film(2)->Local; }));
    }
    // The server ended with its scope, so movie:1 has to come from the disk. A tap on the action
    // of a row that is already downloaded deletes its copy.
    play(
        "tap row3/action\ntap btn_moviedownloader_close\nwait 0.5\ntap movie:1\nuntil film_player/picture\ntap "
        "close_film\nwait 0.5");
    EXPECT_FALSE(film(2)->Local || fs::exists(filmStore::localFile(filmStore::fileName(film(2)->Id))));

    const fs::path copy = filmStore::localFile(filmStore::fileName(film(0)->Id));
    // With 1000 bytes the file no longer matches its stored size, so it is deleted and the film is
    // streamed instead, which fails with NoServer as the source is gone.
    fs::resize_file(copy, 1000);
    play("tap movie:1");
    expectMessage("NoServer");
    EXPECT_FALSE(fs::exists(copy));
}

TEST_F(ContentMenu, ADownloadedFilmOutlastsAStoreThatCouldNotBeReadAndIsFoundAgainOnceItComesIn) {
    {
        const test::HttpServer server(packagedFilm());
        setSource(server.address());
        play("tap btn_downloads\nwait 0.5\ntap row1/action");
        ASSERT_TRUE(stepUntil([] { return film(0)->Local; }));
    }
    // The size of the film has to be in the file before it is moved aside, since the copy is
    // recognised by it later.
    ASSERT_TRUE(Preferences::flush());
    const fs::path copy = filmStore::localFile(filmStore::fileName(film(0)->Id));
    const fs::path file = dataFolder() / "preferences.db";
    const fs::path held = dataFolder() / "held.db";
    Preferences::close();
    fs::rename(file, held);
    fs::create_directory(file);  // It cannot be opened, as one held past the wait cannot.
    Preferences::open(file);
    EXPECT_TRUE(log.takeError("Could not read " + file.string()));

    film(0)->updateState();
    EXPECT_FALSE(film(0)->Local);
    EXPECT_TRUE(fs::exists(copy)) << "the store knows no size yet, which is no sign of damage";

    // At once, so that the store is never missing, which would read as a new one.
    ASSERT_EQ(renameat2(AT_FDCWD, held.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE), 0);
    // Local changes in updateState(), so each try calls it anew, after 20 milliseconds of real
    // time.
    ASSERT_TRUE(stepUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        film(0)->updateState();
        return film(0)->Local;
    }));
}

TEST_F(ContentMenu, EveryFailureIsToldAndLeavesTheMenuWorkingAndNoFileBehind) {
    filmStore::timeoutSeconds = 1;
    test::HttpServer server(packagedFilm());
    // This server answers, but with bytes that are no film. That is told as ServerProblem, unlike
    // an empty source or a folder that does not exist, which give NoServer.
    const test::HttpServer garbage(std::string(5000, 'x'));
    const auto playFails = [&](std::string_view key) {
        play("tap movie:1");
        expectMessage(key);
        expectMenuIsBack();
    };
    for (const std::string& source : {std::string(), (dataFolder() / "nowhere").string()}) {
        setSource(source);
        playFails("NoServer");
    }
    setSource(garbage.address());
    playFails("ServerProblem");

    setSource(server.address());
    // Each manner is met twice, by streaming and by downloading. The empty cache folder shows that
    // the part which did arrive is not left behind.
    for (const Manner manner : {Manner::NotFound, Manner::CutShort, Manner::Stall}) {
        server.manner = manner;
        playFails("ServerProblem");
        play("tap btn_downloads\nwait 0.5\ntap row1/action");
        expectMessage("ServerProblem");
        play("tap btn_moviedownloader_close\nwait 0.5");
        EXPECT_FALSE(film(0)->Local || film(0)->isDownloading());
        EXPECT_TRUE(fs::is_empty(engine::Application::cacheFolder()));
    }

    // The server still stalls from the last pass, so the download is under way when the second tap
    // cancels it. A cancel shows no message.
    play("tap btn_downloads\nwait 0.5\ntap row1/action");
    EXPECT_TRUE(film(0)->isDownloading());
    play("tap row1/action\ntap btn_moviedownloader_close\nwait 0.5");
    EXPECT_TRUE(fs::is_empty(engine::Application::cacheFolder()));
    EXPECT_FALSE(film(0)->isDownloading() || isActive("message/panel"));

    engine::Application::environment().reachability = engine::Reachability::NotReachable;
    playFails("NoNetwork");
}

TEST_F(ContentMenu, ASourceThatFallsSilentIsGivenUpWithThePopupOnceItsTimeoutHasPassed) {
    using namespace std::chrono_literals;
    filmStore::timeoutSeconds = 2;
    test::HttpServer server(packagedFilm());
    server.manner = Manner::Stall;
    setSource(server.address());
    const auto silence = [&](const std::string& taps, std::string_view message) {
        // The timeout runs in real time, so it is measured with a clock and not in frames. The
        // time is taken before expectMessage(), which waits until the popup has gone.
        const auto start = std::chrono::steady_clock::now();
        play(taps + "\nuntil message/panel 60");
        const auto waited = std::chrono::steady_clock::now() - start;
        expectMessage(message);
        return waited;
    };
    // The half that came is fetched well within a second. A line that falls silent after a burst kept the download
    // going for several seconds more than a silent one.
    EXPECT_LT(silence("tap btn_downloads\nwait 0.5\ntap row1/action", "ServerProblem"), 4s) << "downloaded";
    play("tap btn_moviedownloader_close\nwait 0.5");
    EXPECT_FALSE(film(0)->Local || film(0)->isDownloading());
    // A stream would first play the half that came. One that does not begin waited for one read after another.
    server.manner = Manner::Silent;
    EXPECT_LT(silence("tap movie:1", "NoServer"), 4s) << "streamed";
    expectMenuIsBack();
}

TEST_F(ContentMenu, OnlyAWholeFilmIsKeptAndAKeptOneThatFailsIsDeletedWithItsSize) {
    const auto local = [] { return filmStore::localFile(filmStore::fileName(film(0)->Id)); };
    const auto sizeKey = [&] { return "MovieSize." + local().filename().string(); };
    const auto download = [&] { play("tap btn_downloads\nwait 0.5\ntap row1/action"); };
    const std::string whole = packagedFilm();
    std::string garbled = whole;
    std::fill(garbled.begin() + 32, garbled.begin() + 6000, 'x');  // Where the film's index lies.
    {
        // As long as the real film, so a check of the length would let it pass; the content has to
        // be looked at before a download is kept.
        const test::HttpServer wrong(std::string(whole.size(), 'x'));
        setSource(wrong.address());
        download();
        expectMessage("ServerProblem");
        play("tap btn_moviedownloader_close\nwait 0.5");
        EXPECT_FALSE(film(0)->Local || fs::exists(local()) || Preferences::hasKey(sizeKey()));
        EXPECT_TRUE(fs::is_empty(engine::Application::cacheFolder()));
    }
    // A film cut short is not kept, whether the server said how long it is or not. Half of this film, whose index
    // comes first, opens and shows its first picture; the other lacks only its last bytes.
    for (const auto& [body, manner] :
         {std::pair(whole, Manner::Unannounced), std::pair(whole.substr(0, whole.size() - 10), Manner::Whole)}) {
        // In the second pass the announced length is that of the shortened body, so the lack of
        // ten bytes has to show in the film itself.
        test::HttpServer cut(body);
        cut.manner = manner;
        setSource(cut.address());
        download();
        expectMessage("ServerProblem");
        play("tap btn_moviedownloader_close\nwait 0.5");
        EXPECT_FALSE(film(0)->Local || fs::exists(local()) || Preferences::hasKey(sizeKey())) << body.size();
        EXPECT_TRUE(fs::is_empty(engine::Application::cacheFolder()));
    }

    // Damaged on the disk, at its stored size.
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), garbled}) {
        engine::writeTextFile(local(), damaged);
        // With a stored size that matches, updateState() takes the damaged file for a whole film,
        // and the damage comes to light when it is played.
        Preferences::setString(sizeKey(), std::to_string(damaged.size()));
        film(0)->updateState();
        ASSERT_TRUE(film(0)->Local);
        play("tap movie:1");
        expectMessage("ServerProblem");
        expectMenuIsBack();
        EXPECT_FALSE(fs::exists(local()) || Preferences::hasKey(sizeKey()));
    }
    play("tap movie:1");
    expectMessage("NoServer");  // Streamed, then, from the source that is gone.
}

TEST_F(ContentMenu, ADamagedPackagedFilmSaysSo) {
    const fs::path films = dataFolder() / "films";
    fs::create_directories(films / "movies_plix_razi_toy");
    for (const auto& [id, damage] :
         {std::pair("film_duckling", 2), std::pair("film_rocket", 0), std::pair("film_seed", 3)}) {
        // A damage of 2 keeps the first half, 0 replaces all bytes at the same length, and 3
        // spoils 100000 bytes further in and leaves the start as it was. The source is set after
        // the loop, because getServerUrl() must still lead to the package here.
        std::string bytes = *engine::readTextFile(MovieLinker::getServerUrl(id));
        if (damage == 3) {
            std::fill(bytes.begin() + 100000, bytes.begin() + 200000, 'x');
        } else {
            bytes = damage ? bytes.substr(0, bytes.size() / damage) : std::string(bytes.size(), 'x');
        }
        engine::writeTextFile(films / "movies_plix_razi_toy" / filmStore::fileName(id), bytes);
    }
    setSource(films.string());
    for (const char* tile : {"movie:1", "movie:2", "movie:3"}) {
        play(fmt::format("tap {}", tile));
        expectMessage("ServerProblem");
        expectMenuIsBack();
    }
}

TEST_F(ContentMenu, ADraggedRowComesToRestInTheMiddleAndStartsNothing) {
    for (const char* to : {"20%,60%", "90%,60%"}) {
        play(fmt::format("drag movie:2 {}\nwait 2", to));
        // Dragged to either side, the tile has to return to the middle of the screen, 512 across.
        EXPECT_NEAR(pointOf("movie:2").x, 512, 8) << to;
        EXPECT_FALSE(isPlaying());
    }
}

TEST_F(ContentMenu, TheLanguageButtonShowsItsPopupWhichGivesTheControlsBack) {
    play("tap films_page/btn_lang\nwait 0.5\ntap swedish\nwait 0.5");
    expectMenuIsBack();
    // The language is part of the file name, so a change of language leads to another file.
    EXPECT_THAT(MovieLinker::getServerUrl("x"), testing::EndsWith("/movies_plix_razi_toy/x_sv_720P.mp4"));
}

TEST_F(ContentMenu, TheBankStoresAWinAtOnceAndCountsItUp) {
    engine::Preferences::setInt("StarsCollected", 7);
    const auto bank = StarScoreScreen::singleton;
    EXPECT_FALSE(bank->active());
    bank->Show(15);
    // The sum is stored at once, 7 + 15 = 22, while the counter starts from the old one and takes
    // about five seconds to catch up.
    EXPECT_EQ(engine::Preferences::getInt("StarsCollected"), 22);
    EXPECT_EQ(bank->CountText->text(), "0007");
    stepSeconds(4.9f);
    EXPECT_FALSE(bank->IsDone());
    ASSERT_TRUE(stepUntil([&] { return bank->IsDone(); }, 0.5f));
    EXPECT_EQ(bank->CountText->text(), "0022");

    bank->Show(3);
    play("until score_star(Clone)");
    bank->Show(2);  // A star of the last win flies on and counts on the new one's display.
    EXPECT_TRUE(isActive("score_star(Clone)"));
    ASSERT_TRUE(stepUntil([&] { return bank->IsDone(); }, 6));
    // The second win starts its display at 25, and its own 2 stars and the one still in flight
    // make 28. The store holds 22 + 3 + 2 = 27.
    EXPECT_EQ(bank->CountText->text(), "0028");
    EXPECT_EQ(engine::Preferences::getInt("StarsCollected"), 27);

    bank->Show(3);
    play("until score_star(Clone)");
    // Hiding removes the star in flight, but the win was stored by Show(), so 27 + 3 stays.
    bank->Hide();
    stepSeconds(0.5f);
    EXPECT_FALSE(bank->active() || isActive("score_star(Clone)"));
    EXPECT_EQ(engine::Preferences::getInt("StarsCollected"), 30);
}

TEST_F(ContentMenu, AFullBankStaysFullOnTheCounterAndOnDisk) {
    // Adding 3 to the largest int must stop there and not overflow. The file is read back as well,
    // to see that the value outlasts the write.
    constexpr int most = std::numeric_limits<int>::max();
    engine::Preferences::setInt("StarsCollected", most);
    const auto bank = StarScoreScreen::singleton;
    bank->Show(3);
    ASSERT_TRUE(stepUntil([&] { return bank->IsDone(); }, 6));
    EXPECT_EQ(bank->CountText->text(), "2147483647");
    ASSERT_TRUE(engine::Preferences::flush());
    EXPECT_EQ(engine::readPreferenceFile(dataFolder() / "preferences.db").at("StarsCollected"),
              engine::PreferenceValue(most));
}

TEST_F(ContentMenu, AGameThatIsLeftWhileTheBankCountsTakesTheBankWithIt) {
    ToddlerContentMenu::singleton->SetLoadGameResource("Games/PaintGame");
    play("until paint_bucket\nwait 0.5");
    StarScoreScreen::singleton->Show(5);
    play("tap back_btn\nuntil menu_root\nwait 1");
    EXPECT_FALSE(StarScoreScreen::singleton->active());
    EXPECT_EQ(engine::Preferences::getInt("StarsCollected"), 5);
}

// Counts how often the menu loads it and offers it a finger. assignPointer() returns true through
// the comma, so it accepts each one.
struct countingGame : miniGame {
    void loadGame() override { ++loads; }
    bool assignPointer(quern::inputPointer2&) override { return ++fingers, true; }
    void clearGame() override {}
    void quitLevel() override {}
    void nextLevel() override {}
    void initializeGame() override {}
    void resetGame() override {}
    int loads = 0;
    int fingers = 0;
};

TEST_F(ContentMenu, OnlyAGameOnTheTemplatesRootIsLoadedAndGivenFingers) {
    types().add<countingGame>();
    writeResource("Games/Own.yaml", "{name: own, countingGame: {}}");
    writeResource("Games/Inner.yaml", "{name: outer, children: [{name: inner, countingGame: {}}]}");
    // The inner game is active too, yet gets neither call, because it sits on a child of the
    // template.
    for (const auto& [path, game, told] :
         {std::tuple{"Games/Own", "own(Clone)", 1}, {"Games/Inner", "outer(Clone)/inner", 0}}) {
        ToddlerContentMenu::singleton->SetLoadGameResource(path);
        ASSERT_TRUE(stepUntil([&] { return isActive(game); })) << path;
        play("wait 1\ntap 500,400");
        EXPECT_EQ(find<countingGame>(game)->loads, told) << path;
        EXPECT_EQ(find<countingGame>(game)->fingers, told) << path;
        ToddlerContentMenu::singleton->CloseGame();
        play("until menu_root\nwait 1");
    }
}

TEST_F(ContentMenu, PlayAllOfflineOffersOnlyWhatIsDownloadedInThisLanguage) {
    // The films still come from the package here, so the download is done before the source is
    // taken away.
    play("tap btn_downloads\nwait 0.5\ntap row2/action");
    ASSERT_TRUE(stepUntil([] { return film(1)->Local; }));
    setSource("");
    play("tap btn_moviedownloader_close\nwait 0.5\ntap btn_playall\nwait 0.5");
    // Film 0 is not downloaded, so the round begins with film 1.
    EXPECT_EQ(find<engine::TextMesh>("autoplay/panel/film/title")->text(), film(1)->title());

    // The copy was made in the first language and does not count for Swedish, so nothing is left
    // to play and the round does not start.
    play("tap btn_stop\nwait 0.5\ntap films_page/btn_lang\nwait 0.5\ntap swedish\nwait 0.5\ntap btn_playall");
    EXPECT_FALSE(find<MovieAutoPlayer>("autoplay")->isRunning());
    expectMessage("NoServer");
}

}  // namespace
}  // namespace tovemark

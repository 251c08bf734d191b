/*
 * Plays the garage easel and its gallery of six paintings, from choosing a page to saving, hanging
 * and coming back after a restart. Paintings are files in the data folder, one for each slot,
 * while the preferences hold how many there are and which was saved last once the slots have
 * wrapped round. The tests break one side or the other, by removing files, damaging the store or
 * simulating disk faults, and then check that the next save takes the right slot and leaves the
 * other paintings as they were. Comparisons on disk go through paintingsIn(), those on screen
 * through hanging() and the active state of the images.
 */
#include "games/puzzle/paint/toddler_paint.h"

#include <functional>
#include <thread>

#include "app/components/failed_save.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_file.h"
#include "engine/storage/preferences.h"
#include "games/puzzle/paint/paint_gallery.h"
#include "quern/render/sprite_quad.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using engine::Color32;
using engine::Preferences;

class GaragePaint : public test::PlayTest {
protected:
    GaragePaint() { enter("garage_paint"); }

    static Handle<ToddlerPaint> game() { return find<ToddlerPaint>("easel(Clone)"); }

    Color32 choose(const std::string& color) {
        play("tap color_" + color);
        return game()->paintColor();
    }

    // Both the drawer and the page need their 0.6 seconds before the next tap.
    void choosePage(const std::string& page) { play("tap drop_in_btn\nwait 0.6\ntap " + page + "\nwait 0.6"); }
    void toggleGallery() { play("tap gallery_btn\nwait 0.6"); }

    // Slots count from 1 as the file names do, the images from 0. The reference points into the
    // texture, so copy the picture if it has to outlast a change of page.
    static const engine::Image& hanging(int slot) {
        return game()->Images.at(slot - 1)->renderer()->sharedMaterial()->mainTexture()->image();
    }
};

TEST_F(GaragePaint, SevenPaintingsFromTheHomeScreenAndBackToTheGarage) {
    choosePage("cat_drawing");
    play("tap paint_bucket");
    std::vector<Color32> used;
    for (const char* color : {"red", "orange", "yellow", "lime", "green", "blue", "pink"}) {
        // Checked before each of the seven saves, so the first six must leave the key unset; the
        // seventh wraps round to slot 1 and writes it.
        EXPECT_FALSE(Preferences::hasKey("Paint.Images.Last"));
        used.push_back(choose(color));
        play("tap 512,680\ntap save_btn");  // The wall above the cat.
    }
    // A copy, since the page is chosen again before the lines are compared.
    const engine::Image lines = game()->TopQuad->renderer()->sharedMaterial()->mainTexture()->image();

    choosePage("cat_drawing");
    EXPECT_EQ(pixelAt(512, 680), used.back()) << "The same page again keeps its paint.";

    toggleGallery();
    for (int slot = 1; slot <= paintGallery::slots; ++slot) {
        EXPECT_TRUE(game()->Images[slot - 1]->active());
        // The seventh painting has replaced the first, so slot 1 shows colour 6 and slots 2 to 6
        // show colours 1 to 5.
        EXPECT_EQ(hanging(slot).at(448, 690), used[slot == 1 ? 6 : slot - 1]) << slot;
    }
    EXPECT_EQ(Preferences::getInt("Paint.Images.Count"), 6);
    EXPECT_EQ(Preferences::getInt("Paint.Images.Last"), 1);

    const engine::Image& saved = hanging(1);
    int misplaced = 0;
    for (int y = 0; y < lines.height; ++y) {
        for (int x = 0; x < lines.width; ++x) {
            const Color32 line = lines.at(x, y);
            // The lines lie in the middle of the saved picture: if it is 200 pixels wider, column
            // 0 of the lines is column 100 there.
            const Color32 pixel = saved.at(x + (saved.width - lines.width) / 2, y + (saved.height - lines.height) / 2);
            // Opaque line pixels must be saved unchanged, and fully clear ones must show the last
            // paint or white. Pixels in between are a blend and are not judged.
            misplaced += line.a == 255 ? pixel != line : line.a == 0 && pixel != used[6] && pixel != Color32::white();
        }
    }
    EXPECT_EQ(misplaced, 0);

    EXPECT_EQ(choose("red"), used.back()) << "The open gallery locks the easel.";
    // Saving and clearing are locked as well: the last slot stays 1, and the paint is still there
    // once the gallery closes.
    play("tap save_btn\ntap trash_btn");
    EXPECT_EQ(Preferences::getInt("Paint.Images.Last"), 1);
    toggleGallery();
    EXPECT_EQ(pixelAt(512, 680), used.back());

    choosePage("Empty");
    play("tap 512,400");
    EXPECT_EQ(pixelAt(170, 140), used.back());

    play("tap back_btn\ntap back_btn\nuntil game6:PaintGame\nwait 1");
    EXPECT_FALSE(isActive("easel(Clone)"));
    play("tap game6:PaintGame\nuntil paint_bucket\nwait 1");
    const Color32 blue = choose("blue");
    play("tap 500,400");
    EXPECT_EQ(pixelAt(500, 400), blue);
    play("tap back_btn\nuntil game6:PaintGame\nwait 1\ntap menu_root/home\nuntil tool_games");
}

TEST_F(GaragePaint, ABadFileOrAFailedSaveCostsNoOtherPainting) {
    play("tap save_btn\ntap save_btn\ntap save_btn");
    // The gallery hangs all three paintings once while their files are good, so it must later take
    // down what it has already shown.
    toggleGallery();
    toggleGallery();
    std::filesystem::remove(dataFolder() / "Image1");
    engine::writeTextFile(dataFolder() / "Image2", "no picture");

    // A folder that is not empty cannot be replaced by a file, so the save into slot 4 fails.
    // Neither the count nor a key may then speak of that painting.
    std::filesystem::create_directories(dataFolder() / "Image4" / "in the way");
    tap(pointOf("save_btn"));
    EXPECT_TRUE(log.takeError("Image4"));
    EXPECT_EQ(paintGallery::count(), 3);
    EXPECT_FALSE(Preferences::hasKey("Image4"));

    toggleGallery();
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(game()->Images[slot - 1]->active(), slot == 3) << slot;
}

/// The bytes of every painting on disk, by slot.
std::map<int, std::vector<std::uint8_t>> paintingsIn(const std::filesystem::path& folder) {
    // Slots without a readable file are left out, so comparing two of these maps finds missing and
    // added paintings as well as changed bytes.
    std::map<int, std::vector<std::uint8_t>> found;
    for (int slot = 1; slot <= paintGallery::slots; ++slot) {
        if (auto bytes = engine::readFile(folder / paintGallery::fileName(slot))) found[slot] = std::move(*bytes);
    }
    return found;
}

TEST_F(GaragePaint, ALostStoreTakesTheGalleryFromTheFilesAndNoSaveGoesOverAPainting) {
    namespace fs = std::filesystem;
    const fs::path store = dataFolder() / "preferences.db";
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"damaged", [&] { engine::writeTextFile(store, std::string(5000, 'x')); }},
        {"emptied", [] { Preferences::deleteAll(), Preferences::flush(); }},
        {"behind the files", [] { Preferences::setInt("Paint.Images.Count", 1), Preferences::flush(); }},
        // Put back from a copy kept before the last save, the store names the slot before the newest.
        {"an older copy",
         [&] {
             // With fewer paintings than slots this loss does nothing, and the run is an ordinary
             // restart.
             if (Preferences::getInt("Paint.Images.Count") < paintGallery::slots) return;
             const int newest = Preferences::getInt("Paint.Images.Last");
             const auto when = fs::last_write_time(dataFolder() / fmt::format("Image{}", newest));
             // The slot before, counted from 1 and wrapping round: for 2 it is (2 + 4) % 6 + 1 =
             // 1, for 1 it is 5 % 6 + 1 = 6.
             const int before = (newest + paintGallery::slots - 2) % paintGallery::slots + 1;
             // Saves made in quick succession could share a file time. One second between the two
             // makes clear which file is the newer.
             fs::last_write_time(dataFolder() / fmt::format("Image{}", before), when - std::chrono::seconds(1));
             Preferences::setInt("Paint.Images.Last", before), Preferences::flush();
         }},
    };
    for (const auto& [loss, lose] : losses) {
        for (const int saved : {3, 8}) {  // Slots 1 to 6, then 1 and 2 again, the newest.
            SCOPED_TRACE(fmt::format("{}, {} saved", loss, saved));
            // The runs share one data folder, so both the store and the files of the run before
            // have to go.
            Preferences::deleteAll();
            for (const auto& [slot, bytes] : paintingsIn(dataFolder()))
                fs::remove(dataFolder() / fmt::format("Image{}", slot));
            play("tap paint_bucket");
            for (int save = 0; save < saved; ++save) {
                choose(save % 2 ? "red" : "blue");
                play("tap 512,680\ntap save_btn");
            }
            // The store must be on disk before it is damaged, or the loss would be overwritten by
            // what was still waiting to be written.
            Preferences::flush();
            lose();
            restart();
            enter("garage_paint");
            const auto before = paintingsIn(dataFolder());

            toggleGallery();
            for (int slot = 1; slot <= paintGallery::slots; ++slot) {
                EXPECT_EQ(game()->Images[slot - 1]->active(), slot <= std::min(saved, 6)) << slot;
            }
            toggleGallery();
            tap(pointOf("save_btn"));
            // After three saves the next free slot is 4. After eight the newest is 2, so slot 3
            // holds the oldest painting and is the one to replace.
            const int written = saved < 6 ? saved + 1 : 3;
            EXPECT_EQ(Preferences::getInt("Paint.Images.Count"), std::min(saved + 1, 6));
            // Below six paintings the last slot is not recorded, as the first test shows, so there
            // is nothing to compare.
            if (saved >= 6) {
                EXPECT_EQ(Preferences::getInt("Paint.Images.Last"), written);
            }
            auto after = paintingsIn(dataFolder());
            EXPECT_TRUE(after.contains(written));
            // The written slot is taken out of both maps; the others must match byte for byte.
            after.erase(written);
            EXPECT_EQ(after, [&] {
                auto kept = before;
                kept.erase(written);
                return kept;
            }()) << "a painting was lost";
        }
    }
}

TEST_F(GaragePaint, ASaveThatMeetsAFullOrReadOnlyDiskShakesTheButtonAndKeepsTheGallery) {
    struct Healed {
        // Runs also when an assertion leaves the test early, so the fault cannot reach the tests
        // after this one.
        ~Healed() { engine::simulateDiskFault(engine::DiskFault::None); }
    } healed;
    play("tap save_btn\ntap save_btn\nwait 1");
    const auto before = paintingsIn(dataFolder());
    const auto button = engine::Scene::find("save_btn");
    const engine::Vector3 place = button->transform().localPosition();
    for (const engine::DiskFault fault : {engine::DiskFault::Full, engine::DiskFault::ReadOnly}) {
        engine::simulateDiskFault(fault);
        tap(pointOf("save_btn"));
        // Both faults meet slot 3, because the first failure must not have used it up.
        EXPECT_TRUE(log.takeError("Image3"));
        step(8);
        EXPECT_GT(std::abs(button->transform().localPosition().x - place.x), 1) << "it does not shake";
        const auto sound = find<engine::AudioSource>("One shot audio");
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->clip()->name(), "wrong");
        stepSeconds(failedSave::Seconds);
        // Exact equality: the shake must end on the very place it began, or repeated failures
        // would make the button wander.
        EXPECT_EQ(button->transform().localPosition(), place);
        stepSeconds(1);
        // A failed save may leave no partly written painting behind either.
        EXPECT_EQ(paintingsIn(dataFolder()), before);
        EXPECT_EQ(paintGallery::count(), 2);
        engine::simulateDiskFault(engine::DiskFault::None);
        log.clear();
    }
    stepSeconds(1);
    play("tap save_btn\nwait 1");
    EXPECT_EQ(paintGallery::count(), 3);
    EXPECT_EQ(button->transform().localPosition(), place);
}

TEST_F(GaragePaint, APaintingMadeWhileTheStoreCouldNotBeReadIsNotPaintedOverOnceItComesIn) {
    namespace fs = std::filesystem;
    play("tap paint_bucket");
    for (int save = 0; save < 8; ++save) {  // Every slot in use, and slot 2 the newest.
        choose(save % 2 ? "red" : "blue");
        play("tap 512,680\ntap save_btn");
    }
    ASSERT_TRUE(Preferences::flush());
    // In the order they were written, and all before the painting made next, as the clock keeps them.
    auto time = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    // From the oldest to the newest, one second apart: slot 3 becomes 59 seconds old, slot 2
    // becomes 54.
    for (const int slot : {3, 4, 5, 6, 1, 2})
        fs::last_write_time(dataFolder() / paintGallery::fileName(slot), time += std::chrono::seconds(1));

    // Another program holds the store when it is opened, past the wait.
    const fs::path file = dataFolder() / "preferences.db";
    const fs::path held = dataFolder() / "held.db";
    Preferences::close();
    fs::rename(file, held);
    // A folder in the store's place makes opening it fail, while the real store waits under
    // another name.
    fs::create_directory(file);
    Preferences::open(file);
    EXPECT_TRUE(log.takeError("Could not read " + file.string()));
    choose("green");
    // With no store to ask, the slot has to come from the files, and the oldest of them is slot 3.
    play("tap 512,680\ntap save_btn");
    const auto made = paintingsIn(dataFolder());
    ASSERT_TRUE(made.contains(3));

    fs::remove(file);
    // The store that returns still names slot 2 as the last. Taken at its word, it would send the
    // next save to slot 3, over the green painting.
    fs::rename(held, file);
    // Real sleeps of 50 milliseconds, up to five seconds in all, since simulated steps alone let
    // hardly any real time pass.
    for (int tries = 0; tries < 100 && !log.hasInfo("could be read at last"); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        step();
    }
    step();
    choose("yellow");
    play("tap 512,680\ntap save_btn");
    ASSERT_TRUE(Preferences::flush());
    const auto after = paintingsIn(dataFolder());
    EXPECT_TRUE(after.at(3) == made.at(3)) << "the painting made meanwhile was painted over";
    EXPECT_TRUE(after.at(4) != made.at(4));
    // Read from the file itself, so it shows that the corrected slot has reached the disk; hence
    // the flush before.
    EXPECT_EQ(engine::readPreferenceFile(file).at("Paint.Images.Last"), engine::PreferenceValue(4));
}

}  // namespace
}  // namespace tovemark

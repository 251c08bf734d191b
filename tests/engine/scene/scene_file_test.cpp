/*
 * Exercises loading from resource files: templates, scenes, assets and animation clips, and what
 * happens when such files are faulty. A test writes small files into the resource folder, loads
 * them through Resources or Scene, and then looks at the objects, the Probe journal, the log or
 * the screen. Scene loads take effect in step(), so results are checked after it. Faults fall into
 * two groups: damaged YAML is reported as a damaged file, while an unreadable picture, sound, font
 * or text is logged and left out.
 */
#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/graphics/texture.h"
#include "engine/platform/application.h"
#include "engine/scene/animation.h"
#include "tests/engine/scene/probe.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using test::Probe;

/// CRC-32 as the bake works it out, bit by bit.
std::uint32_t crc32(std::string_view bytes) {
    // The usual reflected CRC-32, starting from all ones and inverted at the end; "123456789"
    // gives 0xCBF43926.
    std::uint32_t crc = 0xFFFFFFFF;
    // Unsigned, because a plain char of 0x80 or more could be sign-extended and flip the upper
    // bits of the sum.
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
        // mixed in without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// An asset that can point to another of its kind, so that two files can form a cycle for the sweep
// to judge.
struct Note : Asset {
    static void describe(TypeBuilder<Note>& type) { type.field("next", &Note::next).field("text", &Note::text); }
    Handle<Note> next;
    Handle<TextAsset> text;
};

class SceneFiles : public test::EngineTest {
protected:
    // Files name components and assets by class, so these types must be registered before a test
    // loads anything. The journal is static and may still hold an earlier test's hooks.
    SceneFiles() {
        TypeRegistry::instance().add<Probe, test::EarlyProbe, Note>();
        Probe::take();
    }

    // Written as "thing.yaml" but asked for as "Thing": names are matched without regard to case.
    // A fault in the source comes out as a DataError.
    Handle<SceneObject> loadTemplate(std::string_view source) {
        writeResource("thing.yaml", source);
        return Resources::load<SceneObject>("Thing");
    }
};

TEST_F(SceneFiles, FoldersListedAheadAreTakenOnlyBySettingTheSameFolders) {
    const std::vector<std::string> folders = Resources::folders();
    writeResource("ahead/Note.txt", "written before");

    Resources::scanAhead(folders);
    Resources::setFolders(folders);
    // The lookup ignores case, but the path it returns has the spelling on disk.
    EXPECT_EQ(Resources::findFile("AHEAD/note", {".txt"}),
              (folders.front() / std::filesystem::path("ahead/Note.txt")).string());

    Resources::scanAhead({(dataFolder() / "elsewhere").string()});  // Which holds nothing.
    // The listing made ahead is of another folder, so it must not stand in for these; if it did,
    // the note would not be found.
    Resources::setFolders(folders);
    EXPECT_TRUE(Resources::findFile("ahead/note", {".txt"}));
}

TEST_F(SceneFiles, ACopyCarriesDeclaredFieldsAndLeadsInnerReferencesToItself) {
    const auto original = loadTemplate(R"(
Probe: {number: 2.5, mood: [cross, wild], other: arm, links: [arm/hand, [., 3]]}
children:
  - {name: arm, at: [1, 2], Probe: {other: /, enabled: false}, children: [{name: hand}]}
)")
                              ->getComponent<Probe>();
    // Set on the template itself, to show below that a copy takes only declared fields.
    original->undeclared = 7;
    step();
    // A loaded template is not live: even a step runs none of its hooks.
    EXPECT_EQ(Probe::take(), "");

    const auto copy = instantiate(original);
    // The arm's probe is disabled in the file, so it wakes but is not enabled. Only the top object
    // of the copy gets "(Clone)" in its name.
    EXPECT_EQ(Probe::take(), "thing(Clone).wake thing(Clone).enable arm.wake");
    EXPECT_EQ(copy->number, 2.5f);
    EXPECT_EQ(static_cast<int>(copy->mood), 129);
    EXPECT_EQ(copy->undeclared, 0);
    // In the template, other leads to the arm, and the arm's "/" back to the root. Both must now
    // stay within the copy.
    EXPECT_EQ(copy->other->other, copy);
    EXPECT_EQ(copy->links[0].to, copy->transform().find("arm/hand"));
    // The second link is written by position, [to, gain], so 3 is its gain.
    EXPECT_EQ(copy->links[1].gain, 3);

    const auto arm = instantiate(copy->other);
    // Copying the arm alone leaves the root outside what is copied, so the reference goes on
    // pointing to the first copy's root.
    EXPECT_EQ(arm->other, copy);
    EXPECT_FALSE(arm->transform().parent());
    EXPECT_EQ(arm->transform().position(), Vector3(1, 2, 0));
}

TEST_F(SceneFiles, TemplatesAreUsedWithOverridesAndRepeated) {
    writeResource("tile.yaml", R"(
params: {size: 1}
Probe: {number: <size>, mood: cross}
children: [{name: face, scale: 2}]
)");
    const auto root = loadTemplate(R"(
layer: Gui
Probe: {objects: tile*}
children:
  - use: tile
    repeat: [5, 6, 7]
    columns: 2
    step: [10, -20]
    at: [1, 1]
    name: tile<n>
    with: {size: <item>}
    Probe: {other: ..}
    change: {face: {active: false}}
    children: [{name: extra}]
)");
    const auto& tiles = root->getComponent<Probe>()->objects;
    // The pattern tile* in the root's probe gathers the repeated children, whose names tile<n>
    // count from 1.
    ASSERT_EQ(tiles.size(), 3u);
    const auto last = tiles[2]->getComponent<Probe>();
    EXPECT_EQ(last->name(), "tile3");
    // The third <item> is passed as size, which the template's number takes in place of its
    // default 1.
    EXPECT_EQ(last->number, 7);
    EXPECT_EQ(last->mood, Probe::Mood::cross);
    // With two columns, the third tile is in column 0 of row 1: x = 1 + 0 * 10 and y = 1 + 1 * -20
    // = -19.
    EXPECT_EQ(last->transform().localPosition(), Vector3(1, -19, 0));
    // The template's face comes first, then the extra child added where the tile is used.
    EXPECT_EQ(last->transform().childCount(), 2);
    // The change to face switches it off but leaves the scale of 2 from the template.
    EXPECT_EQ(last->transform().child(0).localScale().x, 2);
    EXPECT_FALSE(last->transform().child(0).sceneObject().activeSelf());
    // Set on the root alone, the layer reaches down through the tile to its face.
    EXPECT_EQ(last->transform().child(0).sceneObject().layer(), Layers::find("Gui"));
}

TEST_F(SceneFiles, FaultsNameFileAndLineAndLeaveNothingBehind) {
    const std::size_t before = ObjectStore::all().size();
    // Each entry becomes the second line of thing.yaml, after its name. "name: twice" is thus a
    // repeated key, and the Probe.number track fails because that object has no Probe.
    for (const char* line :
         {"Nonesuch: {}", "Probe: {size: 1}", "Probe: {other: nobody}", "Probe: {other: '@gone'}", "Probe: {mood: sad}",
          "Probe: {number: x}", "layer: Sky", "use: gone", "use: thing", "at: [1]", "Probe: {number: 1]", "name: twice",
          // A clip's tracks are checked against the tree when the file loads, not when it plays.
          "Animation: {clips: [{name: a, tracks: [[., postion.x, [[0, 0]]]]}]}",
          "Animation: {clips: [{name: a, tracks: [[nobody, position.x, [[0, 0]]]]}]}",
          "Animation: {clips: [{name: a, tracks: [[., Probe.number, [[0, 0]]]]}]}",
          "Animation: {clip: {name: a, tracks: [[., rotation.w, [[0, 0]]]]}}"}) {
        try {
            loadTemplate(std::string("name: thing\n") + line);
            ADD_FAILURE() << line;
        } catch (const DataError& error) {
            // For a template that uses itself only the file is checked, not the line.
            const bool selfUse = line == std::string("use: thing");
            EXPECT_TRUE(std::string(error.what()).starts_with(selfUse ? "thing.yaml:" : "thing.yaml:2:"))
                << error.what();
        }
        EXPECT_TRUE(log.takeError("thing.yaml is damaged")) << line;  // The app can tell its user.
    }
    Resources::sweepUnused();  // The clips written in place are assets, which live until a sweep.
    step();
    // An object left over from a half-built template would show up in this count.
    EXPECT_EQ(ObjectStore::all().size(), before);
}

TEST_F(SceneFiles, ASceneLoadsOnceAtTheFramesEndAfterTheOldOneHasGone) {
    writeResource("scenes/Next.yaml", "objects: [{name: a, Probe: {other: b}}, {name: b, EarlyProbe: {}}]");
    const auto kept = SceneObject::create("kept");
    kept->keepAcrossScenes();
    test::makeProbe("old");
    Scene::load("Next");
    // Asking again before the step must not load the scene twice: the journal below has one wake
    // for each new probe.
    Scene::load("Next");
    step();
    // The old probe still gets its frame, then goes before the new objects wake. b is listed
    // second but wakes first, being an EarlyProbe, and the new probes get no frame in this step.
    EXPECT_EQ(Probe::take(), "old.first old.frame old.disable old.destroy b.wake b.enable a.wake a.enable");
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scene::find("a")->getComponent<Probe>()->other->name(), "b");
    Scene::load("Nowhere");
    step();
    EXPECT_TRUE(log.takeError("Nowhere"));
    // A scene that cannot be found is logged, and the current one stays.
    EXPECT_EQ(Scene::name(), "Next");
}

TEST_F(SceneFiles, APreparedSceneIsReadAheadWithTheFilesItNamesAndItsFaultsStillShowWhenItLoads) {
    writeResource("parts/wheel.yaml", "use: parts/hub");
    writeResource("parts/hub.yaml", "Probe: {number: 1}");
    writeResource("parts/broken.yaml", "children: [{name: hub");
    writeResource("kinds/round.yaml", "Probe: {number: 1}");
    // The wheel leads to the hub through a second file, and the side's path is known only once
    // <kind> is filled in; reading ahead has to follow both.
    writeResource("scenes/Next.yaml",
                  "objects: [{use: parts/wheel, name: front}, {params: {kind: round}, use: kinds/<kind>, name: side}]");
    Scene::prepare("Next");
    Scene::prepare("Nowhere");  // Which takes what the first has read.

    // Written over without a new listing, so that only a file not yet read would show the change.
    const auto overwrite = [&](const std::string& file, std::string_view text) {
        std::ofstream(std::filesystem::path(Resources::folders().front()) / file) << text;
    };
    overwrite("parts/hub.yaml", "Probe: {number: 2}");
    overwrite("kinds/round.yaml", "Probe: {number: 2}");
    overwrite("scenes/Next.yaml", "objects: [{use: parts/hub, name: back}]");
    Scene::load("Next");
    step();
    // The new text of the scene has only an object named back, so finding front shows that the
    // scene file, too, was read before the change.
    EXPECT_EQ(Scene::find("front")->getComponent<Probe>()->number, 1);
    EXPECT_EQ(Scene::find("side")->getComponent<Probe>()->number, 1);

    writeResource("scenes/Broken.yaml", "objects: [use: parts/broken]");
    // The part is cut off in mid-list. Reading ahead must not swallow that fault: it is to be in
    // the log once the scene has loaded.
    Scene::prepare("Broken");
    Scene::load("Broken");
    step();
    EXPECT_TRUE(log.takeError("parts/broken.yaml is damaged"));
}

TEST_F(SceneFiles, ASceneLoadedWhileItsFilesAreStillBeingReadAheadIsWhole) {
    // A chain of parts, each named by the one before, and all by a path with a parameter, which loading takes as they
    // come.
    constexpr int parts = 20;
    // For i = 0 the file reads {name: part0, Probe: {number: 0}, children: [{use: chain/part1}]};
    // part19 has no children and ends the chain.
    for (int i = 0; i < parts; ++i) {
        const std::string next = i + 1 < parts ? fmt::format(", children: [{{use: chain/part{}}}]", i + 1) : "";
        writeResource(fmt::format("chain/part{}.yaml", i),
                      fmt::format("{{name: part{0}, Probe: {{number: {0}}}{1}}}", i, next));
    }
    writeResource("scenes/Chain.yaml",
                  "objects: [{use: chain/part0}, {params: {which: part19}, use: chain/<which>, name: again}]");
    Scene::prepare("Chain");
    // Follows at once, with no step between, so that loading can overtake the reading.
    Scene::load("Chain");
    step();
    for (int i = 0; i < parts; ++i) {
        const auto part = Scene::find(fmt::format("part{}", i));
        ASSERT_TRUE(part) << i;
        EXPECT_EQ(part->getComponent<Probe>()->number, i);
    }
    // The last part is used twice, at the chain's end and here under another name; both must have
    // its number.
    EXPECT_EQ(Scene::find("again")->getComponent<Probe>()->number, parts - 1);
}

TEST_F(SceneFiles, ASweepFreesOnlyWhatNothingLeadsTo) {
    writeResource("words.txt", "hello");
    writeResource("first.yaml", "{asset: Note, next: second}");
    writeResource("second.yaml", "{asset: Note, next: first, text: words}");
    auto note = Resources::load<Note>("first");
    // Kept as an id, which does not hold the text alive as a handle would.
    const ObjectId words = note->next->text.objectId();
    // The handle is gone at the end of this statement. The template's probe refers to its own
    // object, which must not keep it alive.
    const ObjectId unusedTemplate = loadTemplate("Probe: {other: .}").objectId();
    Resources::sweepUnused();
    step();
    // Held from here only by way of note, then second, then the text.
    EXPECT_EQ(note->next->text->text(), "hello");
    EXPECT_FALSE(unusedTemplate.alive());
    // first and second still point to each other, but nothing outside leads to them, so the cycle
    // and its text may go.
    note = nullptr;
    Resources::sweepUnused();
    step();
    EXPECT_FALSE(words.alive());
    // What was swept can be loaded again from its file.
    EXPECT_TRUE(Resources::load<Note>("first"));
}

TEST_F(SceneFiles, ClipsDriveTransformsAndFieldsWithFadesAndAQueue) {
    const auto object = instantiate(loadTemplate(R"(
Probe: {}
Animation:
  clips:
    - {name: slide, tracks: [[., position.x, {linear: [[0, 0], [1, 60]]}], [., Probe.number, [[0, 0], [1, 4]]]]}
    - {name: hold, wrap: loop, tracks: [[., position.x, [[0, 100], [1, 100]]]]}
)"));
    const auto animation = object->getComponent<Animation>();
    const auto x = [&] { return object->transform().localPosition().x; };
    // Slide is already playing, so hold waits for its end instead of cutting it short.
    animation->playQueued("hold");
    step(30);
    // Thirty steps of a sixtieth of a second are half of slide: x is halfway to 60, and number
    // halfway to 4.
    EXPECT_NEAR(x(), 30, 1e-3);
    EXPECT_NEAR(object->getComponent<Probe>()->number, 2, 1e-3);
    step(100);
    // 130 steps in all are well past slide's one second, and the looping hold keeps x at 100.
    EXPECT_FALSE(animation->isPlaying("slide"));
    EXPECT_EQ(x(), 100);

    // Frozen at its start, slide gives a constant x of 0, which makes the fade's weights easy to
    // read.
    animation->state("slide")->speed = 0;
    animation->crossFade("slide", 1);
    step(15);
    // A quarter of the one-second fade has passed: 0.75 * 100 + 0.25 * 0 = 75.
    EXPECT_NEAR(x(), 75, 1e-2);
    step(60);
    EXPECT_FALSE(animation->isPlaying("hold"));
}

TEST_F(SceneFiles, AClipFileLoadedInCodeNamesItsOwnLineForATrackThatNoClassDeclares) {
    for (const char* property : {"postion.x", "rotation.w", "Nonesuch.number", "Probe.numbr", "Probe.undeclared",
                                 "Probe.other", "Probe", "SpriteRenderer.color.alpha"}) {
        writeResource("wobble.yaml", fmt::format("asset: AnimationClip\ntracks:\n  - [., scale, [[0, 1]]]\n"
                                                 "  - [arm, {}, [[0, 0]]]\n",
                                                 property));
        try {
            Resources::load<AnimationClip>("wobble");
            ADD_FAILURE() << property;
        } catch (const DataError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("wobble.yaml:4:")) << error.what();
            EXPECT_THAT(error.what(), testing::HasSubstr(property));
        }
        EXPECT_TRUE(log.takeError("wobble.yaml is damaged")) << property;
    }
    // What a class declares loads, whatever tree the clip is bound to later.
    int written = 0;
    for (const char* property : {"Probe.number", "Probe.enabled", "position.z", "active", "SpriteRenderer.color.a"}) {
        // A name of its own for each clip, sway1 to sway5, so that each load reads a new file.
        const std::string name = fmt::format("sway{}", ++written);
        writeResource(name + ".yaml", fmt::format("asset: AnimationClip\ntracks: [[arm, {}, [[0, 0]]]]\n", property));
        EXPECT_TRUE(Resources::load<AnimationClip>(name)) << property;
    }
}

TEST_F(SceneFiles, AClipTurnsAnObjectHeadOverHeels) {
    const auto object = instantiate(loadTemplate(R"(
rotation: [0, 20, 0]
Animation:
  clips:
    - {name: flip, tracks: [[., rotation.x, {linear: [[0, 0], [1, 360]]}], [., rotation.z, {linear: [[0, 0], [1, 60]]}]]}
)"));
    for (int frame = 1; frame < 60; ++frame) {
        step();
        // The tracks turn 360 and 60 degrees a second, which is 6 and 1 a frame; y has no track
        // and stays at 20. Rotations are compared, not Euler angles, because from frame 15 on x is
        // at or past 90 degrees, where the same rotation can be written with other angles.
        const Quaternion expected = Quaternion::fromEuler(6.0f * frame, 20, frame);
        ASSERT_LT(angle(object->transform().localRotation(), expected), 0.1f) << frame;
    }
}

TEST_F(SceneFiles, ADamagedSoundIsALoggedErrorLikeAnyOtherFaultOfAScene) {
    writeResource("noise.ogg", "no sound");
    writeResource("scenes/Next.yaml", "objects: [{AudioSource: {clip: noise}}]");
    Scene::load("Next");
    step();
    EXPECT_TRUE(log.takeError("noise.ogg"));
}

TEST_F(SceneFiles, APictureSoundOrFontThatCannotBeReadIsLeftOutWithItsFileNamedAndTheRestLoads) {
    const std::vector<std::uint8_t> red = encodePng(Image(8, 8, Color32(255, 0, 0, 255)));
    writeResource("fine.png", red);
    writeResource("garbled.png", "no picture");
    // A sound picture this time: the fault is in the import settings beside it.
    writeResource("unsettled.png", red);
    writeResource("unsettled.import", "density=2 sideways");
    writeResource("fonts/broken.ttf", "no font");
    writeResource("scenes/Next.yaml", R"(
objects:
  - {at: [0, 0, -100], Camera: {background: "#0000ff"}}
  - {name: garbled, SpriteRenderer: garbled}
  - {name: unsettled, SpriteRenderer: unsettled}
  - {name: gone, SpriteRenderer: nowhere}
  - {name: words, TextMesh: {text: "Hej", font: fonts/broken}}
  - {name: fine, SpriteRenderer: fine}
)");
    Scene::load("Next");
    step();
    for (const char* file : {"garbled.png", "unsettled.import", "'nowhere'", "broken.ttf"}) {
        EXPECT_TRUE(log.takeError(file)) << file;
    }
    // Unlike a broken scene or template, these leave the app with no damaged file to report.
    EXPECT_FALSE(Application::damagedFile());
    EXPECT_FALSE(Scene::find("gone")->getComponent<SpriteRenderer>()->sprite());
    // The fine picture still draws, though it is listed after all the faulty ones.
    EXPECT_EQ(pixelAt(512, 384), Color32(255, 0, 0, 255));
    Scene::find("fine")->setActive(false);
    const Image shot = screenshot();
    // With the fine picture off, only the camera's blue may be left; a single pixel of another
    // colour would come from a faulty object.
    EXPECT_EQ(std::ranges::count(shot.pixels, Color32(0, 0, 255, 255)), std::ssize(shot.pixels)) << "a fault draws";
}

TEST_F(SceneFiles, AFileThatIsNotTheOneListedIsDamagedAndLeftOutOrReportedAsItsKindIs) {
    const std::string red = [] {
        const std::vector<std::uint8_t> bytes = encodePng(Image(8, 8, Color32(255, 0, 0, 255)));
        return std::string(bytes.begin(), bytes.end());
    }();
    // Each file's line as the bake wrote it, but for what was damaged since: a line tells of the installed file.
    const std::tuple<std::string, std::string, bool> files[] = {
        {"fine.png", red, true},
        {"spoiled.png", red, false},
        {"cards/spoiled.bytes", red, false},  // A picture kept as text.
        {"spoiled notes.txt", "do re mi", false},
        {"beep.wav", "no sound, but listed as it is", true},
        {"hum.ogg", "no sound either", false},
        {"fonts/spoiled.ttf", "no font", false},
        {"parts/spoiled.yaml", "name: wheel\n", false}};
    std::string list;
    for (const auto& [file, content, whole] : files) {
        writeResource(file, content);
        // One flipped bit makes the listed sum wrong while the size still fits. The spoiled
        // pictures would decode well, so only the sum gives them away.
        const std::uint32_t crc = crc32(content) ^ (whole ? 0 : 1);
        // Sum in eight hex digits, size, then the name, which comes last and may contain spaces.
        list += fmt::format("{:08x} {} {}\n", crc, content.size(), file);
    }
    writeResource("unlisted.png", red);
    // The last line does not have that form, and the lines before it must still count.
    writeResource(".digests", list + "not a line\n");

    EXPECT_TRUE(Resources::load<Texture>("fine"));
    EXPECT_FALSE(Resources::load<TextAsset>("cards/spoiled"));
    EXPECT_FALSE(Resources::load<TextAsset>("spoiled notes"));
    // A spoiled sound still gives a clip, of length 0, where a spoiled text gives an empty handle.
    EXPECT_EQ(Resources::load<AudioClip>("hum")->length(), 0);
    for (const char* said : {"Could not read the text cards/spoiled.bytes: it is not the file that was installed",
                             "Could not read the text spoiled notes.txt", "Could not read the sound hum.ogg"}) {
        EXPECT_TRUE(log.takeError(said)) << said;
    }
    writeResource("scenes/Next.yaml", R"(
objects:
  - {at: [0, 0, -100], Camera: {background: "#0000ff"}}
  - {name: spoiled, SpriteRenderer: spoiled}
  - {name: words, TextMesh: {text: "Hej", font: fonts/spoiled}}
  - {name: fine, at: [-100, 0], scale: 0.5, SpriteRenderer: fine}
  - {name: unlisted, at: [100, 0], scale: 0.5, SpriteRenderer: unlisted}
)");
    Scene::load("Next");
    step();
    EXPECT_TRUE(log.takeError("Could not read the picture spoiled.png"));
    EXPECT_TRUE(log.takeError("Could not read the font"));
    EXPECT_FALSE(Application::damagedFile());
    // Both whole pictures are switched off, the listed and the unlisted one, so that anything but
    // blue must come from the spoiled ones.
    Scene::find("fine")->setActive(false);
    Scene::find("unlisted")->setActive(false);
    const Image shot = screenshot();
    EXPECT_EQ(std::ranges::count(shot.pixels, Color32(0, 0, 255, 255)), std::ssize(shot.pixels)) << "a fault draws";

    // A template has nothing to be left out in favour of, so its load throws, and its file is the
    // one the app reports.
    EXPECT_THROW(Resources::load<SceneObject>("parts/spoiled"), DataError);
    EXPECT_TRUE(log.takeError("parts/spoiled.yaml is damaged"));
    EXPECT_EQ(Application::damagedFile(), "parts/spoiled.yaml");
}

TEST_F(SceneFiles, ASceneOrTemplateThatCannotBeReadIsReportedAsDamagedByItsFile) {
    writeResource("parts/wheel.yaml", "name: wheel\nchildren: [{name: hub");
    writeResource("scenes/Next.yaml", "objects: [use: parts/wheel]");
    Scene::load("Next");
    step();
    EXPECT_TRUE(log.takeError("parts/wheel.yaml is damaged"));
    // The part is named, not the scene that uses it, though the scene was what the app asked for.
    EXPECT_EQ(Application::damagedFile(), "parts/wheel.yaml");
}

}  // namespace
}  // namespace engine

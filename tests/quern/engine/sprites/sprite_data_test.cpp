/*
 * Tests sprite sheets, tile sheets and the atlases that carry them, mostly by sending a definition
 * through the sprite database and looking up what comes out. The fixture builds unloaded atlases
 * from one picture and a definition in XML or binary form; loading one turns the definition into a
 * sheet and registers its sprites. Round trips compare the copy with the original, while other
 * tests feed in cut, missing or damaged data and check that nothing counts as loaded. A last group
 * covers cameras, clipping and frame ranges.
 */
#include "engine/graphics/immediate.h"
#include "quern/core/binary_stream.h"
#include "quern/core/xml_collection.h"
#include "tests/quern/engine/sprites/sprite_test.h"

namespace test {
namespace {

using namespace quern;
using engine::create;
using testing::ElementsAre;
using testing::HasSubstr;

/// Neither a sprite sheet nor a tile sheet, so the database has no list for it.
struct sheetOfNoKind : spriteSheetBase {
    xmlNode toXml() const override { return xmlNode("none"); }
    void fromXml(const xmlNode&) override {}
    void writeBytes(binaryWriter&, iObject*) const override {}
    void readBytes(binaryReader&, iObject*) override {}
};

class SpriteData : public SpriteTest {
protected:
    /// An atlas of the picture "quarters" that is not loaded yet.
    static Handle<spriteAtlasAsset> atlasOf(std::string_view fileName, std::string definition) {
        // The name given to create does not become the id. The id comes from the definition's file
        // name without its ending, so "toys_xml" and "toys_BYTES" both load as "toys".
        const auto atlas = spriteAtlasAsset::create("atlas");
        atlas->Textures.emplace_back().ImageAsset = engine::Resources::load<engine::Texture>("quarters");
        atlas->DefinitionFile = create<engine::TextAsset>(std::move(definition));
        atlas->DefinitionFile->setName(fileName);
        // The ending of the name also decides how the definition is read: as a binary record here,
        // otherwise as text.
        atlas->DefinitionIsBytes = fileName.ends_with("_BYTES");
        return atlas;
    }

    static spriteSheet& sheet() { return *database().findSheet("toys"); }
    // Copies byte for byte, so zero bytes inside a record do not end the string.
    static std::string textOf(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
};

TEST_F(SpriteData, ASheetKnowsItsFramesAndAnimations) {
    EXPECT_EQ(sheet().findFrame("green").pixelRect(), pointRect2(20, 0, 20, 20));
    EXPECT_EQ(sheet().pickFrame({5, 30}).id(), "blue");
    // An unknown id gives a frame called "null" instead of an exception, unlike a search for an
    // unknown sprite or animation.
    EXPECT_EQ(sheet().findFrame("pink").id(), "null");
    EXPECT_EQ(database().find("lamp")->staticFrame().id(), "red");

    const auto cycle = database().findAnimation("lamp.cycle");
    // One entry for each of the four frames, with -1 where there is no event.
    EXPECT_THAT(cycle->frameEvents(), ElementsAre(-1, 7, -1, -1));
    EXPECT_EQ(cycle->sample(0.125f), 1);
    // The time lies far past the end and still gives 3, the index of the last of the four frames.
    EXPECT_EQ(cycle->sample(9), 3);
    EXPECT_FLOAT_EQ(cycle->getPercent(0.625f), 0.25f);
    EXPECT_EQ(database().findAnimation("lamp.intro")->next()->id(), "lamp.once");
    EXPECT_EQ(database().findAnimation("lamp.late")->loopStart(), 1);

    // A type with no animations at all and a type lacking just this one give different messages.
    EXPECT_EQ(errorOf([] { database().find("red")->findAnim("x"); }), "No animations in sprite type \"red\".");
    EXPECT_EQ(errorOf([] { database().find("lamp")->findAnim("x"); }),
              "animation \"x\" not found in sprite type \"lamp\".");
}

TEST_F(SpriteData, BothFormsOfASheetLoseNothing) {
    // The argument false leaves the texture out. Comparing such records also checks the copy made
    // from XML, since anything lost on that way would be missing from its bytes.
    const std::vector<std::uint8_t> record = sheet().toBytes(false);
    for (const auto& atlas : {atlasOf("toys_xml", sheet().toXml().ToString()), atlasOf("toys_BYTES", textOf(record))}) {
        ASSERT_EQ(database().loadAtlas(atlas), spriteAtlasAsset::spriteSheetLoaded);
        const auto& copy = dynamic_cast<spriteSheet&>(*atlas->loadedSheet());
        EXPECT_EQ(atlas->id(), "toys");
        EXPECT_EQ(copy.toBytes(false), record);
        EXPECT_EQ(copy.findSpriteAnimation("lamp.cycle")->getFrameOffset(2), Vector2(1, 2));
        // The link must lead to the copy's own animation, not back into the sheet it was copied
        // from.
        EXPECT_EQ(copy.findSpriteAnimation("lamp.intro")->next(), copy.findSpriteAnimation("lamp.once"));
    }
}

TEST_F(SpriteData, AStoredLoopStartIsKeptAmongTheFrames) {
    // Each case gives an animation, the loop start set on it and the one expected after reading.
    // With four frames, 4 becomes 3, the last index, and -5 becomes 0; an animation without frames
    // also ends at 0.
    const std::tuple<std::string_view, int, int> cases[] = {
        {"lamp.cycle", 4, 3}, {"lamp.cycle", -5, 0}, {"lamp.empty", 2, 0}};
    for (const auto& [id, stored, expected] : cases) {
        const auto original = database().findAnimation(id);
        original->setLoopStart(stored);
        binaryWriter writer;
        original->writeBytes(writer);

        spriteAnimation copy;
        binaryReader reader(writer.bytes());
        copy.readBytes(reader, &sheet());
        EXPECT_EQ(copy.loopStart(), expected) << id;
    }
}

TEST_F(SpriteData, ASheetCanCarryItsTextureAndKeepItsPixels) {
    // Set only on the source. The copy still has its pixels at the end, so the setting travels
    // inside the record.
    sheet().keepPixelsInMemory = true;
    const auto bare = spriteAtlasAsset::create("bare");
    spriteSheet copy(bare);
    // The atlas had no texture; reading a record written with one supplies it. The pixel checked
    // next lies in the green frame, which starts at x 20.
    copy.readBytes(sheet().toBytes(true));

    EXPECT_EQ(bare->mainTexture()->pixel(30, 5), green);
    EXPECT_EQ(copy.textureSize(), Vector2(40, 40));
    EXPECT_NE(copy.pixels(), nullptr);
}

TEST_F(SpriteData, ACutOffDefinitionNeverPassesForLoaded) {
    const std::string record = textOf(sheet().toBytes(false));
    // Each proper prefix is tried, including the empty one. None may load, and the database must
    // end with just the sheet it had before.
    for (std::size_t length = 0; length < record.size(); ++length) {
        const auto atlas = atlasOf("cut_BYTES", record.substr(0, length));
        EXPECT_THROW(atlas->load(database()), endOfStreamError) << length;
        EXPECT_FALSE(atlas->isLoaded());
    }
    EXPECT_EQ(database().sheets().size(), 1u);
}

TEST_F(SpriteData, AnAtlasKeepsItsIdThroughItsRecord) {
    const auto original = atlasOf("farm_xml", std::string(toySheet));
    // The image is switched from a texture to encoded bytes, so the record has to preserve which
    // of the two sources is used.
    original->Textures[0].ImageAsset = nullptr;
    original->Textures[0].ImageBytesAsset = engine::Resources::load<engine::TextAsset>("quarters");
    original->Textures[0].WrapMode = engine::TextureWrap::Mirror;
    binaryWriter writer;
    original->writeBytes(writer, nullptr);

    const auto copy = spriteAtlasAsset::create("");
    // An atlas answers to "Unknown" until it gets its id from a definition or a record.
    EXPECT_EQ(copy->id(), "Unknown");
    binaryReader reader(writer.bytes());
    copy->readBytes(reader, nullptr);
    database().loadAtlas(copy);

    // Unread bytes would shift whatever follows this record in a longer stream.
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_EQ(database().findAtlas("farm"), copy);
    EXPECT_EQ(copy->mainTexture()->wrap(), engine::TextureWrap::Mirror);
    EXPECT_EQ(copy->mainTexture()->filter(), engine::FilterMode::Point);
}

TEST_F(SpriteData, AMissingOrDamagedImageDoesNotLoad) {
    textureReference missing;
    missing.ResourcePath = "nowhere";
    // This selects the search for encoded bytes, and the warning names that kind of file. A
    // missing image is reported by a false result, a damaged one below by an exception.
    missing.ResourceIsBytes = true;
    EXPECT_FALSE(missing.load());
    EXPECT_TRUE(log.hasWarning("No image (.bytes) file found at Resource path \"nowhere\"."));

    const auto atlas = atlasOf("bad", std::string(toySheet));
    // The ready texture is removed so that loading has to decode the bytes.
    atlas->Textures[0].ImageAsset = nullptr;
    atlas->Textures[0].ImageBytesAsset = create<engine::TextAsset>("not a picture");
    EXPECT_EQ(errorOf([&] { database().loadAtlas(atlas); }), "Unable to load atlas texture \"bad\"");
    EXPECT_FALSE(atlas->loadedImage());
}

TEST_F(SpriteData, AnUnloadedAtlasComesBackWithTheSameTypes) {
    // Both handles are taken before the unload. The texture is destroyed, but the sprite type
    // survives outside the database and is put back by the reload, so holders of a type stay
    // valid.
    const auto type = database().find("red");
    const auto texture = toys->mainTexture();

    // With false the atlas stays known to the database, which lets tryLoadAtlas find it by name
    // further down.
    EXPECT_TRUE(database().unloadAtlas("toys", false));
    EXPECT_FALSE(texture);
    EXPECT_FALSE(database().contains(type));
    EXPECT_EQ(errorOf([] { database().find("red"); }), "Couldn't find sprite \"red\"");

    EXPECT_EQ(database().tryLoadAtlas("toys"), spriteAtlasAsset::spriteSheetLoaded);
    step();
    EXPECT_EQ(database().findSprite("red"), type);
    EXPECT_TRUE(toys->getMaterial(0)->mainTexture());

    Handle<engine::Object> found;
    // The path is the atlas id and then the sprite id; a known atlas with an unknown sprite is
    // still a miss.
    EXPECT_TRUE(database().tryFindResource("toys/red", 0, found));
    EXPECT_FALSE(database().tryFindResource("toys/pink", 0, found));
    EXPECT_FALSE(database().unloadAtlas("pink", true));
    EXPECT_TRUE(log.hasWarning("Trying to unload sprite atlas pink not currently in database."));
}

TEST_F(SpriteData, ALoggedLoadReportsEachAtlasAsItGoes) {
    step();
    const auto good = atlasOf("good_xml", std::string(toySheet));
    const auto lazy = atlasOf("lazy_xml", "");
    // An atlas that opts out is reported without the error mark, and under its file name, since
    // its definition was never read.
    lazy->AutoLoad = false;
    const auto odd = atlasOf("odd_xml", "");
    // The sheet is already present but is of neither kind the database files, so this atlas fails
    // while being registered.
    odd->setLoadedSheet(std::make_shared<sheetOfNoKind>());
    const auto load = database().tryLoadAtlasesLogged({nullptr, good, lazy, spriteAtlasAsset::create("empty"), odd});
    // The load is lazy: the list has been handed over, but each atlas is loaded only when the loop
    // below asks for its report. An error does not end the sequence.
    EXPECT_FALSE(good->isLoaded());

    std::vector<std::string> reports;
    for (const auto& [message, isError] : load) reports.push_back((isError ? "! " : "") + message);
    EXPECT_THAT(reports, ElementsAre("! Null atlas ignored", "Sprite Sheet \"good\"",
                                     "\"lazy_xml\" is set to not auto load, and was ignored.",
                                     "! Unable to load atlas \"Unknown\"!", "! Unable to load atlas \"odd\"!"));
}

TEST_F(SpriteData, ACameraWithoutASettingLeavesItsLayersAlone) {
    const auto first = make<engine::Camera>("first");
    // The mask covers layers 0 and 5. Layer 5 gets this camera's 1/64, and so does 40, which is
    // beyond the bits of the mask; layer 1 is not covered and gets 1/32.
    first->setCullingMask(1 | 1 << 5);
    database().setCameras({spriteCameraSetting(64, first)}, {first, make<engine::Camera>("second")});

    EXPECT_EQ(database().getCameraSetting(5).scale(), 1 / 64.0f);
    EXPECT_EQ(database().getCameraSetting(40).scale(), 1 / 64.0f);
    EXPECT_EQ(database().getCameraSetting(1).scale(), 1 / 32.0f);
    EXPECT_THAT(log.warnings(), ElementsAre("No sprite camera settings for camera \"second\""));
}

TEST_F(SpriteData, ATileSheetCutsItsFramesFromAGrid) {
    const auto atlas = atlasOf("tiles", R"(<TILEDATA><tileSheet tileSize="8" padding="2"><tiles count="2"><grass>
        <Top position="3 1" solid="true"/><Edge><left><A position="0 0"/><B position="1 0"/></left></Edge>
        <Extra position="2 2"/></grass></tiles></tileSheet></TILEDATA>)");
    ASSERT_EQ(database().loadAtlas(atlas), spriteAtlasAsset::tileSheetLoaded);
    // The count of 2 admits Top and Edge and leaves out Extra. Edge holds two frames, so three are
    // loaded in all.
    EXPECT_THAT(log.warnings(), ElementsAre(HasSubstr("<tiles count=\"2\"> attribute, loaded maximum of 2.")));

    const auto tiles = database().findTileMap("tiles");
    std::vector<std::vector<spriteFrameReference>> ranges;
    tiles->findFrameRange(ranges, "grassEdge");
    // Frame names join the tile, its part and the frame, without the "left" group. That group
    // becomes one inner list of the range.
    EXPECT_THAT(ranges, ElementsAre(ElementsAre(tiles->findFrame("grassEdgeA"), tiles->findFrame("grassEdgeB"))));
    // Cells are 8 wide plus 2 of padding, so column 3 starts at 30 and row 1 at 10.
    EXPECT_EQ(tiles->findFrame("grassTop").pixelRect(), pointRect2(30, 10, 8, 8));
    EXPECT_EQ(tiles->frames().count, 3);

    binaryWriter writer;
    tiles->writeBytes(writer, nullptr);
    spriteTileSheet copy(atlas);
    binaryReader reader(writer.bytes());
    copy.readBytes(reader, nullptr);
    // Grid positions give the same area in the copy, which shows that tile size and padding were
    // stored.
    EXPECT_EQ(copy.getUvs({3, 1}), tiles->findFrame("grassTop").uvs());

    database().unloadAtlas(atlas, true);
    EXPECT_TRUE(database().tileMaps().empty());
}

TEST_F(SpriteData, AClippedFrameDrawsOnlyItsPartInsideTheClip) {
    const auto target = create<engine::RenderTexture>(40, 40);
    engine::Immediate::pushTarget(target);
    engine::Immediate::setEdges(0, 40, 40, 0);
    sheet().findFrame("all").draw({0, 0, 40, 40}, {10, 0, 30, 30});
    engine::Immediate::popTarget();

    // Clipping cuts the picture without squeezing it: blue stays left of x 20 and green right of
    // it, as in the whole frame, while column 5 and row 5 stay empty.
    EXPECT_EQ(target->pixel(15, 25), blue);
    EXPECT_EQ(target->pixel(25, 15), green);
    EXPECT_EQ(target->pixel(5, 25).a, 0);
    EXPECT_EQ(target->pixel(25, 5).a, 0);
}

TEST(SpriteFrames, ARangeIsARunOfNumbers) {
    spriteFrameCollection frames(5);
    frames.ids = {"run001", "run002", "run003", "run005", "walk004"};
    frames.count = 5;
    std::vector<spriteFrameReference> range;
    // The run starts at number 2 and matches "run002" despite its zeros. It ends after 3, because
    // "walk004" has another prefix and "run005" lies beyond the gap. The results are positions in
    // the list, hence 1 and 2.
    frames.findFrameRange(range, {}, "run", 2);
    EXPECT_THAT(range, ElementsAre(spriteFrameReference(1, {}), spriteFrameReference(2, {})));
}

}  // namespace
}  // namespace test

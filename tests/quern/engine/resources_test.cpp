/*
 * Tests resource packages from loading and lookup to their binary form and their disposal. The
 * fixture writes a few source resources; loading a package builds a scene whose collector fills
 * the database, and the tests then search, delete or serialize what is there. The binary tests
 * take the bytes of a well-filled package, read them back through one helper, and repeat that with
 * bytes cut short, altered or random. Packages obtained from the database belong to the current
 * scene, so they must be used before another scene is loaded.
 */
#include "engine/assets/resources.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "quern/audio/audio_effect_collector.h"
#include "quern/audio/audio_reference.h"
#include "quern/engine/pools/pool_collector.h"
#include "quern/engine/resources/resource_classes.h"
#include "quern/engine/resources/resource_collector.h"
#include "quern/engine/resources/resource_reference.h"
#include "quern/engine/sprites/sprite_database.h"
#include "tests/support/package_test.h"

namespace quern {
namespace {

using engine::create;
using test::throwsText;
using bytes = std::vector<std::uint8_t>;

// The two pooled objects serve as pool templates and the particle effect as an effect. The note
// holds five bytes, a length that the binary round trip checks.
class Packages : public test::PackageTest {
protected:
    Packages() {
        writeResource("ball.yaml", "pooledObject: {}");
        writeResource("bat.yaml", "pooledObject: {}");
        writeResource("dust.yaml", "particleEffect: {burst: 3}");
        writeResource("note.txt", "hello");
    }

    // getCollection is called only for its effect, as its result is dropped: texts() is
    // dereferenced right after it.
    static std::shared_ptr<resourcePackage> withText(std::string name, std::string_view id, std::string text) {
        auto package = std::make_shared<resourcePackage>(name);
        package->getCollection(resourcePackage::_collectionIndex_text);
        package->texts()->addResource(create<textResource>(id, text));
        return package;
    }

    // A damaged form makes this throw. An unsupported version does not: the caller then gets a
    // package that kept its default name, with a warning in the log.
    static std::unique_ptr<resourcePackage> read(const bytes& stored) {
        auto package = std::make_unique<resourcePackage>();
        binaryReader reader(stored);
        package->readBytes(reader, nullptr);
        return package;
    }

    /// A package with something in each block that has a record.
    resourcePackage& loadFullPackage() {
        // The text declares the kinds a package file can build from resources; the kinds added
        // below need objects made in code. The returned reference lasts only as long as this
        // scene.
        loadPackage(R"(
texts: note
binaries: note
pools: [{template: ball, max: 3}, bat]
multiEffects: {Effects: [{Id: boom, Effects: [pop, {Effect: beep, Delay: 0.5}]}]}
physicMaterials: {Material: {name: ice, bounciness: 0.25}}
)");
        resourcePackage& package = *database().findPackage("test");
        const auto clip = create<engine::AudioClip>(std::vector{0.f, 0.5f}, 1, 8000);
        clip->setName("tone");
        package.addAudioClip(clip);
        const auto beep = create<audioEffectCollection>();
        beep->setName("beep");
        // The first clip is also in the package and can be stored as a reference. The second
        // belongs to this effect alone and has to be embedded. Their rates, 8000 and 4000, tell
        // them apart after reading.
        beep->Variations = {{clip, 0.5f}, {create<engine::AudioClip>(std::vector{0.f}, 1, 4000)}};
        beep->Variations[1].Clip->setName("embedded");
        package.addAudioEffect(beep);

        const auto texture = create<engine::Texture>(2, 2);
        texture->setName("tile");
        package.addTexture2D(texture);
        const auto material = create<engine::Material>();
        material->setName("paint");
        // The material shares the package's own texture, so a reader must restore the link between
        // the two and not just both objects.
        material->setMainTexture(texture);
        package.addMaterial(material);
        const auto mesh = create<engine::Mesh>();
        mesh->setName("wedge");
        mesh->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh->setTriangles({0, 1, 2});
        package.addMesh(mesh);
        package.addFonts({nullptr});
        return package;
    }
};

TEST_F(Packages, CollectionsFindTheFirstExactIdAndRefuseRepeats) {
    // The element type is the common base, so a text and a binary resource with the same id can
    // sit in one list.
    resourceCollection<engine::Asset> list("data", 2, std::make_unique<quernResourceIdLookup>());
    const auto text = create<textResource>("a");
    const auto data = create<binaryResource>("a");
    // The null entry does not count as valid, which leaves two. Sharing the id "a" is accepted
    // here because the two are different objects.
    list.addResources(std::vector<Handle<engine::Asset>>{nullptr, text, data});
    list.defaultPlaceholder = create<textResource>();
    EXPECT_EQ(list.getValidResourcesCount(), 2);

    Handle<engine::Asset> found;
    Handle<binaryResource> typed;
    EXPECT_TRUE(list.tryFind("a", found) && found == text);
    // The typed search passes over the text, although it comes first, and goes on to the binary
    // resource.
    EXPECT_TRUE(list.tryFindOfType("a", typed) && typed == data);
    // Ids are case sensitive. A failed search still fills the handle with the placeholder, so
    // callers must test the returned flag and not the handle.
    EXPECT_TRUE(!list.tryFind("A", found) && found == list.defaultPlaceholder);
    EXPECT_THAT([&] { list.addResource(text); }, throwsText("Resource \"a\" already exist in collection.\n"));
    EXPECT_THAT([&] { list.removeResource("b"); }, throwsText("does not exist"));
    // A scene object is not an asset, so converting it to the element type fails with an exception
    // and is not silently skipped.
    EXPECT_THROW(list.addResources(std::vector{engine::SceneObject::create()}), std::bad_cast);
}

TEST_F(Packages, KindsAreGuessedAndNamed) {
    // The numbers are the collection indexes that also go into the binary form, where pools are
    // block 13 and audio effects block 15. Renumbering them would make stored packages unreadable.
    // An object of no special kind gives 0, and null gives -1.
    const std::pair<Handle<engine::Object>, int> kinds[] = {{create<pool>(), 13},
                                                            {create<audioEffectCollection>(), 15},
                                                            {create<engine::Texture>(1, 1), 4},
                                                            {create<textResource>(), 10},
                                                            {create<resourcePackageAsset>(), 1},
                                                            {engine::SceneObject::create(), 0},
                                                            {nullptr, -1}};
    for (const auto& [object, index] : kinds) EXPECT_EQ(resourcePackage::guessResourceType(object), index);

    // Names are matched without regard to case, but only in full: "text" is no kind's name and
    // gives -1.
    EXPECT_EQ(resourcePackage::getTypeIndex("TEXTURE2D"), 4);
    EXPECT_EQ(resourcePackage::getTypeIndex("text"), -1);
    EXPECT_TRUE(resourcePackage::createEffectFromType("quern.multiEffect"));
    // The type exists but is not an effect, so the result is empty instead of an object of the
    // wrong sort.
    EXPECT_FALSE(resourcePackage::createEffectFromType("quern.resourceCollector"));
}

TEST_F(Packages, AreLoadedBeforeComponentsWakeAndSearchedInOrder) {
    // Resolves a reference as early as a component can, and keeps the outcome for the test to
    // read.
    struct EarlyBird : engine::Component {
        void onWake() override { found = audioReference("click").initialize(); }
        bool found = false;
    };
    types().alias<EarlyBird>("EarlyBird");
    // The bird is listed before the collector, so waking in list order alone would find no
    // package. Success means that packages are loaded ahead of the components' wake calls.
    loadScene(R"(
objects:
  - {name: bird, EarlyBird: {}, Camera: {}}
  - resourceCollector: packages/kit
)");
    EXPECT_TRUE(find<EarlyBird>("bird")->found);

    // The name begins with the other package's whole name. A path search comparing only the start
    // could take "a" for "ab", or "ab" for "abc".
    const auto second = withText("ab", "x", "second");
    database().loadPackages({withText("a", "x", "first"), second, second});
    EXPECT_EQ(database().iPackages().size(), 4u);
    // Both packages hold an "x"; without a package name, the one loaded first answers.
    EXPECT_EQ(database().tryFindText("x")->Text, "first");
    EXPECT_EQ(database().searchResourcePath("ab/x").as<textResource>()->Text, "second");
    EXPECT_FALSE(database().searchResourcePath("abc/x"));

    resourceReference<textResource> reference("x");
    // A package passed to initialize is preferred over the load order, so the same id now gives
    // the second text.
    EXPECT_TRUE(reference.initialize(second.get()) && reference.resource->Text == "second");
    // The id exists, but it belongs to a text, and a reference to another type does not accept it.
    EXPECT_FALSE(resourceReference<pool>("x").initialize());

    // Only the first match is deleted, which uncovers the one in the next package.
    EXPECT_TRUE(database().deleteResource("x"));
    EXPECT_EQ(database().tryFindResource("x", "string").as<textResource>()->Text, "second");
}

TEST_F(Packages, ABakedAtlasLoadsUnloadsAndLoadsAgain) {
    // Without a scene there is no sprite database, and that is an exception; an unknown name with
    // a database present merely returns false, as the last line checks.
    EXPECT_THAT([] { resourceDatabase().loadSpriteAtlas("kit"); }, throwsText("No Sprite Database initialized."));
    loadPackage();
    const auto atlas = database().tryFindSpriteAtlas("kit");
    // Both ways of unloading are tried on one atlas. Even after removal it can be loaded again by
    // name, and its sprites are found as before.
    for (const bool remove : {false, true}) {
        EXPECT_TRUE(atlas->isLoaded());
        EXPECT_TRUE(database().unloadSpriteAtlas("kit", remove));
        EXPECT_FALSE(atlas->isLoaded());
        EXPECT_TRUE(database().loadSpriteAtlas("kit"));
        EXPECT_TRUE(spriteDatabase::singleton->findSprite("btn_back"));
    }
    EXPECT_FALSE(database().loadSpriteAtlas("nothing"));
}

TEST_F(Packages, AHundredScenesLeakNothingAndLeaveNoSingleton) {
    // A whole visit: load a scene, use a sound and an effect, advance a frame, and count the live
    // objects. The first count is the baseline, so even one object left behind per scene fails on
    // the next round.
    const auto visit = [&] {
        loadPackage("pools: {template: ball, allocate: 3}\neffects: dust\ntexts: note");
        audioReference("click").play();
        effectReference("dust").spawn({});
        step();
        return engine::ObjectStore::all().size();
    };
    const std::size_t objects = visit();
    for (int i = 0; i < 100; ++i) ASSERT_EQ(visit(), objects);

    // A scene without a collector has to leave nothing at all, so here the object store must be
    // empty and not merely the same size.
    loadScene("objects: []");
    EXPECT_FALSE(resourceCollector::singleton || resourceDatabase::singleton || poolCollector::singleton ||
                 spriteDatabase::singleton || audioEffectCollector::singleton || resourceCollector::Initialized());
    EXPECT_THAT(engine::ObjectStore::all(), testing::IsEmpty());
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(Packages, OnlyTheCollectorInChargeDisposes) {
    // The second collector is not in charge. Destroying it must leave the database and the pool
    // made by the first untouched.
    loadPackage("pools: ball", "  - {name: spare, resourceCollector: {}}");
    engine::destroyNow(engine::Scene::find("spare"));
    EXPECT_TRUE(database().tryFindPool("ball"));

    const auto collector = resourceCollector::singleton;
    // Disabling the collector in charge tears down the database and the pool manager; enabling it
    // again builds them anew with its one package.
    collector->setEnabled(false);
    EXPECT_FALSE(resourceDatabase::singleton || poolCollector::singleton);
    collector->setEnabled(true);
    EXPECT_EQ(database().iPackages().size(), 1u);
}

TEST_F(Packages, FaultyEffectsAreSkippedAndPoolsNeedNoManager) {
    // The first effect names a template with no effect component, the second has no Id. Both end
    // in a warning, and the rest of the load goes on.
    loadPackage("effects: ball\nmultiEffects: {Effects: [{Effects: pop}]}");
    EXPECT_TRUE(log.hasWarning("Effect prefab \"ball\" does not have any component"));
    EXPECT_TRUE(log.hasWarning("null id string"));

    loadScene(
        "objects: [{Camera: {}, resourceCollector: {GlobalResources: {pools: ball}, InitializePoolManager: false}}]");
    // The pool is found through the database, which holds it even when no manager is set up.
    EXPECT_TRUE(database().tryFindPool("ball"));
}

TEST_F(Packages, AProjectilePlaysTheEffectOfTheMaterialItHits) {
    loadPackage("physicMaterials: {Material: {name: ice}, ProjectileHits: [[7, pop]]}");
    const auto floor = make<engine::BoxCollider>();
    // Three hits follow, and one makes a sound. This one finds a collider without a material, the
    // next matches code 7, and code 8 has no entry.
    resourceCollector::OnProjectileHit({floor, {}, {0, 1, 0}}, 7);
    floor->setMaterial(database().tryFindPhysicMaterial("ice")->Material);
    for (const int code : {7, 8}) resourceCollector::OnProjectileHit({floor, {}, {0, 1, 0}}, code);
    EXPECT_EQ(database().tryFindAudioEffect("pop")->playCount(), 1);
}

TEST_F(Packages, AnEmptyOneIsStoredAsSixEmptyBlocks) {
    binaryWriter expected;
    expected.writeInt32(1);
    expected.writeString("p");
    // The 6 is the number of blocks; then come pairs of kind and entry count, here zero. The
    // blocks are not in numeric order: 14 comes before 13, and this order is part of the format.
    for (const int number : {6, 10, 0, 11, 0, 12, 0, 14, 0, 13, 0, 15, 0}) expected.writeInt32(number);
    EXPECT_EQ(resourcePackage("p").serializeBytes(), expected.bytes());
    // A little-endian 2 as version, then a string of length one. The name stays "unnamed" although
    // "p" follows, so reading stops at the version.
    EXPECT_EQ(read({2, 0, 0, 0, 1, 'p'})->packageName, "unnamed");
    EXPECT_TRUE(log.hasWarning("version 2 cannot be read"));
}

TEST_F(Packages, AnEmbeddedResourceOfAKindWithoutARecordIsItsKindAloneAndAWarning) {
    resourcePackage& package = loadFullPackage();
    binaryWriter texture;
    EXPECT_TRUE(resourcePackage::writeResourceEmbededBytes(texture, package.textures2D()->at(0),
                                                           resourcePackage::_collectionIndex_texture2D));
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
    // The kind alone takes four bytes, so anything longer shows that the texture's content was
    // written too.
    EXPECT_GT(texture.bytes().size(), 4u);

    binaryWriter material;
    EXPECT_TRUE(resourcePackage::writeResourceEmbededBytes(material, package.materials()->at(0),
                                                           resourcePackage::_collectionIndex_material));
    binaryWriter kindAlone;
    kindAlone.writeInt32(resourcePackage::_collectionIndex_material);
    EXPECT_EQ(material.bytes(), kindAlone.bytes());
    EXPECT_THAT(log.warnings(), testing::ElementsAre("TODO"));
}

TEST_F(Packages, SurviveTheirBinaryForm) {
    resourcePackage& original = loadFullPackage();
    original.addSpriteAtlas(database().tryFindSpriteAtlas("kit"));
    // The bytes must be taken first, because the next line replaces the scene that owns the
    // package; original must not be used after it.
    const bytes stored = original.serializeBytes();
    loadPackage();

    const auto copy = read(stored);
    EXPECT_EQ(copy->packageName, "test");
    EXPECT_EQ(copy->texts()->at(0)->Text, "hello");
    EXPECT_EQ(copy->binaries()->at(0)->Bytes.size(), 5u);
    EXPECT_EQ(copy->tryFindResource<engine::Texture>("tile")->width(), 2);
    EXPECT_EQ(copy->tryFindResource<physicMaterialExtended>("ice")->Material->bounciness(), 0.25f);
    EXPECT_EQ(copy->spriteAtlases()->at(0)->id(), "kit");
    // The material has to point to the texture read with it, not to a second copy.
    EXPECT_EQ(copy->materials()->at(0)->mainTexture(), copy->textures2D()->at(0));
    EXPECT_EQ(copy->meshes()->at(0)->vertexCount(), 3);
    EXPECT_EQ(copy->pools()->count(), 2);
    EXPECT_EQ(copy->tryFindResource<pool>("ball")->maxNum, 3);
    EXPECT_EQ(copy->tryFindResource<pool>("bat")->id(), "bat");
    EXPECT_EQ(copy->tryFindResource<multiEffect>("boom")->Effects.at(1).Delay, 0.5f);

    const auto& variations = copy->tryFindResource<audioEffectCollection>("beep")->Variations;
    // The shared clip comes back as the very object in the package's list, while the embedded one
    // is recognised by its rate.
    EXPECT_EQ(variations.at(0).Clip, copy->audioClips()->at(0));
    EXPECT_EQ(variations.at(1).Clip->frequency(), 4000);
}

TEST_F(Packages, ADamagedBinaryFormIsAnError) {
    const bytes stored = loadFullPackage().serializeBytes();
    // The loop covers each shorter length, starting from no bytes at all, and leaves out the full
    // one. A reader that accepted a short form would pass off a partial package as whole.
    for (std::size_t size = 0; size < stored.size(); ++size) {
        EXPECT_THROW(read({stored.begin(), stored.begin() + size}), endOfStreamError) << size;
    }

    const auto withEffect = [](int kind) {
        binaryWriter writer;
        writer.writeInt32(1);
        writer.writeString("p");
        // One block of kind 15 with one entry, then the effect's own kind. Kind 3 is refused
        // outright, whereas -1 makes the reader go on to the type name, which is not an effect.
        for (const int number : {1, 15, 1, kind}) writer.writeInt32(number);
        writer.writeString("engine.Camera");
        return writer.bytes();
    };
    EXPECT_THAT([&] { read(withEffect(3)); }, throwsText("Unknown effect kind 3"));
    EXPECT_THAT([&] { read(withEffect(-1)); }, throwsText("Unknown effect type \"engine.Camera\""));

    for (int round = 0; round < 200; ++round) {
        // The noise starts with a valid version, since otherwise the reader would stop there and
        // the random part would go untested.
        bytes noise = {1, 0, 0, 0};
        while (noise.size() < 64) noise.push_back(engine::Random::range(0, 128));
        EXPECT_THROW(read(noise), std::runtime_error);
    }
}

TEST_F(Packages, APoolStoredWithoutItsIdIsAnError) {
    const auto stored = create<pool>();
    stored->maxNum = 3;
    binaryWriter writer;
    writer.writeInt32(1);
    writer.writeString("p");
    // The layout is that of an empty package up to the pool block, which claims one entry. The
    // pool writes its own record there, without the id, and the last block follows.
    for (const int number : {6, 10, 0, 11, 0, 12, 0, 14, 0, 13, 1}) writer.writeInt32(number);
    stored->writeBytes(writer, nullptr);
    for (const int number : {15, 0}) writer.writeInt32(number);

    EXPECT_THAT([&] { read(writer.bytes()); }, throwsText("A stored pool of another version cannot be read."));
}

TEST_F(Packages, NoWrongByteCrashesTheReaderOrExhaustsMemory) {
    const bytes stored = loadFullPackage().serializeBytes();
    for (std::size_t at = 0; at < stored.size(); ++at) {
        // As the top byte of a 32-bit count, 0x7f gives more than two billion and 0xff a negative
        // number. Those are the values that hurt if a count is used before it is checked.
        for (const std::uint8_t wrong : {0x7f, 0xff}) {
            bytes damaged = stored;
            damaged[at] = wrong;
            try {
                // The result is a temporary, so the destruction of a package built from damaged
                // bytes is tested here as well.
                read(damaged);
            } catch (const std::bad_alloc&) {
                ADD_FAILURE() << "byte " << at << " was trusted as a size";
            } catch (const std::exception&) {
                continue;  // Refusing it is as good as reading it.
            }
        }
    }
}

TEST_F(Packages, AReferenceThatCannotBeResolvedLeavesTheNextOneReadable) {
    loadPackage("texts: note");
    binaryWriter writer;
    // Three references follow. The first is the lone byte 7, which resolves to nothing; the second
    // names a package that is not loaded; the third is real. Each must consume exactly its own
    // bytes, or the third would be read from the wrong place.
    writer.writeInt32(3);
    writer.writeByte(7);
    writer.writeByte(1);
    writer.writeString("gone");
    writer.writeString("note");
    database().writeReferenceBytes(writer, database().tryFindText("note"));

    binaryReader reader(writer.bytes());
    std::vector<Handle<textResource>> texts;
    // Unresolved references keep their slots as null, so positions in the list still match those
    // in the stream.
    database().readReferences(reader, texts, resourcePackage::_collectionIndex_text);
    EXPECT_TRUE(!texts.at(0) && !texts.at(1) && texts.at(2)->Text == "hello");
    EXPECT_TRUE(log.hasWarning("Missing package \"gone\"."));
}

}  // namespace
}  // namespace quern

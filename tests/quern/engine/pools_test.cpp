/*
 * Tests object pools against small templates that the fixture writes as resources: who gets lent,
 * when a pool grows or refuses, and what survives a despawn, a reset or a reload. Some tests build
 * a pool directly through makePool, which needs no scene. Others load a package whose text
 * declares the pool, because references and the manager singleton find pools only once a package
 * has been loaded. Two component types record what the pool does to them, and the assertions read
 * those records back.
 */
#include "engine/assets/resources.h"
#include "quern/core/xml_node.h"
#include "quern/engine/pools/pool_collector.h"
#include "quern/engine/pools/pool_effect_reference.h"
#include "tests/support/allocations.h"
#include "tests/support/package_test.h"

namespace quern {
namespace {

using test::isNear;
using test::throwsText;

// A pooled component that keeps evidence of how it was made: the component it was copied from, how
// often it was told of a clone, and one value that travels through state XML. Rank and Spawns can
// be set from resource text because describe registers them.
class Token : public pooledObject {
public:
    static void describe(engine::TypeBuilder<Token>& type) {
        type.base<pooledObject>().field("Rank", &Token::Rank).field("Spawns", &Token::Spawns);
    }

    // The lower number wins when several components could represent the instance, so 10 beats the
    // default 128; 255 takes a component out of the choice.
    std::uint8_t priority() const override { return Rank; }
    // The cast leaves createdFrom null when the source is null or not a Token.
    void onCreated(iCloneable* source) override { createdFrom = dynamic_cast<Token*>(source); }
    void clone(iCloneable*) override { ++clones; }
    xmlNode saveStateXml() const override { return xmlNode("Token", xmlAttribute("value", value)); }
    // A node without the attribute resets value to 0 rather than leaving the old one.
    void loadStateXml(const xmlNode& node) override { value = node.tryGetAttributeInt("value", 0); }

    std::uint8_t Rank = 128;
    poolReference Spawns;
    Token* createdFrom = nullptr;
    int clones = 0;
    int value = 0;
};

class Spark : public pooledObject, public iEffectProjectile {
public:
    bool oneShot() const override { return false; }
    float getMinLifeTime() const override { return 1; }
    float getMaxLifeTime() const override { return 3; }
    float calculateLifeTime(float distance) const override { return distance / 10; }
};

class Pools : public test::PackageTest {
protected:
    Pools() {
        types().add<Token, Spark>();
        // The template stands away from the origin and names itself in Spawns. The odd z of 0.5
        // lets the lockZ checks tell the template's depth from a requested one.
        writeResource("token.yaml", "at: [5, 6, 0.5]\nToken: {Spawns: token}");
    }

    // With max 0 the pool grows on demand. An unknown path is not caught here: it reaches the pool
    // as a null template, and creation throws.
    static Handle<pool> makePool(int max = 0, int allocate = 0, std::string_view path = "token") {
        return engine::create<pool>(engine::Resources::load<engine::SceneObject>(path), max, allocate);
    }
};

TEST_F(Pools, LendInRingOrderAndGrowRatherThanRepeatTheLast) {
    const auto tokens = makePool();
    const auto first = tokens->getObject();
    EXPECT_FALSE(first->active());
    EXPECT_THAT(first->position3(), isNear({5, 6, 0.5f}));
    // Nothing was spawned in between, yet the second call makes a new instance instead of handing
    // out the first again.
    EXPECT_NE(tokens->getObject(), first);

    // The argument is a total, not an addition: two instances exist already, so one more is made.
    tokens->allocateObjects(3);
    tokens->deSpawnAll();
    // The fourth call may return slot 1 again although it was never spawned, because two others
    // were lent since. Only the instance lent last is withheld, and with three free ones the pool
    // has no need to grow.
    for (const int slot : {1, 2, 0, 1}) EXPECT_EQ(tokens->getObject(), tokens->getAllObjects()[slot]);
    EXPECT_EQ(tokens->numInstances(), 3);
}

TEST_F(Pools, AFullPoolLendsEveryFreeInstanceButNoneTwice) {
    // A limit of 1 is the edge case in which the only free instance is also the one lent last.
    for (const int max : {1, 3}) {
        const auto tokens = makePool(max);
        Handle<iPooled> last;
        // The assignment inside the assertion keeps the final loan for the steps below, and the
        // assertion ends the test before a null handle could be used.
        for (int i = 0; i < max; ++i) ASSERT_TRUE(last = tokens->spawnGet({}));
        EXPECT_FALSE(tokens->spawnGet({}));

        last->deSpawn();
        EXPECT_EQ(tokens->getObject(), last);
        EXPECT_FALSE(tokens->getObject()) << "it still awaits its spawn";

        // Switching the scene object on and off directly, without spawn or deSpawn, also ends the
        // wait, so the instance can be lent again.
        last->sceneObject().setActive(true);
        last->sceneObject().setActive(false);
        EXPECT_EQ(tokens->GetObjectReserve({}), last);

        // A plain reset keeps the reservation made above; only the call that also unreserves makes
        // the instance recyclable.
        tokens->reset();
        EXPECT_TRUE(last->reserved());
        tokens->deSpawnAndUnReserveAll();
        EXPECT_TRUE(last->isRecycable());
    }
}

TEST_F(Pools, ADelayedSpawnKeepsItsInstanceBusy) {
    const auto tokens = makePool(2, 2);
    // The delayed spawn takes one of the two slots at once, so a single immediate spawn fits
    // beside it and the next one gets nothing.
    const auto waiting = tokens->spawnGetDelayed({}, {}, 0.5f);
    EXPECT_TRUE(tokens->spawnGet({}));
    EXPECT_FALSE(tokens->spawnGet({}));
    EXPECT_FALSE(waiting->active());
    stepSeconds(0.6f);
    EXPECT_TRUE(waiting->active());
}

TEST_F(Pools, ALoanResetsOnlyThePoseAndADespawnDetaches) {
    // With a limit of 1, the later GetObject has to return this same token, so its pose can be
    // compared before and after.
    const auto tokens = makePool(1);
    tokens->lockZ = true;
    const auto token = tokens->spawnGet({}, Quaternion::fromEuler(0, 0, 90));
    token->transform().setLocalScale({2, 2, 2});
    // The parent stands at x 100, so finding the token at x 0 after the despawn shows that it no
    // longer hangs below it.
    token->transform().setParent(&spawn("at: [100, 0]")->transform(), false);
    token->deSpawn();
    EXPECT_THAT(token->position3(), isNear({0, 0, 0.5f}));

    // The requested z of 9 gives way to the template's 0.5, and the rotation of 90 from the first
    // loan is cleared. The scale of 2 stays, so a user who changes it has to restore it.
    tokens->GetObject({1, 2, 9});
    EXPECT_THAT(token->position3(), isNear({1, 2, 0.5f}));
    EXPECT_NEAR(token->rotationZ(), 0, 1e-3f);
    EXPECT_EQ(token->transform().localScale().x, 2);
}

TEST_F(Pools, ForcedRecyclingGoesRoundAndDestroyedInstancesAreReplaced) {
    const auto tokens = makePool(2);
    tokens->forceRecycle = true;
    const auto first = tokens->spawnGet({});
    ASSERT_TRUE(first);
    // This adds an idle second instance. The next forced spawn still takes the busy first one, and
    // only the one after moves on: recycling follows the ring and does not look for a free
    // instance.
    tokens->allocateObjects(2);
    EXPECT_EQ(tokens->spawnGet({}), first);
    EXPECT_NE(tokens->spawnGet({}), first);

    tokens->forceRecycle = false;
    // A destroyed instance no longer counts against the limit of 2, so a replacement can be made
    // even with recycling off.
    engine::destroyNow(&first->sceneObject());
    EXPECT_TRUE(tokens->spawnGet({}));
    EXPECT_EQ(tokens->countActiveObjects(), 2);
}

TEST_F(Pools, AResetMakesUpForInstancesThatWereDestroyed) {
    const auto tokens = makePool(0, 2);
    engine::destroyNow(tokens->getInstance(0));
    tokens->reset();
    // A destroyed instance would leave a handle that tests false, so both being true proves the
    // gap was filled.
    EXPECT_THAT(tokens->getAllObjects(), testing::ElementsAre(testing::IsTrue(), testing::IsTrue()));
}

TEST_F(Pools, AWarmPoolAllocatesNothing) {
    loadPackage("pools: {template: token, allocate: 4}");
    poolReference tokens("token");
    const auto cycle = [&] {
        for (int i = 0; i < 20; ++i) tokens.spawnGet<Token>({1, 2, 3})->deSpawn();
        step();
    };
    // Two rounds run before counting, because the reference resolves at its first use and that
    // work belongs to the warm-up. The measured loop leaves out step, so only spawning and
    // despawning are held to zero allocations.
    cycle();
    cycle();

    const std::size_t before = test::allocationCount();
    for (int i = 0; i < 20; ++i) tokens.spawnGet<Token>({1, 2, 3})->deSpawn();
    EXPECT_EQ(test::allocationCount(), before);
    EXPECT_EQ(tokens.numInstances(), 4);
}

TEST_F(Pools, InstancesAreTheBestImplementorAndArePairedWithTheTemplate) {
    // Both children are called "a", so copies cannot be matched to originals by name; their order
    // in the hierarchy has to do it.
    writeResource("pair.yaml",
                  "Token: {}\nToken#2: {Rank: 10}\nchildren: [{name: a, Token: {}}, {name: a, Token: {}}]");
    const auto pairs = makePool(0, 0, "pair");
    const auto instance = pairs->getObject().as<Token>();
    EXPECT_EQ(instance->Rank, 10);

    const auto originals = pairs->objectTemplate()->getComponentsInChildren<Token>(true);
    const auto copies = instance->sceneObject().getComponentsInChildren<Token>(true);
    // Two on the root and one in each child. The loop indexes both lists together, so a wrong size
    // must stop the test here.
    ASSERT_EQ(copies.size(), 4u);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i]->createdFrom, originals[i].get());
        EXPECT_EQ(copies[i]->clones, 1);
    }

    // The sole instance was lent last, so this getObject builds a new one, and the flag applies to
    // it although it was set after the pool was created.
    pairs->lazyClone = true;
    EXPECT_EQ(pairs->getObject()->transform().child(0).sceneObject().getComponent<Token>()->clones, 0);

    writeResource("never.yaml", "Token: {Rank: 255}");
    EXPECT_THAT([] { makePool(0, 0, "never"); }, throwsText("\"never\" has no component implementing IPooled"));
    EXPECT_THAT([] { makePool(0, 0, "missing"); }, throwsText("null prefab"));
}

TEST_F(Pools, ListenersAndInitializersHearOfEachInstance) {
    // One object plays both roles, initializer and listener, and appends to one string, so the
    // relative order of the two kinds of call can be checked.
    struct Witness : poolInitializer, iSpawnerListener<iPooled> {
        void OnInit(pool&) override { heard += "init "; }
        // The instance is still active during this call, even though getObject hands it out
        // inactive.
        void OnCreatedInstance(pool&, iPooled& made) override { heard += made.active() ? "made " : "hidden "; }
        void onCreateObject(iSpawnerOf<iPooled>&, iPooled&) override { heard += "create "; }
        void onSpawnObject(iSpawnerOf<iPooled>&, iPooled&) override { heard += "lend "; }
        void onDestroyObject(iSpawnerOf<iPooled>&, iPooled&) override { heard += "destroy"; }
        std::string heard;
    };
    const auto witness = engine::create<Witness>();
    witness->setName("witnessed");
    const auto tokens = engine::create<pool>();
    EXPECT_FALSE(tokens->tryInitialize());

    tokens->setObjectTemplate(engine::Resources::load<engine::SceneObject>("token"));
    // The initializer has to be in place before tryInitialize, since that is when OnInit is heard.
    // Its name also becomes the pool's id, in preference to the template's.
    tokens->internalInitializers = {witness};
    tokens->registerListener(*witness);
    EXPECT_TRUE(tokens->tryInitialize());
    const auto token = tokens->getObject();
    tokens->destroy();
    step();

    EXPECT_EQ(witness->heard, "init create made lend destroy");
    EXPECT_EQ(tokens->id(), "witnessed");
    EXPECT_FALSE(token);
}

TEST_F(Pools, TheManagerReportsFailuresAndKeepsIndexesTrue) {
    poolCollector manager;
    const poolCollector::poolList pools = {makePool(), engine::create<pool>(), nullptr, makePool()};
    EXPECT_THAT([&] { manager.load(pools, nullptr, true); }, throwsText("Pool has null prefab!"));
    // Loading stopped at the pool without a template, so the last one was never given an index.
    EXPECT_EQ(pools[3]->index, -1);

    manager.clear();
    // The detailed load is lazy: nothing is added until next is called, and a failure becomes a
    // report instead of ending the run.
    auto load = manager.tryLoadDetailed(pools, nullptr, true);
    EXPECT_EQ(manager.count(), 0);
    std::vector<std::string> lines;
    while (const auto report = load.next()) lines.push_back((report->failed ? "-" : "+") + report->message);
    EXPECT_THAT(lines, testing::ElementsAre("+Pool \"token\"", "-Null prefab in pool",
                                            "-Pool \"unidentified\": Pool has null prefab!", "+Pool \"token\""));
    // The index is the place in the given list, so entries that fail do not shift later ones.
    EXPECT_EQ(pools[3]->index, 3);

    // Adding a pool the manager already holds changes neither its index nor the count.
    manager.add(pools[0]);
    EXPECT_EQ(pools[0]->index, 0);
    EXPECT_EQ(manager.count(), 4);
    // Both pools have the id "token", so the lookup by instance must find the owner and not the
    // first match by name.
    EXPECT_EQ(manager.findPool(pools[3]->getObject()), pools[3]);
    EXPECT_THAT([&] { manager.findPool("x"); }, throwsText("No pool found with id \"x\"."));
}

TEST_F(Pools, StateAndSettingsComeBackFromXml) {
    loadPackage("pools: {template: token, max: 5, category: toys, lockZ: true}");
    poolCollector& manager = *poolCollector::singleton;
    manager.spawn("token", {1.5f, -2, 0.5f}, {}).as<Token>()->value = 7;
    xmlNode state = manager.save();
    // A bare node has no saved pose, so the instance restored from it takes the template's
    // position of 5, 6, 0.5.
    state[0].createChild("Token");
    manager.disableAll();
    EXPECT_FALSE(manager.save().hasChildren());

    manager.findPool("token")->initialize();
    manager.load(state);
    auto active = array<Handle<iPooled>>::empty();
    manager.getAllActiveObjects(active, "toys");
    ASSERT_EQ(active.count, 2);
    EXPECT_THAT(active[0]->position3(), isNear({1.5f, -2, 0.5f}));
    EXPECT_EQ(active[0].as<Token>()->value, 7);
    EXPECT_THAT(active[1]->position3(), isNear({5, 6, 0.5f}));

    pool other;
    other.loadSettingsNode(manager.findPool("token")->serializeSettingsNode());
    EXPECT_EQ(std::tie(other.maxNum, other.category, other.lockZ), std::make_tuple(5, "toys", true));
}

TEST_F(Pools, ReferencesResolveAtFirstUseAndAreHarmlessUntilThen) {
    poolReference tokens("token");
    // With no manager yet, these calls do nothing and spawnGet returns an empty handle; only an
    // explicit initialize throws.
    tokens.ResetPool();
    tokens.DespawnAndUnReserveAll();
    EXPECT_FALSE(tokens.spawnGet({}));
    EXPECT_THAT([&] { tokens.initialize(); }, throwsText("No PoolManager found"));
    EXPECT_THAT([] { poolReference().initialize(); }, throwsText("undefined type"));

    loadPackage("pools: token");
    // The angle is in radians and turns against z: a quarter turn becomes -90 degrees, read back
    // as 270.
    tokens.spawn({}, 3.14159265f / 2);
    EXPECT_NEAR(tokens.getInstance(0)->transform().eulerAngles().z, 270, 1e-2f);
    // A wrong type gives a null result, but the instance was spawned all the same, which is why
    // two are active.
    EXPECT_FALSE(tokens.spawnGet<Spark>());
    EXPECT_EQ(tokens.GetPool()->countActiveObjects(), 2);
    EXPECT_THAT([] { poolReference("typo").TryInitialize(); }, throwsText("No pool found"));
}

TEST_F(Pools, APoolOfEffectsIsAmongThePackagesEffects) {
    writeResource("spark.yaml", "Spark: {}");
    loadPackage("pools: spark");
    const auto effect = database().tryFindEffect("spark");
    EXPECT_FALSE(effect->oneShot());
    // The mean of Spark's limits, (1 + 3) / 2. The next check passes through to Spark as well: 50
    // / 10 is 5.
    EXPECT_EQ(effect->getAvarageLifeTime(), 2);
    EXPECT_EQ(effect.as<iEffectProjectileSpawner>()->calculateLifeTime(50), 5);
    effect->spawnDuration({}, 1);
    EXPECT_EQ(database().tryFindPool("spark")->countActiveObjects(), 1);
}

TEST_F(Pools, APoolEndsWithItsSceneEvenWhenItsTemplateNamesIt) {
    loadPackage("pools: token");
    // An id does not keep the pool alive, so it can tell later whether the pool is gone.
    const engine::ObjectId first = database().tryFindPool("token").objectId();
    // Resolving the reference closes a circle from pool to template and back to the pool. Loading
    // the next scene has to end the pool regardless.
    database().tryFindPool("token")->accessTemplate().as<Token>()->Spawns.initialize();
    loadPackage("pools: token");
    EXPECT_FALSE(first.alive());
}

}  // namespace
}  // namespace quern

#include "quern/engine/resources/resource_collector.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "quern/engine/pools/pool_collector.h"
#include "quern/engine/resources/resource_classes.h"
#include "quern/engine/resources/resource_database.h"
#include "quern/engine/shut_down.h"
#include "quern/engine/sprites/sprite_database.h"

namespace quern {
namespace {

/// After the runtime and before all who look resources up when they wake.
constexpr int wakeOrder = -900;

}  // namespace

void resourceCollector::describe(engine::TypeBuilder<resourceCollector>& type) {
    using Self = resourceCollector;
    type.alias("ResourceCollector")
        .order(wakeOrder)
        .field("GlobalResources", &Self::GlobalResources)
        .field("SpriteCameraSettings", &Self::SpriteCameraSettings)
        .field("AtlasResolutionID", &Self::AtlasResolutionID)
        .field("DebugMessages", &Self::DebugMessages)
        .field("InitializePoolManager", &Self::InitializePoolManager)
        .field("Effects", &Self::Effects)
        .field("PhysicMaterials", &Self::PhysicMaterials)
        .field("DefaultPhysicMaterial", &Self::DefaultPhysicMaterial)
        .field("UsePhysicsMaterialLookup", &Self::_usePhysicsMaterialLookup)
        .field("ProjectileLookup", &Self::ProjectileLookup);
}

resourceCollector::resourceCollector() = default;
resourceCollector::~resourceCollector() = default;

void resourceCollector::print(std::string_view message, bool warning) {
    if (!engine::Application::isEditor()) return;
    engine::logMessage(warning ? engine::LogLevel::Warning : engine::LogLevel::Info, message);
}

void resourceCollector::report(std::string_view progress) const {
    if (DebugMessages) print(progress);
}

void resourceCollector::initializeIfFirst() {
    if (!singleton) initialize();
}

void resourceCollector::checkInitialized() {
    if (_initialized && singleton) return;
    if (!singleton) singleton = engine::Scene::findComponent<resourceCollector>();
    if (!singleton) return engine::logWarning("Unable to locate ResourceManager");
    singleton->initialize();
}

void resourceCollector::initialize() {
    singleton = this;
    _initialized = true;
    report(typeName() + ".Initialize()");
    if (!engine::Application::isPlaying()) {
        return report(fmt::format("Ignored initializing {} (application not running).", typeName()));
    }

    report("Unloading unused Plinth resources.");
    engine::Resources::sweepUnused();

    report("Initializing Resource Database.");
    database = CreateResourceDatabase();

    print("Initializing SpriteDatabase.");
    initializeSprites();

    report("Adding Physic Materials.");
    _physicMaterialLookup.clear();

    if (InitializePoolManager) {
        report("Initializing PoolManager.");
        _poolmanager = std::make_unique<poolCollector>();
        poolCollector::singleton = _poolmanager.get();
    }

    report("Adding Global Resources.");
    std::erase(GlobalResources, nullptr);
    database->loadPackageAssets(GlobalResources, DebugMessages);
    if (!engine::Application::isEditor()) {
        for (const auto& asset : std::exchange(GlobalResources, {})) engine::destroyNow(asset);
    }
    report("Done adding Global Resources.");

    report("Initializing references.");
    initializePhysicMaterials();
    report("Done initializing references.");

    ProjectileLookup.Initialize();
    report("Done initializing " + typeName());
}

std::unique_ptr<resourceDatabase> resourceCollector::CreateResourceDatabase() {
    return std::make_unique<resourceDatabase>();
}

void resourceCollector::initializeSprites() {
    if (!_spriteDatabase) _spriteDatabase = std::make_unique<spriteDatabase>();
    spriteDatabase::singleton = _spriteDatabase.get();
    _spriteDatabase->setResolutionId(AtlasResolutionID);

    if (SpriteCameraSettings.empty()) SpriteCameraSettings.emplace_back(engine::Camera::main());
    _spriteDatabase->setCameras(SpriteCameraSettings, engine::Camera::all());
}

void resourceCollector::initializePhysicMaterials() {
    if (DefaultPhysicMaterial) {
        DefaultPhysicMaterial->Initialize();
        database->anyPackage()->physicMaterialsExtended()->defaultPlaceholder = DefaultPhysicMaterial;
    }
    for (const auto& material : PhysicMaterials) {
        if (material) material->Initialize();
    }
}

void resourceCollector::unloadAssets() {
    for (const auto& asset : GlobalResources) {
        if (!asset) continue;
        for (const auto& atlas : asset->SpriteAtlases) {
            if (atlas && atlas->isLoaded()) atlas->unloadTextures();
        }
    }
    engine::Resources::sweepUnused();
}

void resourceCollector::disposeIfInCharge() {
    if (singleton != this) return;
    unloadAssets();
    dispose();
}

void resourceCollector::dispose() {
    const auto inCharge = singleton;
    disposeSingletons();
    if (inCharge) inCharge->disposeInstance();
}

void resourceCollector::disposeSingletons() {
    if (resourceDatabase::singleton) resourceDatabase::singleton->dispose();
    for (const auto service : {frameworkService::input, frameworkService::cameras, frameworkService::pixels,
                               frameworkService::randomizer, frameworkService::pools, frameworkService::audio}) {
        hooksOf(service).dispose();
    }

    spriteDatabase::singleton = nullptr;
    resourceDatabase::singleton = nullptr;
    iAssetLookup::current = nullptr;
    singleton = nullptr;
    _initialized = false;
}

void resourceCollector::disposeInstance() {
    _poolmanager.reset();
    database.reset();
    _physicMaterialLookup.clear();
    report(typeName() + ".Dispose()");
}

void resourceCollector::linkPhysicMaterial(const Handle<physicMaterialExtended>& mat) {
    mat->InitializeProjectileLookup(ProjectileLookup);
    if (_usePhysicsMaterialLookup && !_physicMaterialLookup.emplace(mat->Material->instanceId(), mat).second) {
        throw std::runtime_error(fmt::format("The physic material \"{}\" is extended twice.", mat->id()));
    }
}

Handle<physicMaterialExtended> resourceCollector::FindPhysicMaterialExtended(
    const Handle<engine::PhysicMaterial>& material) const {
    if (!material) return nullptr;
    const auto found = _physicMaterialLookup.find(material->instanceId());
    return found == _physicMaterialLookup.end() ? nullptr : found->second;
}

void resourceCollector::OnProjectileHit(const engine::RaycastHit& hit, int bulletCode) {
    if (const auto material = singleton->FindPhysicMaterialExtended(hit.collider->material())) {
        material->OnProjectileHit(bulletCode, hit.point, Quaternion::fromTo(Vector3::up(), hit.normal));
    }
}

void resourceCollector::OnRicochet(int projectileCode, const engine::RaycastHit& hit) {
    singleton->ProjectileLookup.OnRicochet(projectileCode, hit);
}

void resourceCollector::OnRicochet(int projectileCode, Vector3 point, Vector3 normal) {
    singleton->ProjectileLookup.OnRicochet(projectileCode, point, normal);
}

}  // namespace quern

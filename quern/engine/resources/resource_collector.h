#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "quern/engine/effects/projectile_lookup.h"
#include "quern/engine/resources/resource_kinds.h"
#include "quern/engine/sprites/sprite_camera_setting.h"

namespace quern {

class poolCollector;
class resourceDatabase;
class spriteDatabase;

/// Makes the databases and the pool manager and loads the scene's packages, before any ordinary component wakes;
/// and ends the framework's singletons with the scene. A second one in a scene does nothing.
class resourceCollector : public engine::Component {
public:
    static inline engine::Handle<resourceCollector> singleton;

    static void describe(engine::TypeBuilder<resourceCollector>& type);

    resourceCollector();
    ~resourceCollector() override;

    /// True from `initialize` until the singletons are disposed.
    static bool Initialized() { return _initialized; }

    /// Lets the scene's collector initialise, unless one has.
    static void checkInitialized();

    /// Loads `GlobalResources` and, outside the editor, empties that list.
    void initialize();

    /// Releases the atlas textures of the packages not yet loaded, and asks for a sweep.
    void unloadAssets();

    /// Ends the framework's singletons and what the collector made.
    static void dispose();
    static void disposeSingletons();

    /// Makes the material findable by its engine material. Throws when another has the same one.
    void linkPhysicMaterial(const engine::Handle<physicMaterialExtended>& mat);
    engine::Handle<physicMaterialExtended> FindPhysicMaterialExtended(
        const engine::Handle<engine::PhysicMaterial>& material) const;

    /// Plays the effect that the collider's material has for that projectile, if any.
    static void OnProjectileHit(const engine::RaycastHit& hit, int bulletCode);
    static void OnRicochet(int projectileCode, const engine::RaycastHit& hit);
    static void OnRicochet(int projectileCode, engine::Vector3 point, engine::Vector3 normal);

    /// Logs only inside the editor.
    static void print(std::string_view message, bool warning = false);

    void onWake() override { initializeIfFirst(); }
    void onEnable() override { initializeIfFirst(); }
    void onDisable() override { disposeIfInCharge(); }
    void onDestroy() override { disposeIfInCharge(); }
    void onAppQuit() override { dispose(); }

    std::vector<engine::Handle<resourcePackageAsset>> GlobalResources;
    std::vector<spriteCameraSetting> SpriteCameraSettings;  ///< Gets one for the main camera when empty.
    int AtlasResolutionID = 0;
    bool DebugMessages = false;  ///< Logs each package as it is loaded.
    bool InitializePoolManager = true;
    std::vector<engine::Handle<engine::SceneObject>> Effects;  ///< Templates that effect components find by name.
    std::vector<engine::Handle<physicMaterialExtended>> PhysicMaterials;
    engine::Handle<physicMaterialExtended> DefaultPhysicMaterial;
    projectileLookup ProjectileLookup;

protected:
    virtual std::unique_ptr<resourceDatabase> CreateResourceDatabase();
    virtual void disposeInstance();

private:
    void report(std::string_view progress) const;
    std::string typeName() const { return std::string(typeInfo().shortName()); }
    void initializeIfFirst();
    void disposeIfInCharge();
    void initializeSprites();
    void initializePhysicMaterials();

    static inline bool _initialized = false;

    std::unique_ptr<resourceDatabase> database;
    std::unique_ptr<poolCollector> _poolmanager;
    std::unique_ptr<spriteDatabase> _spriteDatabase;                              ///< Kept when it initialises again.
    std::map<int, engine::Handle<physicMaterialExtended>> _physicMaterialLookup;  ///< By instance id.
    bool _usePhysicsMaterialLookup = true;
};

}  // namespace quern

/*
 * Gives materials their main texture late, in two ways. `textureResourced` loads by path, as a
 * ready asset or decoded from bytes, and can empty the material again. It keeps no handle of its
 * own: what the material holds, as `Texture()` reads it, tells each method whether something is
 * loaded. `SplashLoader` decodes an image into the shared material and has no step that takes it
 * out.
 */
#include "app/components/texture_resourced.h"

#include <fmt/format.h>

#include "app/components/app_utils.h"
#include "engine/assets/resources.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/platform/log.h"
#include "quern/render/sprite_base.h"

namespace tovemark {

using engine::Handle;
using engine::Resources;
using engine::TextureFormat;

void textureResourced::describe(engine::TypeBuilder<textureResourced>& type) {
    type.field("ResourcePath", &textureResourced::ResourcePath)
        .field("LoadOnAwake", &textureResourced::LoadOnAwake)
        .field("FromBytes", &textureResourced::FromBytes)
        .field("Format", &textureResourced::Format)
        .field("Filter", &textureResourced::Filter)
        .field("Wrap", &textureResourced::Wrap);
}

void textureResourced::onWake() {
    componentExtended::onWake();
    // A texture set before waking is kept, without the warning that `LoadResource` would log.
    if (LoadOnAwake && !Texture()) LoadResource();
}

Handle<engine::Renderer> textureResourced::renderer() const {
    const auto quad = getInterface<quern::iRenderable>();
    return quad ? quad->renderer() : componentExtended::renderer();
}

Handle<engine::Texture> textureResourced::Texture() const {
    const auto& material = renderer()->sharedMaterial();
    return material ? material->mainTexture() : nullptr;
}

void textureResourced::LoadResource() {
    if (Texture()) return engine::logWarning(name() + " already has a texture!");
    const auto texture = FromBytes
                             ? appUtils::decodeTexture(Resources::load<engine::TextAsset>(ResourcePath), Format, Wrap)
                             : Resources::load<engine::Texture>(ResourcePath);
    if (!texture) throw std::runtime_error(fmt::format("Unable to load resource at path \"{}\"", ResourcePath));
    // A loaded asset keeps the filter it came with, as others may show it too; the decoded texture
    // belongs to this component.
    if (FromBytes) texture->setFilter(Filter);
    renderer()->material()->setMainTexture(texture);
}

void textureResourced::LoadResource(std::string_view path) {
    if (path == ResourcePath && Texture()) return;
    // Must come before the load, which would otherwise find the old texture, warn and leave it in
    // place. If the load then throws, the material is empty, so asking for the same path again
    // does try again.
    UnloadResource();
    ResourcePath = path;
    LoadResource();
}

void textureResourced::UnloadResource() {
    const auto texture = Texture();
    if (!texture) return;
    // Taken out of the material first, so that this use does not keep it from the sweep.
    renderer()->material()->setMainTexture(nullptr);
    // A decoded texture has no other owner and is destroyed, while a loaded one goes only if
    // nothing else uses it. `FromBytes` must therefore still be what it was at the load.
    FromBytes ? engine::destroy(texture) : Resources::sweepUnused();
}

void SplashLoader::describe(engine::TypeBuilder<SplashLoader>& type) {
    type.field("TextureAsset", &SplashLoader::TextureAsset)
        .field("MaskAsset", &SplashLoader::MaskAsset)
        .field("UseAlpha", &SplashLoader::UseAlpha)
        .field("Wrap", &SplashLoader::Wrap);
}

void SplashLoader::CreateTexture() {
    const auto drawn = getOrAddComponent<engine::MeshRenderer>();
    const Handle<engine::Material> material = drawn->sharedMaterial() ? drawn->sharedMaterial() : drawn->material();
    // With a mask, both pictures are decoded on each call, even where the material has a main
    // texture already.
    if (!material->mainTexture() || MaskAsset) {
        const TextureFormat format = UseAlpha ? TextureFormat::Rgba32 : TextureFormat::Rgb24;
        const auto picture = appUtils::decodeTexture(TextureAsset, format, Wrap);
        if (!picture) {
            // After one complete run, a later call that gets no picture returns silently.
            if (!checkdoneBool) engine::logWarning("Couldn't load (TextureAsset = null) " + name());
            return;
        }
        material->setMainTexture(picture);
        if (MaskAsset) material->setTexture("_MaskTexture", appUtils::decodeTexture(MaskAsset, format, Wrap));
    }
    checkdoneBool = true;
}

}  // namespace tovemark

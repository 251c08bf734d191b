#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/graphics/device/program.h"

namespace engine {

/// How what is drawn combines with what is there.
enum class Blend {
    Alpha,
    Additive,
    Multiply,
    Erase,   ///< Takes away as much as it would have covered; for render textures.
    Opaque,  ///< Replaces, and hides what lies behind it whatever the order.
};

/// Decides the colour of each drawn pixel. Built in, all unlit: "shaders/blended" (the default), "shaders/additive",
/// "shaders/multiply", "shaders/erase", "shaders/opaque" and "shaders/cutout" (opaque with holes).
/// docs/engine.md tells how a game brings its own.
class Shader : public Asset {
public:
    /// Lower queues are drawn first.
    static constexpr int blendedQueue = 3000;
    static constexpr int opaqueQueue = 2000;

    static void describe(TypeBuilder<Shader>& type);

    /// Without code, it draws the main texture times the tint.
    explicit Shader(Blend blend = Blend::Alpha, std::string code = {});

    /// The shader at a resource path; none when there is none.
    static Handle<Shader> find(std::string_view path);
    /// "shaders/blended".
    static Shader& standard();

    Blend blend() const { return blend_; }
    int renderQueue() const { return blend_ == Blend::Opaque ? opaqueQueue : blendedQueue; }

    /// The compiled form; null, after one logged error, when the code is faulty. For the engine's own use.
    const device::Program* onDevice();

private:
    Blend blend_;
    std::string code_;
    bool faulty_ = false;
    device::Program program_;
};

}  // namespace engine

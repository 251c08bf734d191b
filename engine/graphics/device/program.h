#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/device/context.h"
#include "engine/math/matrix.h"

namespace engine::device {

/// A compiled shader.
class Program {
public:
    /// A value that the shader's own code declares, to be filled from the material's property of that name.
    struct Uniform {
        std::string name;
        int location = 0;
        int components = 0;  ///< 1 to 4 floats; 0 for a texture.
    };

    bool exists() const { return static_cast<bool>(object_); }
    /// Builds the program around GLSL code that defines `vec4 shade()`. Throws the compiler's message. Where programs
    /// are kept, the one that the driver built before from the same code is taken from there, and a new one kept.
    void compile(std::string_view code);
    /// Where built programs are kept between runs, since the driver builds them slowly; nowhere if empty, as at first.
    static void keepBuiltIn(std::filesystem::path folder);
    const std::vector<Uniform>& uniforms() const { return uniforms_; }

    /// Makes this the program that draws.
    void use(const Matrix4& toClip) const;

private:
    void listUniforms();

    GlObject object_{GlObject::Kind::Program};
    int toClipLocation_ = -1;
    /// What the program was last given, since it was built.
    mutable std::optional<Matrix4> toClipSent_;
    std::vector<Uniform> uniforms_;
};

}  // namespace engine::device

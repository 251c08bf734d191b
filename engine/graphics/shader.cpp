/*
 * Finds shaders by path and compiles them late. A path that matches a .glsl file gives an
 * alpha-blended shader holding that file's text; other paths go to the built-in ones. Loading only
 * stores the code, so a mistake in it first shows when `onDevice` compiles it.
 */
#include "engine/graphics/shader.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/graphics/built_in.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

constexpr std::string_view plainCode = "vec4 shade() { return pick(_MainTex, uv) * tint; }";

/// A file of bare code is a blended shader.
Handle<Object> loadShader(std::string_view path) {
    const std::optional<std::string> file = Resources::findFile(path, {".glsl"});
    if (!file) return makeBuiltInShader(path);
    return create<Shader>(Blend::Alpha, Resources::readFile(*file));
}

}  // namespace

void Shader::describe(TypeBuilder<Shader>& type) {
    type.field("blend", &Shader::blend_).field("code", &Shader::code_).loader(loadShader, {".glsl"});
}

Shader::Shader(Blend blend, std::string code) : blend_(blend), code_(std::move(code)) {}

Handle<Shader> Shader::find(std::string_view path) {
    return Resources::load<Shader>(path);
}

Shader& Shader::standard() {
    static Handle<Shader> shader;
    if (!shader) shader = find("shaders/blended");
    return *shader;
}

const device::Program* Shader::onDevice() {
    if (!program_.exists() && !faulty_) {
        try {
            // Empty code stands for `plainCode`, so a shader made from a blend alone still
            // compiles.
            program_.compile(code_.empty() ? plainCode : code_);
        } catch (const std::runtime_error& error) {
            // Later calls then return null at once, without compiling or logging again; nothing
            // here resets it.
            faulty_ = true;
            logError(fmt::format("Shader \"{}\": {}", name(), error.what()));
        }
    }
    return faulty_ ? nullptr : &program_;
}

}  // namespace engine

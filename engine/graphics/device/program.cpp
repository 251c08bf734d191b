#include "engine/graphics/device/program.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <stdexcept>

#include "engine/platform/md5.h"
#include "engine/storage/files.h"

namespace engine::device {
namespace {

constexpr std::string_view vertexCode = R"(#version 300 es
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform mat4 toClip;
out vec2 uv;
out vec4 tint;

void main() {
    uv = vertexUv;
    tint = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
    gl_Position = toClip * vec4(vertexPosition, 1.0);
}
)";

// The bias in `pick` keeps to a level until it is shrunk to half. So a level is never enlarged, which would blur it,
// and never shrunk by more than one bilinear sample can smooth.
constexpr std::string_view fragmentPrelude = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
in vec2 uv;
in vec4 tint;
out vec4 fragment;

vec4 pick(sampler2D picture, vec2 at) { return texture(picture, at, -0.55); }
vec4 straight(vec4 color) { return vec4(color.rgb / max(color.a, 0.0001), color.a); }
vec4 premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
vec4 shade();
void main() { fragment = shade(); }
#line 1
)";

constexpr int longestMessage = 2048;

namespace fs = std::filesystem;

fs::path& keptFolder() {
    static fs::path folder;
    return folder;
}

using Digest = std::array<std::uint8_t, 16>;

Digest digestOf(std::span<const std::uint8_t> bytes) {
    return md5({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

/// A built program's file holds the digest of the rest, the driver's name for its format, then what the driver gave.
/// A file that was cut short or damaged fails the digest, and the driver refuses one of another driver or version.
bool takeBuilt(GLuint program, const fs::path& file) {
    const std::optional<std::vector<std::uint8_t>> bytes = readFile(file);
    GLenum format = 0;
    if (!bytes || bytes->size() <= sizeof(Digest) + sizeof format) return false;
    const std::span<const std::uint8_t> kept = std::span(*bytes).subspan(sizeof(Digest));
    if (!std::ranges::equal(digestOf(kept), std::span(*bytes).first(sizeof(Digest)))) return false;
    std::memcpy(&format, kept.data(), sizeof format);
    glProgramBinary(program, format, kept.data() + sizeof format, static_cast<GLsizei>(kept.size() - sizeof format));

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked != 0;
}

void keepBuilt(GLuint program, const fs::path& file) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;  // The driver gives none out.

    constexpr std::size_t head = sizeof(Digest) + sizeof(GLenum);
    GLenum format = 0;
    std::vector<std::uint8_t> bytes(head + static_cast<std::size_t>(length));
    glGetProgramBinary(program, length, &length, &format, bytes.data() + head);
    if (length <= 0) return;
    bytes.resize(head + static_cast<std::size_t>(length));
    std::memcpy(bytes.data() + sizeof(Digest), &format, sizeof format);
    const Digest digest = digestOf(std::span(bytes).subspan(sizeof(Digest)));
    std::ranges::copy(digest, bytes.begin());
    writeFile(file, bytes);
}

void attachStage(GLuint program, GLenum kind, std::string_view code) {
    const GLuint stage = glCreateShader(kind);
    const char* text = code.data();
    const GLint length = static_cast<GLint>(code.size());
    glShaderSource(stage, 1, &text, &length);
    glCompileShader(stage);
    glAttachShader(program, stage);
    glDeleteShader(stage);  // It lives on as long as the program does.

    GLint compiled = 0;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char message[longestMessage] = {};
    glGetShaderInfoLog(stage, longestMessage, nullptr, message);
    throw std::runtime_error(message);
}

void link(GLuint program) {
    glLinkProgram(program);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char message[longestMessage] = {};
    glGetProgramInfoLog(program, longestMessage, nullptr, message);
    throw std::runtime_error(message);
}

int componentsOf(GLenum type, const std::string& name) {
    switch (type) {
        case GL_SAMPLER_2D: return 0;
        case GL_FLOAT: return 1;
        case GL_FLOAT_VEC2: return 2;
        case GL_FLOAT_VEC3: return 3;
        case GL_FLOAT_VEC4: return 4;
        default: throw std::runtime_error("The uniform " + name + " is not a float, a vector or a sampler2D");
    }
}

}  // namespace

void Program::keepBuiltIn(fs::path folder) {
    keptFolder() = std::move(folder);
}

void Program::compile(std::string_view code) {
    const std::string fragmentCode = std::string(fragmentPrelude).append(code);
    const fs::path kept =
        keptFolder().empty() ? fs::path() : keptFolder() / (md5Hex(std::string(vertexCode) + fragmentCode) + ".bin");
    toClipSent_.reset();
    GLuint program = object_.create();
    try {
        if (kept.empty() || !takeBuilt(program, kept)) {
            if (!kept.empty()) program = object_.create();  // Afresh, whatever the refused one left behind.
            attachStage(program, GL_VERTEX_SHADER, vertexCode);
            attachStage(program, GL_FRAGMENT_SHADER, fragmentCode);
            if (!kept.empty()) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
            link(program);
            if (!kept.empty()) keepBuilt(program, kept);
        }
        listUniforms();
    } catch (...) {
        object_.release();
        throw;
    }
    toClipLocation_ = glGetUniformLocation(program, "toClip");
}

void Program::listUniforms() {
    const GLuint program = object_.name();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);

    uniforms_.clear();
    for (GLint i = 0; i < count; ++i) {
        char text[256] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof text, nullptr, &size, &type, text);
        const std::string name = text;
        if (name == "toClip" || name == "_MainTex") continue;
        uniforms_.push_back({name, glGetUniformLocation(program, text), componentsOf(type, name)});
    }
}

void Program::use(const Matrix4& toClip) const {
    useProgram(object_.name());
    // The program keeps what it was given for as long as it lives; the same bits need not be sent again.
    if (toClipSent_ && std::memcmp(toClipSent_->m, toClip.m, sizeof toClip.m) == 0) return;
    glUniformMatrix4fv(toClipLocation_, 1, GL_FALSE, toClip.m);
    toClipSent_ = toClip;
}

}  // namespace engine::device

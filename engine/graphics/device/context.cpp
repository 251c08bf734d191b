/*
 * Owns the OpenGL ES context, which belongs either to the window or to a hidden EGL display made
 * on demand when there is no window. GL objects are created in the current context; released names
 * wait in a list until collectGarbage() deletes them. Program and texture bindings are remembered
 * to skip needless GL calls. When a context goes, forgetAll() drops all that was known of it,
 * since names and bindings mean nothing in the next one.
 */
#include "engine/graphics/device/context.h"
#include "engine/graphics/window_surface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine::device {
namespace {

constexpr int glesVersion = 3;
constexpr int depthBits = 24;

// At most one of the two contexts exists at a time, and hasContext() judges by window and
// hiddenContext alone.
SDL_Window* window = nullptr;
SDL_GLContext windowContext = nullptr;
EGLDisplay hiddenDisplay = EGL_NO_DISPLAY;
EGLContext hiddenContext = EGL_NO_CONTEXT;

/// Never destroyed, because static objects are still dropped into it while the program exits.
auto& garbage = *new std::vector<std::pair<GlObject::Kind, GLuint>>;

/// What the current context has bound, as far as it is known: deleting an object unbinds it, and another context
/// holds its own.
struct Bindings {
    // Stands for a binding that must be set anew. It differs from 0, which is a real binding: no
    // texture or no program.
    static constexpr GLuint unknown = ~0u;
    static constexpr int units = 16;

    GLuint program = unknown;
    int activeUnit = -1;
    std::array<GLuint, units> textures;

    Bindings() { textures.fill(unknown); }
};
Bindings bindings;

void createHiddenContext() {
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, glesVersion, EGL_NONE};
    hiddenDisplay = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (eglInitialize(hiddenDisplay, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        hiddenContext = eglCreateContext(hiddenDisplay, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    }
    if (hiddenContext == EGL_NO_CONTEXT ||
        !eglMakeCurrent(hiddenDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, hiddenContext)) {
        // Also reached when the context exists but could not be made current. Without the reset,
        // hasContext() would report it and the next call would draw into nothing.
        hiddenContext = EGL_NO_CONTEXT;
        throw std::runtime_error(fmt::format("Cannot draw without a display: EGL error {:#x}", eglGetError()));
    }
}

void destroyHiddenContext() {
    if (hiddenContext == EGL_NO_CONTEXT) return;
    eglMakeCurrent(hiddenDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(hiddenDisplay, std::exchange(hiddenContext, EGL_NO_CONTEXT));
    GlObject::forgetAll();
}

}  // namespace

// SDL reads these attributes when it creates the window and its context, so this must run before
// both.
void prepareWindow() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, glesVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

void attachWindow(SDL_Window* newWindow) {
    // Both old contexts go before the new one is made, and their forgetAll() calls must not wipe
    // what is known of the new one.
    detachWindow();
    destroyHiddenContext();

    windowContext = SDL_GL_CreateContext(newWindow);
    if (!windowContext) throw std::runtime_error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
    // Set only once the context exists: after a failure there is no window here, and
    // requireContext() falls back to a hidden context.
    window = newWindow;
    SDL_GL_SetSwapInterval(1);
}

void detachWindow() {
    if (!window) return;
    SDL_GL_DeleteContext(std::exchange(windowContext, nullptr));
    window = nullptr;
    GlObject::forgetAll();
}

bool hasWindow() {
    return window != nullptr;
}

void finish() {
    if (hasContext()) glFinish();
}

void swapWindow() {
    if (window) SDL_GL_SwapWindow(window);
}

void requireContext() {
    if (!hasContext()) createHiddenContext();
}

bool hasContext() {
    return window || hiddenContext != EGL_NO_CONTEXT;
}

unsigned GlObject::create() {
    requireContext();
    // An object that already has a name gives it up first, so calling create() again does not leak
    // the old one.
    release();
    switch (kind_) {
        case Kind::Texture: glGenTextures(1, &name_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
        case Kind::Program: name_ = glCreateProgram(); break;
    }
    // Ties the name to this context; forgetAll() moves the number on, which tells names of a lost
    // context from living ones.
    context_ = currentContext;
    return name_;
}

// Makes no GL call, so a destructor may run it at any time, even without a context.
void GlObject::release() {
    if (*this) garbage.emplace_back(kind_, name_);
    name_ = 0;
}

void useProgram(unsigned name) {
    if (std::exchange(bindings.program, name) != name) glUseProgram(name);
}

void bindTexture(int unit, unsigned name) {
    // Returns without making the unit active, which is enough for drawing but not for changing the
    // texture.
    if (unit >= 0 && unit < Bindings::units && bindings.textures[unit] == name) return;
    bindTextureToChange(unit, name);
}

// Always leaves the unit active, because GL calls that change a texture act on the active unit. If
// unit 2 already holds the texture but unit 0 is active, only glActiveTexture is called. Units
// beyond the 16 remembered ones are bound every time.
void bindTextureToChange(int unit, unsigned name) {
    if (std::exchange(bindings.activeUnit, unit) != unit) glActiveTexture(GL_TEXTURE0 + unit);
    if (unit < 0 || unit >= Bindings::units || std::exchange(bindings.textures[unit], name) != name)
        glBindTexture(GL_TEXTURE_2D, name);
}

void GlObject::collectGarbage() {
    for (const auto& [kind, name] : garbage) {
        // The context unbinds what it deletes; a program in use stays in use until another is.
        if (kind == Kind::Texture) std::ranges::replace(bindings.textures, name, Bindings::unknown);
        // GL may give a deleted name to a new object. If the old name stayed here, useProgram()
        // would take the new program for the one in use and skip it.
        if (kind == Kind::Program && bindings.program == name) bindings.program = Bindings::unknown;
        switch (kind) {
            case Kind::Texture: glDeleteTextures(1, &name); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
            case Kind::Program: glDeleteProgram(name); break;
        }
    }
    garbage.clear();
}

void GlObject::forgetAll() {
    ++currentContext;
    // The names are dropped without being deleted: their context is gone, and in the next one the
    // same numbers may belong to other objects.
    garbage.clear();
    bindings = {};
}

}  // namespace engine::device

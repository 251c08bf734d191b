#pragma once

/// The thin layer over OpenGL ES. Only engine/graphics uses it.
namespace engine::device {

/// Whether a window is attached; engine/graphics/window_surface.h attaches one.
bool hasWindow();
void swapWindow();
/// Waits until all that was drawn is done.
void finish();

/// Makes sure that there is a context: the window's, or else one without a display. Throws when there is none to get.
void requireContext();
/// Whether anything has needed a context yet.
bool hasContext();

/// Makes the program the one that draws, unless it is already. Drawing a scene of one look asks for the same program
/// and texture every frame, and a software driver takes about a microsecond for each such call.
void useProgram(unsigned name);
/// Binds the texture to the unit for drawing, unless the unit holds it already.
void bindTexture(int unit, unsigned name);
/// The same, and makes that unit the one that the texture calls that follow change.
void bindTextureToChange(int unit, unsigned name);

/// Owns one OpenGL object. It reads as none once its context is gone, and may be dropped at any time: the object is
/// deleted by a later `collectGarbage`.
class GlObject {
public:
    enum class Kind { Texture, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind kind) : kind_(kind) {}
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { release(); }

    /// Makes a new object in place of the one held, and returns its name.
    unsigned create();
    void release();

    unsigned name() const { return context_ == currentContext ? name_ : 0; }
    explicit operator bool() const { return name() != 0; }

    /// Deletes the objects that were dropped. No queued draw may refer to them.
    static void collectGarbage();
    /// Disowns every object, because their context is gone.
    static void forgetAll();

private:
    static inline int currentContext = 1;

    Kind kind_;
    unsigned name_ = 0;
    int context_ = 0;
};

}  // namespace engine::device

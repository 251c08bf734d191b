#pragma once

#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "engine/assets/asset.h"
#include "engine/graphics/device/gpu_texture.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sampling.h"
#include "engine/math/vector.h"
#include "engine/scene/redraw.h"

namespace engine {

/// A label that files carry: whatever it says, a texture keeps four bytes a pixel. The numbers are stored in files.
enum class TextureFormat { Alpha8 = 1, Argb4444 = 2, Rgb24 = 3, Rgba32 = 4, Argb32 = 5, Rgb565 = 7 };

/// The size and settings that all kinds of texture have.
class TextureBase : public Asset {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 size() const { return {width_, height_}; }
    TextureFormat format() const { return format_; }
    /// The number of ever smaller copies, the picture itself included. They follow the picture by themselves.
    int mipmapCount() const;

    FilterMode filter() const { return filter_; }
    void setFilter(FilterMode filter) { redraw::assign(filter_, filter); }
    TextureWrap wrap() const { return wrap_; }
    void setWrap(TextureWrap wrap) { redraw::assign(wrap_, wrap); }

    /// Settings that files carry; drawing does not use them.
    int anisotropy() const { return anisotropy_; }
    void setAnisotropy(int level) { redraw::assign(anisotropy_, level); }
    float mipmapBias() const { return mipmapBias_; }
    void setMipmapBias(float bias) { redraw::assign(mipmapBias_, bias); }
    bool linearColor() const { return linearColor_; }
    void setLinearColor(bool linear) { redraw::assign(linearColor_, linear); }

protected:
    /// Throws for a side below 1 or above `maxImageSide`.
    TextureBase(int width, int height, TextureFormat format, bool mipmaps);

    int width_;
    int height_;
    TextureFormat format_;
    bool mipmaps_;

private:
    FilterMode filter_ = FilterMode::Bilinear;
    TextureWrap wrap_ = TextureWrap::Clamp;
    int anisotropy_ = 1;
    float mipmapBias_ = 0;
    bool linearColor_ = false;
};

/// A picture to draw with. Row 0 is the bottom and alpha is straight. There is no upload step: what was written shows
/// the next time it is drawn, and only the changed part is sent.
///
/// Every PNG or JPEG resource loads as one, and is decoded only when drawn or read. Built in: "textures/white" and
/// the round "textures/dot".
class Texture : public TextureBase {
public:
    static void describe(TypeBuilder<Texture>& type);

    /// A transparent picture. Make one with `create<Texture>(...)`.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba32, bool mipmaps = false);
    explicit Texture(Image image, bool mipmaps = false);

    /// All pixels. The reference holds until the texture is next changed.
    const Image& image() const;
    const std::vector<Color32>& pixels() const { return image().pixels; }
    /// The pixels of a part, which must lie inside.
    std::vector<Color32> pixels(const PixelRect& part) const { return image().cropped(part).pixels; }
    /// One pixel; outside the picture the wrap mode decides.
    Color32 pixel(int x, int y) const;
    /// The colour at texture coordinates in 0..1, blended from the four nearest pixels.
    Color sampleBilinear(float u, float v) const;

    /// Writes one pixel; outside the picture nothing happens.
    void setPixel(int x, int y, Color32 color);
    /// Writes all pixels, or those of a part. Throws when the count is wrong or the part reaches outside.
    void setPixels(std::span<const Color32> colors) { setPixels({0, 0, width_, height_}, colors); }
    void setPixels(const PixelRect& part, std::span<const Color32> colors);
    void fill(Color32 color);
    /// Takes the picture and its size.
    void setImage(Image image);

    /// Takes the picture and size of a PNG or JPEG file. False, and no change, when it is neither or not whole
    /// (`readWholeImageInfo`). The pixels are decoded when they are first drawn, beside the frames, or read; should
    /// they then prove damaged, the picture is transparent and an error is logged.
    bool decode(std::span<const std::uint8_t> file);
    std::vector<std::uint8_t> encodePng() const { return engine::encodePng(image()); }
    std::vector<std::uint8_t> encodeJpeg(int quality = 75) const { return engine::encodeJpeg(image(), quality); }

    /// Pixels per world unit when the picture is used as a sprite.
    float density() const { return density_; }

    /// The up-to-date copy on the drawing device. For the engine's own use. A resource that has only been wanted with
    /// no more than half its density in pixels per unit is there at half its size, which is far quicker to load; wanted
    /// whole later, it stays so while a new screen loads, until its whole picture has been decoded beside the frames.
    ///
    /// `step` is how far the draw moves across the picture, in texture coordinates, from one pixel to the next along
    /// x and along y (`Painter::stepPerPixel`). While no draw has shrunk the picture so far that the device would read
    /// its smaller levels, they are left out, a quarter of its memory; they are made when one does.
    const device::GpuTexture& onDevice(float pixelsPerUnit = std::numeric_limits<float>::infinity(),
                                       Vector2 step = Vector2::one() * std::numeric_limits<float>::infinity());
    /// Whether the device holds, or is yet to hold, only the first of several levels, so that `onDevice` wants to know
    /// the step of a draw.
    bool mayLeaveOutLevels() const { return gpu_.levels() <= 1 && levelsToUpload() > 1; }
    /// Starts decoding a resource or a decoded file that is about to be drawn, so that a new screen's pictures are
    /// decoded side by side. Returns the bytes of the first level that the device is to hold for it, if it started.
    std::size_t prepareFor(float pixelsPerUnit);
    /// Whether a resource or a decoded file that is not yet on the device would hold up the frame: its decoding still
    /// runs, or the frame has already used up its time for loading (`Painter::spreadsLoading`). For the engine's own
    /// use.
    bool isStillComing() const;

protected:
    /// Gives the pixels anew, so that they need not stay in memory.
    using Source = std::function<Image()>;

    /// The pixels now live on the device, from where `readBack` fetches them.
    void leavePixelsOnDevice(Source readBack);

private:
    static Handle<Object> loadResource(std::string_view path);
    void applyImportFile(const std::string& file);
    void fetchPixels() const;
    Image& edit(const PixelRect& part);
    int levelsToUpload() const;
    /// The levels to keep on the device at that size for a draw with that step: all, or the first alone.
    int levelsFor(Vector2 step, int width, int height) const;
    bool halfSizeWillDo(float pixelsPerUnit);
    bool serveAtHalfSize(Vector2 step);
    /// The bytes of the picture's file; none when it cannot be read or is damaged, which leaves the picture out.
    std::string readOwnFile();
    /// Whether a picture that is on the device at half size, and now wanted whole, stays so for this frame, since its
    /// whole decoding still runs or the frame has used up its time for loading. A capture, or drawing into a texture,
    /// waits for it instead.
    bool makesDoWithHalfSize();
    /// What `prepareFor` decoded, if it has this width; at half size it is premultiplied.
    std::optional<Image> takePrepared(int width) const;
    void bringDeviceUpToDate(Vector2 step);
    /// Whether the pixels come from a file that is yet to be decoded, or decoded anew.
    bool hasFile() const { return !file_.empty() || bytes_; }

    mutable Image image_;  ///< Empty while the source, or else plain transparency, stands in for it.
    Source source_;
    std::string file_;                                        ///< A resource's file, until the picture is changed.
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;  ///< The file that `decode` took, until the same.
    bool wantedWhole_ = false;
    mutable std::future<std::optional<Image>> prepared_;
    bool fromFile_ = false;  ///< Still just as it was decoded.
    mutable bool wasRead_ = false;
    PixelRect changed_;
    float density_ = 1;
    device::GpuTexture gpu_;
};

/// A texture that a camera or `Immediate` can draw into. Reading its pixels reads back what was drawn.
class RenderTexture : public Texture {
public:
    static void describe(TypeBuilder<RenderTexture>&) {}

    RenderTexture(int width, int height) : Texture(width, height) {}

    /// The framebuffer to draw into. For the engine's own use.
    unsigned beginDrawing();

private:
    device::Framebuffer framebuffer_;
};

}  // namespace engine

#include "engine/graphics/device/gpu_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "engine/graphics/device/driver_time.h"
#include "engine/platform/workers.h"

namespace engine::device {
namespace {

/// Uploads go through a unit of their own, so that they never disturb a draw that is being set up.
constexpr int uploadUnit = 15;

/// A picture that must stay as it is goes up in bands, whose copies fit the processor's cache.
constexpr int bandHeight = 32;

void bindForUpload(GLuint name) {
    bindTextureToChange(uploadUnit, name);
}

void premultiply(Color32& pixel) {
    const int alpha = pixel.a;
    pixel = {(pixel.r * alpha + 127) / 255, (pixel.g * alpha + 127) / 255, (pixel.b * alpha + 127) / 255, alpha};
}

/// Most of a picture is opaque or empty, so it is looked at in runs, which the compiler tests in one go.
void premultiplyRuns(std::span<Color32> pixels) {
    constexpr std::size_t run = 16;
    for (; pixels.size() >= run; pixels = pixels.subspan(run)) {
        std::uint32_t bits[run];
        std::memcpy(bits, pixels.data(), sizeof bits);
        std::uint32_t inAll = ~0u;
        std::uint32_t inAny = 0;
        for (const std::uint32_t pixel : bits) {
            inAll &= pixel;
            inAny |= pixel;
        }
        if (std::bit_cast<Color32>(inAll).a == 255 || inAny == 0) continue;
        for (Color32& pixel : pixels.first(run)) premultiply(pixel);
    }
    for (Color32& pixel : pixels) premultiply(pixel);
}

/// The mean of four colours, worked out two channels at a time.
std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    constexpr std::uint32_t everyOtherByte = 0x00ff00ff;
    constexpr std::uint32_t toNearest = 0x00020002;
    const auto mean = [&](int shift) {
        const auto two = [&](std::uint32_t color) { return color >> shift & everyOtherByte; };
        return (two(a) + two(b) + two(c) + two(d) + toNearest) >> 2 & everyOtherByte;
    };
    return mean(0) | mean(8) << 8;
}

/// Shrinks a picture to half its size, in place. A software driver takes many times longer to make these itself.
void halve(Image& image) {
    const int right = image.width > 1 ? 1 : 0;
    const int up = image.height > 1 ? image.width : 0;
    const int wholeWidth = std::exchange(image.width, std::max(image.width / 2, 1));
    image.height = std::max(image.height / 2, 1);

    Color32* to = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        const Color32* from = image.pixels.data() + 2 * y * wholeWidth;
        for (const Color32* const end = to + image.width; to != end; ++to, from += 2) {
            const auto bits = [from](int at) { return std::bit_cast<std::uint32_t>(from[at]); };
            const std::uint32_t mean = average(bits(0), bits(right), bits(up), bits(up + right));
            std::memcpy(static_cast<void*>(to), &mean, sizeof mean);
        }
    }
    image.pixels.resize(to - image.pixels.data());
}

void write(int level, int x, int y, const Image& image) {
    const DriverTime timed;  // A software driver first finishes the drawing that uses the texture.
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
}

GLint shrinkFilter(FilterMode filter, bool hasLevels) {
    if (filter == FilterMode::Point) return GL_NEAREST;
    if (!hasLevels) return GL_LINEAR;
    return filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

GLint wrapMode(TextureWrap wrap) {
    if (wrap == TextureWrap::Clamp) return GL_CLAMP_TO_EDGE;
    return wrap == TextureWrap::Repeat ? GL_REPEAT : GL_MIRRORED_REPEAT;
}

/// Writes a premultiplied picture and the levels made from it.
void writeLevels(Image image, int levels) {
    write(0, 0, 0, image);
    for (int level = 1; level < levels; ++level) {
        halve(image);
        write(level, 0, 0, image);
    }
}

}  // namespace

// A large picture is shared out among the workers: the home screen's first picture waits for several.
void premultiply(std::span<Color32> pixels) {
    static constexpr std::size_t chunkPixels = 1 << 16;  // A multiple of the runs above.
    const std::size_t chunks = (pixels.size() + chunkPixels - 1) / chunkPixels;
    if (chunks < 2) return premultiplyRuns(pixels);
    Workers::instance().forEach(chunks, [pixels](std::size_t chunk) {
        premultiplyRuns(
            pixels.subspan(chunk * chunkPixels, std::min(chunkPixels, pixels.size() - chunk * chunkPixels)));
    });
}

void GpuTexture::allocate(int width, int height, int levels) {
    width_ = width;
    height_ = height;
    levels_ = levels;
    ++allocation_;
    sampling_.reset();
    bindForUpload(object_.create());
    const DriverTime timed;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
}

void GpuTexture::upload(Image image, int levels, Alpha alpha) {
    if (exists() && image.width == width_ && image.height == height_ && levels == levels_) {
        bindForUpload(name());
    } else {
        allocate(image.width, image.height, levels);
    }

    if (alpha == Alpha::Straight) premultiply(image.pixels);
    writeLevels(std::move(image), levels);
}

void GpuTexture::addLevels(int levels) {
    // The first level is read back as it is stored, premultiplied, so the levels come out as an upload makes them.
    Image first(width_, height_);
    {
        GlObject reader(GlObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, reader.create());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name(), 0);
        const DriverTime timed;  // The driver first finishes the drawing that uses the texture.
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, first.pixels.data());
    }
    allocate(width_, height_, levels);
    writeLevels(std::move(first), levels);
}

void GpuTexture::update(const Image& image, const PixelRect& part) {
    bindForUpload(name());
    for (int row = 0; row < part.height; row += bandHeight) {
        Image band = image.cropped({part.x, part.y + row, part.width, std::min(bandHeight, part.height - row)});
        premultiply(band.pixels);
        write(0, part.x, part.y + row, band);
    }
}

void GpuTexture::setSampling(FilterMode filter, TextureWrap wrap) {
    if (sampling_ == std::pair(filter, wrap)) return;
    sampling_ = {filter, wrap};

    bindForUpload(name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinkFilter(filter, levels_ > 1));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode(wrap));
}

unsigned Framebuffer::attach(const GpuTexture& texture) {
    if (object_ && attachedAllocation_ == texture.allocation()) return object_.name();
    attachedAllocation_ = texture.allocation();

    glBindRenderbuffer(GL_RENDERBUFFER, depth_.create());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.width(), texture.height());
    glBindFramebuffer(GL_FRAMEBUFFER, object_.create());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.name());
    return object_.name();
}

Image Framebuffer::read(int width, int height) const {
    Image image(width, height);
    if (!object_) return image;

    glBindFramebuffer(GL_READ_FRAMEBUFFER, object_.name());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

void unpremultiply(Image& image) {
    for (Color32& pixel : image.pixels) {
        const int alpha = pixel.a;
        if (alpha == 0 || alpha == 255) continue;
        const auto restore = [alpha](int channel) { return std::min((channel * 255 + alpha / 2) / alpha, 255); };
        pixel = {restore(pixel.r), restore(pixel.g), restore(pixel.b), alpha};
    }
}

}  // namespace engine::device

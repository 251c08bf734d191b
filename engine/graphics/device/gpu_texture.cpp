#include "engine/graphics/device/gpu_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <utility>

namespace engine::device {
namespace {

/// Uploads go through a unit of their own, so that they never disturb a draw that is being set up.
constexpr GLenum uploadUnit = GL_TEXTURE15;

void bindForUpload(GLuint name) {
    glActiveTexture(uploadUnit);
    glBindTexture(GL_TEXTURE_2D, name);
}

void premultiply(Image& image) {
    for (Color32& pixel : image.pixels) {
        const int alpha = pixel.a;
        if (alpha == 255) continue;
        pixel = {(pixel.r * alpha + 127) / 255, (pixel.g * alpha + 127) / 255, (pixel.b * alpha + 127) / 255, alpha};
    }
}

/// The mean of four colours, worked out two channels at a time.
Color32 average(Color32 a, Color32 b, Color32 c, Color32 d) {
    constexpr std::uint32_t everyOtherByte = 0x00ff00ff;
    std::uint32_t even = 0x00020002;  // Rounds to nearest.
    std::uint32_t odd = even;
    for (const Color32 color : {a, b, c, d}) {
        even += std::bit_cast<std::uint32_t>(color) & everyOtherByte;
        odd += std::bit_cast<std::uint32_t>(color) >> 8 & everyOtherByte;
    }
    return std::bit_cast<Color32>((even >> 2 & everyOtherByte) | (odd >> 2 & everyOtherByte) << 8);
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
        for (int x = 0; x < image.width; ++x, from += 2)
            *to++ = average(from[0], from[right], from[up], from[up + right]);
    }
    image.pixels.resize(to - image.pixels.data());
}

void write(int level, int x, int y, const Image& image) {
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

}  // namespace

void GpuTexture::allocate(int width, int height, int levels) {
    width_ = width;
    height_ = height;
    levels_ = levels;
    ++allocation_;
    sampling_.reset();
    bindForUpload(object_.create());
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
}

void GpuTexture::upload(Image image, int levels) {
    if (exists() && image.width == width_ && image.height == height_ && levels == levels_) {
        bindForUpload(name());
    } else {
        allocate(image.width, image.height, levels);
    }

    premultiply(image);
    write(0, 0, 0, image);
    for (int level = 1; level < levels; ++level) {
        halve(image);
        write(level, 0, 0, image);
    }
}

void GpuTexture::update(const Image& image, const PixelRect& part) {
    Image changed = image.cropped(part);
    premultiply(changed);
    bindForUpload(name());
    write(0, part.x, part.y, changed);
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

#include "engine/graphics/texture.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/graphics/built_in.h"
#include "engine/graphics/painter.h"
#include "engine/platform/log.h"
#include "engine/scene/redraw.h"

namespace engine {
namespace {

/// Pictures from files get this many levels unasked, which keeps them smooth down to a thirtieth of their size.
constexpr int automaticLevels = 5;

/// A picture with a shorter side loads quickly as it is, and is more often drawn enlarged.
constexpr int largeSide = 512;

/// The most pixels of a picture's first level that one pixel of the screen may step over, for the device to read
/// that level alone. Picking the nearest level, it reads the first below a step of the square root of 2, half a level
/// (the kit's buttons are drawn at 1.37); blending the two nearest, it mixes in the second above a step of 1. Both
/// keep a margin for rounding.
constexpr float firstLevelNearest = 1.4f;
constexpr float firstLevelBlended = 0.95f;

/// A picture with a shorter side decodes in less time than it takes to hand it to a thread and back.
constexpr int decodedAheadSide = 128;

/// Sending a picture of this many pixels or more, whole, takes a software driver much of a frame's time for loading, so
/// a loading frame sends one at most.
constexpr int largePixels = 1 << 20;

std::span<const std::uint8_t> asBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

ImageInfo readFileInfo(const std::string& file) {
    std::string head(1024, '\0');
    std::ifstream(file, std::ios::binary).read(head.data(), std::ssize(head));

    std::optional<ImageInfo> info = readImageInfo(asBytes(head));
    if (!info) info = readImageInfo(asBytes(Resources::readFile(file)));  // A JPEG may begin with long remarks.
    if (!info) throw DataError(fmt::format("{}: not a PNG or JPEG picture", file));
    return *info;
}

Image decodeFile(const std::string& file, const ImageInfo& info) {
    std::optional<Image> image;
    try {
        image = decodeImage(asBytes(Resources::readFile(file)));
    } catch (const DataError& error) {
        logError(fmt::format("Could not read the picture {}", error.what()));
        return {info.width, info.height};
    }
    if (image && image->width == info.width && image->height == info.height) return std::move(*image);

    logError(fmt::format("{}: the picture is damaged", file));
    return {info.width, info.height};
}

Image decodeBytes(std::span<const std::uint8_t> file, const ImageInfo& info) {
    std::optional<Image> image = decodeImage(file);
    if (image && image->width == info.width && image->height == info.height) return std::move(*image);

    logError(fmt::format("A picture of {}x{} pixels is damaged, and shows as nothing", info.width, info.height));
    return {info.width, info.height};
}

int levelsOf(int width, int height) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(width, height))));
}

int wrapped(int index, int count, TextureWrap wrap) {
    if (wrap == TextureWrap::Clamp) return std::clamp(index, 0, count - 1);
    if (wrap == TextureWrap::Repeat) return (index % count + count) % count;

    const int mirrored = index < 0 ? -(index + 1) : index;
    if (wrap == TextureWrap::MirrorOnce) return std::min(mirrored, count - 1);
    const int inPair = mirrored % (2 * count);
    return inPair < count ? inPair : 2 * count - 1 - inPair;
}

/// Whether the frame has run for its `Painter::loadingBudgetSeconds`, or has sent a large picture and this is another.
bool loadingTimeIsUp(int width, int height) {
    const Painter& painter = Painter::instance();
    if (painter.sentLargePicture && width * height >= largePixels) return true;
    return Painter::threadSeconds() - painter.frameStart > Painter::loadingBudgetSeconds;
}

void requireValidSize(int width, int height) {
    if (std::min(width, height) >= 1 && std::max(width, height) <= maxImageSide) return;
    throw std::invalid_argument(fmt::format("A texture cannot be {}x{} pixels", width, height));
}

}  // namespace

TextureBase::TextureBase(int width, int height, TextureFormat format, bool mipmaps)
    : width_(width), height_(height), format_(format), mipmaps_(mipmaps) {
    requireValidSize(width, height);
}

int TextureBase::mipmapCount() const {
    return mipmaps_ ? levelsOf(width_, height_) : 1;
}

void Texture::describe(TypeBuilder<Texture>& type) {
    type.loader(loadResource, {".png", ".jpg", ".jpeg"});
}

Texture::Texture(int width, int height, TextureFormat format, bool mipmaps)
    : TextureBase(width, height, format, mipmaps) {}

Texture::Texture(Image image, bool mipmaps) : Texture(image.width, image.height, TextureFormat::Rgba32, mipmaps) {
    image_ = std::move(image);
}

Handle<Object> Texture::loadResource(std::string_view path) {
    const std::optional<std::string> file = Resources::findFile(path, {".png", ".jpg", ".jpeg"});
    if (!file) return makeBuiltInTexture(path);

    // A picture that cannot be read draws nothing, so that the rest of the screen still works.
    ImageInfo info;
    try {
        Resources::checkFile(*file);
        info = readFileInfo(*file);
    } catch (const DataError& error) {
        logError(fmt::format("Could not read the picture {}", error.what()));
        return create<Texture>(Image(1, 1));
    }
    const auto texture =
        create<Texture>(info.width, info.height, info.png ? TextureFormat::Rgba32 : TextureFormat::Rgb24);
    texture->source_ = [file = *file, info] { return decodeFile(file, info); };
    texture->fromFile_ = true;
    texture->file_ = *file;
    if (const auto sidecar = Resources::findFile(path, {".import"})) {
        try {
            texture->applyImportFile(*sidecar);
        } catch (const DataError& error) {
            // Without its settings the picture could show at any size, over other things, so it shows as nothing.
            logError(fmt::format("Could not read the picture {}: {}", *file, error.what()));
            destroy(texture);
            return create<Texture>(Image(1, 1));
        }
    }
    return texture;
}

void Texture::applyImportFile(const std::string& file) {
    constexpr std::string_view densityKey = "density=";

    std::istringstream words(Resources::readFile(file));
    for (std::string word; words >> word;) {
        if (word == "repeat") {
            setWrap(TextureWrap::Repeat);
        } else if (word == "point") {
            setFilter(FilterMode::Point);
        } else if (word == "mipmaps") {
            mipmaps_ = true;
        } else if (word.starts_with(densityKey)) {
            density_ = 0;
            std::from_chars(word.data() + densityKey.size(), word.data() + word.size(), density_);
            if (!(density_ > 0)) throw DataError(fmt::format("{}: the density must be a number above 0", file));
        } else {
            throw DataError(fmt::format("{}: unknown word \"{}\"", file, word));
        }
    }
}

void Texture::fetchPixels() const {
    if (!image_.pixels.empty()) return;
    if (std::optional<Image> prepared = takePrepared(width_)) {
        image_ = std::move(*prepared);
    } else {
        image_ = source_ ? source_() : Image(width_, height_);
    }
}

std::optional<Image> Texture::takePrepared(int width) const {
    std::optional<Image> image = prepared_.valid() ? prepared_.get() : std::nullopt;
    if (image && image->width != width) image.reset();
    return image;
}

const Image& Texture::image() const {
    fetchPixels();
    wasRead_ = true;
    return image_;
}

Color32 Texture::pixel(int x, int y) const {
    return image().at(wrapped(x, width_, wrap()), wrapped(y, height_, wrap()));
}

Color Texture::sampleBilinear(float u, float v) const {
    constexpr float farthest = 1e9f;
    const float x = clamp(u * width_ - 0.5f, -farthest, farthest);
    const float y = clamp(v * height_ - 0.5f, -farthest, farthest);
    const int left = floorToInt(x);
    const int bottom = floorToInt(y);

    const auto alongRow = [&](int row) { return lerp(Color(pixel(left, row)), Color(pixel(left + 1, row)), x - left); };
    return lerp(alongRow(bottom), alongRow(bottom + 1), y - bottom);
}

Image& Texture::edit(const PixelRect& part) {
    redraw::mark();
    fetchPixels();
    source_ = nullptr;
    fromFile_ = false;
    file_.clear();
    bytes_.reset();
    prepared_ = {};
    if (image_.contains(part)) changed_ = changed_.united(part);
    return image_;
}

void Texture::setPixel(int x, int y, Color32 color) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) edit({x, y, 1, 1}).at(x, y) = color;
}

void Texture::setPixels(const PixelRect& part, std::span<const Color32> colors) {
    edit(part).paste(part, colors);
}

void Texture::fill(Color32 color) {
    setImage({width_, height_, color});
}

void Texture::setImage(Image image) {
    requireValidSize(image.width, image.height);
    width_ = image.width;
    height_ = image.height;
    image_ = std::move(image);
    changed_ = {};
    edit(image_.area());
}

bool Texture::decode(std::span<const std::uint8_t> file) {
    const std::optional<ImageInfo> info = readWholeImageInfo(file);
    if (!info) return false;

    redraw::mark();
    if (format_ != TextureFormat::Rgba32 && info->png) format_ = TextureFormat::Argb32;
    width_ = info->width;
    height_ = info->height;
    prepared_ = {};
    image_ = {};
    file_.clear();
    bytes_ = std::make_shared<const std::vector<std::uint8_t>>(file.begin(), file.end());
    source_ = [bytes = bytes_, info = *info] { return decodeBytes(*bytes, info); };
    changed_ = {0, 0, width_, height_};
    fromFile_ = true;
    wasRead_ = false;
    return true;
}

int Texture::levelsToUpload() const {
    if (filter() == FilterMode::Point) return 1;
    return fromFile_ && !mipmaps_ ? std::min(automaticLevels, levelsOf(width_, height_)) : mipmapCount();
}

int Texture::levelsFor(Vector2 step, int width, int height) const {
    const int all = width == width_ ? levelsToUpload() : std::max(levelsToUpload() - 1, 1);
    const float most = std::max(step.x * width, step.y * height);
    return most <= (filter() == FilterMode::Trilinear ? firstLevelBlended : firstLevelNearest) ? 1 : all;
}

const device::GpuTexture& Texture::onDevice(float pixelsPerUnit, Vector2 step) {
    const bool atHalfSize = halfSizeWillDo(pixelsPerUnit) && serveAtHalfSize(step);
    if (!atHalfSize && !makesDoWithHalfSize()) bringDeviceUpToDate(step);
    const int levels = levelsFor(step, gpu_.width(), gpu_.height());
    if (gpu_.levels() < levels) gpu_.addLevels(levels);
    gpu_.setSampling(filter(), wrap());
    return gpu_;
}

std::string Texture::readOwnFile() {
    try {
        return Resources::readFile(file_);
    } catch (const DataError& error) {
        // Told once; from then on it shows as nothing, as a picture that does not decode does.
        logError(fmt::format("Could not read the picture {}", error.what()));
        source_ = [width = width_, height = height_] { return Image(width, height); };
        file_.clear();
        return {};
    }
}

std::size_t Texture::prepareFor(float pixelsPerUnit) {
    if (!hasFile() || prepared_.valid() || !image_.pixels.empty() || std::min(width_, height_) < decodedAheadSide)
        return 0;

    const bool half = halfSizeWillDo(pixelsPerUnit);
    if (gpu_.exists() && changed_.empty() && (half || gpu_.width() == width_)) return 0;

    if (bytes_) {
        prepared_ = std::async(std::launch::async, [bytes = bytes_] { return decodeImage(*bytes); });
        return std::size_t{4} * width_ * height_;
    }
    if (!half) {
        prepared_ = std::async(std::launch::async, [bytes = readOwnFile()] { return decodeImage(asBytes(bytes)); });
        return std::size_t{4} * width_ * height_;
    }
    // A picture at half size goes to the device alone, so it is premultiplied here rather than in the frame.
    prepared_ = std::async(std::launch::async, [bytes = readOwnFile()] {
        std::optional<Image> image = decodeImageAtHalfSize(asBytes(bytes));
        if (image) device::premultiply(image->pixels);
        return image;
    });
    return std::size_t{4} * ((width_ + 1) / 2) * ((height_ + 1) / 2);
}

bool Texture::isStillComing() const {
    if ((gpu_.exists() && changed_.empty()) || !hasFile()) return false;
    if (prepared_.valid() && prepared_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
    return loadingTimeIsUp(width_, height_);
}

bool Texture::makesDoWithHalfSize() {
    Painter& painter = Painter::instance();
    if (!painter.spreadsLoading || painter.pass().texture || file_.empty() || !gpu_.exists()) return false;
    if (gpu_.width() == width_) return false;
    if (!prepared_.valid()) prepareFor(std::numeric_limits<float>::infinity());  // Seen closer than when it came.
    const bool decoding = prepared_.valid() && prepared_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    if (!decoding && !loadingTimeIsUp(width_, height_)) return false;
    painter.leftOut = true;  // So that the next frame tries again.
    return true;
}

bool Texture::halfSizeWillDo(float pixelsPerUnit) {
    constexpr float rounding = 1.01f;
    if (2 * pixelsPerUnit > density_ * rounding || filter() == FilterMode::Point) wantedWhole_ = true;
    return !wantedWhole_ && !file_.empty() && std::min(width_, height_) >= largeSide;
}

bool Texture::serveAtHalfSize(Vector2 step) {
    if (gpu_.exists()) return true;

    std::optional<Image> half = takePrepared((width_ + 1) / 2);
    const device::Alpha alpha = half ? device::Alpha::Premultiplied : device::Alpha::Straight;
    if (!half) half = decodeImageAtHalfSize(asBytes(readOwnFile()));
    if (!half) {
        wantedWhole_ = true;
        return false;
    }
    ++Painter::instance().statistics.uploads;
    const int levels = levelsFor(step, half->width, half->height);
    gpu_.upload(std::move(*half), levels, alpha);
    return true;
}

void Texture::bringDeviceUpToDate(Vector2 step) {
    const int levels = levelsToUpload();
    // The device may hold the first level alone (`levelsFor`), and then gets the others when a draw needs them.
    const bool fits = gpu_.exists() && gpu_.width() == width_ && gpu_.height() == height_ &&
                      (gpu_.levels() == levels || gpu_.levels() == 1);
    const int kept = fits && gpu_.levels() == levels ? levels : levelsFor(step, width_, height_);

    if (!fits || !changed_.empty()) ++Painter::instance().statistics.uploads;
    if (!fits || (!changed_.empty() && (levels > 1 || fromFile_))) {
        if (width_ * height_ >= largePixels) Painter::instance().sentLargePicture = true;
        fetchPixels();
        if (source_ && !wasRead_) {
            gpu_.upload(std::exchange(image_, {}), kept);
        } else if (kept > 1) {
            gpu_.upload(image_.cropped(image_.area()), kept);
        } else {
            if (!fits) gpu_.allocate(width_, height_);
            gpu_.update(image_, image_.area());
        }
    } else if (!changed_.empty()) {
        gpu_.update(image_, changed_);
    }
    changed_ = {};
}

void Texture::leavePixelsOnDevice(Source readBack) {
    image_ = {};
    source_ = std::move(readBack);
}

unsigned RenderTexture::beginDrawing() {
    const unsigned framebuffer = framebuffer_.attach(onDevice());
    leavePixelsOnDevice([this] {
        Image drawn = framebuffer_.read(width_, height_);
        device::unpremultiply(drawn);
        return drawn;
    });
    return framebuffer;
}

}  // namespace engine

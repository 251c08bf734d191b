/*
 * Turns PNG and JPEG files into pictures and back, and copies parts of pictures. Decoding begins
 * with the header, whose size is held against `maxImageSide` before an `Image` is made; the
 * decoder for that kind of file then writes into its pixels. `Image` keeps its rows from the
 * bottom up while PNG files run from the top down, so the PNG paths turn the rows over, and the
 * JPEG paths ask the library to do so. Files that cannot be read give an empty result, whereas
 * wrong rectangles, wrong sizes and failed encoding throw.
 */
#include "engine/graphics/image.h"

#include <fmt/format.h>
#include <spng.h>
#include <sys/mman.h>
#include <turbojpeg.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

using File = std::span<const std::uint8_t>;
using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;
using JpegContext = std::unique_ptr<void, decltype(&tjDestroy)>;

/// Pictures are saved while the child plays, so speed counts for more than size.
constexpr int pngCompressionLevel = 2;

std::size_t byteCount(const Image& image) {
    return image.pixels.size() * sizeof(Color32);
}

/// Touching new memory a small page at a time takes longer than decoding a picture into it. It is only a wish.
void preferHugePages(void* memory, std::size_t size) {
    // `std::align` moves `memory` up to the next 2 MiB boundary and takes the skipped bytes off
    // `size`, or returns null when no whole huge page is left. A block of 5 MiB that starts 1 MiB
    // before a boundary keeps 4 MiB, so two pages are advised; a block of 1 MiB gets none.
    constexpr std::size_t hugePage = 2 << 20;
    if (std::align(hugePage, hugePage, memory, size)) madvise(memory, size - size % hugePage, MADV_HUGEPAGE);
}

void requireInside(const Image& image, const PixelRect& part) {
    if (image.contains(part)) return;
    throw std::out_of_range(fmt::format("The {}x{} pixels at ({}, {}) reach outside a {}x{} picture", part.width,
                                        part.height, part.x, part.y, image.width, image.height));
}

// Works from the outside in: of 5 rows, 0 and 4 change places, then 1 and 3, and row 2 stays. A
// picture with rows but no width must not come here, since the address of each row's first pixel
// is taken.
void flipRows(Image& image) {
    for (int y = 0; y < image.height / 2; ++y) {
        Color32* row = &image.at(0, y);
        std::swap_ranges(row, row + image.width, &image.at(0, image.height - 1 - y));
    }
}

// The context reads from `file` without copying it, so the bytes must outlive it. The limits make
// the reading of a header with too long a side fail, so the sizes that callers get fit an `int`.
PngContext openPng(File file) {
    PngContext png(spng_ctx_new(0), spng_ctx_free);
    spng_set_image_limits(png.get(), maxImageSide, maxImageSide);
    spng_set_png_buffer(png.get(), file.data(), file.size());
    return png;
}

std::optional<ImageInfo> readPngInfo(File file) {
    spng_ihdr header{};
    if (spng_get_ihdr(openPng(file).get(), &header) != 0) return std::nullopt;
    return ImageInfo{static_cast<int>(header.width), static_cast<int>(header.height), true};
}

std::optional<ImageInfo> readJpegInfo(File file) {
    const JpegContext jpeg(tjInitDecompress(), tjDestroy);
    ImageInfo info;
    int sampling = 0;
    int colorSpace = 0;
    const int status =
        tjDecompressHeader3(jpeg.get(), file.data(), file.size(), &info.width, &info.height, &sampling, &colorSpace);
    if (status != 0 || std::min(info.width, info.height) < 1) return std::nullopt;
    // The library does not know `maxImageSide`. Without this check the constructor of `Image`
    // would throw where `decodeImage` should return none.
    if (std::max(info.width, info.height) > maxImageSide) return std::nullopt;
    return info;
}

std::uint32_t bigEndian32(File bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

bool pngIsWhole(File file) {
    constexpr std::size_t signatureSize = 8;
    constexpr std::size_t frameSize = 12;        // A chunk's length, type and checksum.
    constexpr std::uint8_t ancillaryBit = 0x20;  // A lower-case first letter: the picture can do without the chunk.
    bool hasData = false;
    // A chunk must fit before it is stepped over, so `at` never passes the end and the unsigned
    // subtraction does not wrap. The caller has read the header by now, so the file is longer than
    // its signature.
    for (std::size_t at = signatureSize; file.size() - at >= frameSize;) {
        // The length counts the data alone. For an IHDR chunk at 8 with 13 bytes of data, the type
        // is at 12, the checksum of type and data at 29, and the next chunk at 33.
        const std::uint32_t length = bigEndian32(file.subspan(at));
        if (length > file.size() - at - frameSize) return false;
        const File typed = file.subspan(at + 4, 4 + length);
        const std::string_view type(reinterpret_cast<const char*>(typed.data()), 4);
        const bool critical = (typed[0] & ancillaryBit) == 0;
        if (critical && crc32_z(0, typed.data(), typed.size()) != bigEndian32(file.subspan(at + 8 + length)))
            return false;
        // An end without any picture data does not count as whole. Bytes after the end chunk are
        // not looked at.
        if (type == "IEND") return hasData;
        hasData = hasData || type == "IDAT";
        at += frameSize + length;
    }
    return false;
}

bool jpegIsWhole(File file) {
    constexpr std::uint8_t markerByte = 0xff;
    constexpr std::uint8_t endOfImage = 0xd9;
    constexpr std::uint8_t startOfScan = 0xda;
    // In coded data a marker byte is followed by a zero, or by one of these, which the data goes on after.
    constexpr std::uint8_t firstRestart = 0xd0;
    constexpr std::uint8_t lastRestart = 0xd7;

    std::size_t at = 2;  // After the start of image.
    while (file.size() - at >= 2) {
        if (file[at] != markerByte) return false;
        const std::uint8_t marker = file[at + 1];
        if (marker == markerByte) {  // A fill byte.
            ++at;
            continue;
        }
        if (marker == endOfImage) return true;
        if (file.size() - at < 4) return false;
        // The length counts its own two bytes but not the marker's, so 2 is the least. After a
        // segment at 2 with length 16, the next marker is at 20.
        const std::size_t length = std::size_t{file[at + 2]} << 8 | file[at + 3];
        if (length < 2 || length > file.size() - at - 2) return false;
        at += 2 + length;
        if (marker != startOfScan) continue;

        // Coded data carries no length, so it is searched for the next real marker. `at` is left
        // on that marker for the outer loop, which is how files with several scans are followed.
        // When no marker byte remains, `at` becomes the file's size and the check below fails.
        for (;; ++at) {
            at = std::find(file.begin() + static_cast<std::ptrdiff_t>(at), file.end(), markerByte) - file.begin();
            if (file.size() - at < 2) return false;
            const std::uint8_t next = file[at + 1];
            if (next != 0 && (next < firstRestart || next > lastRestart)) break;
        }
    }
    return false;
}

bool decodePng(File file, Image& image) {
    const PngContext png = openPng(file);
    if (spng_decode_image(png.get(), image.pixels.data(), byteCount(image), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0) {
        return false;
    }
    flipRows(image);
    return true;
}

/// The mean of four colours, in which each counts as much as it is opaque.
Color32 blended(Color32 a, Color32 b, Color32 c, Color32 d) {
    if (a == b && a == c && a == d) return a;

    const int alpha = a.a + b.a + c.a + d.a;
    // Nothing to weigh by, and the means would divide by zero.
    if (alpha == 0) return a;
    const auto mean = [&](std::uint8_t Color32::*channel) {
        // Adding half the divisor rounds to the nearest. For one opaque pixel with red 255 and
        // three clear ones, `alpha` is 255 and red is (255 * 255 + 127) / 255 = 255, so the clear
        // ones do not darken it; the resulting alpha is (255 + 2) / 4 = 64.
        return (a.*channel * a.a + b.*channel * b.a + c.*channel * c.a + d.*channel * d.a + alpha / 2) / alpha;
    };
    return {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), (alpha + 2) / 4};
}

/// Fails for an interlaced file, whose rows do not come in order.
bool decodePngHalved(File file, const ImageInfo& info, Image& half) {
    const PngContext png = openPng(file);
    spng_ihdr header{};
    if (spng_get_ihdr(png.get(), &header) != 0 || header.interlace_method != SPNG_INTERLACE_NONE) return false;
    // Without a buffer this only prepares the decoder; the rows are then fetched one at a time
    // below.
    if (spng_decode_image(png.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE) != 0)
        return false;

    std::vector<Color32> rows(2 * info.width);
    Color32* const upper = rows.data();
    for (int y = 0; y < half.height; ++y) {
        // The last row of an odd height has no partner. `lower` is then `upper`, so the loop below
        // reads one row, and that row counts twice.
        Color32* const lower = 2 * y + 1 < info.height ? upper + info.width : upper;
        for (Color32* row = upper; row <= lower; row += info.width) {
            const int status = spng_decode_row(png.get(), row, info.width * sizeof(Color32));
            // `SPNG_EOI` comes with the last row, whose pixels are good.
            if (status != 0 && status != SPNG_EOI) return false;
        }

        // The file's first rows are the top of the picture, which is the last row in memory.
        Color32* const to = &half.at(0, half.height - 1 - y);
        for (int x = 0; x < half.width; ++x) {
            // With a width of 5, the last of the 3 columns takes pixel 4 twice, since there is no
            // pixel 5.
            const int right = std::min(2 * x + 1, info.width - 1);
            to[x] = blended(upper[2 * x], upper[right], lower[2 * x], lower[right]);
        }
    }
    return true;
}

/// Scales the picture down to the size of `image` on the way, if that is smaller.
bool decodeJpeg(File file, Image& image) {
    const JpegContext jpeg(tjInitDecompress(), tjDestroy);
    // The library picks a scale whose result fits the given size, and rounds up as
    // `decodeImageAtHalfSize` does, so the rows come out exactly as wide as the picture.
    // `TJFLAG_LIMITSCANS` refuses progressive files with an excessive number of scans, which would
    // take very long to decode.
    return tjDecompress2(jpeg.get(), file.data(), file.size(), reinterpret_cast<unsigned char*>(image.pixels.data()),
                         image.width, 0, image.height, TJPF_RGBA, TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS) == 0;
}

}  // namespace

PixelRect PixelRect::united(const PixelRect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;

    // For {0, 0, 2, 2} and {5, 1, 1, 4} the right edge is 6 and the top is 5, which gives {0, 0,
    // 6, 5}.
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    return {left, bottom, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - bottom};
}

Image::Image(int width, int height, Color32 fill) : width(width), height(height) {
    if (std::min(width, height) < 0 || std::max(width, height) > maxImageSide) {
        throw std::invalid_argument(fmt::format("A picture cannot be {}x{} pixels", width, height));
    }
    // Reserving does not touch the pixels, so the advice comes before the first write to them. It
    // also keeps the inserts below from moving the block.
    pixels.reserve(static_cast<std::size_t>(width) * height);
    preferHugePages(pixels.data(), pixels.capacity() * sizeof(Color32));

    const std::vector<Color32> row(width, fill);  // Copying rows is several times quicker than filling.
    for (int y = 0; y < height; ++y) pixels.insert(pixels.end(), row.begin(), row.end());
}

bool Image::contains(const PixelRect& part) const {
    // Subtracting from the picture's side, rather than adding to the part's corner, keeps huge
    // widths and heights from overflowing. An empty part on the edge still counts as inside.
    return std::min({part.x, part.y, part.width, part.height}) >= 0 && part.width <= width - part.x &&
           part.height <= height - part.y;
}

Image Image::cropped(const PixelRect& part) const {
    requireInside(*this, part);
    Image result(part.width, part.height);
    for (int y = 0; y < part.height; ++y) {
        std::copy_n(pixels.begin() + (part.y + y) * width + part.x, part.width, result.pixels.begin() + y * part.width);
    }
    return result;
}

void Image::paste(const PixelRect& part, std::span<const Color32> colors) {
    requireInside(*this, part);
    // The part is known to lie inside by now, so this product is no larger than the picture.
    if (std::ssize(colors) != part.width * part.height) {
        throw std::invalid_argument(
            fmt::format("{} colours do not fill {}x{} pixels", colors.size(), part.width, part.height));
    }
    for (int y = 0; y < part.height; ++y) {
        std::copy_n(colors.begin() + y * part.width, part.width, pixels.begin() + (part.y + y) * width + part.x);
    }
}

std::optional<ImageInfo> readImageInfo(File file) {
    constexpr std::uint8_t jpegFirstByte = 0xff;
    if (file.empty()) return std::nullopt;
    // A PNG signature begins with another byte. Anything else also goes to the PNG reader, which
    // turns it down.
    return file[0] == jpegFirstByte ? readJpegInfo(file) : readPngInfo(file);
}

std::optional<ImageInfo> readWholeImageInfo(File file) {
    std::optional<ImageInfo> info = readImageInfo(file);
    // The header comes first, because both walks start behind the file's first bytes without
    // checking that these exist.
    if (info && !(info->png ? pngIsWhole(file) : jpegIsWhole(file))) info.reset();
    return info;
}

std::optional<Image> decodeImage(File file) {
    const std::optional<ImageInfo> info = readImageInfo(file);
    if (!info) return std::nullopt;

    Image image(info->width, info->height);
    if (!(info->png ? decodePng(file, image) : decodeJpeg(file, image))) return std::nullopt;
    return image;
}

std::optional<Image> decodeImageAtHalfSize(File file) {
    const std::optional<ImageInfo> info = readImageInfo(file);
    if (!info) return std::nullopt;

    Image half((info->width + 1) / 2, (info->height + 1) / 2);
    if (!(info->png ? decodePngHalved(file, *info, half) : decodeJpeg(file, half))) return std::nullopt;
    return half;
}

std::vector<std::uint8_t> encodePng(const Image& image) {
    Image topDown = image;
    // An empty picture has no row to take the address of. It is left for `spng_set_ihdr` to
    // refuse, which ends in the exception below.
    if (!topDown.pixels.empty()) flipRows(topDown);

    const PngContext png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, pngCompressionLevel);
    spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_SUB);
    spng_ihdr header{.width = static_cast<std::uint32_t>(image.width),
                     .height = static_cast<std::uint32_t>(image.height),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    int error = spng_set_ihdr(png.get(), &header);
    if (error == 0) {
        error =
            spng_encode_image(png.get(), topDown.pixels.data(), byteCount(image), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    }
    if (error != 0) throw std::runtime_error(fmt::format("Cannot encode a PNG file: {}", spng_strerror(error)));

    std::size_t size = 0;
    // The library hands this buffer over to the caller, who must release it with `free`.
    const std::unique_ptr<std::uint8_t, decltype(&std::free)> file(
        static_cast<std::uint8_t*>(spng_get_png_buffer(png.get(), &size, &error)), std::free);
    return {file.get(), file.get() + size};
}

std::vector<std::uint8_t> encodeJpeg(const Image& image, int quality) {
    const JpegContext jpeg(tjInitCompress(), tjDestroy);
    // A null pointer makes the library allocate the output itself.
    unsigned char* data = nullptr;
    unsigned long size = 0;
    const int status =
        tjCompress2(jpeg.get(), reinterpret_cast<const unsigned char*>(image.pixels.data()), image.width, 0,
                    image.height, TJPF_RGBA, &data, &size, TJSAMP_420, std::clamp(quality, 1, 100), TJFLAG_BOTTOMUP);
    // Takes ownership before the status is looked at, so the buffer is also released when this
    // throws.
    const std::unique_ptr<unsigned char, decltype(&tjFree)> file(data, tjFree);
    if (status != 0) throw std::runtime_error(fmt::format("Cannot encode a JPEG file: {}", tjGetErrorStr2(jpeg.get())));
    return {data, data + size};
}

}  // namespace engine

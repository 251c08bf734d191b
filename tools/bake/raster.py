"""From SVG to pixels. Pixels are RGBA bytes with straight alpha, top row first."""

import shutil
import struct
import zlib

from .jobs import call

_BLEED_PASSES = 3
_JPEG_QUALITY = "92"
_ALL_IF_CLEAR = bytes([255] + [0] * 255)


def _convert(data, *arguments):
    program = shutil.which("convert-im6") or "convert"
    return call(program, "-limit", "thread", "1", "png:-", *arguments, stdin=data)


def render(svg, width, height):
    """The drawing as a PNG file, as the renderer gives it."""
    return call("rsvg-convert", "--unlimited", "-w", width, "-h", height, stdin=svg.encode())


def decode(image):
    """The pixels of a PNG file."""
    return _convert(image, "-depth", "8", "rgba:-")


def encode(pixels, width, height):
    """The PNG file of some pixels."""

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    stride = width * 4
    rows = b"".join(b"\0" + pixels[y * stride : (y + 1) * stride] for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 3)) + chunk(b"IEND", b"")


def bleed(pixels, width):
    """Spreads colour under the clear pixels around each shape, so that filtering leaves no dark fringe.

    The picture is handled as one huge integer, which shifts and masks all its pixels at once.
    """
    clear = pixels[3::4].translate(_ALL_IF_CLEAR)
    mask = bytearray(len(pixels))
    mask[0::4] = mask[1::4] = mask[2::4] = clear
    holes = int.from_bytes(mask, "little")
    known = int.from_bytes(b"\xff\xff\xff\0" * len(clear), "little") ^ holes
    image = int.from_bytes(pixels, "little") & ~holes

    for bits in (32, -32, 32 * width, -32 * width) * _BLEED_PASSES:
        reached = holes & (known << bits if bits > 0 else known >> -bits)
        image |= reached & (image << bits if bits > 0 else image >> -bits)
        known |= reached
        holes ^= reached
    return image.to_bytes(len(pixels), "little")


def png(svg, width, height):
    image = render(svg, width, height)
    pixels = decode(image)
    return encode(bleed(pixels, width), width, height) if 0 in pixels[3::4] else image


def jpg(svg, width, height):
    options = ("-background", "white", "-flatten", "-strip", "-sampling-factor", "1x1", "-quality", _JPEG_QUALITY)
    return _convert(render(svg, width, height), *options, "jpg:-")


def frame(svg, width, height):
    """The compressed pixels of an atlas frame."""
    return zlib.compress(bleed(decode(render(svg, width, height)), width), 1)


def atlas(width, height, padding, boxes, *frames):
    """The PNG file with each frame in its box (x, y, width, height), its edges repeated into the padding."""
    pixels = bytearray(width * height * 4)
    for (left, top, columns, rows), file in zip(boxes, frames):
        source = zlib.decompress(file.read_bytes())
        for y in range(-padding, rows + padding):
            start = min(max(y, 0), rows - 1) * columns * 4
            row = source[start : start + columns * 4]
            row = row[:4] * padding + row + row[-4:] * padding
            target = ((top + y) * width + left - padding) * 4
            pixels[target : target + len(row)] = row
    return encode(pixels, width, height)

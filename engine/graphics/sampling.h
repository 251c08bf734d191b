#pragma once

namespace engine {

/// How a texture is read between its pixels. The numbers are stored in files.
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

/// How a texture is read beyond its edges. The numbers are stored in files.
enum class TextureWrap { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

}  // namespace engine

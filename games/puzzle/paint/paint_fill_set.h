#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/texture.h"
#include "engine/scene/type_builder.h"

namespace tovemark {

/// A colouring picture: lines that lie over the canvas, and the reference that guides the bucket.
class PaintFillSet {
public:
    static constexpr std::string_view RootPath = "paintgame/paintings/";

    static void describe(engine::TypeBuilder<PaintFillSet>& type);

    /// A missing file is a warning. Without its colour map a picture has an empty reference.
    void Load();
    void Unload();

    /// These two are present while it is loaded.
    const engine::Image& FloodFillReference() const { return _reference; }
    const engine::Handle<engine::Texture>& TopLayer() const { return _topLayer; }

    std::string ResourcePath;
    bool UseColorMap = true;  ///< Otherwise the lines themselves are the reference.

private:
    engine::Image _reference;
    engine::Handle<engine::Texture> _topLayer;
};

}  // namespace tovemark

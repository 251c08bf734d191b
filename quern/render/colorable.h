#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "quern/core/mathr.h"

namespace quern {

/// Something that can be tinted and faded.
class iColorable {
public:
    virtual ~iColorable() = default;

    virtual engine::Color32 tint() const = 0;
    virtual void setTint(engine::Color32 tint) = 0;

    /// The tint's alpha.
    virtual std::uint8_t opacity() const { return tint().a; }
    virtual void setOpacity(std::uint8_t opacity) { setTint(tint().withAlpha(opacity)); }

    /// The opacity in 0..1.
    virtual float opacityPercent() const { return opacity() * (1.0f / 255); }
    virtual void setOpacityPercent(float percent) { setOpacity(mathr::percentToByte(percent)); }
};

}  // namespace quern

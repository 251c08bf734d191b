#pragma once

#include <string_view>

#include "engine/math/curve.h"

namespace engine {
struct DataNode;
}

namespace vantu {

/// The shape of a tween, a curve for each axis. By default each eases from (0, 0) to (1, 1).
struct VantuAnimationCurve {
    VantuAnimationCurve() = default;
    /// Corrects the curve, the caller's too, and uses it for all three axes.
    explicit VantuAnimationCurve(engine::Curve& curve);
    explicit VantuAnimationCurve(engine::Curve&& curve) : VantuAnimationCurve(curve) {}

    engine::Curve Curve_X = engine::Curve::easeInOut(0, 0, 1, 1);
    engine::Curve Curve_Y = Curve_X;
    engine::Curve Curve_Z = Curve_X;
};

/// Scene files give one curve for all axes, or any of `Curve_X`, `Curve_Y` and `Curve_Z`.
void readValue(const engine::DataNode& node, VantuAnimationCurve& value);

namespace GeneralExtension {

/// Moves the first key to (0, 0) and the last to (1, 1).
void CorrectTheCurve(engine::Curve& curve);
void CorrectTheVantuCurve(VantuAnimationCurve& curve);

/// Reads keys written as "inTangent,outTangent,mode,time,value$". Throws `std::invalid_argument`.
engine::Curve DecodeCurve(std::string_view text);

/// The additional key with which `KeepboxX::Encrypt` makes a curve file.
inline constexpr std::string_view curveFileKey = "VantuAnimationCurve";

/// Reads a curve file: an enciphered line of keys for each axis. Throws `std::invalid_argument`.
VantuAnimationCurve DecodeVantuCurve(std::string_view text);

}  // namespace GeneralExtension
}  // namespace vantu

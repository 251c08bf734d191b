#include "vantu/animation_curve.h"

#include "engine/scene/type_builder.h"
#include "vantu/keepbox.h"
#include "vantu/text_fields.h"

namespace vantu {
namespace {

using engine::Curve;

engine::Keyframe decodeKey(std::string_view text) {
    enum Field { InTangent, OutTangent, TangentMode, Time, Value, Count };

    const std::vector<std::string> fields = split(text, ',');
    if (fields.size() != Count) throw std::invalid_argument("A curve's key has five fields.");

    parse<int>(fields[TangentMode]);
    return {parse<float>(fields[Time]), parse<float>(fields[Value]), parse<float>(fields[InTangent]),
            parse<float>(fields[OutTangent])};
}

Curve readCurve(const engine::DataNode& node) {
    Curve curve;
    engine::readValue(node, curve);
    return curve;
}

}  // namespace

VantuAnimationCurve::VantuAnimationCurve(Curve& curve) {
    GeneralExtension::CorrectTheCurve(curve);
    Curve_X = Curve_Y = Curve_Z = curve;
}

void readValue(const engine::DataNode& node, VantuAnimationCurve& value) {
    if (!node.isMap() || node.items.empty() || !node.items.front().key.starts_with("Curve_")) {
        value.Curve_X = value.Curve_Y = value.Curve_Z = readCurve(node);
        return;
    }

    for (const engine::DataNode& axis : node.items) {
        if (axis.key == "Curve_X") {
            value.Curve_X = readCurve(axis);
        } else if (axis.key == "Curve_Y") {
            value.Curve_Y = readCurve(axis);
        } else if (axis.key == "Curve_Z") {
            value.Curve_Z = readCurve(axis);
        } else {
            axis.fail("expected Curve_X, Curve_Y or Curve_Z");
        }
    }
}

void GeneralExtension::CorrectTheCurve(Curve& curve) {
    if (curve.empty()) return;

    std::vector<engine::Keyframe> keys = curve.keys();
    keys.front().time = keys.front().value = 0;
    keys.back().time = keys.back().value = 1;
    curve.setKeys(std::move(keys));
}

void GeneralExtension::CorrectTheVantuCurve(VantuAnimationCurve& curve) {
    for (Curve* axis : {&curve.Curve_X, &curve.Curve_Y, &curve.Curve_Z}) CorrectTheCurve(*axis);
}

Curve GeneralExtension::DecodeCurve(std::string_view text) {
    std::vector<std::string> keys = split(text, '$');
    keys.pop_back();

    Curve curve;
    for (const std::string& key : keys) curve.addKey(decodeKey(key));
    return curve;
}

VantuAnimationCurve GeneralExtension::DecodeVantuCurve(std::string_view text) {
    std::string plain;
    const bool deciphered = KeepboxX::Decrypt(text, plain, curveFileKey);
    const std::vector<std::string> lines = split(plain, '\n');
    if (!deciphered || lines.size() < 3) throw std::invalid_argument("The curve file is damaged.");

    VantuAnimationCurve curve;
    auto line = lines.begin();
    for (Curve* axis : {&curve.Curve_X, &curve.Curve_Y, &curve.Curve_Z}) {
        *axis = DecodeCurve(*line++);
        axis->postWrapMode = engine::WrapMode::PingPong;
    }
    CorrectTheVantuCurve(curve);
    return curve;
}

}  // namespace vantu

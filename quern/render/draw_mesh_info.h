#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace quern {

/// With the editor switch on, shows the normals and the bounds of its object's mesh as debug lines.
class drawMeshInfo : public engine::Component {
public:
    static void describe(engine::TypeBuilder<drawMeshInfo>& type);

    void onLateFrame() override;

    engine::Color drawColor;
    float NormalLength = 1;
    int normalsCount = 0;  ///< As found in the last frame.
};

}  // namespace quern

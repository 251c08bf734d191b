#pragma once

#include "engine/scene/component.h"

namespace tovemark {

/// A burst of rays that turns about its own z axis while a camera sees it.
class RotateRays : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RotateRays>& type);

    float _speedToRotate = 1;  ///< Degrees a second.

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onEnterView() override { setEnabled(true); }
    void onLeaveView() override { setEnabled(false); }
};

}  // namespace tovemark

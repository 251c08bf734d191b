#pragma once

#include "vantu/engine_types.h"

namespace vantu {

/// Takes an orthographic camera to a size and a place at constant speed. It is enabled while it does.
class VantuZoom : public Component {
public:
    static void describe(TypeBuilder<VantuZoom>& type);

    /// The one zoom, which survives scene loads.
    static Handle<VantuZoom> Instance();

    /// Starts a zoom in place of the running one. The camera keeps its z.
    void Init(const Handle<Camera>& cam, float toSize, Vector3 ToPosition, float timeLength);
    /// Leaves the camera where it is.
    void StopScript();

    /// One step of `speed`, or `to` when that is within reach; for vectors, axis by axis.
    static float FLerp(float from, float to, float speed);
    static Vector2 FlerpVector2(Vector2 from, Vector2 to, Vector2 speed);
    static Vector3 FlerpVector3(Vector3 from, Vector3 to, Vector3 speed);
    static Vector3 FlerpVector3ZRestricted(Vector3 from, Vector3 to, Vector3 speed);

    /// The speed that covers the way in that time.
    static float InverseFLerp(float from, float to, float time) { return (to - from) / time; }
    static Vector2 InverseFlerpVector2(Vector2 from, Vector2 to, float time) { return (to - from) / time; }
    static Vector2 InverseFlerpVector3(Vector3 from, Vector3 to, float time) { return (to - from).xy() / time; }

    void onFrame() override { advance(engine::Time::delta()); }

private:
    void advance(float seconds);

    Handle<Camera> _camera;
    float toSizeTarget = 0;
    Vector3 ToWorldPosition;
    float SizeChangeLerpSpeed = 0;
    Vector3 PositionLerpSpeed;
};

namespace VantuZoomExtended {

inline void DoZoom(const Handle<Camera>& cam, float toSize, Vector3 ToWorldPosition, float timeLength) {
    VantuZoom::Instance()->Init(cam, toSize, ToWorldPosition, timeLength);
}

/// Stops the zoom, whichever camera it has.
inline void StopZoom(const Handle<Camera>& /*cam*/ = {}) {
    VantuZoom::Instance()->StopScript();
}

}  // namespace VantuZoomExtended
}  // namespace vantu

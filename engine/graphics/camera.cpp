#include "engine/graphics/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Before all else, so that any other component finds the cameras when it wakes.
constexpr int wakeOrder = -1'000'000;

std::vector<Handle<Camera>> enabledCameras;

/// Whether the camera fills the whole screen, so that what was there before does not matter.
bool clearsScreen(const Handle<Camera>& camera) {
    return !camera->target() && camera->clearMode() == ClearMode::Color;
}

bool hasListeners(const Camera& camera) {
    constexpr std::size_t transformAndCamera = 2;
    return camera.sceneObject().components().size() > transformAndCamera;
}

/// Whether `viewer` showed the texture that `drawer` draws into, when it last drew.
bool shows(const Camera& viewer, const Camera& drawer) {
    return &viewer != &drawer &&
           std::ranges::find(viewer.texturesShown, drawer.target()->instanceId()) != viewer.texturesShown.end();
}

/// Puts each camera of a texture before those that showed its texture, keeping depth order where nothing else
/// decides, as in a ring of cameras that show each other's textures. Cameras of one texture keep their depth order,
/// since each draws over what those before it drew there.
void putShownFirst(std::vector<Handle<Camera>>::iterator begin, std::vector<Handle<Camera>>::iterator end) {
    for (auto next = begin; next != end; ++next) {
        auto free = std::find_if(next, end, [&](const Handle<Camera>& camera) {
            const auto sameTarget = [&](const Handle<Camera>& other) { return other->target() == camera->target(); };
            return std::none_of(next, end, [&](const Handle<Camera>& other) { return shows(*camera, *other); }) &&
                   std::none_of(next, next + (&camera - &*next), sameTarget);
        });
        if (free == end) free = next;
        std::rotate(next, free, free + 1);
    }
}

}  // namespace

void Camera::describe(TypeBuilder<Camera>& type) {
    type.order(wakeOrder)
        .field("size", &Camera::size_)
        .field("orthographic", &Camera::orthographic_)
        .field("fieldOfView", &Camera::fieldOfView_)
        .field("near", &Camera::near_)
        .field("far", &Camera::far_)
        .field("depth", &Camera::depth_)
        .field("cullingMask", &Camera::cullingMask_)
        .field("clear", &Camera::clear_)
        .field("background", &Camera::background_);
}

void Camera::onEnable() {
    redraw::mark();
    enabledCameras.emplace_back(this);
}

void Camera::onDisable() {
    redraw::mark();
    std::erase_if(enabledCameras, [this](const Handle<Camera>& camera) { return !camera || camera == this; });
}

std::vector<Handle<Camera>> Camera::all() {
    std::erase_if(enabledCameras, [](const Handle<Camera>& camera) { return !camera; });
    std::ranges::sort(enabledCameras, {},
                      [](const Handle<Camera>& camera) { return std::pair(camera->depth_, camera->instanceId()); });
    return enabledCameras;
}

std::vector<Handle<Camera>> Camera::drawing() {
    std::vector<Handle<Camera>> cameras = all();
    // A texture shows what its cameras drew into it this frame only when they draw before every camera on screen.
    const auto screens =
        std::ranges::stable_partition(cameras, [](const Handle<Camera>& camera) { return bool(camera->target()); });
    putShownFirst(cameras.begin(), screens.begin());
    std::vector<Handle<Camera>> drawn;
    for (auto next = cameras.begin(); next != cameras.end();) {
        const Handle<Camera>& camera = *next++;
        const bool wipedOut = !camera->target() && std::any_of(next, cameras.end(), clearsScreen);
        if (!wipedOut || hasListeners(*camera)) drawn.push_back(camera);
    }
    return drawn;
}

Handle<Camera> Camera::main() {
    Handle<Camera> first;
    for (const Handle<Camera>& camera : all()) {
        if (camera->sceneObject().tag() == "MainCamera") return camera;
        if (!first && !camera->target_) first = camera;
    }
    return first;
}

int Camera::pixelWidth() const {
    return target_ ? target_->width() : Screen::width();
}

int Camera::pixelHeight() const {
    return target_ ? target_->height() : Screen::height();
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / pixelHeight();
}

Vector2 Camera::halfViewAt(float distance) const {
    const float halfHeight = orthographic_ ? size_ : distance * std::tan(fieldOfView_ / 2 * degreesToRadians);
    return {halfHeight * pixelWidth() / pixelHeight(), halfHeight};
}

Vector3 Camera::worldToViewport(Vector3 world) const {
    const Vector3 seen = transform().inverseTransformDirection(world - transform().position());
    const Vector2 half = halfViewAt(seen.z);
    if (half.y == 0) return {0.5f, 0.5f, seen.z};
    return {(seen.x + half.x) / (2 * half.x), (seen.y + half.y) / (2 * half.y), seen.z};
}

Vector3 Camera::viewportToWorld(Vector3 viewport) const {
    const Vector2 seen = scale(viewport.xy() * 2 - Vector2::one(), halfViewAt(viewport.z));
    return transform().position() + transform().transformDirection({seen, viewport.z});
}

Vector3 Camera::screenToViewport(Vector3 screen) const {
    return {screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z};
}

Vector3 Camera::viewportToScreen(Vector3 viewport) const {
    return {viewport.x * pixelWidth(), viewport.y * pixelHeight(), viewport.z};
}

Vector3 Camera::worldToScreen(Vector3 world) const {
    return viewportToScreen(worldToViewport(world));
}

Vector3 Camera::screenToWorld(Vector3 screen) const {
    return viewportToWorld(screenToViewport(screen));
}

Ray Camera::viewportRay(Vector3 viewport) const {
    const Vector2 slope = orthographic_ ? Vector2::zero() : scale(viewport.xy() * 2 - Vector2::one(), halfViewAt(1));
    return {viewportToWorld(viewport.withZ(near_)), transform().transformDirection({slope, 1})};
}

Ray Camera::screenRay(Vector3 screen) const {
    return viewportRay(screenToViewport(screen));
}

Matrix4 Camera::worldToCamera() const {
    // Through the kept matrix, so that the transform and its parents, fresh from now on, mark their next change.
    const Vector3 position = transform().localToWorld().column(3).xyz();
    return Matrix4::rotation(transform().rotation().inverse()) * Matrix4::translation(-position);
}

Matrix4 Camera::projection() const {
    if (!orthographic_) return Matrix4::perspective(fieldOfView_, aspect(), near_, far_);
    const Vector2 half = halfViewAt(0);
    return Matrix4::orthographic(-half.x, half.x, -half.y, half.y, near_, far_);
}

}  // namespace engine

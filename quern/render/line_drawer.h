#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "quern/core/truncated_color.h"
#include "quern/geometry/circle2.h"

namespace quern {

/// Takes lines in space. Those without a colour get the current one.
class iLineDrawer {
public:
    virtual ~iLineDrawer() = default;

    virtual engine::Color32 currentColor() const = 0;
    virtual void setColor(engine::Color32 color) = 0;
    void setColor(engine::Color color) { setColor(truncatedColor(color)); }

    virtual void drawLine(Vector3 a, Vector3 b, engine::Color32 color) = 0;
    void drawLine(Vector3 a, Vector3 b) { drawLine(a, b, currentColor()); }
};

/// Takes flat shapes too. Boxes and circles make their colour the current one.
class iLineDrawer2 : public iLineDrawer {
public:
    using iLineDrawer::drawLine;

    virtual void drawLine(Vector2 a, Vector2 b, engine::Color32 color) = 0;
    void drawLine(Vector2 a, Vector2 b) { drawLine(a, b, currentColor()); }
    /// A band that reaches `thickness` to each side.
    void drawLine(Vector2 a, Vector2 b, float thickness, engine::Color32 color);
    virtual void drawQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, engine::Color32 color) = 0;

    /// A frame centred on the box's edges.
    void drawBox(Vector2 min, Vector2 max, Vector2 thickness, engine::Color32 color);
    /// A thin one.
    void drawBoxLines(Vector2 min, Vector2 max, engine::Color32 color);
    void drawBoxLines(const Rect& box, engine::Color32 color) { drawBoxLines(box.min(), box.max(), color); }

    /// A ring, or a disc when it has no thickness.
    virtual void drawCircle(Vector2 position, float radius, float thickness, engine::Color32 color) = 0;
    void drawCircle(Vector2 point, float radius, engine::Color32 color) { drawCircle(point, radius, 0, color); }
    /// A thin outline.
    virtual void drawCircleLines(Vector2 point, float radius, engine::Color32 color) = 0;
};

using glDrawCallback = std::function<void()>;

/// On a camera: draws the shapes that were queued in this frame, after the camera has drawn. Its own frame hook
/// empties the queue, so queue them in a late hook.
class lineDrawer : public engine::Component, public iLineDrawer2 {
public:
    using Color32 = engine::Color32;
    using iLineDrawer2::drawCircle;
    using iLineDrawer2::drawLine;
    using iLineDrawer2::setColor;

    /// The one that woke last.
    static inline engine::Handle<lineDrawer> singleton;
    /// The z of flat lines and quads.
    static inline float DrawDepth = -1;

    static void describe(engine::TypeBuilder<lineDrawer>& type);

    const engine::Handle<engine::Camera>& camera() const { return _camera; }

    Color32 currentColor() const override { return _lastColor; }
    void setColor(Color32 color) override { _lastColor = color; }
    void drawLine(Vector3 a, Vector3 b, Color32 color) override { addSegment(a, b, color); }
    void drawLine(Vector2 a, Vector2 b, Color32 color) override { addSegment(a, b, color); }
    void drawQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color32 color) override { addSegment(a, b, c, d, color); }
    void drawCircle(Vector2 position, float radius, float thickness, Color32 color) override;
    void drawCircleLines(Vector2 point, float radius, Color32 color) override;

    /// Queues a line or a quad.
    void addSegment(Vector3 a, Vector3 b, Color32 color);
    void addSegment(Vector2 a, Vector2 b, Color32 color);
    void addSegment(Vector2 a, Vector2 b) { addSegment(a, b, _lastColor); }
    void addSegment(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color32 color);
    void addSegment(Vector2 a, Vector2 b, Vector2 c, Vector2 d) { addSegment(a, b, c, d, _lastColor); }

    /// Graph paper over the main camera's view, as lines in space or flat ones. The scale must be above 0.
    void drawGrid2DIn3D(float gridScale, Color32 gridColor, int subGrids, Color32 subGridColor, float z);
    void drawGrid2(float gridScale, Color32 gridColor, int subGrids, Color32 subGridColor);

    /// Draws the queue now, with the material that is in use.
    void drawLines();
    /// Empties the queue.
    void clearLines();
    void clear() { clearLines(); }

    /// Has the callback run after the queued shapes, in every frame. Gives the number that ends this.
    int subscribe(glDrawCallback callback);
    void unsubscribe(int subscription) { onDraw.erase(subscription); }

    void onWake() override;
    void onFrame() override;
    void onAfterRender() override;

    engine::Handle<engine::Material> Material;  ///< None draws plain colour.
    bool Enable3D = true;                       ///< While one is off, its shapes are dropped.
    bool Enable2D = true;

private:
    struct lineSegment3 {
        Vector3 a, b;
        Color32 color;
    };
    struct lineSegment2 {
        Vector2 a, b;
        Color32 color;
    };
    struct quadSegment2 {
        Vector2 a, b, c, d;
        Color32 color;
    };
    struct circleSegment2 {
        circle2 circle;
        Color32 color;
        float thickness;
    };

    void renderLines3() const;
    void renderDiscs() const;
    void renderQuadsAndRings() const;
    void renderLines2() const;

    engine::Handle<engine::Camera> _camera;
    Color32 _lastColor = Color32::white();
    std::vector<lineSegment3> _lineSegments3;
    std::vector<lineSegment2> _lineSegments2;
    std::vector<quadSegment2> _quadSegments2;
    std::vector<circleSegment2> _circleSegments;
    std::vector<circleSegment2> _circleSegmentOutlines;
    std::map<int, glDrawCallback> onDraw;
    int _lastSubscription = 0;
    bool _drewLines = false;  ///< In the last picture, which the next must then take away.
};

}  // namespace quern

#pragma once

#include "quern/render/sprite_quad.h"

namespace quern {

/// The base of the quads along which a strip of their texture scrolls by itself. They need a sprite database, and a
/// texture that repeats.
class scrollingUVQuad : public spriteQuadEdit {
public:
    static void describe(engine::TypeBuilder<scrollingUVQuad>& type);

    /// Whole textures a second. The component is enabled exactly when it is not 0.
    float PulseSpeed() const { return _pulseSpeed; }
    void setPulseSpeed(float speed);
    /// Its object's right.
    Vector3 Direction3() const { return transform().right(); }
    Vector2 Direction2() const { return Direction3().xy(); }

    /// Scrolls the whole of another texture. Throws when there is no material.
    void SetTexture(const Handle<engine::Texture>& texture);
    /// Measures the texture, and sizes the quad across the strip.
    virtual void InitializeUVs();
    void UpdateUVs();
    /// The skew is its own, not the one given.
    void updateQuad(float = 0) override { spriteQuadEdit::updateQuad(_zSkew); }

    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;

protected:
    /// The texture coordinate of a corner, which is given in 0..1.
    virtual Vector2 uvOf(Vector2 corner) const = 0;
    virtual void fitAcrossStrip() = 0;
    /// How many pixels a texture has across the strip.
    virtual int pixelsAcross(const engine::Texture& texture) const = 0;

    void setScroll(float position);
    /// Stores a measure of the strip, and shows it when it has changed.
    void setStripValue(int& field, int value);

    Vector2 _textureToWorld;
    Vector2 _unitsToUvs;
    float _worldScale = 0;  ///< World units for each pixel.
    Vector2 _texScale;      ///< Texture coordinates for each pixel.
    Vector2 _uvScale{1, 1};
    float _scroll = 0;
    int _stripStart = 0;
    int _stripPixels = 1;

private:
    void findMaterial();

    float _timer = 0;
    float _pulseSpeed = 4;
    Handle<engine::Material> _renderMaterial;
    bool _useSharedMaterial = false;
    float _zSkew = 0;
};

/// Scrolls some rows of its texture sideways.
class repeatingUVQuadX : public scrollingUVQuad {
public:
    static void describe(engine::TypeBuilder<repeatingUVQuadX>& type);

    /// The strip's height, at least 1, and how far below the texture's top it ends.
    int YPixels() const { return _stripPixels; }
    void setYPixels(int pixels) { setStripValue(_stripPixels, mathr::max(pixels, 1)); }
    int YRow() const { return _stripStart; }
    void setYRow(int row) { setStripValue(_stripStart, row); }
    /// Holds until it next scrolls.
    void setUvPositionX(float position) { setScroll(position); }

    xmlNode toXml() const override;
    void fromXml(const xmlNode& node) override;

protected:
    Vector2 uvOf(Vector2 corner) const override;
    void fitAcrossStrip() override { setHeight(_textureToWorld.y); }
    int pixelsAcross(const engine::Texture& texture) const override { return texture.height(); }
};

/// Scrolls some columns of its texture up or down.
class repeatingUVQuadY : public scrollingUVQuad {
public:
    static void describe(engine::TypeBuilder<repeatingUVQuadY>& type);

    /// The strip runs left from `XColumn` for `XColumnWidth` times `XPixels` pixels; the latter is at least 1.
    int XPixels() const { return _stripPixels; }
    void setXPixels(int pixels) { setStripValue(_stripPixels, mathr::max(pixels, 1)); }
    int XColumn() const { return _stripStart; }
    void setXColumn(int column) { setStripValue(_stripStart, column); }
    int XColumnWidth() const { return _xColumnWidth; }
    void setXColumnWidth(int width) { setStripValue(_xColumnWidth, width); }
    /// Holds until it next scrolls.
    void setUvPositionY(float position) { setScroll(position); }

    xmlNode toXml() const override;
    void fromXml(const xmlNode& node) override;

protected:
    Vector2 uvOf(Vector2 corner) const override;
    void fitAcrossStrip() override { setWidth(_worldScale); }
    int pixelsAcross(const engine::Texture& texture) const override { return texture.width(); }

private:
    int _xColumnWidth = 0;
};

}  // namespace quern

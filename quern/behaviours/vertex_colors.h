#pragma once

#include "engine/graphics/mesh.h"
#include "quern/behaviours/quern_behaviour.h"
#include "quern/render/colorable.h"

namespace quern {

using engine::Color32;

/// Something that is coloured by several tints.
class iMultiColorable {
public:
    virtual ~iMultiColorable() = default;

    /// The colours that result from the tints.
    virtual std::vector<Color32> colors() const = 0;
    virtual int maxTints() const = 0;
    virtual Color32 getTint(int index) const = 0;
    virtual void setTint(int index, Color32 tint) = 0;
};

/// Colours the vertices of its object's mesh, for all who share that mesh.
class meshColorer : public quernBehaviour {
public:
    /// The mesh renderer's mesh; it is given an empty one when it has none.
    engine::Mesh& SharedMesh() const;
};

/// One colour for the whole mesh, which colour tweeners can fade.
class vertexColors : public meshColorer, public iColorable {
public:
    static void describe(engine::TypeBuilder<vertexColors>& type);

    Color32 tint() const override { return _tint; }
    void setTint(Color32 tint) override;
    void updateColors();

    void onFirstFrame() override { updateColors(); }

private:
    Color32 _tint = Color32::white();
    std::vector<Color32> _colors;
};

/// A gradient across the mesh; at angle 0 it starts at the bottom.
class vertexColorsGradient : public meshColorer, public iMultiColorable {
public:
    static void describe(engine::TypeBuilder<vertexColorsGradient>& type);

    /// The start colour.
    Color32 Tint() const { return startColor; }
    void setTint(Color32 tint) { setTint(0, tint); }

    std::vector<Color32> colors() const override { return SharedMesh().colors(); }
    /// Tint 0 is the start and 1 the end. Any other reads as white.
    int maxTints() const override { return 2; }
    Color32 getTint(int index) const override;
    void setTint(int index, Color32 tint) override;
    void UpdateColors();

    void cacheComponents() override;
    void onFirstFrame() override { UpdateColors(); }

    Color32 startColor = Color32::white();
    Color32 endColor = Color32::white();
    float angle = 0;  ///< Degrees.

private:
    std::vector<Color32> _colors;
    std::vector<Vector3> _vertices;  ///< Read again only when their number changes.
};

}  // namespace quern

#pragma once

#include <memory>

#include "engine/graphics/mesh_renderer.h"
#include "quern/engine/sprites/sprite_type.h"
#include "quern/render/sprite_base.h"

namespace quern {

class spriteMultiRenderer;

/// One quad of a multi-sprite renderer, hidden at first. The quad follows its object at once; other changes show
/// after the renderer's late hook.
class spriteMultiInstance : public spriteBase, public iSprite {
public:
    /// Joins a renderer, at its place and with its default colour.
    void SetParent(spriteMultiRenderer& renderer);
    /// Sets the size without asking for a rebuild.
    void AssignSize(Vector2 size) { _size = size; }

    spriteFrameReference frame() const override { return _frame; }
    void setFrame(const spriteFrameReference& frame) override;
    engine::Color32 tint() const override { return color; }
    void setTint(engine::Color32 tint) override;
    bool renderEnabled() const override { return visible; }
    void setRenderEnabled(bool enabled) override;
    /// Whether a camera sees any quad of its renderer.
    bool isVisible() const override;
    Handle<engine::Mesh> mesh() const override { return {}; }

    void updateQuad(float = 0) override { askForRebuild(); }
    void updateWinding() override { askForRebuild(); }
    bool tryInitialize() override { return static_cast<bool>(_multiRenderer); }
    void editorInitialize() override { tryInitialize(); }

    void onDestroy() override { setRenderEnabled(false); }

private:
    void askForRebuild();

    bool visible = false;
    engine::Color32 color = engine::Color32::white();
    spriteFrameReference _frame;
    Handle<spriteMultiRenderer> _multiRenderer;
};

/// Draws many sprites of one sheet as a single mesh, each quad with an instance's transform as its bone.
class spriteMultiRenderer : public componentExtended {
public:
    using instanceList = std::vector<Handle<spriteMultiInstance>>;

    static void describe(engine::TypeBuilder<spriteMultiRenderer>& type);

    /// The object's skinned renderer, which is added on first use.
    Handle<engine::Renderer> renderer() const override { return skin(); }
    bool RenderEnabled() const { return skin()->enabled(); }
    void setRenderEnabled(bool enabled) { skin()->setEnabled(enabled); }

    const instanceList& Instances() const { return _instances; }
    int Count() const { return static_cast<int>(_instances.size()); }
    /// How many are shown now, and how many were at the last rebuild.
    int CountVisible() const;
    int VisibleCount() const { return static_cast<int>(_shown.size()); }
    bool AutoParent() const { return autoParent; }

    /// These read the first quad and write all instances.
    engine::Color32 Tint() const { return colors.empty() ? engine::Color32::white() : colors.front(); }
    void TintAll(engine::Color32 color);
    std::uint8_t Opacity() const { return Tint().a; }
    void SetAllOpacitys(std::uint8_t opacity);
    float OpacityPercent() const { return Opacity() * (1.0f / 255); }
    void setOpacityPercent(float percent) { SetAllOpacitys(mathr::percentToByte(percent)); }
    void SetAllFrames(const spriteFrameReference& frame);

    /// Finds the sprite type and makes the instances. Without the type it deactivates its object.
    void Initialize();
    /// Starts over with that many new instances.
    void InstantiateSprites(int count);
    Handle<spriteMultiInstance> CreateInstance(int index);

    /// Ask the late hook for a rebuild, or for new colours.
    void setRebuild(bool rebuild) { _rebuild = rebuild; }
    void RefreshColors() { _colorsChanged = true; }
    /// Builds the mesh now.
    void RebuildMesh();

    void onWake() override;
    void onLateFrame() override;

    std::string spriteTypeID = "undefined";
    int defaultInstances = 16;
    engine::Color32 defaultColor = engine::Color32::white();
    bool autoParent = true;  ///< Instances become its children.
    bool autoShow = true;    ///< The renderer is switched on whenever a quad is shown.

private:
    Handle<engine::SkinnedMeshRenderer> skin() const { return getOrAddComponent<engine::SkinnedMeshRenderer>(); }
    void CheckVisible();
    void writeQuads(engine::Mesh& mesh);
    void bindBones(engine::Mesh& mesh);
    void UpdateColors();

    instanceList _instances;
    instanceList _shown;  ///< In the order of the mesh's quads.
    Handle<spriteType> _spriteType;
    std::shared_ptr<spriteSheetBase> _sheet;  ///< Keeps the type alive when the atlas lets go of it.
    std::vector<Vector3> vertices;
    std::vector<int> triIndices;
    std::vector<Vector2> UVs;
    std::vector<engine::Color32> colors;
    bool _rebuild = false;
    bool _colorsChanged = false;
};

}  // namespace quern

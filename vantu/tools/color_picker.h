#pragma once

#include <vector>

#include "vantu/engine_types.h"

namespace vantu {

/// Keeps the last opaque colour that a finger touched on one of its sources: unit quads that show a palette.
class ColorPickerManager : public Component {
public:
    static void describe(TypeBuilder<ColorPickerManager>& type);

    /// The one in the scene; none, and an error, when there is none.
    static Handle<ColorPickerManager> Instance();

    /// Whether it picks.
    bool isEnabled() const { return enabled(); }
    void setIsEnabled(bool picks) { setEnabled(picks); }

    void AddNewPickerSource(const Handle<Transform>& transf);
    void RemovePickerSource(const Handle<Transform>& transf) { std::erase(ColorPickerSource, transf); }

    /// The picked colour, and the way back to the default.
    Color ColorOfLastValidHittedObject() const { return _colorOfLastValidHittedObject; }
    void SetDefaultColor() { _colorOfLastValidHittedObject = DefaultColor; }

    void onWake() override { SetDefaultColor(); }
    void onFrame() override;

    std::vector<Handle<Transform>> ColorPickerSource;
    Handle<Camera> AssignedUICamera;
    Color DefaultColor = Color::white();

private:
    bool isSource(const Handle<Transform>& transf) const;
    void pickFrom(const Transform& source, Vector3 point);

    Color _colorOfLastValidHittedObject;
};

}  // namespace vantu

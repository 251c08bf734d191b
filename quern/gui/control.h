#pragma once

#include <span>

#include "engine/input/tappable.h"
#include "engine/math/color.h"
#include "quern/behaviours/quern_behaviour.h"
#include "quern/gui/gui_interfaces.h"
#include "quern/render/object2d.h"

namespace quern {

using guiBehaviour = quernBehaviour;

/// Something on the screen that can take a pointer. Its area is that of its object's renderer, or else collider.
class control : public guiBehaviour, public iObject2D, public iInteractiveObject, public engine::Tappable {
public:
    static constexpr int allLayers = -1;

    static inline std::vector<Handle<control>> allControls;        ///< In the order in which they woke.
    static inline std::vector<Handle<control>> allActiveControls;  ///< In the order in which they were enabled.
    static inline Handle<iSelectable> lastSelectedControl;         ///< Has the keyboard focus.
    static inline Handle<control> lastHitControl;                  ///< Was under the last new pointer.
    static inline int hitMask = allLayers;                         ///< The layers that take pointers; popups narrow it.

    static void describe(engine::TypeBuilder<control>& type);

    /// The hit test: gives a new pointer, as each camera sees it, to the nearest control under it. False for none.
    static bool assignPointer(std::span<const worldPointer> pointers, bool debug = false);
    /// The first whose camera draws the layer, or else the very first.
    static worldPointer getPointer(std::span<const worldPointer> pointers, int layer);
    /// The pointer as the main camera sees it.
    static worldPointer createWorldPointer(inputPointer2& pointer);
    /// Makes room in the lists of controls.
    static void safeInit();
    /// Puts all that the controls share back to how the app starts.
    static void forgetAll();

    /// Who hears of its events. Setting either sets the other.
    const Handle<engine::SceneObject>& reciverObject() const { return Reciever; }
    void setReciverObject(Handle<engine::SceneObject> object);
    const Handle<iGuiEventReciever>& eventReciver() const { return _reciever; }
    void setEventReciver(Handle<iGuiEventReciever> reciever);

    /// The list or panel that takes the pointers which land on this control.
    const Handle<control>& inputForwarder() const { return _inputForwarder; }
    void setInputForwarder(const Handle<control>& forwarder) {
        _inputForwarder = forwarder == this ? nullptr : forwarder;
    }

    /// A margin on every side that takes pointers too. The sizes leave it out.
    Vector2 boundsExtend() const { return _boundsExtend; }
    void setBoundsExtend(Vector2 extend) { _boundsExtend = extend; }
    virtual Vector2 boundsMin() const { return getBounds3().min().xy() - _boundsExtend; }
    virtual Vector2 boundsMax() const { return getBounds3().max().xy() + _boundsExtend; }
    aabb2 getBounds2() const override { return {boundsMin(), boundsMax()}; }
    Vector2 size2() const override { return getBounds3().size().xy(); }
    void setSize2(Vector2) override {}
    float getWidth() const override { return getBounds3().size().x; }
    float getHeight() const override { return getBounds3().size().y; }
    virtual void updateBounds() {}
    void flip() override {}

    /// Edges count, and what lies outside the forwarder does not.
    virtual bool touches(Vector2 point) const;
    virtual bool touches(Vector2 min, Vector2 max) const;
    virtual bool overlaps(const control& other) const { return touches(other.boundsMin(), other.boundsMax()); }
    /// Negative when it is nearer to the viewer than the other.
    int CompareTo(const control& other) const;

    virtual bool canRecieveInput(worldPointer d) { return touches(d.worldPosition); }
    /// Takes the pointer, or hands it to the forwarder.
    virtual void recieveInput(worldPointer d, Handle<control> sentFrom = {});
    /// It has taken the pointer.
    virtual void onInput(worldPointer d) { _assignedInput = d; }
    /// A control in front of it has taken the pointer.
    virtual void onReservedInput(worldPointer) {}
    /// Lets go of the pointer, if it is the one that it holds.
    void release(inputPointer2& pointer) override;
    virtual void release(worldPointer pointer);

    std::optional<engine::Bounds> tapArea() override;
    virtual void debugDrawBounds(engine::Color color, float duration = 0) const;
    /// What an editor draws while the control is selected.
    virtual void onDrawGizmosSelected();

    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    void onAppQuit() override { forgetAll(); }

    Handle<engine::SceneObject> Reciever;

protected:
    worldPointer _assignedInput;  ///< The pointer that it holds.
    Handle<control> _sender;      ///< The control that forwarded that pointer.

private:
    static std::vector<Handle<control>> sortedControls(bool debug);

    Handle<control> _inputForwarder;
    Vector2 _boundsExtend;
    Handle<iGuiEventReciever> _reciever;
};

}  // namespace quern

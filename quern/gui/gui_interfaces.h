#pragma once

#include "quern/engine/behaviour.h"
#include "quern/gui/world_pointer.h"

namespace quern {

class scrollList;
class textInput;

class iGuiClickable {
public:
    virtual ~iGuiClickable() = default;

    /// Its object's name, by which receivers tell their buttons apart.
    virtual const std::string& Name() const = 0;
    virtual void onInput(worldPointer d) = 0;
    virtual void onClick(worldPointer d) = 0;
};

/// Hears from the controls that name its object as their `Reciever`.
class iGuiEventReciever : public virtual iBehaviour {
public:
    /// `pointer` is the one that the button holds, at the place of the press. A button in a list holds none.
    virtual void OnClick(iGuiClickable& sender, worldPointer pointer) = 0;
    virtual void OnSubmit(textInput& /*sender*/) {}
    /// The list has come to rest on an element.
    virtual void OnSnap(scrollList& /*sender*/) {}
};

class iGuiHoverable {
public:
    virtual ~iGuiHoverable() = default;

    virtual bool isOver() const = 0;
    virtual void onHover() = 0;
    virtual void onLeave() = 0;
};

/// Can hold the keyboard focus.
class iSelectable {
public:
    virtual ~iSelectable() = default;

    virtual bool isSelected() const = 0;
    virtual void select() = 0;
    virtual void deselect() = 0;
};

class iDragable {
public:
    virtual ~iDragable() = default;

    virtual bool IsDragging() const = 0;
    virtual void StartDrag() = 0;
    virtual void Drag() = 0;
    virtual void ReleaseDrag() = 0;
};

}  // namespace quern

#include "quern/gui/scroll_list_static.h"

#include <algorithm>

namespace quern {

void scrollListStatic::describe(engine::TypeBuilder<scrollListStatic>& type) {
    type.base<scrollListBase>().alias("Quern.Plinth.Gui.ScrollListStatic");
}

void scrollListStatic::Clear() {
    setForwarders(nullptr);
    _containedControls.clear();
}

void scrollListStatic::Add(const Handle<control>& element) {
    element->setInputForwarder(this);
    _containedControls.push_back(element);
}

void scrollListStatic::Remove(const Handle<control>& element) {
    if (element) element->setInputForwarder(nullptr);
    if (const auto found = std::ranges::find(_containedControls, element); found != _containedControls.end())
        _containedControls.erase(found);
}

void scrollListStatic::setForwarders(const Handle<control>& forwarder) {
    for (const auto& element : _containedControls) {
        if (element) element->setInputForwarder(forwarder);
    }
}

void scrollListStatic::onFirstFrame() {
    updateBounds();
    setForwarders(this);
}

void scrollListStatic::onFrame() {
    const float seconds = rtime::smoothDelta;
    if (seconds <= 0) return;

    dampVelocity(seconds);
    if (IsDragging()) return Drag();

    scrollBack(seconds);
    if (!mathr::isZero(_scrollVelocity)) _scrollPos += _scrollVelocity;
    UpdatePosition();
}

}  // namespace quern

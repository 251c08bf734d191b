/*
 * Pairs action names with mappings by position, so actionNames[i] and inputs[i] describe the same
 * action and must keep the same length. Reads by index pass through mapping(), which throws rather
 * than work on a missing slot. Device and controller changes are stored first and then reported to
 * the handler, which may be null. Presets are XML in which each action is found by its name, so
 * they do not depend on the order of the actions.
 */
#include "quern/input/input_map.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/storage/preferences.h"
#include "quern/core/xml_collection.h"

namespace quern {

inputMap::inputMap(Handle<iInputMapCollector> handler, int index, std::string id, std::string group, int inputs,
                   nameList actionNames)
    : index(index),
      id(std::move(id)),
      group(std::move(group)),
      actionNames(std::move(actionNames)),
      handler(std::move(handler)) {
    // Here "inputs" is the parameter, a count, which hides the vector of that name.
    initialize(inputs);
}

inputMap::inputMap(Handle<iInputMapCollector> handler, int index, std::string id, std::string group,
                   const nameList& actionNames)
    : inputMap(std::move(handler), index, std::move(id), std::move(group), static_cast<int>(actionNames.size()),
               actionNames) {}

inputMap::inputMap(Handle<iInputMapCollector> handler, int index, std::string id, std::string group, int inputs,
                   nameList actionNames, devicePtr device, const xmlNode& element)
    : inputMap(std::move(handler), index, std::move(id), std::move(group), inputs, std::move(actionNames)) {
    // The device must be set before the XML is read, because fromXml looks inputs up on it. The
    // handler thus hears of the device before the mappings are there.
    setMainDevice(std::move(device));
    fromXml(element);
}

// An unchanged count keeps the mappings and just fills null slots. Going from 3 to 5 replaces all
// mappings with new ones and names the two added actions "undefined".
void inputMap::initialize(int newCount) {
    if (newCount != count()) inputs.assign(newCount, nullptr);
    actionNames.resize(newCount, "undefined");
    for (mappingPtr& slot : inputs) {
        if (!slot) slot = std::make_shared<inputMapping>();
    }
}

// A slot can be null because operator[] hands out a reference that callers may reset. An index out
// of range throws earlier, from at().
inputMapping& inputMap::mapping(int i) const {
    if (!inputs.at(i)) throw std::runtime_error(fmt::format("No input specified for action {}!", getActionName(i)));
    return *inputs[i];
}

inputMap::mappingPtr inputMap::getMapping(std::string_view action) const {
    const int i = getActionIndex(action);
    return i < 0 ? nullptr : getMapping(i);
}

// The match is exact, including case, and the first of several equal names wins.
int inputMap::getActionIndex(std::string_view action) const {
    const auto found = std::ranges::find(actionNames, action);
    return found == actionNames.end() ? -1 : static_cast<int>(found - actionNames.begin());
}

void inputMap::setMainDevice(devicePtr device) {
    // Stored before the handler is called, so the handler finds the new device in the map and gets
    // the old one as an argument. Setting the same device again is silent.
    const devicePtr old = std::exchange(_mainDevice, device);
    if (old == device || !handler) return;

    if (device) {
        handler->onDeviceChanged(*this, old);
    } else {
        handler->onDeviceRemoved(*this);
    }
}

void inputMap::setMainControllerId(controllerId controller) {
    const controllerId old = std::exchange(_mainControllerId, controller);
    if (old != controller && handler) handler->onControllerIdChanged(*this, old);
}

void inputMap::remapToDevice(const devicePtr& toDevice) {
    setMainDevice(toDevice);
    if (!toDevice) return clearMappings();

    // Written directly, so onControllerIdChanged is not raised here; the handler gets
    // onDeviceRemapped once all slots have moved. For a null device the id stays as it was.
    _mainControllerId = toDevice->controller();
    for (const mappingPtr& slot : inputs) {
        if (slot) slot->remapToDevice(*toDevice);
    }
    if (handler) handler->onDeviceRemapped(*this);
}

void inputMap::clearMappings() {
    for (const mappingPtr& slot : inputs) {
        if (slot) slot->clear();
    }
}

// A button that is down reports its real state. For one that is up, a press 0.1 seconds ago with a
// span of 0.2 still gives pressed.
buttonState inputMap::getState(int i, double timeSpan) const {
    if (getBoolState(i)) return getState(i);
    return getTimeSincePressed(i) <= timeSpan ? buttonState::pressed : buttonState::up;
}

xmlNode inputMap::toXml() const {
    xmlNode root("inputMap");
    for (int i = 0; i < count(); ++i) {
        if (inputs[i] && inputs[i]->primary) root.add(inputs[i]->toXml()).createAttribute("id", getActionName(i));
    }
    return root;
}

void inputMap::fromXml(const xmlNode& element) {
    // The map grows for a longer preset but does not shrink for a shorter one; actions that a
    // preset does not mention keep their mappings.
    if (count() < element.count()) initialize(element.count());

    for (xmlNode& child : element) {
        const xmlAttribute* action = child.tryGetAttribute("id");
        if (!action) {
            throw std::runtime_error(fmt::format("Unable to find \"Id\" attribute in node: {} from: {}",
                                                 child.ToString(), xmlNode(element).ToString()));
        }

        const int i = getActionIndex(action->value());
        // Actions that this map does not know are skipped, so a preset with extra ones can still
        // be read.
        if (i < 0) continue;
        if (!inputs.at(i)) inputs[i] = std::make_shared<inputMapping>();
        inputs[i]->fromXml(child, handler ? handler->manager() : *inputManager::singleton, _mainDevice.get());
    }

    for (int i = 0; i < count(); ++i) mapping(i);  // Throws for an action that is left without one.
    if (handler) handler->onLoadedPreset(*this);
}

// The key is built from the map's id, so maps with equal ids share one entry, and a changed id no
// longer finds what was saved before.
void inputMap::saveKeepbox() const {
    engine::Preferences::setString(preferenceKey(), toXml().ToString());
}

void inputMap::loadKeepbox() {
    // Kept in a local because the collection is given a mere view of it, so the text must live
    // until the reading is done.
    const std::string text = engine::Preferences::getString(preferenceKey());
    fromXml(*xmlCollection(std::string_view(text)).root);
}

}  // namespace quern

#pragma once

#include "quern/input/input_mapping.h"

namespace quern {

class inputMap;

/// Owns input maps and hears of their changes.
class iInputMapCollector {
public:
    virtual ~iInputMapCollector() = default;

    /// Where the maps look their inputs up.
    virtual inputManager& manager() = 0;
    virtual inputMap* getInputMap(int index) = 0;
    virtual inputMap* findInputMap(std::string_view id) = 0;
    virtual inputMap* findInputMap(controllerId controllerId) = 0;

    virtual void onDeviceChanged(inputMap& sender, const devicePtr& oldDevice) = 0;
    virtual void onDeviceRemapped(inputMap& sender) = 0;
    virtual void onDeviceRemoved(inputMap& sender) = 0;
    virtual void onLoadedPreset(inputMap& sender) = 0;
    virtual void onControllerIdChanged(inputMap& sender, controllerId oldId) = 0;
};

/// Binds a game's named actions to inputs. A bad action index throws.
class inputMap {
public:
    using mappingPtr = std::shared_ptr<inputMapping>;
    using nameList = std::vector<std::string>;

    inputMap() = default;
    inputMap(Handle<iInputMapCollector> handler, int index, std::string id, std::string group, int inputs,
             nameList actionNames = {});
    inputMap(Handle<iInputMapCollector> handler, int index, std::string id, std::string group,
             const nameList& actionNames);
    inputMap(Handle<iInputMapCollector> handler, int index, std::string id, std::string group, int inputs,
             nameList actionNames, devicePtr device, const xmlNode& element);

    /// Makes that many actions. Another number than before drops the mappings, but keeps the names that fit.
    void initialize(int count);
    int count() const { return static_cast<int>(inputs.size()); }

    mappingPtr& operator[](int i) { return inputs.at(i); }
    mappingPtr operator[](std::string_view action) const { return getMapping(action); }
    const mappingPtr& getMapping(int i) const { return inputs.at(i); }
    /// Null, and -1, for an unknown action.
    mappingPtr getMapping(std::string_view action) const;
    int getActionIndex(std::string_view action) const;
    const std::string& getActionName(int i) const { return actionNames.at(i); }
    void setActionName(int i, std::string action) { actionNames.at(i) = std::move(action); }

    /// The handler hears of each change.
    const devicePtr& mainDevice() const { return _mainDevice; }
    void setMainDevice(devicePtr device);
    controllerId mainControllerId() const { return _mainControllerId; }
    void setMainControllerId(controllerId controller);
    /// Moves the gamepad inputs to another device; null clears all mappings.
    void remapToDevice(const devicePtr& toDevice);
    void clearMappings();

    float getValue(int i) const { return mapping(i).value(); }
    buttonState getState(int i) const { return mapping(i).state(); }
    /// Counts a press of at most `timeSpan` seconds ago as happening now.
    buttonState getState(int i, double timeSpan) const;
    bool getBoolState(int i) const { return inputExtensions::toBool(getState(i)); }
    double getTimeSincePressed(int i) const { return mapping(i).timeSincePressed(); }
    double getLastTimePressed(int i) const { return mapping(i).lastTimePressed(); }
    bool getUsed(int i) const { return mapping(i).used(); }
    void setUsed(int i, bool used) { mapping(i).setUsed(used); }

    /// Leaves out actions without a primary input, which could not be read back.
    xmlNode toXml() const;
    /// A fault throws, and what was read before it stays.
    void fromXml(const xmlNode& element);
    /// The same through the preferences.
    void saveKeepbox() const;
    void loadKeepbox();

    int index = -1;
    std::string id;
    std::string group;
    nameList actionNames;
    std::vector<mappingPtr> inputs;
    bool enabled = true;  ///< For its owner; the map does not look at it.
    Handle<iInputMapCollector> handler;

private:
    inputMapping& mapping(int i) const;
    std::string preferenceKey() const { return "inputMap." + id; }

    controllerId _mainControllerId = controllerId::none;
    devicePtr _mainDevice;
};

}  // namespace quern

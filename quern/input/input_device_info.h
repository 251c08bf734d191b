#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "quern/input/input_extensions.h"

namespace quern {

class xmlNode;

/// How one input is shown to the player.
struct inputInfo {
    void fromXml(const xmlNode& element);

    std::string inputName;
    KeyCode keyCode = KeyCode::None;
    std::string text;
    std::string altText;
    std::string icon;
    std::any tag;  ///< The icon's sprite type, once it has been looked up.
};

/// Describes the inputs of one kind of device.
struct inputDeviceInfo {
    explicit inputDeviceInfo(std::string deviceName = {}) : deviceName(std::move(deviceName)) {}

    /// A device list is a row of blocks: an id on its own line, then the devices' names in braces.
    /// These give the id of the block that holds a name, and throw for a malformed or missing file.
    static bool findDeviceInfoFileInDeviceList(std::string_view devicesList, std::string_view deviceName,
                                               std::string& id);
    static bool findDeviceInfoFile(const std::string& deviceListPath, std::string_view deviceName, std::string& id);
    bool findDeviceId(const std::string& deviceListPath, std::string& id) const;

    void load(const std::string& path);
    void fromXml(const xmlNode& element);

    /// The first description of the input with that name, or null.
    std::shared_ptr<inputInfo> find(std::string_view id) const;

    /// Gives each input the last description that has its name.
    template <class List>
    void mapTo(const List& list) const {
        for (const auto& input : list) {
            for (const auto& description : inputs) {
                if (input && description->inputName == input->name) input->info = description;
            }
        }
    }

    std::string deviceName;
    std::string id;
    std::string icon;
    std::vector<std::shared_ptr<inputInfo>> inputs;
};

}  // namespace quern

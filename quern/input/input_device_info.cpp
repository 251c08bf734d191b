/*
 * Finds a device's id in a text list, and reads the descriptions of its inputs from XML. The two
 * tasks are independent: the search hands its result to the caller, while loading fills the
 * object's own fields. A missing file or a malformed list raises an exception, whereas a name that
 * is not listed just gives false.
 */
#include "quern/input/input_device_info.h"

#include <algorithm>
#include <stdexcept>

#include "engine/storage/files.h"
#include "quern/core/utf8.h"
#include "quern/core/xml_collection.h"

namespace quern {

void inputInfo::fromXml(const xmlNode& element) {
    inputName = element.tryGetAttributeString("inputName", "unknown");
    text = element.tryGetAttributeString("text", "<?>");
    altText = element.tryGetAttributeString("altText", "");
    icon = element.tryGetAttributeString("icon", "");
    // Without the attribute keyCode stays as it was, None for a new object. A key name that
    // parseKey does not know throws.
    if (const xmlAttribute* code = element.tryGetAttribute("keyCode"))
        keyCode = inputExtensions::parseKey(code->value());
}

bool inputDeviceInfo::findDeviceInfoFileInDeviceList(std::string_view devicesList, std::string_view deviceName,
                                                     std::string& id) {
    constexpr auto nowhere = std::string_view::npos;
    id.clear();

    const std::size_t name = devicesList.find(deviceName);
    // The nearest brace before the name opens its block. For "padA\n{\nOne\n}\npadB\n{\nTwo\n}"
    // and "Two" that is the second brace.
    const std::size_t brace = name == nowhere ? nowhere : devicesList.rfind('{', name);
    if (brace == nowhere) return false;

    // One past "nowhere" is 0, the start of the text.
    std::string_view line = devicesList.substr(0, brace);
    line = line.substr(0, line.find_last_not_of("\r\n") + 1);
    // In that example the text now ends in "padB", and cutting after the last line end or closing
    // brace leaves just that.
    line = line.substr(line.find_last_of("\r\n}") + 1);
    if (utf8::length(line) < 2) throw std::runtime_error("Malformed list file");

    id = line;
    return true;
}

bool inputDeviceInfo::findDeviceInfoFile(const std::string& deviceListPath, std::string_view deviceName,
                                         std::string& id) {
    const auto bytes = engine::readTextFile(deviceListPath);
    if (!bytes) throw std::runtime_error("Could not read the device list \"" + deviceListPath + "\".");
    return findDeviceInfoFileInDeviceList(utf8::fromFileBytes(*bytes), deviceName, id);
}

// The parameter hides the member of the same name, so the object's own id is left alone.
bool inputDeviceInfo::findDeviceId(const std::string& deviceListPath, std::string& id) const {
    return findDeviceInfoFile(deviceListPath, deviceName, id);
}

void inputDeviceInfo::load(const std::string& path) {
    if (!std::filesystem::is_regular_file(path)) throw std::runtime_error("No file found");
    fromXml(*xmlCollection::load(path).root);
}

void inputDeviceInfo::fromXml(const xmlNode& element) {
    id = element.getAttribute("id").value();
    icon = element.tryGetAttributeString("icon", "");
    inputs.clear();
    for (const xmlNode& child : element.findChild("inputs"))
        inputs.emplace_back(std::make_shared<inputInfo>())->fromXml(child);
}

// Takes the first of several equal names, whereas mapTo lets the last one win.
std::shared_ptr<inputInfo> inputDeviceInfo::find(std::string_view id) const {
    const auto found = std::ranges::find(inputs, id, &inputInfo::inputName);
    return found == inputs.end() ? nullptr : *found;
}

}  // namespace quern

/*
 * Translates between layer names, their numbers and bit masks through one fixed table.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// The position is the layer's number, so moving a name changes every mask built from it.
constexpr std::array<std::string_view, Layers::count> names = {
    "Default", "Effects", "IgnoreRays",     "Background", "Water",   "Hud",     "Foreground",
    "Items",   "Gui",     "GuiLayer2",      "GuiLayer3",  "Game",    "GameGui", "Overlay",
    "Popup",   "Gate",    "VectorGraphics", "Driving",    "Cockpit", "Board",   "Paint",
    "Film",    "Rewards", "Menu",           "Extra1",     "Extra2",  "Extra3",  "Extra4",
    "Extra5",  "Extra6",  "Extra7",         "Offscreen"};

}  // namespace

int Layers::find(std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// Throws `std::out_of_range` for a number outside 0 to 31.
std::string_view Layers::name(int layer) {
    return names.at(layer);
}

int Layers::mask(std::initializer_list<std::string_view> layerNames) {
    unsigned bits = 0;
    for (const std::string_view layerName : layerNames) {
        // Unknown names add no bit. "Effects" (1) and "Water" (4) give 2 + 16 = 18.
        if (const int layer = find(layerName); layer >= 0) bits |= 1u << layer;
    }
    return static_cast<int>(bits);
}

}  // namespace engine

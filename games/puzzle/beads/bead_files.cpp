/*
 * Reads the bead game's XML colour lists and patterns into plain structs, and writes finished
 * pictures as XML records that it keeps in the preferences. The gallery is ordered by key number:
 * index 0 holds the newest record, and storeRecord moves the others one key up before it writes
 * there. readRecord takes back what writeRecord produced, so the element layout of the two must
 * change together.
 */
#include "games/puzzle/beads/bead_files.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "quern/core/xml_collection.h"

namespace tovemark::beadFiles {

using engine::Preferences;
using quern::xmlAttribute;
using quern::xmlNode;

namespace {

// A missing attribute counts as 0 at every position, so a pattern without an Offset moves nothing.
float valueAt(const xmlNode& node, std::string_view attribute, int position) {
    const xmlAttribute* found = node.tryGetAttribute(attribute);
    return found ? found->tryGetFloat(position) : 0;
}

}  // namespace

std::vector<colorEntry> readColorList(std::string_view text) {
    const quern::xmlCollection document(text);
    std::vector<colorEntry> colors;
    // An entry with missing attributes is still added, with empty strings, which keeps a colour's
    // index equal to its place in the file.
    for (const xmlNode& color : *document.root) {
        colors.push_back({.Name = color.tryGetAttributeString("Name", ""),
                          .Outline = color.tryGetAttributeString("Outline", ""),
                          .Normal = color.tryGetAttributeString("Normal", ""),
                          .Filled = color.tryGetAttributeString("Filled", "")});
    }
    return colors;
}

pattern readPattern(std::string_view text) {
    const quern::xmlCollection document(text);
    const xmlNode& root = *document.root;
    pattern result;
    result.HasGuide = root.tryGetAttributeBool("HasGuide", true);
    result.Offset = {valueAt(root, "Offset", 0), valueAt(root, "Offset", 1), valueAt(root, "Offset", 2)};
    for (const xmlNode& peg : root) {
        result.Pegs.push_back({{valueAt(peg, "Uv", 0), valueAt(peg, "Uv", 1)}, peg.tryGetAttributeString("Color", "")});
    }
    return result;
}

// Of equal names the first counts: in red, blue, red the name red gives 0, and green gives -1.
int colorIndex(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string writeRecord(const std::vector<galleryBead>& beads) {
    quern::xmlCollection document;  // Its root is the writer's default element.
    for (const galleryBead& bead : beads) {
        xmlNode& element = document.root->createChild("Bead");
        element.createAttribute("Sprite", bead.Sprite);
        xmlAttribute& pos = element.createAttribute("Pos");
        pos.addValue(bead.Pos.x);
        pos.addValue(bead.Pos.y);
    }
    return document.ToString();
}

std::vector<galleryBead> readRecord(std::string_view text) {
    quern::xmlCollection document;
    try {
        document = quern::xmlCollection(text);
    } catch (const std::runtime_error&) {
        return {};  // An unknown encoding, or too deep a nesting.
    }
    std::vector<galleryBead> beads;
    for (const xmlNode& bead : *document.root) {
        beads.push_back({bead.tryGetAttributeString("Sprite", ""),
                         {valueAt(bead, "Pos", 0), valueAt(bead, "Pos", 1), valueAt(bead, "Pos", 2)}});
    }
    return beads;
}

std::string recordKey(int index) {
    return std::string(recordPrefix) + std::to_string(index);
}

int storedCount(int anchors) {
    // The inner max keeps the upper bound from falling below the lower one, as std::clamp
    // requires; a stored 9 at 6 anchors reads as 6.
    return std::clamp(Preferences::getInt(countKey), 0, std::max(anchors, 0));
}

bool storeRecord(const std::string& record, int anchors) {
    // The older pictures move one on, whatever a store read late turns out to hold.
    Preferences::edit([record, anchors] {
        if (!Preferences::hasKey(countKey)) Preferences::setInt(countKey, 0);
        const int count = storedCount(anchors);
        // Runs from the highest key down, so a record is copied before its key is overwritten:
        // with 2 stored, key 1 goes to 2, then 0 to 1. With the gallery full, the oldest lands on
        // the key just past the count.
        for (int key = count; key >= 1; --key)
            Preferences::setString(recordKey(key), Preferences::getString(recordKey(key - 1)));
        Preferences::setString(recordKey(0), record);
        if (count < anchors) Preferences::setInt(countKey, count + 1);
    });

    const std::string newest = recordKey(0);
    engine::logInfo(record);
    // Reading the key back is the only test of success here.
    if (Preferences::getString(newest) != record) {
        engine::logError("Couldn't store the bead picture under " + newest);
        return false;
    }
    return true;
}

}  // namespace tovemark::beadFiles

// The car that is being built: its parts, its cockpit and its saved form.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "games/garage/garage_screen.h"
#include "quern/core/string_tools.h"

namespace tovemark {

using engine::Preferences;
using engine::Vector2;

namespace {

// Positions 0 and 1 form one pair of wheels, and those from 2 up form the other.
constexpr int wheelsInPair = 2;
// Measured against a difference of squared distances, so it is not a length.
constexpr float sameDistance = 0.00001f;
constexpr float farthest = std::numeric_limits<float>::max();

// Gives the first match, or -1. Each entry is dereferenced, so the list must not hold an empty
// handle.
template <class Test>
int placeOf(const CarPartList& parts, Test test) {
    const auto found = std::ranges::find_if(parts, [&](const auto& part) { return test(*part); });
    return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

/// Reads a number and passes the one character after it. The end of the text reads as 0.
bool readNumber(std::string_view text, int& position, int& value) {
    if (!quern::stringTools::parseInt(text, position, value)) return false;
    ++position;
    return true;
}

}  // namespace

// Several wheels share one id, so for wheels this finds just the first in the list.
int GarageScreen::GetActivePartIndex(CarPartId id) const {
    return placeOf(_activeParts, [id](const CarPart& part) { return part.Id == id; });
}

// Looks for a different wheel on the same side of the pair boundary: for position 0 that is the
// wheel at 1, and for 3 it is one at 2 or above other than 3.
int GarageScreen::GetOtherWheel(int positionIndex) const {
    return placeOf(_activeParts, [positionIndex](const CarPart& part) {
        return part.Id == CarPartId::Wheels && part.PositionIndex != positionIndex &&
               (part.PositionIndex < wheelsInPair) == (positionIndex < wheelsInPair);
    });
}

int GarageScreen::GetClosestActiveCarPart(CarPartId id, Vector2 toPoint, bool sortZ, bool mustBeAbleToDrop,
                                          Vector2& dist) const {
    int winner = -1;
    float best = farthest;
    float frontmostTie = farthest;
    // Set before the search, so a caller that gets -1 reads the largest float on both axes instead
    // of a stale value.
    dist = {farthest, farthest};
    for (int place = 0; place < std::ssize(_activeParts); ++place) {
        const CarPart& part = *_activeParts[place];
        // NoPart as the id lifts the filter, so parts of every kind compete.
        if ((id != CarPartId::NoPart && part.Id != id) || (mustBeAbleToDrop && !part.CanDrop)) continue;

        const Vector2 distance = part.DistanceFromBounds(toPoint);
        const float squared = distance.lengthSquared();
        if (squared >= best) {
            const float z = part.transform().localPosition().z;
            if (!sortZ || squared - best > sameDistance || z >= frontmostTie) continue;
            frontmostTie = z;
        }
        winner = place;
        best = squared;
        dist = distance;
    }
    return winner;
}

// Swaps a part for another variation and never adds one, so the id and position must already be on
// the car. A negative position is taken as -1, so -5 finds the same part as -1.
void GarageScreen::ChangePart(CarPartId id, int carIndex, int positionIndex) {
    const int place = placeOf(_activeParts, [&](const CarPart& part) {
        return part.Id == id && part.PositionIndex == std::max(positionIndex, -1);
    });
    if (place < 0) {
        throw std::out_of_range(
            fmt::format("The car has no part {} at position {}.", static_cast<int>(id), positionIndex));
    }
    replacePart(place, carIndex);
}

// The new part is fetched before the old one goes, so the car stays whole when GetPart gives
// nothing. Removing before spawning also means that a part handed back to its own place ends up
// spawned. The list keeps its length and order.
void GarageScreen::replacePart(int place, int carIndex) {
    const auto old = _activeParts.at(place);
    const auto part = _currentGarage->GetCarPartCollection(old->Id)->GetPart(carIndex, old->PositionIndex, CarRoot);
    if (!part) return;
    old->deSpawn();
    part->spawn();
    _activeParts[place] = part;
}

// The cockpit is detached and hidden, not destroyed, because the garage's list still holds it for
// later use. _currentInterior goes on naming it until it is reassigned.
void GarageScreen::removeInterior() {
    if (!_currentInterior) return;
    _currentInterior->transform().setParent(nullptr, false);
    _currentInterior->setActive(false);
}

void GarageScreen::SetInterior(int index) {
    // Checked before anything is removed, so a refused index leaves the present cockpit in place.
    if (index < 0 || index >= std::ssize(_currentGarage->InteriorInstances)) {
        throw std::out_of_range(fmt::format("The garage has no cockpit {}.", index));
    }
    removeInterior();
    _selectedInterior = index;
    _currentInterior = _currentGarage->InteriorInstances[index];

    engine::Transform& cockpit = _currentInterior->transform();
    cockpit.setParent(InteriorRoot, false);
    cockpit.setLocalPosition(InteriorPartsOffset);
    cockpit.setLocalScale(engine::Vector3::one());
    _currentInterior->setActive(true);
    LinkDrivingUi();
    // The root carries the 0.9 while the cockpit stays at 1, so the offset shrinks too: the
    // default 140 becomes 126 in the units of the root's parent.
    InteriorRoot->setLocalScale(cockpitBuildScale);
}

// A part with id 2 and variation 4 adds "2;4;", or "2;4;1;" if 2 is the wheels' id and it sits at
// position 1. The text holds no part count and stores ids as plain numbers, so
// parsePartsAtUnitScale must keep to this layout, and renumbering CarPartId changes what stored
// cars mean.
std::string GarageScreen::carText() const {
    std::string text;
    text.reserve(256);
    for (const auto& part : _activeParts) {
        text += fmt::format("{};{};", static_cast<int>(part->Id), part->CarIndex);
        if (part->Id == CarPartId::Wheels) text += fmt::format("{};", part->PositionIndex);
    }
    text += fmt::format("{};", _selectedInterior);
    return text;
}

bool GarageScreen::SaveParts() {
    const std::string text = carText();
    // A car put together on a view that lacked the store is not the child's until the child changes it; the stored
    // one is to take its place, not to be written over by it.
    if (_shownWithoutStore && text == _shownCar) return true;
    _shownWithoutStore = false;  // Changed by the child, it is the child's from now on, though changed back later.

    // The newest car in a garage is the one kept, should the store come in late holding another.
    Preferences::edit([key = _currentGarage->PrefId, text] { Preferences::setString(key, text); });
    if (engine::Application::isEditor()) engine::logInfo(fmt::format("Saved {}\n{}", _currentGarage->PrefId, text));
    // The result goes back to OnClick, which shows the notice for a failed save.
    if (Preferences::flush()) return true;
    const auto store = engine::Application::dataFolder() / "preferences.db";
    engine::logError(fmt::format("Could not save the car {} in {}", _currentGarage->PrefId, store.string()));
    return false;
}

// Text that cannot be read as numbers gives false and keeps the key, while an exception from
// ChangePart or SetInterior deletes it. Either way, parts replaced before the failure stay on the
// car.
bool GarageScreen::LoadParts() {
    const std::string& key = _currentGarage->PrefId;
    if (!Preferences::hasKey(key)) return false;

    const std::string text = Preferences::getString(key);
    engine::logInfo("Loading parts: " + text);
    try {
        int position = 0;
        const bool parsed = ParseParts(text, position);
        engine::logInfo(fmt::format("Loaded {}\n{}", key, text));
        return parsed;
    } catch (const std::exception& error) {
        engine::logWarning(error.what());
        Preferences::deleteKey(key);
        return false;
    }
}

void GarageScreen::showStoredCar() {
    const bool read = Preferences::isRead();  // Asked first: a store that comes in meanwhile shows in the car.
    LoadParts();
    _shownWithoutStore = !read;
    // Taken after loading, whatever its outcome, so that later comparisons are with the car really
    // shown.
    _shownCar = carText();
}

void GarageScreen::takeStoredCar() {
    const bool atRest = _state == State::Menu || _state == State::Builder || _state == State::BuilderInterior;
    if (!_shownWithoutStore || !atRest || isDragging() || !Preferences::isRead()) return;
    // Cleared before the comparison, so a car that the child has changed is compared once and not
    // on every frame.
    _shownWithoutStore = false;
    if (carText() != _shownCar) return;  // The child's own, which takes the stored car's place when it is saved.
    showStoredCar();
    // The tab hides the icon of what is on the car, and that may just have changed.
    refreshTab();
}

bool GarageScreen::ParseParts(const std::string& data, int& parsePos) {
    // Parts are placed in world space, so the builder is at rest, at scale 1, for the parse.
    engine::Transform& root = GarageBuilderRoot->transform();
    // Kept as copies, since putWorkshopAtRest changes the transform they are read from.
    const engine::Vector3 keptScale = root.localScale();
    const engine::Vector3 keptPosition = root.localPosition();
    const auto restore = [&] {
        root.setLocalScale(keptScale);
        root.setLocalPosition(keptPosition);
    };
    putWorkshopAtRest();
    try {
        const bool parsed = parsePartsAtUnitScale(data, parsePos);
        restore();
        return parsed;
    } catch (...) {
        // The zoom is put back on failure too, and the exception passes on to LoadParts, which
        // deletes the key.
        restore();
        throw;
    }
}

bool GarageScreen::parsePartsAtUnitScale(const std::string& data, int& parsePos) {
    // Reads as many entries as the car has parts, not as many as the text holds. Their order is
    // free, because ChangePart finds each place by id and position.
    for (std::size_t slot = 0; slot < _activeParts.size(); ++slot) {
        int id = 0;
        int variation = 0;
        int position = -1;
        // The order of the tests is the order of the text, and the position is read only once the
        // id has proved to be a wheel's. For other parts it stays -1, the value that ChangePart
        // looks for.
        const bool isRead = readNumber(data, parsePos, id) && readNumber(data, parsePos, variation) &&
                            (id != static_cast<int>(CarPartId::Wheels) || readNumber(data, parsePos, position));
        if (!isRead) {
            engine::logWarning(fmt::format("Error parsing part {} in:\n{}", slot, data));
            return false;
        }
        ChangePart(static_cast<CarPartId>(id), variation, position);
    }

    int interior = 0;
    if (!readNumber(data, parsePos, interior)) {
        engine::logWarning("Error parsing interior in:\n" + data);
        return false;
    }
    SetInterior(interior);
    return true;
}

}  // namespace tovemark

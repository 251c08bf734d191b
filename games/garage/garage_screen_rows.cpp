// The part row at the bottom of the workshop, and the tab of variations at its top.

#include <fmt/format.h>

#include <algorithm>

#include "app/components/app_utils.h"
#include "engine/platform/log.h"
#include "games/garage/garage_screen.h"
#include "quern/core/enum_extensions.h"
#include "quern/gui/button.h"
#include "quern/render/sprite.h"
#include "quern/tweening/ease_animator2.h"

namespace tovemark {

using engine::Handle;
using engine::Transform;
using engine::Vector3;

namespace {

// Builds, lays out and clears the row of slot buttons and the tab of variations above it. Buttons
// and icons are borrowed from pools and have to be given back, while the two tool buttons of the
// row belong to the scene and are only hidden. The tab shows one slot, or the cockpits, at a time:
// a request made while it is on screen is queued, and serveTabQueue opens the next one when the
// tab has left. Hiding only starts an animation and sets a flag, and tidyRows clears the contents
// once they are out of sight.
constexpr float menuWidthAt4To3 = 1200;
constexpr float rowGap = 48;
constexpr float rowY = 180;
constexpr float rowZ = -20;
constexpr float rowIconZ = -6;
constexpr float rowStagger = 0.1f;
constexpr int toolsInRow = 2;

constexpr float tabSpacing = 190;
constexpr float tabGap = 10;
constexpr float tabButtonZ = -5;
constexpr float tabIconZ = -1;

/// Reserved, because a pool takes whatever is hidden for free, and the tab is filled out of sight.
template <class T>
Handle<T> borrow(quern::poolReference& pool) {
    // An empty pool gives null, and callers have to expect it. The scale is reset below because
    // the last borrower may have changed it.
    const auto instance = pool.GetObject();
    if (!instance) return nullptr;
    instance->setReserved(true);
    instance->transform().setLocalScale(Vector3::one());
    return instance->sceneObject().getComponent<T>();
}

/// Gives a button or an icon back to its pool; one that belongs to the scene is only hidden.
void giveBack(engine::SceneObject& object) {
    const auto instance = object.getComponent<quern::iPooled>();
    if (!instance) return object.setActive(false);
    // The reservation is lifted first, so that the pool can hand the object out again.
    instance->setReserved(false);
    instance->deSpawn();
}

// Pooled icons go back before their button does, or the next borrower would get a button with an
// old icon on it. Children that are not pooled, such as the icon of a scene button, stay where
// they are.
void giveBackWithIcon(quern::button& button) {
    for (const auto& child : button.transform().children()) {
        if (child->sceneObject().getComponent<quern::iPooled>()) giveBack(child->sceneObject());
    }
    giveBack(button.sceneObject());
}

Handle<quern::sprite> borrowIcon(quern::poolReference& pool, const std::string& id, float scale) {
    const auto icon = borrow<quern::sprite>(pool);
    if (!icon) return nullptr;
    // An unknown sprite is only logged, and the icon is still returned and used.
    if (!icon->setType(id)) engine::logWarning("No such sprite: " + id);
    icon->setScale({scale, scale});
    return icon;
}

void attach(Transform& child, Transform& parent, Vector3 at) {
    child.setParent(&parent, false);
    child.setLocalPosition(at);
}

float firstTabX(std::size_t count) {
    // Centres the tab around 0: five places give 4 * 190 * -0.5 = -380. The cast comes before the
    // subtraction, because an unsigned count of 0 would wrap around.
    return (static_cast<float>(count) - 1) * tabSpacing * -0.5f;
}

float tabStep(const quern::sprite& icon) {
    // An icon 150 wide still takes 190, and one 200 wide takes 210.
    return std::max(icon.getWidth() + tabGap, tabSpacing);
}

quern::easeAnimator2& animatorOf(const quern::button& button) {
    return *button.sceneObject().getComponent<quern::easeAnimator2>();
}

}  // namespace

float GarageScreen::MenuWidth() {
    // The row widens with the screen: 4:3 gives 1200, and 16:9 gives 1600.
    return appUtils::aspectRatio() / (4.f / 3) * menuWidthAt4To3;
}

Handle<quern::button> GarageScreen::GetButton() {
    // Takes the pools in turn and starts again after the last. The turn moves on even when the
    // chosen pool has nothing to give.
    _lastButtonPool = _lastButtonPool + 1 < std::ssize(ButtonPools) ? _lastButtonPool + 1 : 0;
    return borrow<quern::button>(ButtonPools.at(_lastButtonPool));
}

/// A flat icon where the slot has one for that variation, else the real part; none from a full pool.
Handle<CarPart> GarageScreen::makeIcon(CarPartCollection& slot, int variation) {
    if (variation >= std::ssize(slot.IconSprites)) return slot.TakePart(variation);

    const auto picture = borrowIcon(SpritePool, slot.IconSprites[variation], slot.UiScale(variation));
    if (!picture) return nullptr;
    // A pooled picture may still carry the CarPart of an earlier use, so the fields below are
    // written afresh each time.
    const auto icon = picture->getOrAddComponent<CarPart>();
    const auto& model = slot.Variations.at(variation);
    icon->Id = model->Id;
    icon->CanDrop = model->CanDrop;
    icon->Prefab = model;
    icon->CarIndex = variation;
    // Tells grabPart that this is only a picture, and that the real part has to be taken from its
    // collection.
    icon->IsSprite = true;
    return icon;
}

void GarageScreen::addToRow(quern::button& button, float x, float delay) {
    attach(button.transform(), GarageBuilderRoot->transform(), {x, rowY, rowZ});
    button.setEventReciver(this);
    // The row's size before this button is added sets its wait: none for the first, 0.2 seconds
    // for the third, on top of delay.
    bringIn(animatorOf(button), delay + rowStagger * static_cast<float>(_activeButtons.size()));
    _activeButtons.emplace_back(&button);
}

void GarageScreen::ShowCarPartButtons(float addDelay) {
    // Also drops a pending removal, which would otherwise let tidyRows clear the new row.
    ClearCarPartButtons();
    const float count = static_cast<float>(_currentGarage->Parts.size() + toolsInRow);
    const float spacing = MenuWidth() / count + rowGap;
    // With 6 slots and 2 tools at 16:9, spacing is 1600 / 8 + 48 = 248, and the row runs from 868
    // left of the camera to 868 right of it.
    float x = VectorCamera->transform().position().x - spacing * (count - 1) / 2;

    for (CarPartCollection& slot : _currentGarage->Parts) {
        const auto button = GetButton();
        // x has not moved on yet, so the next button takes this place and no gap is left.
        if (!button) continue;
        if (const auto icon = makeIcon(slot, 0)) {
            attach(icon->transform(), button->transform(), {0, 0, rowIconZ});
            // A flat icon got its scale in borrowIcon, and a real part gets it here.
            if (!icon->IsSprite) icon->transform().setLocalScale({slot.UiScale(0), slot.UiScale(0), 1});
            icon->setActive(true);
        }
        addToRow(*button, x, addDelay);
        x += spacing;
    }
    addToRow(*InteriorButton, x, addDelay);
    addToRow(*DriveButton, x + spacing, addDelay);
}

// The buttons leave one after another and stay borrowed meanwhile. The last one starts last, so
// tidyRows watches that one alone.
void GarageScreen::HideCarPartButtons(float addDelay) {
    _removePartButtons = true;
    float delay = addDelay;
    for (const auto& button : _activeButtons) {
        takeAway(animatorOf(*button), delay);
        delay += rowStagger;
    }
}

void GarageScreen::ClearCarPartButtons() {
    _removePartButtons = false;
    for (const auto& button : std::exchange(_activeButtons, {})) giveBackWithIcon(*button);
}

void GarageScreen::clickPartButton(const Transform& button) {
    // ToCar queues the front slot, and while the old tab is still on screen the slot tapped here
    // takes its place in the queue.
    if (_state == State::BuilderInterior) ToCar();
    if (_state == State::Menu) {
        putToolsAway();
        // Follows putToolsAway, which does nothing unless the state still says that the tools are
        // out.
        _state = State::ToBuilder;
    }
    if (const auto icon = button.sceneObject().getComponentInChildren<CarPart>()) ShowPartsTab(icon->Id, 0);
}

// Expects a direction of 1 or -1. Past the last slot it goes on at 0, and below 0 at the last,
// then skips slots that have no part on the car. The end value stops the search without being
// tested, and ShowPartsTab logs a slot that has no part.
void GarageScreen::stepSlot(int direction) {
    constexpr int last = static_cast<int>(CarPartId::Wheels);
    constexpr int searchLimit = 10;

    int id = static_cast<int>(_currentTabParts) + direction;
    if (id > last) id = 0;
    if (id < 0) id = last;
    const int end = direction > 0 ? searchLimit : 0;
    while (id != end && GetActivePartIndex(static_cast<CarPartId>(id)) < 0) id += direction;
    ShowPartsTab(static_cast<CarPartId>(id), 0);
}

bool GarageScreen::isTabShown() const {
    return TabAnimator->sceneObject().activeSelf();
}

Handle<quern::button> GarageScreen::addTabButton(float x) {
    const auto button = borrow<quern::button>(InvinsibleButtonPool);
    if (!button) return nullptr;
    attach(button->transform(), TabAnimator->transform(), {x, 0, tabButtonZ});
    button->setEventReciver(this);
    button->setActive(true);
    // Listed before it has an icon, so a button may stay empty if the icon pool runs out. packTab
    // and refreshTab check for that.
    _activeTabButtons.push_back(button);
    return button;
}

void GarageScreen::ShowPartsTab(CarPartId partType, float addDelay) {
    if (partType == _currentTabParts) return;
    if (isTabShown()) {
        _queueTabParts = partType;
        if (!TabAnimator->IsPlaying()) TabAnimator->Play(animationOut);
        return;
    }
    // The queued slot comes first. serveTabQueue empties the queue before it calls, so its own
    // request passes.
    if (_queueTabParts != CarPartId::NoPart) return;

    // Set even when the slot turns out to have no part on the car, and stepSlot then goes on from
    // here.
    _currentTabParts = partType;
    const int place = GetActivePartIndex(partType);
    if (place < 0)
        return engine::logWarning(fmt::format("WTF {} : {}", place, quern::enumExtensions::toString(partType)));
    fillPartsTab(*_currentGarage->GetCarPartCollection(partType), _activeParts[place]->CarIndex);
    bringIn(*TabAnimator, addDelay);
}

void GarageScreen::fillPartsTab(CarPartCollection& slot, int variationOnCar) {
    ClearTabIcons();
    float x = firstTabX(slot.VariationPools.size());
    for (int variation = 0; variation < std::ssize(slot.VariationPools); ++variation) {
        const auto button = slot.VariationPools[variation] ? addTabButton(x) : nullptr;
        const auto icon = button ? makeIcon(slot, variation) : nullptr;
        if (!icon) continue;

        attach(icon->transform(), button->transform(), {0, 0, tabIconZ});
        // Wheels stay in the tab even when they are on the car, since the other pair may want the
        // same ones.
        const bool isOnCar = variation == variationOnCar && slot.Id != CarPartId::Wheels;
        icon->setActive(!isOnCar);
        if (isOnCar) _firstShownPart = &icon->sceneObject();
        x += icon->IsSprite ? tabStep(*icon->getComponent<quern::sprite>()) : tabSpacing;
    }
    packTab();
}

void GarageScreen::packTab() {
    // The icons that show stand side by side from the first slot; the hidden one, of the part on the car, waits
    // after them, so that no gap is left between them.
    float x = firstTabX(_activeTabButtons.size());
    // The first pass places what shows, the second what is hidden. With three narrow icons and the
    // middle one hidden, the first stands at -190, the third at 0 and the hidden one at 190.
    for (const bool shown : {true, false}) {
        for (const auto& button : _activeTabButtons) {
            Transform& place = button->transform();
            if (place.childCount() == 0 || place.child(0).sceneObject().activeSelf() != shown) continue;
            const engine::SceneObject& icon = place.child(0).sceneObject();
            const auto part = icon.getComponent<CarPart>();
            const auto picture = icon.getComponent<quern::sprite>();
            place.setLocalPosition({x, 0, place.localPosition().z});
            // Only a flat picture is measured. A real part takes the fixed step, even if it has a
            // sprite of its own.
            x += picture && (!part || part->IsSprite) ? tabStep(*picture) : tabSpacing;
        }
    }
}

void GarageScreen::ShowInteriorPartsTab(float addDelay) {
    fillInteriorTab();
    bringIn(*TabAnimator, addDelay);
}

// Doesn't clear the tab itself, so both ways to it call ClearTabIcons first.
void GarageScreen::fillInteriorTab() {
    const std::size_t count = _currentGarage->Interiors.size();
    float x = firstTabX(count);
    for (int index = 0; index < static_cast<int>(count); ++index) {
        const auto button = addTabButton(x);
        const auto icon = button ? borrowIcon(SpritePoolInterior, _currentGarage->InteriorIcons.at(index), 1) : nullptr;
        if (!icon) continue;

        attach(icon->transform(), button->transform(), {0, 0, tabIconZ});
        // grabInterior reads the cockpit's index back from this name.
        icon->setName(fmt::format("{:02}", index));
        icon->setActive(index != _selectedInterior);
        if (index == _selectedInterior) _previousSelectedPart = &icon->sceneObject();
        x += tabStep(*icon);
    }
    packTab();
}

void GarageScreen::refreshTab() {
    if (_clearTabIcons) return;  // It is on its way out.
    const auto withIcon = std::ranges::find_if(_activeTabButtons,
                                               [](const auto& button) { return button->transform().childCount() > 0; });
    if (withIcon == _activeTabButtons.end()) return;

    // Cockpit icons carry no CarPart, so the first icon tells which kind of tab has to be filled
    // again.
    const auto part = (*withIcon)->transform().child(0).sceneObject().getComponent<CarPart>();
    if (!part) {
        ClearTabIcons();
        return fillInteriorTab();
    }
    const int place = GetActivePartIndex(part->Id);
    if (place >= 0) fillPartsTab(*_currentGarage->GetCarPartCollection(part->Id), _activeParts[place]->CarIndex);
}

void GarageScreen::HideTab() {
    // A tab that is already on its way out keeps its queue: the slot asked for last still comes.
    if (!isTabShown() || TabAnimator->CurrentAnimation != animationIn) return;
    TabAnimator->Play(animationOut);
    // The tab switches itself off at the end, which is what tidyRows waits for before it clears
    // the icons.
    TabAnimator->DisableWhenDone = true;
    // Forgotten at once, or ShowPartsTab would ignore a request for the same slot.
    _currentTabParts = CarPartId::NoPart;
    _clearTabIcons = true;
}

void GarageScreen::ClearTabIcons() {
    // The held piece goes back to its button while that button is still in the tab.
    endDrag();
    _clearTabIcons = false;
    for (const auto& button : std::exchange(_activeTabButtons, {})) giveBackWithIcon(*button);
    // These icons are in their pools now, and showing one through an old handle could disturb its
    // next user.
    _firstShownPart = _previousDragPart = _previousSelectedPart = nullptr;
}

void GarageScreen::tidyRows() {
    if (_removePartButtons && (_activeButtons.empty() || !animatorOf(*_activeButtons.back()).IsPlaying())) {
        ClearCarPartButtons();
    }
    if (_clearTabIcons && !isTabShown()) ClearTabIcons();
}

void GarageScreen::serveTabQueue() {
    const bool partsWait = _queueTabParts != CarPartId::NoPart;
    if ((!partsWait && !_queueTabInteriorParts) || TabAnimator->IsPlaying()) return;

    // A tab of parts waits until the old one has slid out, and a later call opens it. The cockpits
    // don't wait: they replace what is there at once.
    if (partsWait && isTabShown() && TabAnimator->CurrentAnimation != animationOut) {
        engine::logInfo("Playing anim");
        return TabAnimator->Play(animationOut);
    }
    ClearTabIcons();
    TabAnimator->setActive(false);
    if (partsWait) {
        // The exchange empties the queue before ShowPartsTab runs, as it turns away requests while
        // a slot is queued.
        ShowPartsTab(std::exchange(_queueTabParts, CarPartId::NoPart), 0);
    } else {
        _queueTabInteriorParts = false;
        ShowInteriorPartsTab(0);
    }
}

}  // namespace tovemark

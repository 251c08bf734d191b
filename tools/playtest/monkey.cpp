#include "tools/playtest/monkey.h"

#include <algorithm>
#include <cctype>

#include "engine/graphics/screen.h"
#include "engine/input/input_feed.h"
#include "engine/scene/scene_object.h"
#include "tools/playtest/locator.h"

namespace playtest {

using namespace engine;

namespace {

/// Far from the numbers that scripts give their fingers.
constexpr input::FingerKey firstFingerKey = 1'000'000;

/// For each idle finger in each frame: some four gestures a second in all.
constexpr float landingChance = 0.02f;

constexpr float aimingChance = 0.5f;
constexpr float tapChance = 0.5f;
constexpr float dragChance = 0.7f;  ///< Among the gestures that are not taps; the rest hold still.

/// That a finger which would land on a way out does so.
constexpr float leavingChance = 0.003f;

/// Buttons often take a finger that lands a little outside them.
constexpr float wayOutMargin = 20;

bool isOverWayOut(Vector2 point) {
    return std::ranges::any_of(buttons(), [&](const Handle<SceneObject>& button) {
        if (!Monkey::isWayOut(button->name())) return false;

        const Rect area = screenArea(*button).value();
        const Vector2 margin{wayOutMargin, wayOutMargin};
        return Rect::fromMinMax(area.min() - margin, area.max() + margin).contains(point);
    });
}

/// "Button_GoBack2" gives "button", "go" and "back".
std::vector<std::string> wordsOf(std::string_view name) {
    std::vector<std::string> words(1);
    unsigned char previous = 0;
    for (const unsigned char letter : name) {
        if (!std::isalpha(letter) || (std::isupper(letter) && std::islower(previous))) words.emplace_back();
        if (std::isalpha(letter)) words.back() += static_cast<char>(std::tolower(letter));
        previous = letter;
    }
    return words;
}

}  // namespace

bool Monkey::isWayOut(std::string_view buttonName) {
    return std::ranges::any_of(wordsOf(buttonName), [](const std::string& word) {
        return word == "back" || word == "home" || word == "exit" || word == "quit";
    });
}

void Monkey::act() {
    input::FingerKey key = firstFingerKey;
    for (std::optional<Gesture>& gesture : fingers_) {
        if (!gesture) {
            if (happens(landingChance)) gesture = plan();
            if (gesture) input::fingerDown(key, gesture->from);
        } else if (++gesture->framesDone <= gesture->frames) {
            const float progress = static_cast<float>(gesture->framesDone) / static_cast<float>(gesture->frames);
            input::fingerMove(key, lerp(gesture->from, gesture->to, progress));
        } else {
            input::fingerUp(key);
            gesture.reset();
        }
        ++key;
    }
}

void Monkey::letGo() {
    input::FingerKey key = firstFingerKey;
    for (std::optional<Gesture>& gesture : fingers_) {
        if (std::exchange(gesture, std::nullopt)) input::fingerUp(key);
        ++key;
    }
}

std::optional<Monkey::Gesture> Monkey::plan() {
    const Vector2 from = choosePoint();
    if (isOverWayOut(from) && !happens(leavingChance)) return std::nullopt;

    if (happens(tapChance)) return Gesture{from, from, static_cast<int>(between(1, 10))};
    const Vector2 to = happens(dragChance) ? choosePoint() : from;
    return Gesture{from, to, static_cast<int>(between(10, 90))};
}

Vector2 Monkey::choosePoint() {
    if (happens(aimingChance)) {
        const auto targets = buttons();
        if (!targets.empty()) return screenPoint(*targets[random_() % targets.size()]).value();
    }
    return {between(0, Screen::size().x), between(0, Screen::size().y)};
}

float Monkey::between(float low, float high) {
    // The standard distributions may differ between libraries; a seed must not.
    return lerp(low, high, static_cast<float>(random_()) / static_cast<float>(std::mt19937::max()));
}

}  // namespace playtest

#include "tools/playtest/layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/input/tappable.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "tools/playtest/locator.h"
#include "tools/playtest/monkey.h"

namespace playtest {

using namespace engine;

namespace {

/// Pixels that an edge may be off by, for rounding.
constexpr float slack = 2;
/// What takes more of the screen than this is a panel or a backdrop, not a thing to see or to pick up.
constexpr float largestShareOfScreen = 0.25f;
/// How much two pieces may share, as a share of the smaller; outlines that touch or round off at their corners do.
constexpr float sharedShare = 0.15f;
/// A piece that lies wholly on one this many times its size lies on a panel, not on another piece.
constexpr float panelTimes = 4;
/// What is smaller than this, in pixels either way, is no thing for a finger.
constexpr float smallest = 8;
/// The back arrow's corner is plain when no more than this share of it stands out from its ground by more than
/// `standsOut` in some channel; a sky's or a meadow's gradient does not.
constexpr float busiestShare = 0.08f;
constexpr int standsOut = 64;
/// Only colour stands out so: a white cloud or a grey shadow behind the arrow leaves it plain to see, where a sun, a
/// flower or a tree draws the eye from it.
constexpr int leastChroma = 64;
/// Lines are drawn in the back arrow's corner when more than this share of it is ink: darker than its ground by more
/// than `inkContrast` in lightness. The kit's own pictures have no lines, and few dark details, such as the squares of
/// a flag; a page to colour has lines.
constexpr float mostInk = 0.02f;
constexpr int inkContrast = 128;
/// As many alike tiles as this, side by side, make one backdrop, such as a canvas.
constexpr std::size_t fewestTiles = 4;
/// Pieces in a tray that come nearer to one another than this, in pixels, touch.
constexpr float apart = 0.5f;
/// A piece that keeps less room than this, in pixels, from its tray's edge lies against the rim and looks cut by it.
constexpr float roomInTray = 6;
/// How often, in frames, the watch between the two looks sees where the things that take taps are.
constexpr int framesBetweenSamples = 3;
/// What a tray is called: a panel that pieces lie in, until a finger takes them out. One painted into a backdrop is
/// marked by an object of this name whose renderer, enabled or not, has its place.
constexpr std::string_view trayName = "tray";
/// What a ladder painted into a backdrop is called: an object of this name whose children `foot` and `top` have
/// unseen boxes, as wide as the ladder, on its two ends.
constexpr std::string_view ladderName = "ladder";

Rect unite(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    return Rect::fromMinMax(min(a->min(), b.min()), max(a->max(), b.max()));
}

std::optional<Rect> intersect(const Rect& a, const Rect& b) {
    const Vector2 low = max(a.min(), b.min());
    const Vector2 high = min(a.max(), b.max());
    if (low.x >= high.x || low.y >= high.y) return std::nullopt;
    return Rect::fromMinMax(low, high);
}

float areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// A backdrop, a panel, a wall or a frame: it takes much of the screen, or reaches most of the way across it.
bool isLarge(const Rect& rect) {
    constexpr float mostOfTheWay = 2.0f / 3;
    const Vector2 screen = Screen::size();
    return areaOf(rect) > largestShareOfScreen * screen.x * screen.y || rect.width >= screen.x * mostOfTheWay ||
           rect.height >= screen.y * mostOfTheWay;
}

bool isOnScreen(const Rect& rect) {
    return intersect(rect, Rect({}, Screen::size())).has_value();
}

bool isSame(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return distance(a->min(), b->min()) <= 1 && distance(a->max(), b->max()) <= 1;
}

std::string describe(const Rect& rect) {
    return fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax());
}

/// One active object as the screen shows it.
struct Sight {
    const SceneObject* object = nullptr;
    std::string path;
    std::optional<Rect> drawn;      ///< Of its own renderers.
    std::optional<Rect> drawnTree;  ///< Of its own and its descendants'.
    std::optional<Rect> tap;
    bool isBackArrow = false;  ///< A button in the back arrow's corner.
};

std::optional<Rect> drawnArea(const SceneObject& object) {
    std::optional<Rect> area;
    for (const auto& renderer : object.getComponents<Renderer>()) {
        if (!renderer->enabled() || renderer->color().a <= 0.01f) continue;
        const Bounds bounds = renderer->bounds();
        if (bounds.extents.x <= 0 && bounds.extents.y <= 0) continue;
        if (const auto rect = screenAreaOf(bounds, object.layer())) area = unite(area, *rect);
    }
    return area;
}

/// The top left corner, which the back arrow takes on every screen: 136 of the 768 units of the screen's height.
Rect backArrowCorner() {
    constexpr float share = 136.0f / 768.0f;
    const Vector2 screen = Screen::size();
    const float side = screen.y * share;
    return {0, screen.y - side, side, side};
}

/// Where the screen shows what its cameras clear to, with nothing drawn over it: past the edge of a backdrop, or
/// where a view has moved beyond its scenery.
struct Undrawn {
    float share = 0;          ///< Of the screen.
    std::optional<Rect> box;  ///< Around those pixels.
};

/// The screen as it is now.
struct View {
    std::vector<Sight> sights;  ///< Every active object, parents before their children.
    Image ground;               ///< The picture without the buttons in the back arrow's corner.
    Undrawn undrawn;
};

/// A pixel stands out from a ground colour when it differs from it by more than `standsOut` in a channel and has some
/// colour of its own.
bool standsOutFrom(Color32 pixel, const std::array<int, 3>& ground) {
    const std::array<int, 3> channels{pixel.r, pixel.g, pixel.b};
    bool differs = false;
    for (std::size_t c = 0; c < channels.size(); ++c) differs |= std::abs(channels[c] - ground[c]) > standsOut;
    const auto [least, most] = std::ranges::minmax(channels);
    return differs && most - least >= leastChroma;
}

/// The colour in the middle of each channel's values.
std::array<int, 3> middleColour(const std::vector<Color32>& pixels) {
    std::array<int, 3> middle{};
    for (std::size_t c = 0; c < middle.size(); ++c) {
        std::vector<int> values;
        values.reserve(pixels.size());
        for (const Color32 pixel : pixels) values.push_back(c == 0 ? pixel.r : c == 1 ? pixel.g : pixel.b);
        std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
        middle[c] = values[values.size() / 2];
    }
    return middle;
}

/// How much of an area stands out from its grounds in both pictures, in the same colour: what moves, such as a bug
/// that flies past, does not count. Its ground is its middle colour; when more than a third of it stands out from
/// that, such as a sky beside a window's frame, the middle colour of that part is a second ground.
float stillStandingShare(const Image& before, const Image& now, const Rect& area) {
    constexpr int sameColour = 8;
    constexpr float secondGround = 1.0f / 3;
    constexpr float band = 0.9f;  // A beam, a frame or a horizon that runs right across the area is of the room.

    if (before.width != now.width || before.height != now.height) return 0;
    const int left = std::clamp(static_cast<int>(area.xMin()), 0, now.width);
    const int right = std::clamp(static_cast<int>(area.xMax()), 0, now.width);
    const int bottom = std::clamp(static_cast<int>(area.yMin()), 0, now.height);
    const int top = std::clamp(static_cast<int>(area.yMax()), 0, now.height);
    const int width = right - left;
    const int height = top - bottom;
    if (width <= 0 || height <= 0) return 0;

    std::vector<Color32> still;
    std::vector<std::pair<int, int>> places;
    std::vector<Color32> all;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color32 a = before.at(left + x, bottom + y);
            const Color32 b = now.at(left + x, bottom + y);
            all.push_back(b);
            if (std::abs(a.r - b.r) > sameColour || std::abs(a.g - b.g) > sameColour ||
                std::abs(a.b - b.b) > sameColour)
                continue;
            still.push_back(b);
            places.emplace_back(x, y);
        }
    }
    std::vector<std::array<int, 3>> grounds{middleColour(all)};
    const auto standing = [&] {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < still.size(); ++i) {
            if (std::ranges::all_of(grounds, [&](const auto& ground) { return standsOutFrom(still[i], ground); }))
                found.push_back(i);
        }
        return found;
    };
    std::vector<std::size_t> found = standing();
    if (static_cast<float>(found.size()) > secondGround * static_cast<float>(width * height)) {
        std::vector<Color32> rest;
        for (const std::size_t i : found) rest.push_back(still[i]);
        grounds.push_back(middleColour(rest));
        found = standing();
    }

    std::vector<int> inRow(static_cast<std::size_t>(height));
    std::vector<int> inColumn(static_cast<std::size_t>(width));
    for (const std::size_t i : found) {
        ++inColumn[static_cast<std::size_t>(places[i].first)];
        ++inRow[static_cast<std::size_t>(places[i].second)];
    }
    const auto isBand = [&](int count, int length) {
        return static_cast<float>(count) >= band * static_cast<float>(length);
    };
    const auto counted = std::ranges::count_if(found, [&](std::size_t i) {
        const auto [x, y] = places[i];
        return !isBand(inColumn[static_cast<std::size_t>(x)], height) &&
               !isBand(inRow[static_cast<std::size_t>(y)], width);
    });
    return static_cast<float>(counted) / static_cast<float>(width * height);
}

int lightnessOf(int r, int g, int b) {
    return (299 * r + 587 * g + 114 * b) / 1000;
}

/// How much of an area is dark ink on a light ground in both pictures, such as the lines of a page to colour: a
/// finger that starts a stroke there starts it on the page.
float stillInkShare(const Image& before, const Image& now, const Rect& area) {
    constexpr int sameColour = 8;
    if (before.width != now.width || before.height != now.height) return 0;
    const int left = std::clamp(static_cast<int>(area.xMin()), 0, now.width);
    const int right = std::clamp(static_cast<int>(area.xMax()), 0, now.width);
    const int bottom = std::clamp(static_cast<int>(area.yMin()), 0, now.height);
    const int top = std::clamp(static_cast<int>(area.yMax()), 0, now.height);
    if (right <= left || top <= bottom) return 0;

    std::vector<Color32> all;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) all.push_back(now.at(x, y));
    }
    const auto [r, g, b] = middleColour(all);
    const int ground = lightnessOf(r, g, b);
    std::size_t ink = 0;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const Color32 a = before.at(x, y);
            const Color32 c = now.at(x, y);
            const bool same = std::abs(a.r - c.r) <= sameColour && std::abs(a.g - c.g) <= sameColour &&
                              std::abs(a.b - c.b) <= sameColour;
            if (same && ground - lightnessOf(c.r, c.g, c.b) > inkContrast) ++ink;
        }
    }
    return static_cast<float>(ink) / static_cast<float>(all.size());
}

/// A colour far from `colour` in every channel.
Color farFrom(Color colour) {
    const auto far = [](float channel) { return channel < 0.5f ? 1.0f : 0.0f; };
    return {far(colour.r), far(colour.g), far(colour.b)};
}

/// Draws the screen twice, the second time with every camera that fills it clearing to another colour: the pixels
/// that change are those where nothing is drawn, or little more than a haze.
Undrawn undrawnPart() {
    constexpr int changed = 64;  // Of the 128 or more by which a channel of the clear colour changes.
    std::vector<std::pair<Handle<Camera>, Color>> clearing;
    for (const auto& camera : Camera::all()) {
        if (!camera->target() && camera->clearMode() == ClearMode::Color)
            clearing.emplace_back(camera, camera->background());
    }
    if (clearing.empty()) return {};
    const Image drawn = graphics::captureScreen();
    for (const auto& [camera, colour] : clearing) camera->setBackground(farFrom(colour));
    const Image probed = graphics::captureScreen();
    for (const auto& [camera, colour] : clearing) camera->setBackground(colour);

    Undrawn undrawn;
    std::size_t count = 0;
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
            const Color32 a = drawn.at(x, y);
            const Color32 b = probed.at(x, y);
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < changed) continue;
            ++count;
            const auto fx = static_cast<float>(x);
            const auto fy = static_cast<float>(y);
            undrawn.box = unite(undrawn.box, Rect::fromMinMax({fx, fy}, {fx + 1, fy + 1}));
        }
    }
    undrawn.share = static_cast<float>(count) / static_cast<float>(std::max(drawn.width * drawn.height, 1));
    return undrawn;
}

/// A view that shows its cameras' clear colour at either look: beyond its scenery there is nothing for a child to see.
std::optional<std::string> undrawnFault(const Undrawn& before, const Undrawn& now) {
    constexpr float mostUndrawn = 0.005f;  // A row or a column of pixels lost to rounding at the screen's edge.
    const Undrawn& worse = before.share > now.share ? before : now;
    if (worse.share <= mostUndrawn || !worse.box) return std::nullopt;
    return fmt::format("the view shows its clear colour, with nothing drawn: {:.0f}% of the picture, at {}",
                       worse.share * 100, describe(*worse.box));
}

Image groundOf(const std::vector<Sight>& sights) {
    std::vector<Handle<Renderer>> hidden;
    for (const Sight& arrow : sights) {
        if (!arrow.isBackArrow) continue;
        for (const auto& renderer : arrow.object->getComponentsInChildren<Renderer>()) {
            if (!renderer->enabled()) continue;
            renderer->setEnabled(false);
            hidden.push_back(renderer);
        }
    }
    Image picture = graphics::captureScreen();
    for (const auto& renderer : hidden) renderer->setEnabled(true);
    return picture;
}

std::vector<Sight> lookAtObjects() {
    std::vector<Sight> sights;
    const std::function<void(const SceneObject&)> visit = [&](const SceneObject& object) {
        if (!object.activeInHierarchy()) return;
        Sight& sight = sights.emplace_back();
        const std::size_t index = sights.size() - 1;
        sight.object = &object;
        sight.path = object.path();
        sight.drawn = drawnArea(object);
        if (const auto bounds = tapBounds(object)) sight.tap = screenAreaOf(*bounds, object.layer());
        sight.isBackArrow = sight.tap && !isLarge(*sight.tap) && backArrowCorner().contains(sight.tap->center());

        std::optional<Rect> tree = sight.drawn;
        for (const auto& child : object.transform().children()) {
            const std::size_t first = sights.size();
            visit(child->sceneObject());
            if (first < sights.size() && sights[first].drawnTree) tree = unite(tree, *sights[first].drawnTree);
        }
        sights[index].drawnTree = tree;
    };
    for (const auto& root : Scene::roots()) visit(*root);
    return sights;
}

View look() {
    std::vector<Sight> sights = lookAtObjects();
    Image ground = groundOf(sights);
    return {std::move(sights), std::move(ground), undrawnPart()};
}

bool isInside(const Sight& inner, const Sight& outer) {
    return inner.object->transform().isChildOf(outer.object->transform());
}

/// A button, piece or goal: what takes a finger, and is not a whole panel.
bool isThing(const Sight& sight) {
    return sight.tap && !isLarge(*sight.tap) && isOnScreen(*sight.tap) && sight.tap->width >= smallest &&
           sight.tap->height >= smallest;
}

bool isOnBackArrow(const Sight& sight, const std::vector<Sight>& sights) {
    return std::ranges::any_of(
        sights, [&](const Sight& arrow) { return arrow.isBackArrow && (&arrow == &sight || isInside(sight, arrow)); });
}

/// How far apart two boxes are, the larger of the gaps across and up; below zero, they overlap.
float gapBetween(const Rect& a, const Rect& b) {
    const float across = std::max(a.xMin(), b.xMin()) - std::min(a.xMax(), b.xMax());
    const float up = std::max(a.yMin(), b.yMin()) - std::min(a.yMax(), b.yMax());
    return std::max(across, up);
}

/// The place of a tray: its own renderers', enabled or not, and those of what it holds that takes no taps.
std::optional<Rect> trayArea(const SceneObject& object, bool isTray = true) {
    std::optional<Rect> area;
    for (const auto& renderer : object.getComponents<Renderer>()) {
        if (!isTray && (!renderer->enabled() || renderer->color().a <= 0.01f)) continue;
        if (const auto rect = screenAreaOf(renderer->bounds(), object.layer())) area = unite(area, *rect);
    }
    for (const auto& child : object.transform().children()) {
        const SceneObject& held = child->sceneObject();
        if (!held.activeInHierarchy() || tapBounds(held)) continue;
        if (const auto rect = trayArea(held, false)) area = unite(area, *rect);
    }
    return area;
}

/// A ladder as the screen shows it: its two ends and its half width, in pixels.
struct Ladder {
    std::string path;
    std::array<Vector2, 2> ends;
    float half = 0;
};

/// The ladders on the screen, by the unseen boxes on their ends. A board may lie under more than one camera, such as
/// one that follows a token and one for the buttons over it: all its ladders are seen through the camera that shows
/// most of their ends, so that every end is measured in the same picture.
std::vector<Ladder> laddersOf(const std::vector<Sight>& sights) {
    struct Marks {
        std::string path;
        std::array<Handle<Renderer>, 2> ends;
    };
    std::vector<Marks> marked;
    int layer = 0;
    for (const Sight& sight : sights) {
        if (sight.object->name() != ladderName) continue;
        Marks marks{sight.path, {}};
        for (std::size_t end = 0; end < marks.ends.size(); ++end) {
            const auto marker = sight.object->transform().find(end == 0 ? "foot" : "top");
            if (marker) marks.ends.at(end) = marker->sceneObject().getComponent<Renderer>();
        }
        if (!marks.ends[0] || !marks.ends[1]) continue;
        layer = marks.ends[0]->sceneObject().layer();
        marked.push_back(std::move(marks));
    }
    const Rect screen({}, Screen::size());
    Handle<Camera> best;
    int mostSeen = 0;
    for (const auto& camera : Camera::all()) {
        if (camera->target() || !camera->cullingMask().contains(layer)) continue;
        int seen = 0;
        for (const Marks& marks : marked) {
            for (const auto& end : marks.ends)
                seen += screen.contains(camera->worldToScreen(end->bounds().center).xy());
        }
        if (seen >= mostSeen && seen > 0) best = camera, mostSeen = seen;  // The later camera draws over the earlier.
    }
    std::vector<Ladder> ladders;
    if (!best) return ladders;
    for (const Marks& marks : marked) {
        Ladder& ladder = ladders.emplace_back(Ladder{marks.path, {}, 0});
        for (std::size_t end = 0; end < marks.ends.size(); ++end) {
            const Bounds box = marks.ends.at(end)->bounds();
            const Vector2 middle = best->worldToScreen(box.center).xy();
            ladder.ends.at(end) = middle;
            ladder.half = std::abs(best->worldToScreen(box.center + Vector3{box.extents.x, 0, 0}).x - middle.x);
        }
    }
    return ladders;
}

float distanceToLine(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    const float length = dot(along, along);
    const float t = length > 0 ? std::clamp(dot(point - from, along) / length, 0.0f, 1.0f) : 0;
    return distance(point, from + along * t);
}

/// Watches, between the two looks, for what a finger is meant to tap as it passes through the back arrow's corner:
/// a bug, a mole or a token that is tapped there is a tap on back. What shows only a sliver at the screen's edge, on
/// its way in or out, is not yet for a finger.
class CornerWatch {
public:
    explicit CornerWatch(const std::vector<Sight>& first) {
        for (const Sight& sight : first) {
            if (sight.isBackArrow) arrows_.emplace(sight.object, *sight.tap);
        }
    }

    void sample() {
        const std::vector<Sight> sights = lookAtObjects();
        for (const Sight& sight : sights) {
            if (!isThing(sight) || isOnArrow(sight, sights)) continue;
            if (!Rect({}, Screen::size()).contains(sight.tap->center())) continue;
            const auto shared = intersect(*sight.tap, backArrowCorner());
            if (!shared || shared->width <= slack || shared->height <= slack) continue;
            // Where it was deepest in the corner.
            const auto [place, isNew] = passed_.try_emplace(sight.path, Passing{*sight.tap, areaOf(*shared)});
            if (!isNew && areaOf(*shared) > place->second.shared) place->second = {*sight.tap, areaOf(*shared)};
        }
    }

    struct Passing {
        Rect tap;
        float shared = 0;
    };

    /// Where each thing that passed was deepest in the corner, by its path.
    const std::map<std::string, Passing>& passed() const { return passed_; }

private:
    /// A button in the corner is the back arrow when its name says that it leaves, or when it stands where a button
    /// stood at the first look; a bug that flies into the corner does neither.
    bool isArrow(const Sight& sight) const {
        if (!sight.isBackArrow) return false;
        if (Monkey::isWayOut(sight.object->name())) return true;
        const auto first = arrows_.find(sight.object);
        return first != arrows_.end() && isSame(first->second, sight.tap);
    }

    bool isOnArrow(const Sight& sight, const std::vector<Sight>& sights) const {
        return std::ranges::any_of(
            sights, [&](const Sight& arrow) { return isArrow(arrow) && (&arrow == &sight || isInside(sight, arrow)); });
    }

    std::map<const SceneObject*, Rect> arrows_;
    std::map<std::string, Passing> passed_;
};

/// Watches, between the two looks, for cars that drive over one another: a car is an object named `car`, and its
/// place is the box of its own renderers, enabled or not, such as an unseen box that fits the car in a wider picture.
/// Two that both moved since the last sample and share more than `sharedShare` of the smaller cover each other.
class CarWatch {
public:
    static constexpr std::string_view carName = "car";

    void sample() {
        std::map<const SceneObject*, Rect> now;
        const std::function<void(const SceneObject&)> visit = [&](const SceneObject& object) {
            if (!object.activeInHierarchy()) return;
            if (object.name() == carName) {
                if (const auto area = trayArea(object)) now.emplace(&object, *area);
            }
            for (const auto& child : object.transform().children()) visit(child->sceneObject());
        };
        for (const auto& root : Scene::roots()) visit(*root);
        std::vector<std::pair<const SceneObject*, Rect>> moving;
        for (const auto& [car, area] : now) {
            const auto before = last_.find(car);
            if (before != last_.end() && !isSame(before->second, area)) moving.emplace_back(car, area);
        }
        for (std::size_t i = 0; i < moving.size(); ++i) {
            for (std::size_t j = i + 1; j < moving.size(); ++j) {
                auto [a, aArea] = moving[i];
                auto [b, bArea] = moving[j];
                if (b->path() < a->path()) {
                    std::swap(a, b);
                    std::swap(aArea, bArea);
                }
                const auto shared = intersect(aArea, bArea);
                const float share = shared ? areaOf(*shared) / std::min(areaOf(aArea), areaOf(bArea)) : 0;
                if (share <= sharedShare) continue;
                const std::string pair = fmt::format("{} and {}", a->path(), b->path());
                auto& worst = covering_[pair];
                if (share > worst.share) worst = {share, aArea, bArea};
            }
        }
        last_ = std::move(now);
    }

    /// Each pair of cars that covered each other, where they shared the most.
    std::vector<std::string> faults() const {
        std::vector<std::string> found;
        for (const auto& [pair, worst] : covering_)
            found.push_back(fmt::format("{} cover each other as they drive: {:.0f}% of one at {} and {}", pair,
                                        worst.share * 100, describe(worst.a), describe(worst.b)));
        return found;
    }

private:
    struct Covering {
        float share = 0;
        Rect a;
        Rect b;
    };
    std::map<const SceneObject*, Rect> last_;
    std::map<std::string, Covering> covering_;
};

class Judge {
public:
    Judge(View before, View now) : now_(std::move(now.sights)) {
        for (Sight& sight : before.sights) before_.emplace(sight.object, std::move(sight));
    }

    std::vector<std::string> faults(const Image& groundBefore, const Image& groundNow, const CornerWatch& watch) {
        findTrays();
        for (const Sight& sight : now_) {
            if (!isStill(sight)) continue;
            checkEdges(sight);
            checkCorner(sight);
        }
        checkPiles();
        checkTrays();
        checkLadderEnds();
        checkGround(groundBefore, groundNow);
        checkInk(groundBefore, groundNow);
        checkPassing(watch);
        checkWayBack();
        checkWaysBack();
        return std::move(faults_);
    }

private:
    /// A tray and the pieces that lie in it.
    struct Tray {
        const Sight* sight;
        Rect area;
        std::vector<const Sight*> pieces;
    };

    bool isStill(const Sight& sight) const {
        const auto before = before_.find(sight.object);
        return before != before_.end() && before->second.path == sight.path &&
               isSame(before->second.drawnTree, sight.drawnTree) && isSame(before->second.tap, sight.tap);
    }

    void checkEdges(const Sight& sight) {
        if (!isThing(sight)) return;
        const Rect drawn = sight.drawnTree.value_or(*sight.tap);
        if (isLarge(drawn)) return;

        const Vector2 screen = Screen::size();
        std::vector<std::string> edges;
        if (drawn.xMin() < -slack) edges.emplace_back("left");
        if (drawn.xMax() > screen.x + slack) edges.emplace_back("right");
        if (drawn.yMin() < -slack) edges.emplace_back("bottom");
        if (drawn.yMax() > screen.y + slack) edges.emplace_back("top");
        if (edges.empty()) return;
        faults_.push_back(fmt::format("{} is cut by the {} edge: drawn at {}", sight.path, fmt::join(edges, " and "),
                                      describe(drawn)));
    }

    void checkCorner(const Sight& sight) {
        if (!sight.drawn || isLarge(*sight.drawn) || isTile(sight) || isOnBackArrow(sight, now_) || isResting(sight))
            return;
        const auto shared = intersect(*sight.drawn, backArrowCorner());
        if (!shared || shared->width <= slack || shared->height <= slack) return;
        faults_.push_back(
            fmt::format("{} is in the back arrow's corner: drawn at {}", sight.path, describe(*sight.drawn)));
    }

    /// Pieces that share much of their outlines, when neither holds the other.
    void checkPiles() {
        std::vector<const Sight*> things;
        for (const Sight& sight : now_) {
            if (isThing(sight) && isStill(sight)) things.push_back(&sight);
        }
        for (std::size_t i = 0; i < things.size(); ++i) {
            for (std::size_t j = i + 1; j < things.size(); ++j) {
                const Sight& a = *things[i];
                const Sight& b = *things[j];
                if (isInside(a, b) || isInside(b, a) || (a.isBackArrow && b.isBackArrow) || isInSameTray(a, b))
                    continue;
                const auto shared = intersect(*a.tap, *b.tap);
                const float smaller = std::min(areaOf(*a.tap), areaOf(*b.tap));
                const float larger = std::max(areaOf(*a.tap), areaOf(*b.tap));
                if (!shared || areaOf(*shared) <= sharedShare * smaller) continue;
                if (areaOf(*shared) >= smaller - 1 && larger >= panelTimes * smaller) continue;
                faults_.push_back(fmt::format("{} and {} lie on one another: at {} and {}", a.path, b.path,
                                              describe(*a.tap), describe(*b.tap)));
            }
        }
    }

    /// The trays on the screen, and the pieces that lie still in each: what takes taps with its middle in the tray.
    void findTrays() {
        for (const Sight& tray : now_) {
            if (tray.object->name() != trayName || !isStill(tray)) continue;
            const auto area = trayArea(*tray.object);
            if (!area) continue;
            Tray& found = trays_.emplace_back(Tray{&tray, *area, {}});
            for (const Sight& piece : now_) {
                if (&piece == &tray || !isThing(piece) || !isStill(piece) || isInside(tray, piece)) continue;
                if (area->contains(piece.tap->center())) found.pieces.push_back(&piece);
            }
        }
    }

    bool isInSameTray(const Sight& a, const Sight& b) const {
        return std::ranges::any_of(trays_, [&](const Tray& tray) {
            return std::ranges::count(tray.pieces, &a) > 0 && std::ranges::count(tray.pieces, &b) > 0;
        });
    }

    /// Every piece in a tray shows whole and apart: the tray's edge cuts none, and none touches another.
    void checkTrays() {
        for (const Tray& tray : trays_) {
            for (std::size_t i = 0; i < tray.pieces.size(); ++i) {
                const Sight& piece = *tray.pieces[i];
                const Rect drawn = piece.drawnTree.value_or(*piece.tap);
                checkTrayEdges(piece.path, drawn, tray);
                for (std::size_t j = i + 1; j < tray.pieces.size(); ++j) {
                    const Sight& other = *tray.pieces[j];
                    const Rect otherDrawn = other.drawnTree.value_or(*other.tap);
                    if (gapBetween(drawn, otherDrawn) >= apart) continue;
                    faults_.push_back(fmt::format("{} and {} touch in {}: drawn at {} and {}", piece.path, other.path,
                                                  tray.sight->path, describe(drawn), describe(otherDrawn)));
                }
            }
        }
    }

    /// A piece that reaches over its tray's edge is cut by it; one that lies against the edge looks cut by it too.
    void checkTrayEdges(const std::string& path, const Rect& drawn, const Tray& tray) {
        // How far inside the tray the piece keeps from each edge.
        const std::array<std::pair<const char*, float>, 4> inside{{
            {"left", drawn.xMin() - tray.area.xMin()},
            {"right", tray.area.xMax() - drawn.xMax()},
            {"bottom", drawn.yMin() - tray.area.yMin()},
            {"top", tray.area.yMax() - drawn.yMax()},
        }};
        std::vector<std::string> cut;
        std::vector<std::string> against;
        for (const auto& [edge, room] : inside) {
            if (room < -slack)
                cut.emplace_back(edge);
            else if (room < roomInTray)
                against.emplace_back(edge);
        }
        if (cut.empty() && against.empty()) return;
        faults_.push_back(fmt::format(
            "{} {} the {} edge of {}: drawn at {}, the tray at {}", path, cut.empty() ? "lies against" : "is cut by",
            fmt::join(cut.empty() ? against : cut, " and "), tray.sight->path, describe(drawn), describe(tray.area)));
    }

    /// A ladder whose foot or top lies under another ladder reads as going on along it, to the other's end.
    void checkLadderEnds() {
        const std::vector<Ladder> ladders = laddersOf(now_);
        const Rect screen({}, Screen::size());
        for (const Ladder& ladder : ladders) {
            for (std::size_t end = 0; end < ladder.ends.size(); ++end) {
                if (!screen.contains(ladder.ends[end])) continue;
                for (const Ladder& other : ladders) {
                    if (&other == &ladder ||
                        distanceToLine(ladder.ends[end], other.ends[0], other.ends[1]) >= ladder.half + other.half)
                        continue;
                    faults_.push_back(fmt::format(
                        "the {} of {} at {:.0f},{:.0f} lies under another ladder, from {:.0f},{:.0f} to {:.0f},{:.0f}",
                        end == 0 ? "foot" : "top", ladder.path, ladder.ends[end].x, ladder.ends[end].y, other.ends[0].x,
                        other.ends[0].y, other.ends[1].x, other.ends[1].y));
                }
            }
        }
    }

    /// What a finger is meant to tap, seen in the back arrow's corner while it moved; what stood there still is
    /// found by `checkCorner`.
    void checkPassing(const CornerWatch& watch) {
        for (const auto& [path, passing] : watch.passed()) {
            const std::string still = fmt::format("{} is in the back arrow's corner", path);
            if (std::ranges::any_of(faults_, [&](const std::string& fault) { return fault.starts_with(still); }))
                continue;
            faults_.push_back(
                fmt::format("{} passes through the back arrow's corner: taps at {}", path, describe(passing.tap)));
        }
    }

    /// A button that leaves, such as the back arrow, and may take no taps for a while: under a popup that has a way
    /// out of its own.
    bool isResting(const Sight& sight) const {
        return std::ranges::any_of(now_, [&](const Sight& way) {
            const SceneObject& object = *way.object;
            const bool isButton =
                !object.getComponents<Tappable>().empty() || !object.getComponents<Collider>().empty();
            return isButton && Monkey::isWayOut(object.name()) && (&way == &sight || isInside(sight, way));
        });
    }

    /// Every screen keeps a way back: a button in the back arrow's corner that takes taps, or, on a popup, one that
    /// closes it. The scene where the app begins has nowhere to go back to.
    void checkWayBack() {
        if (Scene::name() == Scene::first()) return;
        const auto isWayBack = [](const Sight& sight) {
            return sight.isBackArrow || (isThing(sight) && sight.object->name().find("close") != std::string::npos);
        };
        if (std::ranges::any_of(now_, isWayBack)) return;
        faults_.push_back(fmt::format("there is no way back: nothing takes taps in the back arrow's corner at {}",
                                      describe(backArrowCorner())));
    }

    /// One way back at a time: two buttons that leave, both taking taps on the screen, leave a child to guess which
    /// one goes where, such as the arrow of the screen beside, seen past the edge of this one.
    void checkWaysBack() {
        std::vector<const Sight*> ways;
        for (const Sight& sight : now_) {
            if (!isThing(sight) || !Monkey::isWayOut(sight.object->name())) continue;
            if (!Rect({}, Screen::size()).contains(sight.tap->center())) continue;
            if (std::ranges::any_of(ways, [&](const Sight* way) { return isInside(sight, *way); })) continue;
            ways.push_back(&sight);
        }
        if (ways.size() < 2) return;
        std::vector<std::string> each;
        for (const Sight* way : ways) each.push_back(fmt::format("{} at {}", way->path, describe(*way->tap)));
        faults_.push_back(fmt::format("two ways back take taps at once: {}", fmt::join(each, ", ")));
    }

    /// What is drawn in the back arrow's corner, with the arrow hidden: a picture that fills the screen may hold a sun
    /// or a flower there, which no box of its own gives away.
    void checkGround(const Image& before, const Image& now) {
        const float share = stillStandingShare(before, now, backArrowCorner());
        if (share <= busiestShare) return;
        faults_.push_back(fmt::format("scenery is in the back arrow's corner: {:.0f}% of the picture at {} stands out",
                                      share * 100, describe(backArrowCorner())));
    }

    /// The lines of a page in the back arrow's corner, with the arrow hidden: a stroke begun there is a tap on back.
    void checkInk(const Image& before, const Image& now) {
        const float share = stillInkShare(before, now, backArrowCorner());
        if (share <= mostInk) return;
        faults_.push_back(fmt::format("lines are drawn in the back arrow's corner: {:.1f}% of the picture at {} is ink",
                                      share * 100, describe(backArrowCorner())));
    }

    /// One of many alike pieces of a backdrop, such as the tiles of a canvas.
    bool isTile(const Sight& sight) const {
        const auto parent = sight.object->transform().parent();
        if (!parent) return false;
        std::size_t alike = 0;
        std::optional<Rect> together;
        for (const auto& sibling : parent->children()) {
            const SceneObject& other = sibling->sceneObject();
            if (other.name() != sight.object->name() || !other.activeInHierarchy()) continue;
            const auto found = std::ranges::find(now_, &other, &Sight::object);
            if (found == now_.end() || !found->drawn) continue;
            ++alike;
            together = unite(together, *found->drawn);
        }
        return alike >= fewestTiles && isLarge(*together);
    }

    std::map<const SceneObject*, Sight> before_;
    std::vector<Sight> now_;
    std::vector<Tray> trays_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> layoutFaults(const std::function<void()>& step, int frames) {
    View before = look();
    CornerWatch watch(before.sights);
    CarWatch cars;
    cars.sample();
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        if (frame % framesBetweenSamples == 0) {
            watch.sample();
            cars.sample();
        }
    }
    View now = look();
    const Image groundBefore = std::move(before.ground);
    const Image groundNow = std::move(now.ground);
    const auto undrawn = undrawnFault(before.undrawn, now.undrawn);
    std::vector<std::string> faults = Judge(std::move(before), std::move(now)).faults(groundBefore, groundNow, watch);
    if (undrawn) faults.push_back(*undrawn);
    std::ranges::move(cars.faults(), std::back_inserter(faults));
    return faults;
}

}  // namespace playtest

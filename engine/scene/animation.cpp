/*
 * Turns the curves of clips into writes to transforms and component fields. Each late frame moves
 * the enabled states on, blends their curves by weight into shared targets, writes each blend
 * through a setter, halts the clips that have run out, and then looks at the queue. Names are
 * resolved when a state is first sampled; from then on it reaches its targets by index, so entries
 * of `targets_` must keep their places.
 */
#include "engine/scene/animation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"
#include "engine/scene/redraw.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

/// Before all other late hooks, which then see the animated pose.
constexpr int animationOrder = -10000;

using Setter = std::function<void(float)>;

/// The angles that a transform's rotation tracks wrote last. Past 90 degrees about x, they read back as other angles.
using WrittenAngles = std::shared_ptr<Vector3>;

/// 0 to 3 for "x" to "w" and "r" to "a"; else -1.
int axisOf(std::string_view letter) {
    // "g" is found at 5, and 5 % 4 gives axis 1, the same as "y".
    const std::size_t at = letter.size() == 1 ? std::string_view("xyzwrgba").find(letter[0]) : std::string_view::npos;
    return at == std::string_view::npos ? -1 : static_cast<int>(at % 4);
}

// Splits at the first dot only: "Lamp.color.r" gives "Lamp" and "color.r". Both parts are views
// into `text` and must not outlive it.
std::pair<std::string_view, std::string_view> splitAtDot(std::string_view text) {
    const std::size_t dot = text.find('.');
    return {text.substr(0, dot), dot == std::string_view::npos ? "" : text.substr(dot + 1)};
}

Vector3 withAxis(Vector3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

/// Whether `poseSetter` writes that part of a transform.
bool isPosePart(std::string_view part, int axis) {
    if (part == "active" || (part == "scale" && axis < 0)) return true;
    return axis >= 0 && axis <= 2 && (part == "scale" || part == "position" || part == "rotation");
}

Setter poseSetter(Transform& t, std::string_view part, int axis, const WrittenAngles& angles) {
    if (!isPosePart(part, axis)) return {};
    if (part == "active") return [&t](float value) { t.sceneObject().setActive(value >= 0.5f); };
    // A scale without an axis sets x and y alike and leaves z as it is.
    if (part == "scale" && axis < 0) return [&t](float value) { t.setLocalScale({value, value, t.localScale().z}); };
    if (part == "scale") return [&t, axis](float value) { t.setLocalScale(withAxis(t.localScale(), axis, value)); };
    if (part == "position")
        return [&t, axis](float value) { t.setLocalPosition(withAxis(t.localPosition(), axis, value)); };
    if (part == "rotation") {
        return [&t, axis, angles](float value) {
            constexpr float roundingDegrees = 1e-3f;
            // Tracks for x, y and z each set one angle of the same three. Reading them back
            // between writes would break a turn of, say, 120 degrees about x, so the written ones
            // are kept. They are read afresh only if the rotation no longer matches them, as after
            // other code has turned the transform.
            if (angle(t.localRotation(), Quaternion::fromEuler(*angles)) > roundingDegrees)
                *angles = t.localEulerAngles();
            (*angles)[axis] = value;
            t.setLocalEulerAngles(*angles);
        };
    }
    return {};
}

Setter fieldSetter(Component& component, std::string_view property) {
    const auto [fieldName, letter] = splitAtDot(property);
    if (fieldName == "enabled") return [&component](float value) { component.setEnabled(value >= 0.5f); };
    // The cast gives the start of the whole object, whichever base `component` refers to.
    const BoundField field = component.typeInfo().findField(dynamic_cast<void*>(&component), fieldName);
    if (!field.type || !field.type->setNumber) return {};
    // A field with a single number has no letter: axisOf gives -1, which becomes axis 0.
    return [&component, field, axis = std::max(axisOf(letter), 0)](float value) {
        field.type->setNumber(field.value, axis, value);
        component.onFieldsSet();
        redraw::mark();
    };
}

/// The component that a property belongs to and how to write it; no setter when there is no such property.
std::pair<ObjectId, Setter> findSetter(Transform& transform, std::string_view property, const WrittenAngles& angles) {
    const auto [head, rest] = splitAtDot(property);
    // Parts of the pose come first, so a type named "position" could not be reached through
    // "position.x".
    if (Setter pose = poseSetter(transform, head, axisOf(rest), angles)) return {transform.objectId(), pose};
    const TypeInfo* type = TypeRegistry::instance().find(head);
    for (Component* component : transform.sceneObject().components()) {
        // The first component of that type decides, even when it has no such field and the setter
        // comes back empty.
        if (type && type->isInstance(*component)) return {component->objectId(), fieldSetter(*component, rest)};
    }
    return {};
}

/// Whether the class or one of its bases declares a field of that name that clips can write.
bool declaresNumber(const TypeInfo& type, std::string_view fieldName) {
    for (const TypeInfo* declaring = &type; declaring; declaring = declaring->base) {
        for (const Field& field : declaring->fields) {
            // The search goes from the class up to its bases and ends at the first field of that
            // name, so one that clips cannot write hides a writable one further up.
            if (field.name == fieldName) return field.type->setNumber != nullptr;
        }
    }
    return false;
}

bool endsByItself(WrapMode wrap) {
    return wrap == WrapMode::Default || wrap == WrapMode::Once;
}

bool hasRunOut(const AnimationState& state) {
    // Played backwards, a clip ends at 0. It therefore needs its time set to its end beforehand,
    // or it runs out in its first frame.
    return endsByItself(state.wrap) && (state.speed < 0 ? state.time <= 0 : state.time >= state.length());
}

}  // namespace

// Judges the track by the registered types alone, without an object, where findSetter needs a real
// one.
bool AnimationClip::Track::canBeDriven() const {
    const auto [head, rest] = splitAtDot(property);
    if (isPosePart(head, axisOf(rest))) return true;
    const TypeInfo* type = TypeRegistry::instance().find(head);
    if (!type) return false;
    const auto [fieldName, part] = splitAtDot(rest);
    if (!part.empty() && axisOf(part) < 0) return false;  // Else it would drive the field's first number.
    if (fieldName == "enabled") return true;
    const auto& all = TypeRegistry::instance().all();
    const auto derived = [&](const TypeInfo* other) { return other->derivesFrom(*type); };
    // An interface has no classes below it: the field is that of whatever class the object turns out to be.
    if (!type->create && std::ranges::count_if(all, derived) <= 1) return true;
    // The object may carry any class derived from the named one, so it is enough that one of them
    // has the field.
    return std::ranges::any_of(
        all, [&](const TypeInfo* other) { return derived(other) && declaresNumber(*other, fieldName); });
}

/// One number that clips drive; those that play at once are averaged by weight.
struct Animation::Target {
    // From keyOf. Tracks of different clips with the same key share this target, which is how they
    // come to be averaged.
    std::string key;
    ObjectId component;
    // Empty when the track found nothing. The target stays all the same, so that the failed search
    // is neither repeated nor logged again.
    Setter set;
    WrittenAngles angles;
    float sum = 0;
    float weight = 0;
};

// `source` must not be null. Wrap mode, name and length are copied, so later changes to the clip
// do not reach the state.
AnimationState::AnimationState(const Handle<AnimationClip>& source)
    : clip(source), wrap(source->wrap), name_(source->name()), length_(source->length()) {}

// Defined here because `Target` is incomplete in the header, and the vector of them needs the
// whole type.
Animation::Animation() = default;
Animation::~Animation() = default;

void Animation::describe(TypeBuilder<Animation>& type) {
    type.order(animationOrder)
        .field("clips", &Animation::clips)
        .field("clip", &Animation::clip)
        .field("playAutomatically", &Animation::playAutomatically);
}

// Runs at every lookup, so clips added later get their state too; one that is both `clip` and in
// `clips` gets a single state. Handles point into `states_`, and a deque leaves its elements in
// place when it grows at the end.
void Animation::makeStates() {
    const auto ensure = [this](const Handle<AnimationClip>& source) {
        if (source && std::ranges::none_of(states_, [&](const auto& known) { return known.clip == source; })) {
            states_.emplace_back(source);
        }
    };
    ensure(clip);
    for (const auto& source : clips) ensure(source);
}

Handle<AnimationState> Animation::state(std::string_view clipName) {
    makeStates();
    for (AnimationState& known : states_) {
        // Without a name this is the default clip's state, or the first state when there is no
        // default clip. Of two clips with one name, the first is found.
        if (clipName.empty() ? !clip || known.clip == clip : known.name() == clipName) return &known;
    }
    return {};
}

std::vector<Handle<AnimationState>> Animation::states() {
    makeStates();
    std::vector<Handle<AnimationState>> all;
    for (AnimationState& known : states_) all.emplace_back(&known);
    return all;
}

void Animation::addClip(const Handle<AnimationClip>& added) {
    clips.push_back(added);
}

bool Animation::play(std::string_view clipName) {
    // Looked up here first, so that an unknown name gives false without crossFade's warning.
    if (!state(clipName)) return false;
    crossFade(clipName, 0);
    return true;
}

void Animation::crossFade(std::string_view clipName, float duration) {
    const Handle<AnimationState> chosen = state(clipName);
    if (!chosen) return logWarning(fmt::format("{} has no clip '{}'.", sceneObject().path(), clipName));
    queue_.clear();
    // A clip that is already playing keeps its time and weight and fades on from there; one that
    // starts comes in from 0.
    if (!std::exchange(chosen->enabled, true)) chosen->weight = 0;
    for (AnimationState& other : states_) {
        if (!other.enabled) continue;
        other.fadeTarget_ = chosen == &other ? 1 : 0;
        // A fade of 0.25 seconds gives a rate of 4, so a frame of 0.05 seconds moves the weight by
        // 0.2. With no duration, the weights jump to their ends at once and the others halt.
        other.fadeRate_ = duration > 0 ? 1 / duration : 0;
        if (duration > 0) continue;
        other.weight = other.fadeTarget_;
        if (chosen != &other) other.halt();
    }
}

void Animation::crossFadeQueued(std::string_view clipName, float duration) {
    if (!isPlaying()) return crossFade(clipName, duration);
    queue_.push_back({std::string(clipName), duration});
}

// What the clips drove keeps the values written last. Stopping a clip by name leaves the queue
// waiting.
void Animation::stop(std::string_view clipName) {
    if (clipName.empty()) queue_.clear();
    for (AnimationState& known : states_) {
        if (clipName.empty() || known.name() == clipName) known.halt();
    }
}

void Animation::rewind(std::string_view clipName) {
    for (AnimationState& known : states_) {
        if (clipName.empty() || known.name() == clipName) known.time = 0;
    }
}

bool Animation::isPlaying(std::string_view clipName) const {
    return std::ranges::any_of(states_, [&](const AnimationState& known) {
        return known.enabled && (clipName.empty() || known.name() == clipName);
    });
}

namespace {

bool isSelf(const AnimationClip::Track& track) {
    return track.path.empty() || track.path == ".";
}

// An empty path and "." give the same key, such as ".:position.x", and so the same target.
std::string keyOf(const AnimationClip::Track& track) {
    return (isSelf(track) ? "." : track.path) + ':' + track.property;
}

}  // namespace

std::string Animation::findUnboundTrack() {
    const auto check = [this](const Handle<AnimationClip>& source) -> std::string {
        if (!source) return {};
        for (const AnimationClip::Track& track : source->tracks) {
            const Handle<Transform> driven = isSelf(track) ? &transform() : transform().find(track.path);
            // The setter is made only to see whether there is one: nothing is written, and
            // `targets_` is left alone.
            if (!driven || !findSetter(*driven, track.property, std::make_shared<Vector3>()).second)
                return fmt::format("clip '{}' finds no '{}'", source->name(), keyOf(track));
        }
        return {};
    };
    std::string unbound = check(clip);
    for (std::size_t i = 0; i < clips.size() && unbound.empty(); ++i) unbound = check(clips[i]);
    return unbound;
}

void Animation::bind(AnimationState& playing) {
    // Goes on from the tracks already bound, so this costs next to nothing once a state has all
    // its targets.
    for (std::size_t i = playing.targets_.size(); i < playing.clip->tracks.size(); ++i) {
        const AnimationClip::Track& track = playing.clip->tracks[i];
        const std::string key = keyOf(track);
        const auto known = std::ranges::find(targets_, key, &Target::key);
        // For a new key, `known` is the end, and this is the index that the target pushed below
        // will get.
        playing.targets_.push_back(static_cast<int>(known - targets_.begin()));
        if (known != targets_.end()) continue;

        const Handle<Transform> driven = isSelf(track) ? &transform() : transform().find(track.path);
        // Targets on a transform itself carry its id, so its rotation tracks, from whichever clip,
        // find and share one set of angles.
        const auto sibling = std::ranges::find(targets_, driven.objectId(), &Target::component);
        const WrittenAngles angles = sibling != targets_.end() ? sibling->angles : std::make_shared<Vector3>();
        auto [component, set] = driven ? findSetter(*driven, track.property, angles) : std::pair<ObjectId, Setter>();
        if (!set) logError(fmt::format("{}: clip '{}' finds no '{}'.", sceneObject().path(), playing.name(), key));
        targets_.push_back({key, component, std::move(set), angles});
    }
}

void Animation::sample() {
    for (AnimationState& playing : states_) {
        if (!playing.enabled || !playing.clip || playing.weight <= 0) continue;
        bind(playing);
        // Only this copy is wrapped. The state's own time runs on, so that hasRunOut can see it
        // pass the end.
        const float at = wrapTime(playing.time, 0, playing.length(), playing.wrap);
        for (std::size_t i = 0; i < playing.clip->tracks.size(); ++i) {
            Target& target = targets_[playing.targets_[i]];
            target.sum += playing.clip->tracks[i].curve.evaluate(at) * playing.weight;
            target.weight += playing.weight;
        }
    }
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        // Emptied even when nothing is written, so that the next sample starts from zero.
        const float weight = std::exchange(targets_[i].weight, 0);
        const float sum = std::exchange(targets_[i].sum, 0);
        // Dividing by the weight gives a mean: 8 at weight 0.25 and 4 at 0.75 make 5, while a clip
        // that fades in alone has its full effect from the start. Setters hold bare references, so
        // the component must be known to be alive before the call.
        if (weight > 0 && targets_[i].set && targets_[i].component.alive()) targets_[i].set(sum / weight);
    }
}

void Animation::advance(AnimationState& playing) {
    playing.time += playing.speed * Time::delta();
    if (playing.fadeRate_ <= 0) return;
    playing.weight = moveTowards(playing.weight, playing.fadeTarget_, playing.fadeRate_ * Time::delta());
    // The exact comparison relies on moveTowards ending on the target itself. A clip that has
    // faded out to 0 is then halted, which also rewinds it.
    if (playing.weight != playing.fadeTarget_) return;
    playing.fadeRate_ = 0;
    if (playing.weight == 0) playing.halt();
}

void Animation::startQueued() {
    if (queue_.empty()) return;
    for (const AnimationState& playing : states_) {
        if (!playing.enabled) continue;
        // Clip time that is left, so the fade is scaled by the speed to match: at speed 2, a fade
        // of 0.3 seconds begins with 0.6 left. A looping clip holds the queue until it is stopped,
        // and a clip queued after itself waits until the first run has halted, since fading into a
        // playing clip would not restart it.
        const float left = playing.speed < 0 ? playing.time : playing.length() - playing.time;
        const bool fadesIntoItself = playing.name() == queue_.front().clipName;
        if (!endsByItself(playing.wrap) || fadesIntoItself || left > queue_.front().fade * std::abs(playing.speed))
            return;
    }
    // Moved out first because crossFade clears `queue_`, which would lose the later entries and
    // the name being passed. They go back in afterwards.
    std::vector<Queued> waiting = std::move(queue_);
    crossFade(waiting.front().clipName, waiting.front().fade);
    queue_.assign(waiting.begin() + 1, waiting.end());
}

void Animation::onEnable() {
    // Sampled at once, so that the object takes the clip's pose without waiting for the next late
    // frame.
    if (playAutomatically && !isPlaying() && play()) sample();
}

void Animation::onLateFrame() {
    for (AnimationState& playing : states_) {
        if (playing.enabled) advance(playing);
    }
    // Sampling comes before the halts, which set time and weight to 0: the other way round, a
    // clip's last frame would not be written. The queue comes last, so that it finds the ended
    // clips no longer enabled.
    sample();
    for (AnimationState& playing : states_) {
        if (playing.enabled && hasRunOut(playing)) playing.halt();
    }
    startQueued();
}

}  // namespace engine

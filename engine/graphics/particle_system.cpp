/*
 * Simulates particles and queues them as quads that face the viewer. `onLateFrame()` hands the
 * frame's time to `advance()`, which moves and removes the living before `runRound()` adds new
 * ones from the rate and the bursts. Both go through `emit()`, the one place that adds to the
 * list, so the cap holds for both. `running_` governs only the round: particles outlive it, and
 * drawing looks at the list alone. Positions are kept in the object's space or the world's, as
 * `local` says, and `worldPosition()` settles the difference when they are read.
 */
#include "engine/graphics/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/resources.h"
#include "engine/graphics/painter.h"
#include "engine/math/random.h"
#include "engine/scene/redraw.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float prewarmStep = 0.05f;
// Keeps the loop in `runRound()` finite: with a duration of 0 it would take nothing off the time
// left and never end.
constexpr float shortestRound = 0.01f;

Vector2 unitAt(float degrees) {
    return {std::cos(degrees * degreesToRadians), std::sin(degrees * degreesToRadians)};
}

float withinHalfOf(float span) {
    return Random::range(-span / 2, span / 2);
}

}  // namespace

float FloatRange::pick() const {
    return Random::range(min, max);
}

void readValue(const DataNode& node, FloatRange& range) {
    if (!node.isList()) {
        range = node.asFloat();
        return;
    }
    if (node.items.size() != 2) node.fail("expected a number or [min, max]");
    range = {node.items[0].asFloat(), node.items[1].asFloat()};
}

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.base<Renderer>()
        .field("sprite", &Self::sprites)
        .field("playOnWake", &Self::playOnWake)
        .field("loop", &Self::loop)
        .field("prewarm", &Self::prewarm)
        .field("emitting", &Self::emitting)
        .field("duration", &Self::duration)
        .field("rate", &Self::rate)
        .field("burst", &Self::burst)
        .field("bursts", &Self::bursts)
        .field("maxParticles", &Self::maxParticles)
        .field("area", &Self::area)
        .field("radius", &Self::radius)
        .field("local", &Self::local)
        .field("lifetime", &Self::lifetime)
        .field("speed", &Self::speed)
        .field("direction", &Self::direction)
        .field("spread", &Self::spread)
        .field("size", &Self::size)
        .field("angle", &Self::angle)
        .field("spin", &Self::spin)
        .field("startColor", &Self::startColor)
        .field("colors", &Self::colors)
        .field("gravity", &Self::gravity)
        .field("drag", &Self::drag)
        .field("grow", &Self::grow)
        .field("endColor", &Self::endColor)
        .field("fade", &Self::fade);
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    if (playOnWake) play();
}

void ParticleSystem::onDeactivated() {
    stop();
    clear();
}

void ParticleSystem::onLateFrame() {
    // Stopped time holds the particles as they are, and a round that throws out none draws nothing.
    if (Time::delta() <= 0) return;
    // Asked before the step, so that the frame in which the last particle dies still counts as a
    // change and wipes it off the screen.
    const bool hadParticles = !particles_.empty();
    advance(Time::delta());
    if (hadParticles || !particles_.empty()) markChange();
}

void ParticleSystem::play() {
    if (running_) return;
    running_ = true;
    roundTime_ = 0;
    owed_ = 0;

    if (!prewarm) return;
    // Needs `running_` set above, or `advance()` would throw out nothing. A longest lifetime of
    // 0.12 gives 2.4, so 3 steps.
    for (int steps = ceilToInt(lifetime.max / prewarmStep); steps > 0; --steps) advance(prewarmStep);
}

// Stops first because `play()` does nothing during a round. Living particles stay.
void ParticleSystem::restart() {
    stop();
    play();
    // The smallest normal step above zero: the burst at time 0 falls into the stretch from 0 up to
    // it, which would be empty for a step of 0. The next step starts later and does not fire it
    // again. With `prewarm`, `play()` has run the round already.
    if (!prewarm) runRound(std::numeric_limits<float>::min());
}

// What does not fit under `maxParticles` is dropped, not put off: with 990 of 1000 alive, a call
// for 30 adds 10.
void ParticleSystem::emit(int count) {
    if (count > 0 && particleCount() < maxParticles) markChange();
    for (; count > 0 && particleCount() < maxParticles; --count) particles_.push_back(makeParticle());
}

ParticleSystem::Particle ParticleSystem::makeParticle() const {
    Particle particle;
    particle.position = {withinHalfOf(area.x), withinHalfOf(area.y), withinHalfOf(area.z)};
    particle.position += Random::insideUnitCircle() * radius;
    particle.velocity = unitAt(direction + withinHalfOf(spread));
    particle.velocity *= speed.pick();
    // Done once, at birth, so that a later move of the object leaves these particles where they
    // are.
    if (!local) {
        particle.position = transform().transformPoint(particle.position);
        particle.velocity = transform().transformDirection(particle.velocity);
    }

    // Drawing divides the age by this, so a pick of zero or less must not get through.
    particle.lifetime = std::max(lifetime.pick(), Time::fixedDelta);
    particle.size = size.pick();
    particle.angle = angle.pick();
    particle.spin = spin.pick();
    particle.color = startColor;
    if (!colors.empty()) particle.color *= colors[Random::range(0, static_cast<int>(colors.size()))];
    particle.sprite = Random::range(0, static_cast<int>(sprites.size()));
    return particle;
}

void ParticleSystem::advance(float seconds) {
    // The living move first, so that particles born in this step start where they were placed, at
    // age 0.
    moveParticles(seconds);
    if (running_) runRound(seconds);
}

void ParticleSystem::moveParticles(float seconds) {
    if (particles_.empty()) return;

    // Gravity pulls down in the world even if the object is turned, so local particles need that
    // direction in their own space.
    const Vector3 down = local ? transform().inverseTransformDirection(Vector3::down()) : Vector3::down();
    // Exponential, so that the loss does not depend on how the time is cut into frames: a drag of
    // 2 keeps about 37% after half a second, in one step or in ten.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + down * (gravity * seconds)) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::runRound(float seconds) {
    if (emitting) {
        // At 50 a second, a step of 0.03 owes 1.5: one particle comes now, and the half waits for
        // the next step. Whole ones that the cap turns away are not owed again.
        owed_ += std::max(rate, 0.0f) * seconds;
        emit(toInt(owed_));
        owed_ -= std::floor(owed_);
    }

    const float length = std::max(duration, shortestRound);
    float until = roundTime_ + seconds;
    // Each turn finishes one round. With a length of 1, a step of 0.3 from 0.9 fires what is due
    // from 0.9 to 1, then goes on from 0 to 0.2. Without `loop`, the first turn is the last.
    for (; running_ && until > length; until -= length) {
        fireBursts(length);
        roundTime_ = 0;
        running_ = loop;
    }
    if (running_) fireBursts(until);
    roundTime_ = until;

    // With nothing more to come, a single burst can be played again at once.
    if (!loop && rate <= 0 && burst > 0 && bursts.empty()) stop();
}

void ParticleSystem::fireBursts(float until) {
    const auto fire = [&](const Burst& due) {
        // The start counts and the end does not, so neighbouring steps never fire a burst twice.
        // One timed at or past the round's length does not fire, and one that comes due while
        // `emitting` is off is lost.
        if (emitting && due.time >= roundTime_ && due.time < until) emit(due.count);
    };
    fire({0, burst});
    std::ranges::for_each(bursts, fire);
}

Vector3 ParticleSystem::worldPosition(const Particle& particle) const {
    return local ? transform().transformPoint(particle.position) : particle.position;
}

float ParticleSystem::sizeFactor() const {
    return local ? std::abs(transform().worldScale().x) : 1;
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return {transform().position()};

    Bounds box{worldPosition(particles_.front())};
    float largest = 0;
    for (const Particle& particle : particles_) {
        box.encapsulate(worldPosition(particle));
        largest = std::max(largest, particle.size);
    }
    // A square turned by 45 degrees is √2 times as wide as its side. `grow` counts only above 1,
    // since a shrinking particle is largest at birth.
    box.expand(largest * sizeFactor() * std::max(grow, 1.0f) * std::sqrt(2.0f));
    return box;
}

void ParticleSystem::draw(Painter& painter) {
    if (particles_.empty()) return;

    const Material* paint = sharedMaterial().get();
    if (sprites.empty()) {
        const bool hasPicture = paint && paint->mainTexture();
        if (!hasPicture && !dot_) dot_ = Resources::load<Texture>("textures/dot");
        if (painter.use(paint, hasPicture ? nullptr : dot_.get(), color()))
            drawParticles(painter, 0, {1, 1}, {0, 0, 1, 1});
    }

    for (int i = 0; i < std::ssize(sprites); ++i) {
        const Sprite* sprite = sprites[i].get();
        // Particles that picked a sprite without a picture live on unseen.
        if (!sprite || !sprite->texture() || !painter.use(paint, sprite->texture().get(), color())) continue;
        const Vector2 sides = sprite->size();
        // Scales the longer side to 1, so that a particle's size sets that one: 64 by 32 becomes 1
        // by 0.5.
        drawParticles(painter, i, sides / std::max(sides.x, sides.y), sprite->uvRect());
    }
}

void ParticleSystem::drawParticles(Painter& painter, int sprite, Vector2 shape, const Rect& uv) const {
    const Vector3 viewRight = painter.viewRight();
    const Vector3 viewUp = painter.viewUp();
    const float factor = sizeFactor();

    for (const Particle& particle : particles_) {
        if (particle.sprite != sprite) continue;

        const float progress = particle.age / particle.lifetime;
        Color tint = particle.color * lerp(Color::white(), endColor, progress);
        // With a fade of 0.3, a particle at 0.85 of its life has 0.15 / 0.3, half its alpha. A
        // fade of 0 must skip the division.
        if (fade > 0) tint.a *= clamp01((1 - progress) / fade);

        // The cosine and sine of the angle, times the present size. Below they turn the view's
        // right and up within its plane, so the picture spins but goes on facing the viewer.
        const Vector2 turn = unitAt(particle.angle) * (particle.size * factor * lerp(1, grow, progress));
        const Vector3 across = (viewRight * turn.x + viewUp * turn.y) * shape.x;
        const Vector3 up = (viewUp * turn.x - viewRight * turn.y) * shape.y;
        // `addQuad()` wants a corner, which lies half of both sides away from the middle.
        painter.addQuad(worldPosition(particle) - (across + up) / 2, across, up, uv, painter.tinted(tint));
    }
}

}  // namespace engine

#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/redraw.h"

namespace engine {

/// A number that is drawn anew for each particle. Scene files write `[min, max]`, or one number.
struct FloatRange {
    constexpr FloatRange(float value = 0) : min(value), max(value) {}
    constexpr FloatRange(float min, float max) : min(min), max(max) {}

    float pick() const;

    float min;
    float max;
};

void readValue(const DataNode& node, FloatRange& range);

/// Throws out small pictures that fly, fall and fade:
/// `ParticleSystem: {sprite: toys/star, burst: 30, loop: false, speed: [200, 500], gravity: 600}`.
/// The settings may be changed at any time; those for new particles leave the living ones alone.
class ParticleSystem : public Renderer {
public:
    /// A number of particles at once, some seconds into each round.
    struct Burst {
        static void describe(TypeBuilder<Burst>& type) {
            type.field("time", &Burst::time).field("count", &Burst::count);
        }

        float time = 0;
        int count = 0;
    };

    static void describe(TypeBuilder<ParticleSystem>& type);

    /// Begins a round, unless it is in one.
    void play();
    /// Begins a round anew and throws out its first burst at once, so that one system can serve many places.
    void restart();
    /// Ends the round. Living particles fly on.
    void stop() { running_ = false; }
    /// Removes the living particles.
    void clear() {
        if (!particles_.empty()) redraw::mark();
        particles_.clear();
    }
    /// Throws out this many at once, playing or not.
    void emit(int count);

    /// Whether it is in a round, or has particles left.
    bool isPlaying() const { return running_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    Bounds bounds() const override;

    void onEnable() override;
    void onLateFrame() override;

    // When particles appear.
    bool playOnWake = true;  ///< Plays each time it becomes enabled and active.
    bool loop = true;
    bool prewarm = false;  ///< Begins as if it had been running for a lifetime.
    bool emitting = true;  ///< Switches the rate and the bursts off without ending the round.
    float duration = 1;    ///< Seconds in a round.
    float rate = 0;        ///< Particles per second.
    int burst = 0;         ///< Particles at the start of each round.
    std::vector<Burst> bursts;
    int maxParticles = 1000;

    // Where they appear: in a box plus a disc, which move, turn and scale with the object.
    Vector3 area;
    float radius = 0;
    bool local = false;  ///< Living particles go on following the object, and take its scale.

    // How they begin. Angles are degrees, counter-clockwise from the object's +x.
    std::vector<Handle<Sprite>> sprites;  ///< One is picked. Without any, the material's texture or a round dot.
    FloatRange lifetime = 1;
    FloatRange speed = 100;
    float direction = 90;
    float spread = 360;
    FloatRange size = 32;  ///< The longer side.
    FloatRange angle = 0;
    FloatRange spin = 0;  ///< Degrees per second.
    Color startColor;
    std::vector<Color> colors;  ///< One is picked, and multiplies the start colour.

    // How they change.
    float gravity = 0;  ///< Units per second squared, downwards.
    float drag = 0;     ///< The rate at which they lose speed, per second.
    float grow = 1;     ///< The factor on their size when they die.
    Color endColor;     ///< The factor on their colour when they die.
    float fade = 0.3f;  ///< The last share of their life, in which they fade out.

protected:
    void draw(Painter& painter) override;
    void onDeactivated() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
        Color color;
        int sprite = 0;
    };

    Particle makeParticle() const;
    void advance(float seconds);
    void moveParticles(float seconds);
    void runRound(float seconds);
    /// Fires the bursts from the round's present time up to, but not at, `until`.
    void fireBursts(float until);
    /// Draws the particles that picked this sprite.
    void drawParticles(Painter& painter, int sprite, Vector2 shape, const Rect& uv) const;
    Vector3 worldPosition(const Particle& particle) const;
    float sizeFactor() const;

    std::vector<Particle> particles_;
    bool running_ = false;
    float roundTime_ = 0;
    float owed_ = 0;  ///< The part of a particle that the rate has built up.
    Handle<Texture> dot_;
};

}  // namespace engine

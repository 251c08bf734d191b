#pragma once

#include <memory>

namespace engine {

/// Bullet's world. The components hold the truth: each step copies them in, lets Bullet run, and copies back.
class Simulation {
public:
    static std::unique_ptr<Simulation> create();
    virtual ~Simulation() = default;

    virtual void step(float seconds) = 0;
};

}  // namespace engine

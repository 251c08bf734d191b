#pragma once

#include "engine/graphics/immediate.h"

namespace quern {

/// An immediate-mode batch that is open for as long as this object lives.
class immediateBatch {
public:
    explicit immediateBatch(engine::Primitive primitive, engine::Color color = engine::Color::white()) {
        engine::Immediate::begin(primitive);
        engine::Immediate::color(color);
    }
    immediateBatch(const immediateBatch&) = delete;
    ~immediateBatch() noexcept(false) { engine::Immediate::end(); }

    /// Adds vertices, in the current colour or in a new one.
    void add(std::initializer_list<engine::Vector2> points, float z = 0) const {
        for (const engine::Vector2 point : points) engine::Immediate::vertex({point.x, point.y, z});
    }
    void addColored(engine::Color color, std::initializer_list<engine::Vector2> points, float z = 0) const {
        engine::Immediate::color(color);
        add(points, z);
    }
};

}  // namespace quern

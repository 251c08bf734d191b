#pragma once

#include <utility>

namespace quern {

/// Whether sprites warn of a type that they cannot find. It lives here because pools switch it off while they
/// make instances in advance, when a game's atlas may not be loaded yet.
inline bool printSpriteWarnings = false;

/// Switches those warnings off for as long as it lives.
class mutedSpriteWarnings {
public:
    mutedSpriteWarnings() = default;
    mutedSpriteWarnings(const mutedSpriteWarnings&) = delete;
    mutedSpriteWarnings& operator=(const mutedSpriteWarnings&) = delete;
    ~mutedSpriteWarnings() { printSpriteWarnings = _before; }

private:
    bool _before = std::exchange(printSpriteWarnings, false);
};

}  // namespace quern

#pragma once

#include <string>

namespace quern {

/// Something with a name.
class iObject {
public:
    virtual ~iObject() = default;

    virtual const std::string& name() const = 0;
    virtual void setName(std::string name) = 0;
};

/// A source of random numbers.
class iRandomNumberGenerator {
public:
    virtual ~iRandomNumberGenerator() = default;

    /// A whole number from `min` to `max`, both included.
    virtual int range(int min, int max) = 0;

    /// A number between `min` and `max`.
    virtual float range(float min, float max) = 0;
};

/// Where a console message comes from, or how grave it is.
enum class consoleMessageType {
    user = 0,
    game = 1,
    mod = 2,
    _internal = 3,
    _warning = 4,
    _error = 5,
    _exception = 6,
    _assert = 7,
};

}  // namespace quern

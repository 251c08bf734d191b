#pragma once

#include <stdexcept>
#include <string>

namespace quern {

/// Thrown for a case that lies beyond what one of the framework's tools can do.
class notImplementedError : public std::logic_error {
public:
    explicit notImplementedError(const std::string& message = "The method or operation is not implemented.")
        : std::logic_error(message) {}
};

}  // namespace quern

#pragma once

#include <string_view>

namespace engine {

/// Why something could not be fetched.
enum class FetchError {
    Unreachable,  ///< No server answered.
    BadAnswer,    ///< The answer was a refusal, was cut short, or was not what was asked for.
    CannotWrite,
};

/// Whether it is an HTTP or HTTPS address. Anything else is taken for the path of a file.
inline bool isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The MD5 digest of some bytes. Good for naming and comparing, not for secrets.
std::array<std::uint8_t, 16> md5(std::string_view bytes);

/// The same as 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

}  // namespace engine

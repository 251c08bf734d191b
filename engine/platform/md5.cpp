/*
 * Hashes a string of bytes in one go and can spell the digest out as text.
 */
#include "engine/platform/md5.h"

#include <fmt/format.h>
#include <md5.h>

namespace engine {

std::array<std::uint8_t, 16> md5(std::string_view bytes) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());

    std::array<std::uint8_t, 16> digest{};
    MD5Final(digest.data(), &context);
    return digest;
}

std::string md5Hex(std::string_view bytes) {
    // Padded to two digits, so that a byte of 10 gives "0a" and not "a".
    return fmt::format("{:02x}", fmt::join(md5(bytes), ""));
}

}  // namespace engine

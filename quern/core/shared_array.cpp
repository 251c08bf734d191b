#include "quern/core/shared_array.h"

#include <string>

namespace quern {

void throwIndexOutOfRange(std::int64_t index, std::int64_t length) {
    throw std::out_of_range("Index " + std::to_string(index) + " is outside a length of " + std::to_string(length) +
                            ".");
}

}  // namespace quern

#include "quern/core/bits.h"

#include "quern/core/mathr.h"

namespace quern {
namespace {

constexpr int bitsPerWord = 32;

}  // namespace

int bitArray32::calculateArraySize(int cap, int numBitsPerIndex) {
    if (numBitsPerIndex <= 0 || !mathr::isPowerOfTwo(numBitsPerIndex)) {
        throw NonPowerOfTwoException(numBitsPerIndex, "numBitsPerIndex");
    }
    if (numBitsPerIndex >= bitsPerWord) {
        throw std::invalid_argument(
            "numBitsPerIndex higher than 32 is not allowed (pointless). Just use a standard int array instead.");
    }

    const int entriesPerWord = bitsPerWord / numBitsPerIndex;
    return cap <= 0 ? 1 : (cap - 1) / entriesPerWord + 1;
}

std::vector<int> bitArray32::allocateArray(int cap, int numBitsPerIndex) {
    return std::vector<int>(calculateArraySize(cap, numBitsPerIndex));
}

int bitMasking::getFlagArray(int mask, std::span<int> flags) {
    int count = 0;
    for (int position = 0; position < bitsPerWord; ++position) {
        if (!hasFlagAt(mask, position)) {
            continue;
        }
        if (count >= std::ssize(flags)) {
            throwIndexOutOfRange(count, std::ssize(flags));
        }
        flags[count++] = position;
    }
    return count;
}

}  // namespace quern

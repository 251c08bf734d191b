/*
 * Pins down the list, chunk and bit helpers at the edges where callers could be surprised: when
 * storage grows, what copies share, and which counts and indexes are refused. An array pairs
 * shared storage with a count of its own, so the tests look at the storage size or at a second
 * copy as well as at the entries.
 */
#include "quern/core/array.h"

#include <gmock/gmock.h>

#include "quern/core/bits.h"
#include "quern/core/list_chunked.h"

namespace quern {
namespace {

using testing::ElementsAre;

TEST(Array, GrowsWhileOneSlotIsStillFree) {
    auto list = array<int>::empty();
    for (int i = 0; i < 7; ++i) {
        list.add(i);
    }
    EXPECT_EQ(list.elements.size(), 8);

    // Seven entries in eight slots already make this add double the storage, although the eighth
    // would fit. The added value comes from the list's own storage and must survive the move.
    list.add(list[2]);
    EXPECT_EQ(list.elements.size(), 16);
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(0, 1, 2, 3, 4, 5, 6, 2));
}

TEST(Array, CopiesShareStorageButNotTheCount) {
    const auto original = array<std::string>::create({"a", "b", "c"});
    const auto separate = original.getCopy();
    auto shared = original;

    // Removing "b" moves "c" down in the common storage and lowers the count of this copy alone.
    // The original still counts three and therefore sees "c" twice, while getCopy() has storage of
    // its own.
    EXPECT_EQ(shared.removeAt(1), "b");
    EXPECT_EQ(shared.count, 2);
    EXPECT_EQ(std::vector(original.begin(), original.end()), (std::vector<std::string>{"a", "c", "c"}));
    EXPECT_EQ(separate[1], "b");
}

TEST(Array, RefusesToLeaveItsStorage) {
    // One slot and no entries yet, so popping and removing must fail before anything is added.
    auto list = array<bool>::create(1);
    EXPECT_THROW(list.popFast(), std::out_of_range);
    EXPECT_THROW(list.removeAt(0), std::out_of_range);
    list.addFast(true);
    // addFast does not grow the storage, unlike add.
    EXPECT_THROW(list.addFast(true), std::out_of_range);
    // A copy with no room cannot take the one entry. The pop below shows that the refused calls
    // left that entry alone.
    EXPECT_THROW(list.getCopy(0), std::invalid_argument);
    EXPECT_TRUE(list.popFast());
}

TEST(ArrayExtensions, ResizeKeepsTheEntries) {
    sharedArray<int> list{1, 2, 3, 4};
    // A capacity below the present size never shrinks the list.
    arrayExtensions::ensureCapacity(list, 3);
    EXPECT_EQ(list.size(), 4);
    // Two slots cannot hold the four entries to be copied.
    EXPECT_THROW(arrayExtensions::getResizedCopy(list, std::int64_t{2}, std::int64_t{4}), std::invalid_argument);

    arrayExtensions::ensureCapacity(list, 5);
    // Asking for 5 doubles the size from 4 to 8, and the new slots are zero.
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(1, 2, 3, 4, 0, 0, 0, 0));
}

TEST(ArrayExtensions, EditAndSearchAnyList) {
    std::vector list{1, 3, 7, 9};
    // Puts 5 at index 1 among four entries without lengthening the list, so the last entry, 9,
    // drops out.
    arrayExtensions::insert(list, 5, 1, 4);
    EXPECT_FALSE(arrayExtensions::addOnce(list, 3));
    EXPECT_THAT(list, ElementsAre(1, 5, 3, 7));
    EXPECT_EQ(arrayExtensions::wrapIndex(list, -1), 3);
    // An empty list gives 0, where a plain remainder would divide by zero.
    EXPECT_EQ(arrayExtensions::wrapIndex(std::vector<int>(), 9), 0);

    // The array's count is 1, so the 9 in its storage is not added. The list is then 1, 5, 3, 7,
    // 8, gets one -1 to reach six entries, and is reversed.
    arrayExtensions::addRange(list, array<int>::create({8, 9}, 1));
    arrayExtensions::expandCapacity(list, 6, -1);
    arrayExtensions::reverseNoHeapAllocValues(list);
    EXPECT_THAT(list, ElementsAre(-1, 8, 7, 3, 5, 1));
    EXPECT_FALSE(iCollectionExtensions::containsOnly(list, -1));
    // The last argument limits how many entries are searched, and "b" lies beyond it.
    EXPECT_EQ(arrayExtensions::indexOf(std::vector<std::string>{"a", "b"}, "b", 1), -1);
}

TEST(ListChunked, ACopyKeepsItsOwnChunks) {
    listChunked<int> source;
    source.addChunk(std::vector{1, 2});
    source.addChunk(std::vector{3});

    listChunked<int> copy;
    copy.copy(source);
    // Added after copying, so it must not show up in the copy.
    source.addChunk(std::vector{4});
    EXPECT_EQ(copy.chunkCount(), 2);
    EXPECT_EQ(copy.chunk(0).size(), 2u);
    EXPECT_EQ(copy.chunk(1).back(), 3);
}

TEST(Bits, ArraysRoundUpAndCheckTheirIndexes) {
    // Even zero indexes get one int. Below, 100 indexes of 8 bits are 800 bits, or 25 ints.
    EXPECT_EQ(bitArray32::calculateArraySize(0, 1), 1);
    EXPECT_EQ(bitArray32::calculateArraySize(100, 8), 25);
    EXPECT_THROW(bitArray32::calculateArraySize(10, 32), std::invalid_argument);
    EXPECT_THAT([] { bitArray32::calculateArraySize(10, 3); },
                testing::ThrowsMessage<NonPowerOfTwoException>(
                    testing::StrEq("Power-of-two value of \"numBitsPerIndex\" was expected. 3")));

    std::vector<int> bits = bitArray32::allocateArray(33, 1);
    // Index 37 is past the 33 asked for but inside the two ints allocated, as bit 5 of the second.
    // The check is against the storage, so 64 is the first index refused.
    bitArray32::setBitOn(bits, 37);
    EXPECT_THAT(bits, ElementsAre(0, 1 << 5));
    EXPECT_TRUE(bitArray32::getBool(bits, 37));
    EXPECT_THROW(bitArray32::getBool(bits, 64), std::out_of_range);
    EXPECT_THROW(bitArray32::setBitOn(bits, -1), std::out_of_range);
}

TEST(Bits, MaskPositionsWrapAndListInOrder) {
    std::vector<int> positions(2);
    // INT32_MIN has bit 31 set, and position 33 wraps to 1. Positions are listed from the lowest
    // up.
    EXPECT_EQ(bitMasking::getFlagArray(bitMasking::flagOnAt(INT32_MIN, 33), positions), 2);
    EXPECT_THAT(positions, ElementsAre(1, 31));
    // 7 has three bits set and the buffer holds two.
    EXPECT_THROW(bitMasking::getFlagArray(7, positions), std::out_of_range);
}

}  // namespace
}  // namespace quern

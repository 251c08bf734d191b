#pragma once

#include <span>
#include <vector>

namespace quern {

/// Runs of elements ("chunks") stored back to back, such as the anchor points of each frame of an animation.
template <class T>
class listChunked {
public:
    /// Becomes a copy of `source` that shares no storage with it.
    void copy(const listChunked& source) { *this = source; }

    /// Appends one run.
    void addChunk(std::span<const T> elements) {
        chunkIndices.push_back(count());
        list.insert(list.end(), elements.begin(), elements.end());
    }

    /// One run; throws std::out_of_range when there is none at `index`.
    std::span<const T> chunk(int index) const {
        const int first = chunkIndices.at(index);
        const int end = index + 1 < chunkCount() ? chunkIndices[index + 1] : count();
        return std::span(list).subspan(first, end - first);
    }

    /// The number of elements in all runs.
    int count() const { return static_cast<int>(list.size()); }

    /// The number of runs.
    int chunkCount() const { return static_cast<int>(chunkIndices.size()); }

private:
    std::vector<T> list;
    std::vector<int> chunkIndices;  ///< Where each run starts.
};

}  // namespace quern

#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/assets/asset.h"

namespace engine {

/// A resource file's content, as text or as bytes. Pictures can be loaded as one too, undecoded.
class TextAsset : public Asset {
public:
    static void describe(TypeBuilder<TextAsset>& type);

    explicit TextAsset(std::string content = {}) : content_(std::move(content)) {}

    const std::string& text() const { return content_; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(content_.data()), content_.size()};
    }

    /// The resource file that it was read from; empty for one made otherwise.
    const std::string& file() const { return file_; }

private:
    std::string content_;
    std::string file_;
};

}  // namespace engine

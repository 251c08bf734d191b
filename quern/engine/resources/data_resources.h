#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "quern/core/serialization.h"
#include "quern/engine/resources/resource.h"

namespace quern {

/// A text in a package. Its id is its name.
class textResource : public engine::Asset, public iResource, public iBinarySerializable {
public:
    explicit textResource(std::string_view id_ = "unnamed", std::string text = {});

    std::string id() const override { return name(); }
    void writeBytes(binaryWriter& writer, iObject* sender) const override;
    void readBytes(binaryReader& reader, iObject* sender) override;

    std::string Text;
};

/// Bytes in a package. Its id is its name.
class binaryResource : public engine::Asset, public iResource, public iBinarySerializable {
public:
    explicit binaryResource(std::string_view id_ = "unnamed", std::vector<std::uint8_t> bytes = {});

    std::string id() const override { return name(); }
    void writeBytes(binaryWriter& writer, iObject* sender) const override;
    void readBytes(binaryReader& reader, iObject* sender) override;

    std::vector<std::uint8_t> Bytes;
};

/// A plain holder of bytes.
struct byteDataContainer {
    std::vector<std::uint8_t> Data;
};

}  // namespace quern

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// The side of `Resources` that only the scene loader and the frame loop use.
class ResourceFiles {
public:
    /// The parsed YAML file at a resource path, or null.
    static const DataNode* document(std::string_view path);
    /// The resource paths that begin so, in order.
    static std::vector<std::string> startingWith(std::string_view prefix);
    /// Makes the asset that a map describes: of the class that its `asset` names, or else of `defaultType`.
    /// `onMade` is told before any reference is followed, so that cycles can end.
    static Asset& makeAsset(const DataNode& node, const TypeInfo* defaultType, std::string_view defaultName,
                            const std::function<void(Asset&)>& onMade);
    static void sweepIfAsked();
    /// Waits for what `Resources::prepare` is parsing, and drops it, before the engine shuts down.
    static void dropPrepared();
};

}  // namespace engine

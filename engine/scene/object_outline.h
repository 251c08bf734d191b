#pragma once

#include <vector>

#include "engine/scene/data_node.h"

namespace engine {

/// Writes out the shorthands of one entry of a scene file (`repeat`, `use`, `with`, `params`, `change`), so that
/// only plain objects are left. A repeated entry gives several.
std::vector<DataNode> expandObjects(const DataNode& entry);

}  // namespace engine

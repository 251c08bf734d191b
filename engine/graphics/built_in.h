#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

/// The resources that need no file in the package. Each function answers none for a path that is not one of its own.
namespace engine {

Handle<Object> makeBuiltInTexture(std::string_view path);
Handle<Object> makeBuiltInShader(std::string_view path);
Handle<Object> makeBuiltInMesh(std::string_view path);
/// The system's copy of a standard font, for tools and tests that run without the baked resources.
std::optional<std::string> findSystemFont(std::string_view path);

}  // namespace engine

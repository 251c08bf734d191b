#pragma once

#include <string>

#include "engine/graphics/texture.h"

/// The last six paintings, as PNG files in the data folder. Slots count from 1.
namespace tovemark::paintGallery {

inline constexpr int slots = 6;

/// The number of slots in use. When the store knows fewer than the files show, the count, and the slot written last,
/// are taken from the files first.
int count();
/// The name of a slot's file and of its preference.
std::string fileName(int slot);

/// Saves into the next free slot, or else over the oldest painting. False, with nothing changed, when it cannot.
bool add(const engine::Image& painting);

/// These three leave the order of the slots alone. A missing or damaged file loads as none.
bool SaveImage(const std::string& fileName, const engine::Image& painting);
engine::Handle<engine::Texture> LoadImage(const std::string& fileName);
void DeleteImage(const std::string& fileName);

}  // namespace tovemark::paintGallery

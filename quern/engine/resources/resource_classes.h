#pragma once

// The definitions of all that resource_kinds.h declares, for the sources of this folder.

#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/data_textures.h"
#include "engine/graphics/font.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/physics/physic_material.h"
#include "engine/scene/animation_clip.h"
#include "engine/scene/scene.h"
#include "quern/engine/effects/audio_effect_collection.h"
#include "quern/engine/effects/multi_effect.h"
#include "quern/engine/effects/physic_material_extended.h"
#include "quern/engine/pools/pool.h"
#include "quern/engine/resources/data_resources.h"
#include "quern/engine/resources/resource_package.h"
#include "quern/engine/resources/resource_package_asset.h"
#include "quern/engine/sprites/sprite_atlas_asset.h"

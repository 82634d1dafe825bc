#pragma once

#include "engine/render/SpriteRenderer.h"

namespace Marivel {

// The engine's world sprite, under the name the screen adapters use.
using SpriteRenderer = engine::SpriteRenderer;

} // namespace Marivel

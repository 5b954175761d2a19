#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/Screens/AddressableSprite.h"

namespace Scripts::Runtime::Screens
{
    // A sprite renderer in the scene (a map object's graphic) whose sprite comes from an asset
    // reference.
    using AddressableSpriteRenderer = AddressableSprite<Engine::Render::SpriteRenderer>;
} // namespace Scripts::Runtime::Screens

#pragma once

#include "engine/ui/Image.h"
#include "game/Screens/AddressableSprite.h"

namespace Scripts::Runtime::Screens
{
    // An interface image whose sprite comes from an asset reference.
    using AddressableImage = AddressableSprite<Engine::UI::Image>;
} // namespace Scripts::Runtime::Screens

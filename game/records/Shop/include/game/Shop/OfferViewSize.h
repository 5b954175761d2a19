#pragma once

#include "engine/core/Vector2.h"

namespace Scripts::Runtime::Shop
{
    // The size the offer view assets are laid out at: the shop's offer tile. A view asset is built
    // at this size so that its parts are placed before it has a parent; the offer popup shows the
    // same asset scaled up.
    inline constexpr Engine::Vector2 OfferViewSize{200, 128};
} // namespace Scripts::Runtime::Shop

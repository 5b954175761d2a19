#pragma once

#include "game/Shop/ISpecialOfferWithPrefab.h"

namespace Scripts::Runtime::Shop
{
    // The game's offers with their own view; the offers themselves come with the special offers.
    class SpecialOfferWithPrefab : public virtual ISpecialOfferWithPrefab
    {
    public:
        // The view plays an intro and a loop video.
        bool HasVideo = false;
    };
} // namespace Scripts::Runtime::Shop

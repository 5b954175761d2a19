#pragma once

#include <cstdint>

namespace Scripts::Runtime::Currencies
{
    // Where the wallet hands hero experience: the player's heroes own it, not the wallet. Found
    // in the service locator under this type.
    class IHeroExperienceReceiver
    {
    public:
        virtual ~IHeroExperienceReceiver() = default;
        // Gives the experience to the hero leading the army, levelling it, and saves.
        virtual void AddHeroExperience(int32_t experience) = 0;
    };
} // namespace Scripts::Runtime::Currencies

#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    // The credits the offer wall has granted the player.
    class IOfferWallRewardService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IOfferWallRewardService, Korvel::Framework::Core::IService);

        // The credits waiting to be added to the player.
        virtual int64_t GetOfferwallCredits() const = 0;
        // Asks the ads bridge for the offer wall's credits; returns before the answer, which adds
        // a positive amount to the credits waiting.
        virtual void CheckOfferWallCredits() = 0;
        // The waiting credits were paid out: none waits any more, and that is saved.
        virtual void CreditsConsumed() = 0;
        // A developer aid: the credits waiting become exactly `credits`, saved at once.
        virtual void SetCreditsToAdd(int64_t credits) = 0;
    };
} // namespace Scripts::Runtime::Rewards

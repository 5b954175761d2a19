#pragma once

#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "engine/text/TimeSpan.h"
#include "framework/Core/IService.h"

namespace Scripts::Runtime::Map
{
    // The auto-heal product: while a bought period runs the army is healed after every battle.
    class IArmyAutoHeal : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IArmyAutoHeal, Korvel::Framework::Core::IService);

        // Buys the product; on success the period starts. The purchase's result.
        virtual Engine::Task<bool> TryToBuyOffer() = 0;
        // Whether the offer is shown for an army that needs this many seconds of healing.
        virtual bool ShouldShowOffer(double getTotalHealingTime) = 0;
        virtual bool IsAutoHealActive() = 0;
        // Negative once the period is over.
        virtual Engine::TimeSpan GetAutoHealTimeRemaining() = 0;
    };
} // namespace Scripts::Runtime::Map

/*
 * Declares the service through which callers read a list of portions, reach the timer behind it
 * and claim one portion at a time.
 */
#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Timers
{
    class ITimer;
}

namespace Scripts::Runtime::Rewards::TimedRewards
{
    class RewardPortion;

    // Portions that each pay a different video chest.
    class IVideoRewardPortionManager : public Korvel::Framework::Core::IService,
                                       public Boothstrap::IInitializableContext,
                                       public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(IVideoRewardPortionManager, Korvel::Framework::Core::IService,
                             Boothstrap::IInitializableContext, Korvel::Framework::Core::IStarteable);

        // RewardPortionManager answers null until its CreatePortions has stored a timer, so test
        // the pointer before use.
        virtual Timers::ITimer* GetTimer() const = 0;
        virtual const std::vector<std::shared_ptr<RewardPortion>>& Portions() const = 0;
        // RewardPortionManager finds the portion by its Index and marks that entry of its own
        // list.
        virtual void ClaimPortion(RewardPortion& portion) = 0;
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards

#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/text/TimeSpan.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Rewards/TimedRewards/GameplayRewardState.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // The daily-login and play-time rewards: what is unlocked and what is claimed. Claims only
    // record; the caller grants the reward after a true answer.
    class IGameplayRewardService : public Korvel::Framework::Core::IService,
                                   public Boothstrap::IInitializableContext,
                                   public Korvel::Framework::Core::IUpdateable,
                                   public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(IGameplayRewardService, Korvel::Framework::Core::IService,
                             Boothstrap::IInitializableContext, Korvel::Framework::Core::IUpdateable,
                             Korvel::Framework::Core::IStarteable);

        // Play time still needed for the next play-time reward; zero when none is pending.
        virtual Engine::TimeSpan NewGameplayRewardTime() const = 0;
        virtual bool HasNewGameplayReward() const = 0;
        virtual bool HasNewDailyReward() const = 0;
        // Every play-time reward since the last reset is claimed.
        virtual bool AllGameplayRewardsClaimed() const = 0;
        virtual GameplayRewardState GetGameplayRewardInfo(int32_t index) const = 0;
        // False when the index was claimed before.
        virtual bool ClaimGameplayReward(int32_t index) = 0;
        virtual GameplayRewardState GetDailyRewardInfo(int32_t index) const = 0;
        virtual bool ClaimDailyReward(int32_t index) = 0;
        // True once per change for a caller that keeps its token.
        virtual bool Changed(int32_t& token) const = 0;
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards

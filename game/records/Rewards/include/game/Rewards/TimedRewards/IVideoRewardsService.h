#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    class VideoRewardWithDelayPortion;

    // The rewards taken by watching a video: one portion per definition, available, then cooling
    // down after a claim.
    class IVideoRewardsService : public Korvel::Framework::Core::IService,
                                 public Boothstrap::IInitializableContext,
                                 public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(IVideoRewardsService, Korvel::Framework::Core::IService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable);

        using AvailableEvent = Engine::Event<const void*, VideoRewardWithDelayPortion&>;

        // The portions by list position; none beyond the list.
        virtual VideoRewardWithDelayPortion* ChestRewardPortion() const = 0;
        virtual VideoRewardWithDelayPortion* GemsRewardPortion() const = 0;
        virtual VideoRewardWithDelayPortion* CoinsRewardPortion() const = 0;
        virtual VideoRewardWithDelayPortion* SkillBooksRewardPortion() const = 0;
        virtual VideoRewardWithDelayPortion* ResourceRewardPortion() const = 0;
        // The first portion of the definition id; none when no definition has it.
        virtual VideoRewardWithDelayPortion* GetPortion(int32_t portionId) const = 0;
        // Raised when a portion becomes available again after its cooldown.
        virtual AvailableEvent& OnVideoRewardAvailable() = 0;
        // Takes the portion and starts its cooldown; pays nothing.
        virtual void ClaimPortion(VideoRewardWithDelayPortion& portion) = 0;
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards

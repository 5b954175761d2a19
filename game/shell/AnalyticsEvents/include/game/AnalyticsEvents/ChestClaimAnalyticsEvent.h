/*
 * Reports what an opened chest gave and where it came from, sending the event through the
 * inherited Send while the rewards signal is being delivered.
 */
#pragma once

#include "game/AnalyticsEvents/DirectAnalyticsEvent.h"

namespace Scripts::Events
{
    class RewardsAcquiredArgs;
}

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Map
{
    class IMapService;
}

namespace Scripts::Runtime::Rewards
{
    class IRewardChestDefinitions;
}

namespace Scripts::Runtime::AnalyticsEvents
{
    // "chest_claim": the rewards of an opened chest, with where it came from.
    class ChestClaimAnalyticsEvent final : public DirectAnalyticsEvent
    {
    public:
        using DirectAnalyticsEvent::DirectAnalyticsEvent;
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        void OnRewardsAcquired(Scripts::Events::RewardsAcquiredArgs* args);

        // Borrowed like the two below, and null until Initialize. The inherited constructor takes
        // the event name from the creator.
        Rewards::IRewardChestDefinitions* m_Chests = nullptr;
        Arena::IBattleProgressService* m_BattleProgress = nullptr;
        Map::IMapService* m_MapService = nullptr;
    };
} // namespace Scripts::Runtime::AnalyticsEvents

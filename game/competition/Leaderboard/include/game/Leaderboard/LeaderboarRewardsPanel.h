#pragma once

#include "engine/core/SceneObject.h"
#include "framework/Components/Panels/GenericItemPanel.h"
#include "framework/Currencies/CurrencyChange.h"
#include "game/Leaderboard/LeaderboardReward.h"

namespace Scripts::Runtime::Leaderboard
{
    // The rewards of one place range, one view per currency amount.
    class LeaderboarRewardsPanel
        : public Engine::Behaviour<LeaderboarRewardsPanel,
                                   Korvel::Framework::Components::Panels::GenericItemPanel<
                                       Korvel::Framework::Currencies::CurrencyChange, LeaderboardReward>>
    {
    protected:
        void SetupPrefab(const Korvel::Framework::Currencies::CurrencyChange& setupObject,
                         LeaderboardReward* prefab) override
        {
            // The template may be kept hidden; its copies show.
            prefab->Owner()->SetActive(true);
            prefab->SetReward(setupObject);
        }
    };
} // namespace Scripts::Runtime::Leaderboard

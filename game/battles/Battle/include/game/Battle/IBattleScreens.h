#pragma once

#include "engine/async/Task.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/Rewards/RewardsSetupCollection.h"

namespace Scripts::Runtime::Battle
{
    // The screens a battle leaves through: the combat screen, the result popup and the map.
    class IBattleScreens
    {
    public:
        virtual ~IBattleScreens() = default;

        virtual void CloseCombatScreen() = 0;
        // Shown again behind whatever is on top.
        virtual void ShowMapScreen() = 0;
        // Ends once the popup is shown.
        virtual Engine::Task<> ShowResultPopup(const Analytics::BattleStatistics& stats) = 0;
        // The shown popup displays what the battle earned.
        virtual void ShowRewards(const Rewards::RewardsSetupCollection& rewards) = 0;
        // Ends when the player dismisses the result popup.
        virtual Engine::Task<> WaitForResultHidden() = 0;
    };
} // namespace Scripts::Runtime::Battle

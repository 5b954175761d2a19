#pragma once

#include "game/Battle/IBattleScreens.h"

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Battle
{
    // The screens a battle leaves through, on the game's screen stack. The result popup is not
    // built yet: until it is, its show and dismissal complete at once with a debug line of what
    // it would show.
    class BattleScreens final : public IBattleScreens
    {
    public:
        explicit BattleScreens(Screens::IScreenHolderLocator& screens);

        void CloseCombatScreen() override;
        void ShowMapScreen() override;
        Engine::Task<> ShowResultPopup(const Analytics::BattleStatistics& stats) override;
        void ShowRewards(const Rewards::RewardsSetupCollection& rewards) override;
        Engine::Task<> WaitForResultHidden() override;

    private:
        Screens::IScreenHolderLocator& m_Screens;
    };
} // namespace Scripts::Runtime::Battle

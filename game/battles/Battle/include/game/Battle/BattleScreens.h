#pragma once

#include "framework/Screens/IScreenOperation.h"
#include "game/Battle/IBattleScreens.h"

#include <memory>

namespace Scripts::Runtime::Screens
{
    class CombatFinishedPopup;
    class IScreenHolderLocator;
} // namespace Scripts::Runtime::Screens

namespace Scripts::Runtime::Battle
{
    // The screens a battle leaves through, on the game's screen stack: the result popup shows the
    // statistics, then lists the rewards won.
    class BattleScreens final : public IBattleScreens
    {
    public:
        explicit BattleScreens(Screens::IScreenHolderLocator& screens);

        void CloseCombatScreen() override;
        void ShowMapScreen() override;
        // std::runtime_error when the popup cannot be loaded.
        Engine::Task<> ShowResultPopup(const Analytics::BattleStatistics& stats) override;
        void ShowRewards(const Rewards::RewardsSetupCollection& rewards) override;
        // std::logic_error when no result popup was shown.
        Engine::Task<> WaitForResultHidden() override;

    private:
        Screens::IScreenHolderLocator& m_Screens;
        std::shared_ptr<Korvel::Framework::Screens::IScreenOperation<Screens::CombatFinishedPopup>> m_ResultPopup;
    };
} // namespace Scripts::Runtime::Battle

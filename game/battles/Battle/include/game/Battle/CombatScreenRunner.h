#pragma once

#include "engine/core/ObjectRef.h"
#include "game/Battle/ICombatScreenRunner.h"

#include <memory>

namespace Scripts::UI::CombatScreen
{
    class CombatScreen;
}

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Battle
{
    class IPreFightPrompt;

    // The combat screen on the game's screen stack: shown on top by its type with the battle's
    // set-up, then waited on for its statistics.
    class CombatScreenRunner final : public ICombatScreenRunner
    {
    public:
        CombatScreenRunner(Screens::IScreenHolderLocator& screens, IPreFightPrompt& preFight);

        // std::logic_error without a screen stack; std::runtime_error when the screen cannot be
        // loaded.
        Engine::Task<> ShowCombatScreen(
            std::shared_ptr<External_Assets::HexCombat::Scripts::Core::CombatSetup> setup) override;
        void ClosePreFightPopup() override;
        // std::logic_error when no combat screen was shown, or it is gone.
        Engine::Task<std::shared_ptr<Analytics::BattleStatistics>> WaitToFinish() override;

    private:
        Screens::IScreenHolderLocator& m_Screens;
        IPreFightPrompt& m_PreFight;
        Engine::ObjectRef<UI::CombatScreen::CombatScreen> m_Shown;
    };
} // namespace Scripts::Runtime::Battle

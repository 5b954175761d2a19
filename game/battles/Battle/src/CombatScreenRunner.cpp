/*
 * Puts the combat screen on the current screen stack, keeps a reference to it, and later waits on
 * that same screen for the battle's statistics. ShowCombatScreen has to complete before
 * WaitToFinish is called, because m_Shown is the only link between the two.
 */
#include "game/Battle/CombatScreenRunner.h"

#include "framework/Screens/IScreenHolder.h"
#include "game/Battle/IPreFightPrompt.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/UI/CombatScreen/CombatScreen.h"

#include <stdexcept>

namespace Scripts::Runtime::Battle
{
    using UI::CombatScreen::CombatScreen;

    CombatScreenRunner::CombatScreenRunner(Screens::IScreenHolderLocator& screens, IPreFightPrompt& preFight)
        : m_Screens(screens), m_PreFight(preFight)
    {
    }

    Engine::Task<> CombatScreenRunner::ShowCombatScreen(
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::CombatSetup> setup)
    {
        // This check and the holder check come before m_Shown is cleared, so a rejected call
        // leaves an earlier reference as it was.
        if (setup == nullptr)
            throw std::invalid_argument("The combat screen needs the battle's set-up.");
        auto* holder = m_Screens.GetScreenHolder();
        if (holder == nullptr)
            throw std::logic_error("No screen stack to show the combat screen on.");
        // Forgets the screen of an earlier battle first, so a load that fails below leaves
        // WaitToFinish throwing and not waiting on the old screen.
        m_Shown = Engine::ObjectRef<CombatScreen>();
        auto operation = holder->Show(CombatScreen::ID, *setup, true);
        CombatScreen* screen = co_await operation->WaitForShow();
        if (screen == nullptr)
            throw std::runtime_error("The combat screen could not be loaded.");
        m_Shown = Engine::ObjectRef<CombatScreen>(screen);
    }

    void CombatScreenRunner::ClosePreFightPopup()
    {
        m_PreFight.Close();
    }

    Engine::Task<std::shared_ptr<Analytics::BattleStatistics>> CombatScreenRunner::WaitToFinish()
    {
        CombatScreen* screen = m_Shown.Get();
        if (screen == nullptr)
            throw std::logic_error("No combat screen to wait on: none was shown, or it is gone.");
        Analytics::BattleStatistics statistics = co_await screen->WaitToFinish();
        co_return std::make_shared<Analytics::BattleStatistics>(std::move(statistics));
    }
} // namespace Scripts::Runtime::Battle

/*
 * Shows and closes the screens around a battle through the screen holder, which is looked up again
 * for each call that needs it. ShowResultPopup comes first in the result sequence: ShowRewards
 * fills the popup it put on the stack, and WaitForResultHidden waits on the operation it stored.
 */
#include "game/Battle/BattleScreens.h"

#include "engine/log/Logger.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Map/MapScreen.h"
#include "game/Popups/CombatFinishedPopup.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/UI/CombatScreen/CombatScreen.h"

#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Battle
{
    namespace
    {
        // Turns an absent holder into an exception, so callers can use the reference without a
        // check of their own.
        Korvel::Framework::Screens::IScreenHolder& Holder(Screens::IScreenHolderLocator& screens)
        {
            auto* holder = screens.GetScreenHolder();
            if (holder == nullptr)
                throw std::logic_error("No screen stack for the battle's screens.");
            return *holder;
        }

    } // namespace

    BattleScreens::BattleScreens(Screens::IScreenHolderLocator& screens) : m_Screens(screens) {}

    void BattleScreens::CloseCombatScreen()
    {
        Holder(m_Screens).Close(UI::CombatScreen::CombatScreen::ID);
    }

    void BattleScreens::ShowMapScreen()
    {
        Holder(m_Screens).Show(Screens::MapScreen::ID, Screens::MapScreenData{}, false);
    }

    // The statistics are taken by reference and a coroutine does not copy them, so the caller
    // keeps them alive until the task is done.
    Engine::Task<> BattleScreens::ShowResultPopup(const Analytics::BattleStatistics& stats)
    {
        auto operation = Holder(m_Screens).Show(Screens::CombatFinishedPopup::ID, stats, true);
        // Stored before the wait, so that WaitForResultHidden has the operation as soon as the
        // popup has been requested.
        m_ResultPopup = operation;
        if (co_await operation->WaitForShow() == nullptr)
            throw std::runtime_error("The result popup could not be loaded.");
    }

    void BattleScreens::ShowRewards(const Rewards::RewardsSetupCollection& rewards)
    {
        // The rewards go into the popup shown for this result, so it must still be on the stack.
        auto* popup = Holder(m_Screens).GetOnStack<Screens::CombatFinishedPopup>(false);
        if (popup == nullptr)
        {
            LoggingConfiguration::GetLogger<BattleScreens>().Warning(
                "No result popup on the stack to list {0} won reward set-ups in.", rewards.GetRewards().size());
            return;
        }
        rewards.FillRewardsTarget(*popup);
    }

    Engine::Task<> BattleScreens::WaitForResultHidden()
    {
        // The local copy keeps this wait on the same popup even if another ShowResultPopup
        // replaces the member meanwhile.
        auto operation = m_ResultPopup;
        if (operation == nullptr)
            throw std::logic_error("No result popup to wait on: none was shown.");
        co_await operation->WaitForHide();
    }
} // namespace Scripts::Runtime::Battle

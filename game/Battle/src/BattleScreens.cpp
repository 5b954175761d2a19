#include "game/Battle/BattleScreens.h"

#include "engine/log/Logger.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Combat/GameResult.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Screens/MapScreen.h"
#include "game/UI/CombatScreen/CombatScreen.h"

#include <stdexcept>

namespace Scripts::Runtime::Battle
{
    namespace
    {
        Engine::Logger& Log()
        {
            static Engine::Logger logger = Korvel::Framework::Logging::LoggingConfiguration::GetLogger<BattleScreens>();
            return logger;
        }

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

    Engine::Task<> BattleScreens::ShowResultPopup(const Analytics::BattleStatistics& stats)
    {
        const bool won = stats.PlayerOneResult != nullptr && stats.PlayerOneResult->Win;
        Log().Debug("The result popup would show a {0} battle{1}.", won ? "won" : "lost",
                    stats.SkipFight ? " that was bought off" : "");
        return Engine::Task<>::CompletedTask();
    }

    Engine::Task<> BattleScreens::WaitForResultHidden()
    {
        Log().Debug("The result popup would wait until the player dismisses it.");
        return Engine::Task<>::CompletedTask();
    }
} // namespace Scripts::Runtime::Battle

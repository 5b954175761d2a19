/*
 * Moves the game from a finished battle back to the map by closing and showing screens on the
 * current screen stack, and logs in place of the result popup. The stack is asked for again on
 * each close or show, so no pointer to it is kept between calls. The popup's two tasks are
 * returned already completed, so a caller that awaits them runs straight on to its next step.
 */
#include "game/Battle/BattleScreens.h"

#include "engine/log/Logger.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Combat/GameResult.h"
#include "game/Rewards/IRewardsTarget.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Screens/MapScreen.h"
#include "game/UI/CombatScreen/CombatScreen.h"

#include <stdexcept>

namespace Scripts::Runtime::Battle
{
    namespace
    {
        // Created on the first call, not during static initialisation, and then reused.
        Engine::Logger& Log()
        {
            static Engine::Logger logger = Korvel::Framework::Logging::LoggingConfiguration::GetLogger<BattleScreens>();
            return logger;
        }

        Korvel::Framework::Screens::IScreenHolder& Holder(Screens::IScreenHolderLocator& screens)
        {
            // The locator may have no stack to give; throwing here lets the callers use the
            // returned reference without a check of their own.
            auto* holder = screens.GetScreenHolder();
            if (holder == nullptr)
                throw std::logic_error("No screen stack for the battle's screens.");
            return *holder;
        }

        // The result popup as a reward target, until it is built.
        class ResultPopupRewards final : public Rewards::ICurrencyRewardsTarget,
                                         public Rewards::IChestRewardsTarget,
                                         public Rewards::ICardRewardsTarget
        {
        public:
            void SetCurrencyRewards(const Korvel::Framework::Currencies::GameCurrencyRewards& rewards) override
            {
                // An entry without a currency is logged with -1 as its id.
                for (const auto& line : rewards.Rewards)
                    Log().Debug("The result popup would show {0} of currency {1}.", line.Value,
                                line.Currency ? line.Currency->Id() : -1);
            }
            void SetChestReward(const std::shared_ptr<Rewards::ZelvanRewardChest>& chest, int32_t rank) override
            {
                Log().Debug("The result popup would show chest {0} at rank {1}.", chest != nullptr ? chest->Id() : 0,
                            rank);
            }
            void SetCardRewards(const std::vector<std::shared_ptr<Rewards::CardRewardAmount>>& rewards) override
            {
                Log().Debug("The result popup would show {0} card rewards.", rewards.size());
            }
        };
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
        // An absent first player's result reads as lost, the same rule as in BattleResult::Won.
        // With Win and SkipFight both set, the line ends in "a won battle that was bought off."
        const bool won = stats.PlayerOneResult != nullptr && stats.PlayerOneResult->Win;
        Log().Debug("The result popup would show a {0} battle{1}.", won ? "won" : "lost",
                    stats.SkipFight ? " that was bought off" : "");
        return Engine::Task<>::CompletedTask();
    }

    void BattleScreens::ShowRewards(const Rewards::RewardsSetupCollection& rewards)
    {
        // The target lives only for this call, so FillRewardsTarget must be done with it when it
        // returns.
        ResultPopupRewards popup;
        rewards.FillRewardsTarget(popup);
    }

    Engine::Task<> BattleScreens::WaitForResultHidden()
    {
        Log().Debug("The result popup would wait until the player dismisses it.");
        return Engine::Task<>::CompletedTask();
    }
} // namespace Scripts::Runtime::Battle

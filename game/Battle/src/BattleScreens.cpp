#include "game/Battle/BattleScreens.h"

#include "engine/log/Logger.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Rewards/IRewardsTarget.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Screens/CombatFinishedPopup.h"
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

        // The result popup as a reward target, until it lists rewards.
        class ResultPopupRewards final : public Rewards::ICurrencyRewardsTarget,
                                         public Rewards::IChestRewardsTarget,
                                         public Rewards::ICardRewardsTarget
        {
        public:
            void SetCurrencyRewards(const Korvel::Framework::Currencies::GameCurrencyRewards& rewards) override
            {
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
        auto operation = Holder(m_Screens).Show(Screens::CombatFinishedPopup::ID, stats, true);
        m_ResultPopup = operation;
        if (co_await operation->WaitForShow() == nullptr)
            throw std::runtime_error("The result popup could not be loaded.");
    }

    void BattleScreens::ShowRewards(const Rewards::RewardsSetupCollection& rewards)
    {
        ResultPopupRewards popup;
        rewards.FillRewardsTarget(popup);
    }

    Engine::Task<> BattleScreens::WaitForResultHidden()
    {
        auto operation = m_ResultPopup;
        if (operation == nullptr)
            throw std::logic_error("No result popup to wait on: none was shown.");
        co_await operation->WaitForHide();
    }
} // namespace Scripts::Runtime::Battle

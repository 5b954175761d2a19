#pragma once

#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/Commands/ScreenCommands/ShowScreenCommand.h"
#include "game/Data/IGameStateDataService.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Scripts::Runtime::Commands::ScreenCommands
{
    // A gift given once (a holiday's chest): the subclass shows its own popup first, then this
    // step rolls the chest, shows the chest-reward popup and marks the gift as given under the
    // reward key. The key is written as soon as the popup is shown, which is when it grants, so
    // quitting while it is open cannot give the gift twice.
    template <typename T> class ShowOneTimeRewardPopupCommand : public Boothstrap::Commands::ShowScreenCommand<T>
    {
        using Base = Boothstrap::Commands::ShowScreenCommand<T>;

    public:
        ShowOneTimeRewardPopupCommand(std::string rewardKey, int32_t priority,
                                      const typename Base::Categories& categories,
                                      typename Base::ConditionPtr condition, bool repeatable, bool blocking,
                                      bool important)
            : Base(priority, categories, std::move(condition), repeatable, blocking, important),
              m_rewardKey(std::move(rewardKey))
        {
        }

        const std::string& RewardKey() const { return m_rewardKey; }

    protected:
        // The chest whose rewards are given.
        virtual const Rewards::ZelvanRewardChest& OneTimeChest() const = 0;

        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override
        {
            Base::OnSetContexts(locator);
            m_DataService = locator.Get<Data::IGameStateDataService>();
            m_RewardService = locator.Get<Rewards::IZelvanRewardService>();
            m_ZelvanConfiguration = locator.Get<Configuration::IZelvanConfiguration>();
            m_BattleProgressService = locator.Get<Arena::IBattleProgressService>();
        }

        Engine::Task<> ShowScreen() override
        {
            if (m_DataService == nullptr || m_RewardService == nullptr || m_ZelvanConfiguration == nullptr ||
                m_BattleProgressService == nullptr)
                throw std::logic_error(this->CmdName() + " lacks a service to give its reward");
            const Rewards::ZelvanRewardChest& chest = OneTimeChest();
            Screens::Popups::ChestRewardScreenData data;
            data.Rewards = m_RewardService->GetRewards(chest, m_BattleProgressService->ArenaRank());
            if (chest.Chest != nullptr)
            {
                data.RewardGraphic = chest.Chest->Type.Get();
                const Rewards::IRewardChestDefinitions* definitions = m_ZelvanConfiguration->ChestDefinitions();
                data.DoubleRewardsAvailable =
                    definitions != nullptr && definitions->DoubleRewardsAvailable(data.RewardGraphic);
            }
            auto operation = this->ScreenHolder().Show(Screens::Popups::ChestRewardPopup::ID, std::move(data), true);
            co_await operation->WaitForShow();
            m_DataService->SetValue(m_rewardKey, true);
            co_await operation->WaitForHide();
        }

        Data::IGameStateDataService* m_DataService = nullptr;
        Rewards::IZelvanRewardService* m_RewardService = nullptr;
        Configuration::IZelvanConfiguration* m_ZelvanConfiguration = nullptr;
        Arena::IBattleProgressService* m_BattleProgressService = nullptr;
        std::string m_rewardKey;
    };
} // namespace Scripts::Runtime::Commands::ScreenCommands

#pragma once

#include "game/Commands/ScreenCommands/ShowScreenCommand.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Popups/ChestRewardScreenData.h"

#include <optional>

namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}

namespace Scripts::Runtime::Rewards
{
    class IRewardAmountServiceFactory;
}

namespace Scripts::Runtime::Boothstrap::Commands
{
    // Grants an announced payload of rewards and shows it in the chest-reward popup, holding the
    // processor until the player closes it. The announcer only computes the rewards, so they are
    // credited when this runs. A chest's payload shows the chest and may be doubled when its kind
    // allows, a quest's always may, any other never.
    class ShowRewardsGainCommand
        : public ShowScreenCommand<Screens::Popups::ChestRewardPopup, Screens::Popups::ChestRewardScreenData>
    {
    public:
        ShowRewardsGainCommand(int32_t priority, const Categories& categories, ConditionPtr condition,
                               std::optional<Scripts::Events::RewardsAcquiredArgs> rewards);

        std::string_view TypeName() const override { return "ShowRewardsGainCommand"; }

    protected:
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        Engine::Task<> ShowScreen() override;
        // After the popup has closed.
        virtual void OnRewardsClaimed() {}

        std::optional<Scripts::Events::RewardsAcquiredArgs> m_RewardsArgs;
        Configuration::IZelvanConfiguration* m_ZelvanConfiguration = nullptr;
        Rewards::IRewardAmountServiceFactory* m_RewardServiceFactory = nullptr;

    private:
        Screens::Popups::ChestRewardScreenData BuildScreenData() const;
    };
} // namespace Scripts::Runtime::Boothstrap::Commands

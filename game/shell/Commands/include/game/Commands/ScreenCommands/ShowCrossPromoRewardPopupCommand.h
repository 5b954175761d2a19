#pragma once

#include "game/Analytics/ZelvanCrossPromoItem.h"
#include "game/Commands/ScreenCommands/ShowRewardsGainCommand.h"

#include <memory>

namespace Korvel::Framework::Currencies
{
    class GameCurrency;
}

namespace Scripts::Runtime::Analytics
{
    class IZelvanCrossPromoService;
}

namespace Scripts::Runtime::Boothstrap::Commands
{
    // The gems for installing a promoted app: granted and shown like any announced reward, and
    // the install counted as rewarded only once the popup has closed. Without an active item it
    // shows nothing.
    class ShowCrossPromoRewardPopupCommand : public ShowRewardsGainCommand
    {
    public:
        ShowCrossPromoRewardPopupCommand(int32_t priority, const Categories& categories, ConditionPtr condition);

        std::string_view TypeName() const override { return "ShowCrossPromoRewardPopupCommand"; }

    protected:
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        Engine::Task<> ShowScreen() override;
        void OnRewardsClaimed() override;
        // The settings' gems; none when the settings are not loaded.
        virtual std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> GemsCurrency() const;

    private:
        // Finds the active item and keeps it.
        bool OnPrepareAndShow();
        Scripts::Events::RewardsAcquiredArgs GetRewards() const;

        Analytics::IZelvanCrossPromoService* m_ZelvanCrossPromoService = nullptr;
        Analytics::ZelvanCrossPromoItem m_PromoItemToProcess;
    };
} // namespace Scripts::Runtime::Boothstrap::Commands

/*
 * Gives the player gems for an installed cross-promotion item, using the reward flow of
 * ShowRewardsGainCommand. ShowScreen stores the active item, turns it into reward arguments and
 * hands over to the base, which grants them, shows the popup and calls OnRewardsClaimed once it is
 * hidden. The stored item links these steps, so it must not change during a run.
 */
#include "game/Commands/ScreenCommands/ShowCrossPromoRewardPopupCommand.h"

#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "game/Analytics/IZelvanCrossPromoService.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::Boothstrap::Commands
{
    // Starts without rewards because they depend on the item found at run time; ShowScreen fills
    // them in.
    ShowCrossPromoRewardPopupCommand::ShowCrossPromoRewardPopupCommand(int32_t priority, const Categories& categories,
                                                                       ConditionPtr condition)
        : ShowRewardsGainCommand(priority, categories, std::move(condition), std::nullopt)
    {
    }

    void ShowCrossPromoRewardPopupCommand::OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        ShowRewardsGainCommand::OnSetContexts(locator);
        m_ZelvanCrossPromoService = locator.Get<Analytics::IZelvanCrossPromoService>();
    }

    // Besides answering whether there is an item, this stores it for GetRewards and
    // OnRewardsClaimed, so it has to run before both.
    bool ShowCrossPromoRewardPopupCommand::OnPrepareAndShow()
    {
        if (m_ZelvanCrossPromoService == nullptr)
            throw std::logic_error(CmdName() + " has no cross-promotion service to ask");
        return m_ZelvanCrossPromoService->TryGetActivePromoItem(m_PromoItemToProcess);
    }

    // Builds a single gem amount from the stored item: a GemsReward of 50 gives one entry of 50.
    // The CrossPromo source matches neither the chest nor the quest case in the base's
    // BuildScreenData.
    Scripts::Events::RewardsAcquiredArgs ShowCrossPromoRewardPopupCommand::GetRewards() const
    {
        auto gems = std::make_shared<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>();
        gems->Currency = GemsCurrency();
        gems->SetAmount(m_PromoItemToProcess.Config.GemsReward);
        return Scripts::Events::RewardsAcquiredArgs::Create(
            {std::move(gems)}, Scripts::Events::RewardSource::CrossPromo, 0, m_PromoItemToProcess.Id, std::string());
    }

    Engine::Task<> ShowCrossPromoRewardPopupCommand::ShowScreen()
    {
        const bool found = OnPrepareAndShow();
        if (!found)
            co_return;
        // Must be set before the base runs, since the base treats missing arguments as an error
        // and ends without a popup.
        m_RewardsArgs = GetRewards();
        co_await ShowRewardsGainCommand::ShowScreen();
    }

    // The service is used unchecked because OnPrepareAndShow has already thrown if it was missing.
    void ShowCrossPromoRewardPopupCommand::OnRewardsClaimed()
    {
        m_ZelvanCrossPromoService->RecordInstallationClaimed(m_PromoItemToProcess.Id);
    }

    // Null when the currency settings are absent or of another type.
    std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> ShowCrossPromoRewardPopupCommand::GemsCurrency() const
    {
        const auto* currencies =
            dynamic_cast<const Settings::CurrencySettings*>(Settings::SettingsManager::CurrencySettings());
        return currencies != nullptr ? currencies->Gems.Shared() : nullptr;
    }
} // namespace Scripts::Runtime::Boothstrap::Commands

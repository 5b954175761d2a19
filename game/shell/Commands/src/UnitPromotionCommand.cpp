/*
 * Claims one map promotion and shows its reward. OnSetContexts fetches the services, and
 * OnExecuteAsync then looks up the promotion by id, prepares the reward and hands the claim flow
 * two callbacks: one that produces the reward data and one that reports the claim to the service.
 * Bad state ends in std::logic_error before any screen is shown.
 */
#include "game/Commands/Commands/UnitPromotionCommand.h"

#include "ClaimFlow.h"
#include "game/MapPromotions/IMapPromotionService.h"
#include "game/MapPromotions/MapPromotionData.h"
#include "game/Rewards/UpgradeCardRewardsDefinition.h"
#include "game/Settings/MapPromotionSettings.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Scripts::Runtime::Boothstrap::Commands
{
    UnitPromotionCommand::UnitPromotionCommand(int32_t priority, const Categories& categories,
                                               std::shared_ptr<Korvel::Framework::Conditions::Condition> condition,
                                               int32_t promotionId)
        : Command(priority, ::Scripts::Runtime::Commands::TutorialCommands::CategoryKeys(categories)),
          m_MapPromotionID(promotionId)
    {
        m_Condition = std::move(condition);
    }

    void UnitPromotionCommand::OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        m_MapPromotionService = locator.Get<::Scripts::Cards::IMapPromotionService>();
    }

    Engine::Task<> UnitPromotionCommand::OnExecuteAsync()
    {
        // OnSetContexts stores the service without a check, so a missing one is first noticed
        // here.
        if (m_MapPromotionService == nullptr)
            throw std::logic_error(CmdName() + " has no map promotion service to claim from");
        ::Scripts::Cards::MapPromotionData* promotion = m_MapPromotionService->GetMapPromotion(m_MapPromotionID);
        if (promotion == nullptr || promotion->Settings == nullptr)
            throw std::logic_error("No map promotion " + std::to_string(m_MapPromotionID) + " to claim");
        const Rewards::UpgradeCardRewardsDefinition* upgrades = promotion->Settings->UpgradeCard.Get();
        if (upgrades == nullptr || upgrades->Rewards.empty())
            throw std::logic_error("Map promotion " + std::to_string(m_MapPromotionID) +
                                   " has no upgrade card to reward");
        // Only the first card is granted, whatever the claim screen previews.
        auto granted = std::make_shared<Rewards::UpgradeCardRewardsDefinition>();
        // Builds a separate definition and leaves the shared settings untouched. With three cards
        // configured, the new list holds just the first; the emptiness test above makes front()
        // valid.
        granted->Rewards = {Rewards::UpgradeCardRewardDefinition{upgrades->Rewards.front().UpgradeCard}};
        auto& holder = ClaimScreenHolder(m_ScreenHolderLocator, CmdName());
        // Captures the shared pointer by value, so the definition lives as long as any copy of
        // this callback.
        auto rewards = [granted]
        {
            Screens::Popups::ChestRewardScreenData data;
            data.Rewards = granted->Generate(1.0f);
            return data;
        };
        // The claim is reported only from this callback, so an error thrown earlier leaves the
        // promotion unreported. The callback captures this, so the command must stay alive until
        // the flow ends.
        co_await ShowClaimAndRewards(holder, {promotion->ID, true}, rewards,
                                     [this] { m_MapPromotionService->RewardWasClaimed(m_MapPromotionID); });
    }
} // namespace Scripts::Runtime::Boothstrap::Commands

/*
 * Turns a list of upgrade card entries into previews to show and amounts to grant. Both walks
 * resolve each entry's card asset, log and skip an entry without one, and keep the order of the
 * rest. Previews also carry the reward type from the loaded settings and take their icon and name
 * from a card variant.
 */
#include "game/Rewards/UpgradeCardRewardsDefinition.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/Rewards/RewardsSettings.h"
#include "game/Rewards/UpgradeCardRewardAmount.h"
#include "game/Rewards/UpgradeCardRewardPreview.h"

#include "LoadedSetting.h"

#include <optional>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Rewards
{
    namespace
    {
        // The reward type upgrade previews show: the rewards settings' upgrade type; none before
        // the settings are loaded.
        std::shared_ptr<Korvel::Framework::MetaRewards::RewardType> UpgradeRewardType()
        {
            const auto* rewards = LoadedSetting<Settings::RewardsSettings>();
            if (rewards == nullptr || rewards->Types == nullptr)
                return nullptr;
            return rewards->Types->UpgradeCardReward.Shared();
        }

        void ReportMissingCard(const UpgradeCardRewardsDefinition& definition, const UpgradeCardRewardDefinition& entry)
        {
            // The card name comes from the entry's link, as there is no asset to ask.
            LoggingConfiguration::GetLogger<UpgradeCardRewardsDefinition>().Error(
                "{}: the upgrade card \"{}\" is not there; the entry gives nothing", definition.Name(),
                entry.UpgradeCard.Name());
        }
    } // namespace

    UpgradeCardRewardPreview::UpgradeCardRewardPreview(std::shared_ptr<::Scripts::Cards::UnitCard> upgradeCard,
                                                       std::shared_ptr<Korvel::Framework::MetaRewards::RewardType> type)
        : m_UpgradeCard(std::move(upgradeCard)), m_Type(std::move(type))
    {
        // Tests the member, since the parameter has been moved from. Without a card the id, icon
        // and name keep their defaults.
        if (m_UpgradeCard == nullptr)
            return;
        m_RewardId = m_UpgradeCard->Id();
        std::optional<::Scripts::Cards::UnitCardReference> variant;
        // Icon and name are set only if the call succeeds and fills the variant; otherwise the
        // preview has just its id.
        if (m_UpgradeCard->TryGetVariant(1, variant, true) && variant.has_value())
        {
            m_ItemIcon = variant->Icon();
            m_RewardName = variant->Label();
        }
    }

    std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>>
    UpgradeCardRewardsDefinition::Preview(float)
    {
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>> previews;
        // Looked up once and shared by all previews. It may be null, and the previews are made all
        // the same.
        const auto type = UpgradeRewardType();
        for (const auto& entry : Rewards)
        {
            auto card = entry.UpgradeCard.Asset();
            if (card == nullptr)
            {
                ReportMissingCard(*this, entry);
                // Skipping makes the result shorter than Rewards, so positions in the two lists
                // need not match: if the first card is absent, preview 0 belongs to entry 1.
                continue;
            }
            previews.push_back(std::make_shared<UpgradeCardRewardPreview>(std::move(card), type));
        }
        return previews;
    }

    std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>>
    UpgradeCardRewardsDefinition::Generate(float)
    {
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> amounts;
        for (const auto& entry : Rewards)
        {
            auto card = entry.UpgradeCard.Asset();
            if (card == nullptr)
            {
                ReportMissingCard(*this, entry);
                continue;
            }
            // Only the card is set; the amount keeps its default of 1.
            auto upgrade = std::make_shared<UpgradeCardRewardAmount>();
            upgrade->UpgradeCard = std::move(card);
            amounts.push_back(std::move(upgrade));
        }
        return amounts;
    }
} // namespace Scripts::Runtime::Rewards

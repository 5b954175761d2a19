/*
 * Presents a unit card upgrade through the general reward preview interface. The id, icon and name
 * sit in fields of the preview, so the getters return stored values and do not go back to the
 * card.
 */
#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/MetaRewards/Interfaces/IRewardPreview.h"
#include "framework/MetaRewards/RewardType.h"
#include "game/UnitCards/UnitCard.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Scripts::Runtime::Rewards
{
    // What an upgrade-card reward shows: the card's first variant (its icon and name, both empty
    // when the card has no variant), one of it.
    class UpgradeCardRewardPreview final : public Korvel::Framework::MetaRewards::Interfaces::IRewardPreview
    {
    public:
        ENGINE_DECLARE_BASES(UpgradeCardRewardPreview, Korvel::Framework::MetaRewards::Interfaces::IRewardPreview);

        UpgradeCardRewardPreview(std::shared_ptr<::Scripts::Cards::UnitCard> upgradeCard,
                                 std::shared_ptr<Korvel::Framework::MetaRewards::RewardType> type);

        const std::shared_ptr<::Scripts::Cards::UnitCard>& UpgradeCard() const { return m_UpgradeCard; }

        // The card's id.
        int32_t RewardId() const override { return m_RewardId; }
        std::shared_ptr<Korvel::Framework::MetaRewards::RewardType> Type() const override { return m_Type; }
        // Lowest and highest amount are both 1, because an upgrade has no range to roll.
        Engine::Vector2Int PossibleAmounts() const override { return {1, 1}; }
        std::shared_ptr<Engine::Render::Sprite> ItemIcon() const override { return m_ItemIcon; }
        std::string RewardName() const override { return m_RewardName; }

    private:
        // Shared ownership keeps the card alive for as long as the preview exists.
        std::shared_ptr<::Scripts::Cards::UnitCard> m_UpgradeCard;
        // Stays 0 unless the constructor sets it.
        int32_t m_RewardId = 0;
        std::shared_ptr<Korvel::Framework::MetaRewards::RewardType> m_Type;
        std::shared_ptr<Engine::Render::Sprite> m_ItemIcon;
        std::string m_RewardName;
    };
} // namespace Scripts::Runtime::Rewards

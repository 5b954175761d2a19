#pragma once

#include "engine/core/ObjectRef.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine::Render
{
    class Sprite;
}

namespace Korvel::Framework::Currencies
{
    class GameCurrency;
}

namespace Korvel::Framework::MetaRewards::RewardChest
{
    class RewardChestType;
}

namespace Scripts::Cards
{
    class GameCard;
}

namespace Scripts::Runtime::Interaction
{
    class MapInteractableObject;
    class PickableItemType;
} // namespace Scripts::Runtime::Interaction

namespace Scripts::Runtime::Screens::Popups
{
    // One line of a gated zone's summary: what kind of reward, its icon and how many.
    struct VipZoneReward
    {
        // The values are the display order.
        enum class Type : int32_t
        {
            Chest = 0,
            Gems = 1,
            Gold = 2,
            Resource = 3,
            Card = 4,
            Special = 5,
            CompetitionScore = 6,
        };

        Type RewardType = Type::Chest;
        std::shared_ptr<Engine::Render::Sprite> Sprite;
        int32_t Count = 0;
    };

    // What a zone pays, one line per rewarding asset: the same currency, chest type, card or item
    // kind met in several objects adds up in one line.
    class VipZoneRewardCollection
    {
    public:
        using GameCurrency = Korvel::Framework::Currencies::GameCurrency;

        // The two currencies that count as Gold and Gems; either may be none.
        VipZoneRewardCollection(const GameCurrency* gold, const GameCurrency* gems) : m_Gold(gold), m_Gems(gems) {}

        void AddCurrency(const GameCurrency& currency, int32_t amount);
        // Loads the kind's icon, blocking, on every call.
        void AddSpecialPickable(const Interaction::PickableItemType& itemType, int32_t count);
        void AddChest(const Korvel::Framework::MetaRewards::RewardChest::RewardChestType& chestType);
        void AddCard(const Scripts::Cards::GameCard& card, int32_t count);
        // A later promotion replaces an earlier one.
        void AddPromotion(int32_t mapPromotionId) { PromotionId = mapPromotionId; }
        void AddCompetitionScore(const GameCurrency& currency, int32_t amount);

        // The lines by type; lines of one type in the order their assets first came.
        std::vector<VipZoneReward> Get() const;

        std::optional<int32_t> PromotionId;

    private:
        void Store(const void* asset, VipZoneReward reward);

        const GameCurrency* m_Gold;
        const GameCurrency* m_Gems;
        std::vector<std::pair<const void*, VipZoneReward>> m_Rewards;
    };

    // Reads a zone's map objects into a summary of what they pay.
    class VipGatePopupContentFilter
    {
    public:
        using GameCurrency = Korvel::Framework::Currencies::GameCurrency;

        VipGatePopupContentFilter(const GameCurrency* gold, const GameCurrency* gems) : m_Gold(gold), m_Gems(gems) {}

        // Missing entries are skipped and counted in one warning.
        VipZoneRewardCollection FilterData(
            const std::vector<Engine::ObjectRef<Interaction::MapInteractableObject>>& content) const;

    private:
        void TryAddItems(VipZoneRewardCollection& collection, const Interaction::MapInteractableObject& object) const;

        const GameCurrency* m_Gold;
        const GameCurrency* m_Gems;
    };
} // namespace Scripts::Runtime::Screens::Popups

#pragma once

#include "framework/MetaCards/IGameCard.h"
#include "framework/MetaCards/IGameCardUpgrade.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Korvel::Framework::MetaCards
{
    // A card the player owns: the definition (TCard, a card with per-level TAttributes), the
    // player's state of it (TStats) and what its next level takes. The state is the very record
    // the card database holds, so count and level changes show through at once; the upgrade
    // details change only when the database sets the instance up again.
    template <typename TCard, typename TAttributes, typename TStats>
    class GameCardInstance : public virtual IConcreteCard
    {
    public:
        using CardClass = TCard;
        using AttributesClass = TAttributes;
        using StatsClass = TStats;

        GameCardInstance() = default;
        virtual ~GameCardInstance() = default;

        void Setup(std::shared_ptr<TCard> card, std::shared_ptr<TStats> stats,
                   std::shared_ptr<IGameCardUpgrade> upgradeDetails)
        {
            m_Card = std::move(card);
            m_CurrentStats = std::move(stats);
            m_UpgradeDetails = std::move(upgradeDetails);
        }

        // The card's id; setting it changes nothing.
        int32_t Id() const override { return m_Card->Id(); }
        void SetId(int32_t) override {}

        const std::shared_ptr<TCard>& Card() const { return m_Card; }
        std::string DisplayName() const override { return m_Card->DisplayName(); }
        std::shared_ptr<Engine::Render::Sprite> Icon() const override { return m_Card->Icon(); }
        const GameCardType* Type() const override { return m_Card->Type(); }
        std::string Description() const override { return m_Card->Description(); }
        const GameCardRarity* Rarity() const override { return m_Card->Rarity(); }

        TStats* CurrentStats() const { return m_CurrentStats.get(); }
        const std::shared_ptr<TStats>& SharedStats() const { return m_CurrentStats; }
        IGameCardDynamicStats* CurrentState() const override { return m_CurrentStats.get(); }
        // The attributes of the stored level (clamped to the card's levels).
        const TAttributes& CurrentAtributes() const { return m_Card->GetLevelAttributes(m_CurrentStats->Level()); }

        IGameCardUpgrade* UpgradeDetails() const override { return m_UpgradeDetails.get(); }

        bool IsUpgradable() const override
        {
            return m_UpgradeDetails != nullptr &&
                   m_CurrentStats->Count() >= m_UpgradeDetails->CardsNeededForNextLevel() &&
                   m_CurrentStats->Level() < m_UpgradeDetails->MaxLevel();
        }

        bool IsFullyUpgraded() const override
        {
            return m_UpgradeDetails != nullptr && m_CurrentStats->Level() >= m_UpgradeDetails->MaxLevel();
        }

    protected:
        std::shared_ptr<TCard> m_Card;
        std::shared_ptr<TStats> m_CurrentStats;
        std::shared_ptr<IGameCardUpgrade> m_UpgradeDetails;
    };
} // namespace Korvel::Framework::MetaCards

#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaCards/PlayerCardsDatabseScriptableService.h"
#include "game/UnitCards/UnOwnedZelvanCard.h"
#include "game/UnitCards/UnitCardsRepositoryService.h"
#include "game/UnitCards/ZelvanPlayerCardsDatabase.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Cards::Units
{
    using UnitCardsDatabaseBase = Korvel::Framework::MetaCards::PlayerCardsDatabseScriptableService<
        ZelvanUnitCard, Scripts::Cards::UnitCard, Scripts::Runtime::Units::UnitStats, UnitDynamicStats>;

    class IUnitCardsPlayerDatabase
        : public virtual Korvel::Framework::MetaCards::IPlayerCardsDatabaseService<
              ZelvanUnitCard, Scripts::Cards::UnitCard, Scripts::Runtime::Units::UnitStats, UnitDynamicStats>
    {
    public:
        ENGINE_DECLARE_BASES(
            IUnitCardsPlayerDatabase,
            Korvel::Framework::MetaCards::IPlayerCardsDatabaseService<
                ZelvanUnitCard, Scripts::Cards::UnitCard, Scripts::Runtime::Units::UnitStats, UnitDynamicStats>);

        using Korvel::Framework::MetaCards::IPlayerCardsDatabase<ZelvanUnitCard, Scripts::Cards::UnitCard,
                                                                 Scripts::Runtime::Units::UnitStats,
                                                                 UnitDynamicStats>::GetOwnedCards;

        // The owned cards among the references, in order (each card asset is loaded).
        virtual std::vector<std::shared_ptr<ZelvanUnitCard>> GetOwnedCards(
            const std::vector<Scripts::Cards::UnitCardReference>& references) = 0;
        // The references whose card is owned, in order.
        virtual std::vector<Scripts::Cards::UnitCardReference> FilterOwnedCards(
            const std::vector<Scripts::Cards::UnitCardReference>& references) = 0;
        // Promotes an owned card to its next variant; false (and no change) for a card not owned
        // or already at its last variant.
        virtual bool IncreaseCardVariant(int32_t cardId) = 0;
        // The cards not owned with their unlock data; Unlocked answers for the given rank.
        virtual std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards(
            const std::vector<std::shared_ptr<Scripts::Cards::UnitCard>>& allCards, int32_t arenaRank) = 0;
        // The references not owned, without loading their cards; Unlocked answers for the highest
        // rank reached.
        virtual std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanUnitCard>> GetUnOwnedCards(
            const std::vector<Scripts::Cards::UnitCardReference>& references) = 0;
    };

    // The player's unit cards, saved under "Player_Unit_Cards" at once after every change. A
    // player of an older version whose cards sit under "Cards" gets them once, each at the level
    // its copy count reaches. It starts at priority 2, before the profile services.
    class UnitCardsPlayerDatabaseService : public ZelvanPlayerCardsDatabase<UnitCardsDatabaseBase>,
                                           public IUnitCardsPlayerDatabase
    {
    public:
        ENGINE_DECLARE_BASES(UnitCardsPlayerDatabaseService, UnitCardsDatabaseBase, IUnitCardsPlayerDatabase,
                             Boothstrap::IInitializableContext);

        UnitCardsPlayerDatabaseService() = default;
        UnitCardsPlayerDatabaseService(const UnitCardsPlayerDatabaseService& other)
            : ZelvanPlayerCardsDatabase<UnitCardsDatabaseBase>(other), UnitsRepository(other.UnitsRepository)
        {
        }

        using UnitCardsDatabaseBase::AddCard;
        using UnitCardsDatabaseBase::GetOwnedCards;
        using UnitCardsDatabaseBase::GetUnOwnedCards;
        using UnitCardsDatabaseBase::UpgradeCard;

        std::shared_ptr<Engine::DataAsset> Clone() const override
        {
            return std::make_shared<UnitCardsPlayerDatabaseService>(*this);
        }

        std::string Key() const override { return "Player_Unit_Cards"; }
        std::string MigrationKey() const override { return "Cards"; }
        // Each old entry at the level its count reaches for its card's rarity.
        State MigrateData(const Korvel::Framework::MetaCards::MigrationCardData& data) override;

        // The owned view of a card: the variant's definition once promoted, the base card's
        // upgrade details.
        std::shared_ptr<ZelvanUnitCard> GetConcreteCard(const std::shared_ptr<Scripts::Cards::UnitCard>& card) override;

        std::vector<std::shared_ptr<ZelvanUnitCard>> GetOwnedCards(
            const std::vector<Scripts::Cards::UnitCardReference>& references) override;
        std::vector<Scripts::Cards::UnitCardReference> FilterOwnedCards(
            const std::vector<Scripts::Cards::UnitCardReference>& references) override;
        bool IncreaseCardVariant(int32_t cardId) override;
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards(
            const std::vector<std::shared_ptr<Scripts::Cards::UnitCard>>& allCards, int32_t arenaRank) override;
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanUnitCard>> GetUnOwnedCards(
            const std::vector<Scripts::Cards::UnitCardReference>& references) override;

        // Designer field.
        Engine::AssetLink<UnitCardsRepositoryService> UnitsRepository;

    protected:
        std::shared_ptr<Korvel::Framework::MetaCards::UnOwnedCard> AddUnownedCardDetails(
            std::shared_ptr<Korvel::Framework::MetaCards::UnOwnedCard> card) override;
        void OnCardCountChange(int32_t cardId, int32_t from, int32_t to) override;
        void OnCardLevelChange(int32_t cardId, int32_t levelChange) override;
    };
} // namespace Scripts::Runtime::Cards::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Cards::Units::UnitCardsPlayerDatabaseService>()
{
    using T = Scripts::Runtime::Cards::Units::UnitCardsPlayerDatabaseService;
    return Record<T>("UnitCardsPlayerDatabaseService")
        .Field("UnitsRepository", &T::UnitsRepository)
        .Field("upgradeCalculations", &T::upgradeCalculations)
        .Field("upgradeCalculationsDetails", &T::upgradeCalculationsDetails);
}

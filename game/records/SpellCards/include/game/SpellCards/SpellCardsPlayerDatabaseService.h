/*
 * Holds the player's owned spell cards and describes the ones still missing. The shared base
 * templates supply the common database; the class here adds the save keys, the migration of an old
 * record, the spell unlock data for cards not owned, and the notices for count and level changes.
 * ZelvanSpellCardService reaches it through ISpellCardsPlayerDatabase and hands it the card list
 * from the repository with each query. Migration is the one path that uses the SpellRepository
 * link, and it needs upgradeCalculations to be set as well.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaCards/PlayerCardsDatabseScriptableService.h"
#include "game/SpellCards/SpellCardsRepositoryScriptableService.h"
#include "game/SpellCards/ZelvanSpellCard.h"
#include "game/UnitCards/UnOwnedZelvanCard.h"
#include "game/UnitCards/ZelvanPlayerCardsDatabase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Spells
{
    using SpellCardsDatabaseBase = Korvel::Framework::MetaCards::PlayerCardsDatabseScriptableService<
        ZelvanSpellCard, Scripts::Cards::Spells::SpellCard, Scripts::Cards::Spells::SpellCardStats,
        Scripts::Runtime::Cards::Units::UnitDynamicStats>;

    // The using-declaration inside keeps the inherited GetUnOwnedCards visible: declaring the
    // overload with a rank would otherwise hide it, and ZelvanSpellCardService calls both. The
    // base is inherited virtually, so a class that also reaches it virtually by another path holds
    // one copy of it and not two ambiguous ones.
    class ISpellCardsPlayerDatabase
        : public virtual Korvel::Framework::MetaCards::IPlayerCardsDatabaseService<
              ZelvanSpellCard, Scripts::Cards::Spells::SpellCard, Scripts::Cards::Spells::SpellCardStats,
              Scripts::Runtime::Cards::Units::UnitDynamicStats>
    {
    public:
        ENGINE_DECLARE_BASES(
            ISpellCardsPlayerDatabase,
            Korvel::Framework::MetaCards::IPlayerCardsDatabaseService<
                ZelvanSpellCard, Scripts::Cards::Spells::SpellCard, Scripts::Cards::Spells::SpellCardStats,
                Scripts::Runtime::Cards::Units::UnitDynamicStats>);

        using Korvel::Framework::MetaCards::IPlayerCardsDatabase<
            ZelvanSpellCard, Scripts::Cards::Spells::SpellCard, Scripts::Cards::Spells::SpellCardStats,
            Scripts::Runtime::Cards::Units::UnitDynamicStats>::GetUnOwnedCards;

        // The cards not owned with their unlock data; Unlocked answers for the given rank.
        virtual std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards(
            const std::vector<std::shared_ptr<Scripts::Cards::Spells::SpellCard>>& allCards, int32_t arenaRank) = 0;
    };

    // The player's spell cards, saved under "Player_Spell_Cards" at once after every change; an
    // older version's "Spell_Cards" record is taken over once, each card at the level its copy
    // count reaches. It starts at priority 2, before the profile services.
    class SpellCardsPlayerDatabaseService
        : public Scripts::Runtime::Cards::Units::ZelvanPlayerCardsDatabase<SpellCardsDatabaseBase>,
          public ISpellCardsPlayerDatabase
    {
    public:
        ENGINE_DECLARE_BASES(SpellCardsPlayerDatabaseService, SpellCardsDatabaseBase, ISpellCardsPlayerDatabase,
                             Boothstrap::IInitializableContext);

        SpellCardsPlayerDatabaseService() = default;
        // Names what a copy takes over: the database base and the repository link. The interface
        // base is default-constructed. A field added to this class has to be added to this list
        // too, or copies, and so clones, silently get its default value.
        SpellCardsPlayerDatabaseService(const SpellCardsPlayerDatabaseService& other)
            : ZelvanPlayerCardsDatabase<SpellCardsDatabaseBase>(other), SpellRepository(other.SpellRepository)
        {
        }

        using SpellCardsDatabaseBase::AddCard;
        using SpellCardsDatabaseBase::GetOwnedCards;
        using SpellCardsDatabaseBase::GetUnOwnedCards;
        using SpellCardsDatabaseBase::UpgradeCard;

        // Copies with the constructor above. A class derived from this one has to override it
        // again, or its clones are cut down to this type.
        std::shared_ptr<Engine::DataAsset> Clone() const override
        {
            return std::make_shared<SpellCardsPlayerDatabaseService>(*this);
        }

        std::string Key() const override { return "Player_Spell_Cards"; }
        std::string MigrationKey() const override { return "Spell_Cards"; }
        State MigrateData(const Korvel::Framework::MetaCards::MigrationCardData& data) override;

        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards(
            const std::vector<std::shared_ptr<Scripts::Cards::Spells::SpellCard>>& allCards,
            int32_t arenaRank) override;

        // Designer field.
        Engine::AssetLink<SpellCardsRepositoryScriptableService> SpellRepository;

    protected:
        std::shared_ptr<Korvel::Framework::MetaCards::UnOwnedCard> AddUnownedCardDetails(
            std::shared_ptr<Korvel::Framework::MetaCards::UnOwnedCard> card) override;
        void OnCardCountChange(int32_t cardId, int32_t from, int32_t to) override;
        void OnCardLevelChange(int32_t cardId, int32_t levelChange) override;
    };
} // namespace Scripts::Runtime::Spells

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Spells::SpellCardsPlayerDatabaseService>()
{
    using T = Scripts::Runtime::Spells::SpellCardsPlayerDatabaseService;
    // The field names are strings apart from the members, so renaming a member leaves its
    // described name as it was. The last two fields are inherited, yet are listed here under this
    // class.
    return Record<T>("SpellCardsPlayerDatabaseService")
        .Field("SpellRepository", &T::SpellRepository)
        .Field("upgradeCalculations", &T::upgradeCalculations)
        .Field("upgradeCalculationsDetails", &T::upgradeCalculationsDetails);
}

/*
 * Implements the spell card service on top of the database and the repository. Initialize stores
 * both and indexes the designers' spells; GetHeroSpell then combines an indexed spell with the
 * card's level from the database and its mana cost at that level. Adding and upgrading are passed
 * straight to the database, which also sends the change messages. The list queries start from the
 * repository's cards and filter them by ownership, unlock rank or upgrade state, building a new
 * list for each call.
 */
#include "game/SpellCards/ZelvanSpellCardService.h"

#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/SpellCards/SpellCardsPlayerDatabaseService.h"
#include "game/UnitCards/CardUnlocking.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Spells
{
    using Korvel::Framework::MetaCards::IConcreteCard;
    using Scripts::Cards::UnOwnedZelvanCard;

    void ZelvanSpellCardService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        auto* database = locator.Get<ISpellCardsPlayerDatabase>();
        auto* repository = locator.Get<ISpellCardsRepositoryService>();
        // Checked before anything is stored, so a failed lookup leaves the service as it was. The
        // configuration is passed on unchecked because it may be null.
        if (database == nullptr || repository == nullptr)
            throw std::invalid_argument("The spell card service needs the spell card database and repository.");
        Initialize(*database, *repository, locator.Get<Configuration::IZelvanConfiguration>());
    }

    void ZelvanSpellCardService::Initialize(ISpellCardsPlayerDatabase& database,
                                            ISpellCardsRepositoryService& repository,
                                            Configuration::IZelvanConfiguration* configuration)
    {
        m_PlayerCardsDatabase = &database;
        m_CardRepository = &repository;
        m_ZelvanConfiguration = configuration;
        // Without this, a second Initialize would meet its own earlier entries and report every
        // spell as a duplicate.
        spells.clear();
        for (const auto& link : Spells)
        {
            // A link that does not load is skipped, so its card has no entry and GetHeroSpell
            // throws std::out_of_range for it.
            const std::shared_ptr<HeroSpell>& spell = link.Shared();
            if (spell == nullptr)
                continue;
            // emplace keeps the existing entry and returns false in second if the id is taken.
            // Throwing here keeps the order of the designer list from deciding which of two spells
            // a card casts.
            if (!spells.emplace(spell->Id(), spell).second)
                throw std::invalid_argument("Two spells of the spell card " + std::to_string(spell->Id()));
        }
    }

    ISpellCardsPlayerDatabase& ZelvanSpellCardService::Database() const
    {
        if (m_PlayerCardsDatabase == nullptr)
            throw std::logic_error("The spell card service is used before it is initialized.");
        return *m_PlayerCardsDatabase;
    }

    ISpellCardsRepositoryService& ZelvanSpellCardService::Repository() const
    {
        if (m_CardRepository == nullptr)
            throw std::logic_error("The spell card service is used before it is initialized.");
        return *m_CardRepository;
    }

    DynamicHeroSpell ZelvanSpellCardService::GetHeroSpell(int32_t cardId)
    {
        // Uses find and not operator[], which would add an empty entry for an unknown id and hide
        // the error.
        const auto found = spells.find(cardId);
        if (found == spells.end())
            throw std::out_of_range("No hero spell for the spell card " + std::to_string(cardId));
        const std::shared_ptr<HeroSpell>& spell = found->second;
        // The level is read first because the spell is constructed with it, and the mana cost
        // below is looked up by that same level.
        DynamicHeroSpell heroSpell(Database().GetCardCurrentStats(cardId)->Level());
        heroSpell.Spell = spell;
        heroSpell.Card = spell->CardReference.Asset();
        // Has to come before the mana cost, which is read through the card.
        if (heroSpell.Card == nullptr)
            throw std::out_of_range("The hero spell " + std::to_string(cardId) + " has no spell card.");
        // The cost belongs to the level: if a card costs 4 mana at level 1 and 3 at level 2, an
        // owner at level 2 gets a spell that costs 3.
        heroSpell.SetManaCost(heroSpell.Card->GetLevelAttributes(heroSpell.Level()).ManaCost);
        return heroSpell;
    }

    std::vector<std::shared_ptr<ZelvanSpellCard>> ZelvanSpellCardService::GeOwnedCards()
    {
        return Database().GetOwnedCards(Repository().GetAllCards());
    }

    std::shared_ptr<ZelvanSpellCard> ZelvanSpellCardService::GetZelvanCard(const std::shared_ptr<SpellCard>& spellCard)
    {
        return Database().GetConcreteCard(spellCard);
    }

    std::shared_ptr<ZelvanSpellCard> ZelvanSpellCardService::GetZelvanCard(int32_t spellCardId)
    {
        // The repository turns the id into a card first, so an unknown id fails there, before the
        // database is asked.
        return GetZelvanCard(Repository().GetCard(spellCardId));
    }

    IConcreteCard& ZelvanSpellCardService::AddZelvanCard(IConcreteCard& card, int32_t count)
    {
        return Database().AddCard(card, count);
    }

    ZelvanSpellCard& ZelvanSpellCardService::AddZelvanCard(ZelvanSpellCard& card, int32_t count)
    {
        return Database().AddCard(card, count);
    }

    void ZelvanSpellCardService::AddZelvanCard(int32_t card, int32_t count)
    {
        Database().AddCard(card, count);
    }

    std::vector<std::shared_ptr<UnOwnedZelvanCard>> ZelvanSpellCardService::GetUnOwnedCards()
    {
        std::vector<std::shared_ptr<UnOwnedZelvanCard>> unowned;
        // This database query returns the framework's general card type, so each entry is cast to
        // the game's type. An entry of another type is left out without a message.
        for (const auto& card : Database().GetUnOwnedCards(Repository().GetAllCards()))
            if (auto zelvan = std::dynamic_pointer_cast<UnOwnedZelvanCard>(card))
                unowned.push_back(std::move(zelvan));
        return unowned;
    }

    std::vector<std::shared_ptr<UnOwnedZelvanCard>> ZelvanSpellCardService::GetUnOwnedCards(int32_t arenaRank)
    {
        // Needs no cast, unlike the version without a rank, since this database overload already
        // returns the game's type.
        return Database().GetUnOwnedCards(Repository().GetAllCards(), arenaRank);
    }

    std::vector<std::shared_ptr<Scripts::Cards::Spells::SpellCard>> ZelvanSpellCardService::GetUnlockedCards()
    {
        // Collects ids first and resolves them in one repository call. Say card 4 is not owned but
        // unlocked, 7 is not owned and locked, 2 is owned and can be upgraded, and 9 is owned and
        // fully upgraded: the ids are 4 and 2.
        std::vector<int32_t> ids;
        for (const auto& card : GetUnOwnedCards())
            if (card->Unlocked)
                ids.push_back(card->Id());
        for (const auto& card : GeOwnedCards())
            if (!card->IsFullyUpgraded())
                ids.push_back(card->Id());
        return Repository().GetCards(ids);
    }

    std::vector<std::shared_ptr<Scripts::Cards::Spells::SpellCard>> ZelvanSpellCardService::GetUnlockedCards(
        int32_t arenaRank)
    {
        // Without a configuration or an unlock table no rank can be checked, so the result is
        // empty: no card is assumed to be unlocked.
        const Scripts::Cards::CardUnlocking* unlocking =
            m_ZelvanConfiguration != nullptr ? m_ZelvanConfiguration->CardUnlocks() : nullptr;
        std::vector<std::shared_ptr<SpellCard>> unlocked;
        if (unlocking == nullptr)
            return unlocked;
        // Ownership plays no part here, and the rank itself is included: with unlock ranks 1, 3
        // and 5, an arenaRank of 3 gives the first two cards.
        for (const auto& card : Repository().GetAllCards())
            if (unlocking->GetUnlockSpellRank(card->Id()) <= arenaRank)
                unlocked.push_back(card);
        return unlocked;
    }

    IConcreteCard& ZelvanSpellCardService::UpgradeZelvanCard(IConcreteCard& card)
    {
        return Database().UpgradeCard(card);
    }

    ZelvanSpellCard& ZelvanSpellCardService::UpgradeZelvanCard(ZelvanSpellCard& card)
    {
        return Database().UpgradeCard(card);
    }

    std::vector<std::shared_ptr<ZelvanSpellCard>> ZelvanSpellCardService::GetMaxedCards()
    {
        std::vector<std::shared_ptr<ZelvanSpellCard>> maxed;
        // A card also counts as maxed when its copies already cover the top level, even if its
        // upgrades are still to be made. With 50 copies needed and 50 owned it is listed at any
        // level.
        for (const auto& card : GeOwnedCards())
            if (card->IsFullyUpgraded() || card->GetRemainingCards(*this) < 1)
                maxed.push_back(card);
        return maxed;
    }

    std::vector<std::shared_ptr<Scripts::Cards::Spells::SpellCard>> ZelvanSpellCardService::GetAllCards()
    {
        return Repository().GetAllCards();
    }

    std::shared_ptr<Korvel::Framework::MetaCards::IGameCardUpgrade> ZelvanSpellCardService::GetCardUpgradeDetails(
        const ZelvanSpellCard& card, int32_t level)
    {
        // The upgrade table works on the card definition and the level given, not on the level the
        // player has reached, so a caller can ask about other levels. The card must hold its
        // definition, which is dereferenced here.
        return Database().UpgradeCalculations().GetNextLevelUpgradeDetails(*card.Card(), level);
    }

    int32_t ZelvanSpellCardService::GetCardsNeededForLevel(const ZelvanSpellCard& card, int32_t level)
    {
        // ZelvanSpellCard::GetMaxCards calls this with the card's top level, so the copies
        // missing, TestAdd and GetMaxedCards all rest on this one figure.
        return Database().UpgradeCalculations().GetCardsNeededForLevel(*card.Card(), level);
    }
} // namespace Scripts::Runtime::Spells

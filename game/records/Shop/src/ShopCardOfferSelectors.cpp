/*
 * Chooses which card goes into a shop slot, in three ways: a random unit or spell, a unit of the
 * rarity set for the slot, or a card fixed for the slot. Each selector gets the slot index and a
 * filter on card ids, and answers null when it has nothing to offer. The card services fetched in
 * Initialize turn references and assets into concrete cards, so Initialize has to run before a
 * selection can find anything through them.
 */
#include "game/Shop/ShopCardOfferSelectors.h"

#include "framework/Core/ILocator.h"
#include "framework/Extensions/ListExtensions.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/SpellCards/IZelvanSpellCardService.h"
#include "game/UnitCards/IZelvanUnitCardService.h"

#include "engine/core/Random.h"

namespace Scripts::Shop
{
    using Korvel::Framework::Core::Extensions::ListExtensions::SelectRandom;
    using Korvel::Framework::MetaCards::IConcreteCard;
    using Scripts::Cards::UnitCardReference;

    // A card without a rarity counts as 0, so callers need no null check of their own.
    int32_t RarityValueOf(const Korvel::Framework::MetaCards::IGameCard& card)
    {
        const auto* rarity = card.Rarity();
        return rarity != nullptr ? rarity->Value : 0;
    }

    void CardServicesSelector::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        m_Units = context.ServiceLocator().Get<Scripts::Runtime::Cards::Units::IZelvanUnitCardService>();
        m_Spells = context.ServiceLocator().Get<Scripts::Runtime::Spells::IZelvanSpellCardService>();
    }

    namespace
    {
        std::shared_ptr<IConcreteCard> UnitRecord(Scripts::Runtime::Cards::Units::IZelvanUnitCardService& units,
                                                  const UnitCardReference& reference)
        {
            return units.GetZelvanCard(reference.Id());
        }
    } // namespace

    // The slot index plays no part here. A draw below m_UnitCardChance goes to units, any other to
    // spells first: with a chance of 0.7, a draw of 0.8 tries a spell and 0.3 a unit.
    std::shared_ptr<IConcreteCard> RandomOfferCardSelector::SelectCard(int32_t, const CardIdFilter& filter)
    {
        std::shared_ptr<IConcreteCard> card;
        const float draw = Engine::Random::Value();
        if (draw >= m_UnitCardChance && m_Spells != nullptr)
        {
            const auto spells = m_Spells->GetUnlockedCards();
            if (!spells.empty())
                if (auto spell = SelectRandom(spells))
                    card = m_Spells->GetZelvanCard(spell);
        }
        // Also reached when the spell draw found nothing, so units stand in for missing spells.
        // There is no fallback the other way: a unit draw with no unlocked units gives null.
        if (card == nullptr && m_Units != nullptr)
        {
            const auto units = m_Units->GetUnlockedCards();
            if (!units.empty())
                card = UnitRecord(*m_Units, SelectRandom(units));
        }
        // The filter is asked once, after the draw, and a refused card is not redrawn; the caller
        // has to try again. An empty filter accepts any card, and testing it first matters because
        // calling an empty std::function throws.
        if (card != nullptr && filter && !filter(card->Id()))
            return nullptr;
        return card;
    }

    // A slot inside the list has a fixed rarity, while one outside it gets a random entry on each
    // call. With three entries, slot 1 reads the second and slot 5 draws one of the three.
    std::optional<int32_t> RarityToSlotOfferCardSelector::RarityOf(int32_t slotIndex) const
    {
        if (m_RaritesIndex.empty())
            return std::nullopt;
        const auto& rarity = slotIndex >= 0 && static_cast<size_t>(slotIndex) < m_RaritesIndex.size()
                                 ? m_RaritesIndex[static_cast<size_t>(slotIndex)]
                                 : SelectRandom(m_RaritesIndex);
        if (rarity.Get() == nullptr)
            return std::nullopt;
        return rarity->Value;
    }

    // Widens the search step by step: the slot's own rarity with the filter, then the rarities of
    // the earlier slots down to 0, then rarity value 2. For slot 2 that means the rarities of
    // slots 2, 1 and 0 in turn, stopping at the first that has an unlocked unit.
    std::shared_ptr<IConcreteCard> RarityToSlotOfferCardSelector::SelectCard(int32_t slotIndex,
                                                                             const CardIdFilter& filter)
    {
        if (m_Units == nullptr)
            return nullptr;
        const auto unlocked = m_Units->GetUnlockedCards();
        // Works on the one list of unlocked cards taken above. A null accepts pointer switches the
        // filter off, and a missing rarity matches no card.
        const auto ofRarity = [&](std::optional<int32_t> rarity, const CardIdFilter* accepts)
        {
            std::vector<UnitCardReference> found;
            if (!rarity.has_value())
                return found;
            for (const auto& reference : unlocked)
                if (reference.Rarity() == *rarity && (accepts == nullptr || !*accepts || (*accepts)(reference.Id())))
                    found.push_back(reference);
            return found;
        };

        auto candidates = ofRarity(RarityOf(slotIndex), &filter);
        // The earlier slots' rarities may bring back a card already offered in this rotation.
        for (int32_t slot = slotIndex - 1; candidates.empty() && slot >= 0; --slot)
            candidates = ofRarity(RarityOf(slot), nullptr);
        if (candidates.empty())
            candidates = ofRarity(2, nullptr);
        if (candidates.empty())
            return nullptr;
        return UnitRecord(*m_Units, SelectRandom(candidates));
    }

    // The filter sees the id before the asset is asked for, so a refused card costs no asset
    // access. A slot past the end of the list gets null.
    std::shared_ptr<IConcreteCard> ConcreteCardToSlotSelectionStrategy::SelectCard(int32_t slotIndex,
                                                                                   const CardIdFilter& filter)
    {
        if (slotIndex < 0 || m_SlotCards == nullptr || static_cast<size_t>(slotIndex) >= m_SlotCards->size())
            return nullptr;
        const auto& reference = (*m_SlotCards)[static_cast<size_t>(slotIndex)];
        if (filter && !filter(reference.Id()))
            return nullptr;
        const auto asset = reference.Asset();
        if (asset == nullptr)
            return nullptr;
        // The asset's runtime type decides which service builds the card; an asset that is neither
        // a unit nor a spell gives null.
        if (auto unit = std::dynamic_pointer_cast<Scripts::Cards::UnitCard>(asset))
            return m_Units != nullptr ? m_Units->GetZelvanCard(unit) : nullptr;
        if (auto spell = std::dynamic_pointer_cast<Scripts::Cards::Spells::SpellCard>(asset))
            return m_Spells != nullptr ? m_Spells->GetZelvanCard(spell) : nullptr;
        return nullptr;
    }

    ConcreteCardToSlotSelectionStrategyDefinition::~ConcreteCardToSlotSelectionStrategyDefinition()
    {
        for (auto& card : SlotCards)
            card.ReleaseAsset();
    }
} // namespace Scripts::Shop

#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Cards/GameCardReference.h"
#include "game/Shop/ShopCardOfferStrategies.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}

namespace Scripts::Runtime::Spells
{
    class IZelvanSpellCardService;
}

namespace Scripts::Shop
{
    // What the selectors share: the player's unit and spell cards.
    class CardServicesSelector : public IShopCardOfferCardSelectionStrategy,
                                 public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

    protected:
        Scripts::Runtime::Cards::Units::IZelvanUnitCardService* m_Units = nullptr;
        Scripts::Runtime::Spells::IZelvanSpellCardService* m_Spells = nullptr;
    };

    // A random unlocked card: a unit with the unit chance, else a spell (a unit when no spell is
    // unlocked). A card the filter refuses gives none; the row asks again.
    class RandomOfferCardSelector final : public CardServicesSelector
    {
    public:
        explicit RandomOfferCardSelector(float unitCardChance) : m_UnitCardChance(unitCardChance) {}
        std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard> SelectCard(int32_t slotIndex,
                                                                                const CardIdFilter& filter) override;

    private:
        float m_UnitCardChance;
    };

    // A random unlocked unit card of the slot's rarity. When the player has none the filter
    // accepts, the earlier slots' rarities are tried without the filter, then rarity 2.
    class RarityToSlotOfferCardSelector final : public CardServicesSelector
    {
    public:
        explicit RarityToSlotOfferCardSelector(
            std::vector<Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>> raritiesIndex)
            : m_RaritesIndex(std::move(raritiesIndex))
        {
        }
        std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard> SelectCard(int32_t slotIndex,
                                                                                const CardIdFilter& filter) override;

    private:
        // The slot's rarity value; a random entry's beyond the list, none for an empty list.
        std::optional<int32_t> RarityOf(int32_t slotIndex) const;

        std::vector<Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>> m_RaritesIndex;
    };

    // The one card the designer set for each slot; none for a slot without one.
    class ConcreteCardToSlotSelectionStrategy final : public CardServicesSelector
    {
    public:
        explicit ConcreteCardToSlotSelectionStrategy(const std::vector<Scripts::Cards::GameCardReference<>>* slotCards)
            : m_SlotCards(slotCards)
        {
        }
        std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard> SelectCard(int32_t slotIndex,
                                                                                const CardIdFilter& filter) override;

    private:
        // The definition's list; the definition outlives the rows made from it.
        const std::vector<Scripts::Cards::GameCardReference<>>* m_SlotCards;
    };

    class ProbabilityUnitOrSpellCardSelectionStrategy final : public ShopCardOfferCardSelectionStrategy
    {
    public:
        ENGINE_DECLARE_BASES(ProbabilityUnitOrSpellCardSelectionStrategy, ShopCardOfferCardSelectionStrategy);
        std::shared_ptr<IShopCardOfferCardSelectionStrategy> GetStrategy() const override
        {
            return std::make_shared<RandomOfferCardSelector>(m_UnitCardChance);
        }

        float m_UnitCardChance = 0.5f;
    };

    class RarityBySlotCardSelectionStrategy final : public ShopCardOfferCardSelectionStrategy
    {
    public:
        ENGINE_DECLARE_BASES(RarityBySlotCardSelectionStrategy, ShopCardOfferCardSelectionStrategy);
        std::shared_ptr<IShopCardOfferCardSelectionStrategy> GetStrategy() const override
        {
            return std::make_shared<RarityToSlotOfferCardSelector>(m_RaritesIndex);
        }

        // One rarity per slot.
        std::vector<Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>> m_RaritesIndex;
    };

    class ConcreteCardToSlotSelectionStrategyDefinition final : public ShopCardOfferCardSelectionStrategy
    {
    public:
        ENGINE_DECLARE_BASES(ConcreteCardToSlotSelectionStrategyDefinition, ShopCardOfferCardSelectionStrategy);
        ConcreteCardToSlotSelectionStrategyDefinition() = default;
        ConcreteCardToSlotSelectionStrategyDefinition(const ConcreteCardToSlotSelectionStrategyDefinition&) = default;
        ConcreteCardToSlotSelectionStrategyDefinition& operator=(const ConcreteCardToSlotSelectionStrategyDefinition&) =
            default;
        // The slot cards' assets were loaded through this definition's references.
        ~ConcreteCardToSlotSelectionStrategyDefinition() override;

        std::shared_ptr<IShopCardOfferCardSelectionStrategy> GetStrategy() const override
        {
            return std::make_shared<ConcreteCardToSlotSelectionStrategy>(&SlotCards);
        }

        // One card per slot.
        std::vector<Scripts::Cards::GameCardReference<>> SlotCards;
    };
} // namespace Scripts::Shop

template <> constexpr auto Engine::Reflect::Describe<Scripts::Shop::ProbabilityUnitOrSpellCardSelectionStrategy>()
{
    using T = Scripts::Shop::ProbabilityUnitOrSpellCardSelectionStrategy;
    return Record<T>("ProbabilityUnitOrSpellCardSelectionStrategy").Field("m_UnitCardChance", &T::m_UnitCardChance);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Shop::RarityBySlotCardSelectionStrategy>()
{
    using T = Scripts::Shop::RarityBySlotCardSelectionStrategy;
    return Record<T>("RarityBySlotCardSelectionStrategy").Field("m_RaritesIndex", &T::m_RaritesIndex);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Shop::ConcreteCardToSlotSelectionStrategyDefinition>()
{
    using T = Scripts::Shop::ConcreteCardToSlotSelectionStrategyDefinition;
    return Record<T>("ConcreteCardToSlotSelectionStrategyDefinition").Field("SlotCards", &T::SlotCards);
}

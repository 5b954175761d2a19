#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Component.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Shop/ShopCardOfferStrategies.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Shop
{
    // Copies of one rarity.
    struct RarityCount
    {
        Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity> Key;
        float Value = 0;
    };

    // A row of a counts table as exported: the rarity with its copies, its arena rank, and the
    // rarity's name and the copies as a whole number.
    struct RankRarityCount : RarityCount
    {
        int32_t Rank = 0;
        std::string Rarity;
        int32_t Count = 0;
    };

    // The copies per rarity at one arena rank.
    struct ShopOfferRarityCounts
    {
        int32_t Rank = 0;
        std::vector<RarityCount> Counts;
    };

    // The copies come from the table of the player's arena rank and the card's rarity.
    class ConfigurableShopCardOfferCounting final : public IShopCardOfferCountingStrategy,
                                                    public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        explicit ConfigurableShopCardOfferCounting(std::vector<ShopOfferRarityCounts> counts)
            : m_CardRarityRewards(std::move(counts))
        {
        }

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        // An empty table, or a rank without counts, sells single copies.
        int32_t GetCount(int32_t cardsToUpgrade, const Korvel::Framework::MetaCards::IConcreteCard& card) override;

    private:
        std::vector<ShopOfferRarityCounts> m_CardRarityRewards;
        Scripts::Runtime::Arena::IBattleProgressService* m_BattleProgress = nullptr;
    };

    // The copies follow what the card still needs, rounded to bundles of 2, 5, 10, 20 or 25.
    class BasicShopCardOfferCounting final : public Engine::Behaviour<BasicShopCardOfferCounting>,
                                             public IShopCardOfferCountingStrategy
    {
    public:
        int32_t GetCount(int32_t cardsToUpgrade, const Korvel::Framework::MetaCards::IConcreteCard& card) override;
    };

    class RankAndRarityBasedCardCountingStrategy final : public ShopCardOfferCountingStrategy
    {
    public:
        ENGINE_DECLARE_BASES(RankAndRarityBasedCardCountingStrategy, ShopCardOfferCountingStrategy);
        std::shared_ptr<IShopCardOfferCountingStrategy> GetStrategy() const override
        {
            return std::make_shared<ConfigurableShopCardOfferCounting>(CardRarityRewards);
        }

        std::vector<ShopOfferRarityCounts> CardRarityRewards;
    };
} // namespace Scripts::Shop

template <> constexpr auto Engine::Reflect::Describe<Scripts::Shop::RarityCount>()
{
    using T = Scripts::Shop::RarityCount;
    return Record<T>("RarityCount").Field("Key", &T::Key).Field("Value", &T::Value);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Shop::RankRarityCount>()
{
    using T = Scripts::Shop::RankRarityCount;
    return Record<T>("RankRarityCount")
        .template Base<Scripts::Shop::RarityCount>()
        .Field("Rank", &T::Rank)
        .Field("Rarity", &T::Rarity)
        .Field("Count", &T::Count);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Shop::ShopOfferRarityCounts>()
{
    using T = Scripts::Shop::ShopOfferRarityCounts;
    return Record<T>("ShopOfferRarityCounts").Field("Rank", &T::Rank).Field("Counts", &T::Counts);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Shop::RankAndRarityBasedCardCountingStrategy>()
{
    using T = Scripts::Shop::RankAndRarityBasedCardCountingStrategy;
    return Record<T>("RankAndRarityBasedCardCountingStrategy").Field("CardRarityRewards", &T::CardRarityRewards);
}

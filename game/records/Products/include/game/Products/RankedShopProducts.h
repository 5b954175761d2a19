/*
 * Lets four store products sell different contents depending on the highest arena the player has
 * reached. Initialize fetches the progress service, and each lookup then reads the arena afresh,
 * so no rank is cached between calls. Two rules choose an entry: an exact match that falls back to
 * the ends of the table, and a floor match that takes the nearest rank at or below the arena.
 * Rewards hands out a reference into the product's own table or base bundle, so a caller must not
 * keep it across a change to that data or past the product's life.
 */
#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "framework/Shop/ShopProduct.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Products/RankRewards.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Scripts::Runtime::Arena
{
    // A name is enough here: the products hold plain pointers to the service, and only the source
    // file calls it.
    class IBattleProgressService;
}
namespace Scripts::Runtime::Cards::Units
{
    class IUnitCardsPlayerDatabase;
}

namespace Scripts::Runtime::Shop::Products
{
    // The rank entry with that exact rank; without one, the first entry for ranks up to 2 and the
    // last one above. Throws std::invalid_argument for an empty table.
    template <typename T>
    const T& GetRankRewards(const std::vector<T>& rewards, int32_t rank, const std::string& caller)
    {
        // The first match wins, so of two entries for rank 5 the later one is never chosen. T
        // needs just a public Rank member, which lets one template serve both kinds of entry.
        for (const T& entry : rewards)
            if (entry.Rank == rank)
                return entry;
        // Has to come before front() and back(), which are undefined on an empty vector. The
        // caller text ends the message, so passing the product's name shows which table is empty.
        if (rewards.empty())
            throw std::invalid_argument("Trying to get rewards for rank where rewards are empty " + caller);
        // The ends are taken by position, not by comparing ranks, so the table must be listed in
        // ascending rank. With entries 1, 3 and 5, rank 2 gives entry 1, rank 4 gives entry 5 and
        // not 3, and rank 9 gives entry 5.
        return rank <= 2 ? rewards.front() : rewards.back();
    }

    // A store product of currencies and cards for the player's highest arena reached.
    class CardsAndCurrencyRankedShopProduct
        : public Engine::DataAssetOf<CardsAndCurrencyRankedShopProduct, Korvel::Framework::Shop::ShopProduct>,
          public IRewardUnitCardProduct,
          public Korvel::Framework::Shop::IGameRewardsProduct,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CardsAndCurrencyRankedShopProduct, Boothstrap::IInitializableContext);

        CardsAndCurrencyRankedShopProduct() = default;
        // The copy gets a table of its own but the same service pointer values, so one taken
        // before Initialize needs its own Initialize.
        CardsAndCurrencyRankedShopProduct(const CardsAndCurrencyRankedShopProduct&) = default;

        // Until this has run, lookups still answer but count the player as being at arena 0.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Releases card assets and drops the service pointers. The entries stay in the table, and
        // later lookups count as arena 0 again.
        void DeInitialize() override;
        // The exact rank's entry (or the edge one).
        const Korvel::Framework::Currencies::GameCurrencyRewards& Rewards() const override;
        // The floor rank entry's cards.
        RewardAmountPtr RewardUnitCard() const override;
        // Cards that do not resolve are left out, so the list can be shorter than the entry's or
        // empty.
        std::vector<RewardAmountPtr> RewardUnitCards() const override;

        // Must have an entry before any lookup, which otherwise throws.
        std::vector<RankCardGameCurrencyRewards> RankRewards;

    private:
        // Not owned. It is set by Initialize and null again after DeInitialize.
        Arena::IBattleProgressService* m_Progress = nullptr;
        Cards::Units::IUnitCardsPlayerDatabase* m_UnitCardPlayerDatabase = nullptr;
    };

    // A store chest with currencies and cards for the player's highest arena reached; the chest
    // does not scale.
    class ChestAndCardAndCurrencyRankedShopProduct
        : public Engine::DataAssetOf<ChestAndCardAndCurrencyRankedShopProduct,
                                     Korvel::Framework::Shop::ChestAndCurrencyShopProduct>,
          public IRewardUnitCardProduct,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ChestAndCardAndCurrencyRankedShopProduct, Boothstrap::IInitializableContext);

        ChestAndCardAndCurrencyRankedShopProduct() = default;
        ChestAndCardAndCurrencyRankedShopProduct(const ChestAndCardAndCurrencyRankedShopProduct&) = default;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        // The floor rank entry.
        const Korvel::Framework::Currencies::GameCurrencyRewards& Rewards() const override;
        // Reads the same floor entry as Rewards. Throws std::invalid_argument when that entry
        // lists no card, and returns null when its first card does not resolve.
        RewardAmountPtr RewardUnitCard() const override;
        std::vector<RewardAmountPtr> RewardUnitCards() const override;

        std::vector<RankCardGameCurrencyRewards> RankRewards;

    private:
        Arena::IBattleProgressService* m_Progress = nullptr;
        Cards::Units::IUnitCardsPlayerDatabase* m_UnitCardPlayerDatabase = nullptr;
    };

    // A store product of currencies for the player's highest arena reached.
    class CurrencyRankedShopProduct
        : public Engine::DataAssetOf<CurrencyRankedShopProduct, Korvel::Framework::Shop::ShopProduct>,
          public Korvel::Framework::Shop::IGameRewardsProduct,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CurrencyRankedShopProduct, Boothstrap::IInitializableContext);

        CurrencyRankedShopProduct() = default;
        CurrencyRankedShopProduct(const CurrencyRankedShopProduct&) = default;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // There is nothing to release, as the entries of this table carry currencies only.
        void DeInitialize() override {}
        // The exact rank's entry (or the edge one).
        const Korvel::Framework::Currencies::GameCurrencyRewards& Rewards() const override;

        std::vector<RankGameCurrencyRewards> RankRewards;

    private:
        Arena::IBattleProgressService* m_Progress = nullptr;
    };

    // A store chest with currencies for the player's highest arena reached; the chest does not
    // scale.
    class ChestAndCurrencyRankedShopProduct
        : public Engine::DataAssetOf<ChestAndCurrencyRankedShopProduct,
                                     Korvel::Framework::Shop::ChestAndCurrencyShopProduct>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ChestAndCurrencyRankedShopProduct, Boothstrap::IInitializableContext);

        ChestAndCurrencyRankedShopProduct() = default;
        ChestAndCurrencyRankedShopProduct(const ChestAndCurrencyRankedShopProduct&) = default;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        // The exact rank's entry (or the edge one); the base bundle when the table is empty.
        const Korvel::Framework::Currencies::GameCurrencyRewards& Rewards() const override;
        // Skips the base bundle fallback, so an empty table throws here although Rewards still
        // answers.
        const RankGameCurrencyRewards& GetRankRewards(int32_t rank) const;

        // May stay empty, unlike the tables of the other three products.
        std::vector<RankGameCurrencyRewards> RankRewards;

    private:
        Arena::IBattleProgressService* m_Progress = nullptr;
    };

    void RegisterRankedProductTypes();
} // namespace Scripts::Runtime::Shop::Products

// The service pointers are left out of the record because they are runtime state that Initialize
// supplies.
template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::Products::CardsAndCurrencyRankedShopProduct>()
{
    using T = Scripts::Runtime::Shop::Products::CardsAndCurrencyRankedShopProduct;
    return Record<T>("CardsAndCurrencyRankedShopProduct")
        .Base<Korvel::Framework::Shop::ShopProduct>()
        .Field("RankRewards", &T::RankRewards);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::Products::ChestAndCardAndCurrencyRankedShopProduct>()
{
    using T = Scripts::Runtime::Shop::Products::ChestAndCardAndCurrencyRankedShopProduct;
    return Record<T>("ChestAndCardAndCurrencyRankedShopProduct")
        .Base<Korvel::Framework::Shop::ChestAndCurrencyShopProduct>()
        .Field("RankRewards", &T::RankRewards);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::Products::ChestAndCurrencyRankedShopProduct>()
{
    using T = Scripts::Runtime::Shop::Products::ChestAndCurrencyRankedShopProduct;
    return Record<T>("ChestAndCurrencyRankedShopProduct")
        .Base<Korvel::Framework::Shop::ChestAndCurrencyShopProduct>()
        .Field("RankRewards", &T::RankRewards);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::Products::CurrencyRankedShopProduct>()
{
    using T = Scripts::Runtime::Shop::Products::CurrencyRankedShopProduct;
    return Record<T>("CurrencyRankedShopProduct")
        .Base<Korvel::Framework::Shop::ShopProduct>()
        .Field("RankRewards", &T::RankRewards);
}

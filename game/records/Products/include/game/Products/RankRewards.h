#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Currencies/GameCurrencyRewards.h"
#include "game/Cards/GameCardReference.h"
#include "game/Utils/IRanked.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvel::Framework::MetaRewards::Interfaces
{
    class IRewardAmount;
}

namespace Scripts::Runtime::Shop::Products
{
    using RewardAmountPtr = std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>;

    // Copies of one card, resolved when asked for.
    struct UnitCardReward
    {
        ::Scripts::Cards::GameCardReference<> CardReference;
        int32_t Amount = 0;

        // The card's reward amount; none when the card does not resolve or is of no rewarded kind.
        RewardAmountPtr ToRewardAmount() const;
    };

    // The currencies one arena rank buys.
    class RankGameCurrencyRewards : public Korvel::Framework::Currencies::GameCurrencyRewards, public Utils::IRanked
    {
    public:
        int32_t Rank = 0;
        int32_t GetRank() const override { return Rank; }
    };

    // The currencies and cards one arena rank buys.
    class RankCardGameCurrencyRewards : public Korvel::Framework::Currencies::GameCurrencyRewards, public Utils::IRanked
    {
    public:
        std::vector<UnitCardReward> CardRewards;
        int32_t Rank = 0;
        int32_t GetRank() const override { return Rank; }
        // Releases every card reward's card asset.
        void ReleaseAssets();
        // One amount per card reward that resolves, in order.
        std::vector<RewardAmountPtr> CardAmounts() const;
    };

    // The card part of a product, for display.
    // The currency amounts in list order; with positiveOnly, those above 0 only.
    std::vector<RewardAmountPtr> CurrencyAmounts(const Korvel::Framework::Currencies::GameCurrencyRewards& rewards,
                                                 bool positiveOnly);
    // What a bought product's rewards grant: its currency amounts above 0 in list order, then,
    // for a rank entry, its cards.
    std::vector<RewardAmountPtr> PositiveCurrenciesAndCards(
        const Korvel::Framework::Currencies::GameCurrencyRewards& rewards);

    class IRewardUnitCardProduct
    {
    public:
        virtual ~IRewardUnitCardProduct() = default;
        virtual RewardAmountPtr RewardUnitCard() const = 0;
        virtual std::vector<RewardAmountPtr> RewardUnitCards() const = 0;
    };
} // namespace Scripts::Runtime::Shop::Products

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::Products::UnitCardReward>()
{
    using T = Scripts::Runtime::Shop::Products::UnitCardReward;
    return Record<T>("UnitCardReward").Field("CardReference", &T::CardReference).Field("Amount", &T::Amount);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::Products::RankGameCurrencyRewards>()
{
    using T = Scripts::Runtime::Shop::Products::RankGameCurrencyRewards;
    return Record<T>("RankGameCurrencyRewards")
        .Base<Korvel::Framework::Currencies::GameCurrencyRewards>()
        .Field("Rank", &T::Rank);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::Products::RankCardGameCurrencyRewards>()
{
    using T = Scripts::Runtime::Shop::Products::RankCardGameCurrencyRewards;
    return Record<T>("RankCardGameCurrencyRewards")
        .Base<Korvel::Framework::Currencies::GameCurrencyRewards>()
        .Field("CardRewards", &T::CardRewards)
        .Field("Rank", &T::Rank);
}

#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/MetaCards/IGameCardUpgrade.h"

#include <cstdint>
#include <vector>

namespace Korvel::Framework::MetaCards
{
    // The price of reaching one level: copies held in total, and a currency amount.
    struct LevelUpgradeDetails
    {
        int32_t Count = 0;
        int32_t Cost = 0;
    };

    // How far cards of one rarity go, and what each level takes: entry 0 is the step to
    // level 2, entry 1 the step to level 3, and so on.
    struct RarityUpgradeDetails
    {
        Engine::AssetLink<GameCardRarity> Rarity;
        int32_t MaxLevel = 0;
        std::vector<LevelUpgradeDetails> LevelDetails;

        // The step to `level`: the first for level 2 and below, the last beyond the list.
        // std::out_of_range when the list is empty.
        const LevelUpgradeDetails& GetLevelDetails(int32_t level) const;
    };

    // The card upgrade table by rarity, a designer asset; it must have a row for every
    // rarity in use (a rarity without one is std::logic_error).
    class CardsUgradeDetails : public Engine::DataAssetOf<CardsUgradeDetails>, public IGameCardCalculations
    {
    public:
        std::vector<RarityUpgradeDetails> RarityUpgrades;

        // The first row whose rarity has the card rarity's value.
        const RarityUpgradeDetails& GetUpgradeDetails(const GameCardRarity& rarity) const;

        int32_t GetCardsNeededForLevel(const IGameCard& card, int32_t cardLevel) override;
        int64_t GetCardUpgradeCost(const IGameCard& card, int32_t cardLevel) override;
        int32_t GetCardMaxLevel(const IGameCard& card) override;
        // The maximum of the card's row and the step to currentLevel + 1.
        std::shared_ptr<IGameCardUpgrade> GetNextLevelUpgradeDetails(const IGameCard& card,
                                                                     int32_t currentLevel) override;

    private:
        const RarityUpgradeDetails& RowOf(const IGameCard& card) const;
    };
} // namespace Korvel::Framework::MetaCards

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::MetaCards::LevelUpgradeDetails>()
{
    using T = Korvel::Framework::MetaCards::LevelUpgradeDetails;
    return Record<T>("LevelUpgradeDetails").Field("Count", &T::Count).Field("Cost", &T::Cost);
}

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::MetaCards::RarityUpgradeDetails>()
{
    using T = Korvel::Framework::MetaCards::RarityUpgradeDetails;
    return Record<T>("RarityUpgradeDetails")
        .Field("Rarity", &T::Rarity)
        .Field("MaxLevel", &T::MaxLevel)
        .Field("LevelDetails", &T::LevelDetails);
}

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::MetaCards::CardsUgradeDetails>()
{
    using T = Korvel::Framework::MetaCards::CardsUgradeDetails;
    return Record<T>("CardsUgradeDetails").Field("RarityUpgrades", &T::RarityUpgrades);
}

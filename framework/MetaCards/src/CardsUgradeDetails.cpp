/*
 * Answers the upgrade questions of a card from a designer table with one row per rarity and, in
 * each row, one step per level. A question goes from the card to its rarity, from there to the row
 * with the same rarity value, and then to the step of the level to reach. A missing rarity, row or
 * step list ends in an exception, not in a default.
 */
#include "framework/MetaCards/CardsUgradeDetails.h"

#include <stdexcept>
#include <string>

namespace Korvel::Framework::MetaCards
{
    const LevelUpgradeDetails& RarityUpgradeDetails::GetLevelDetails(int32_t level) const
    {
        if (LevelDetails.empty())
            throw std::out_of_range("The upgrade row has no level steps.");
        // The first step leads to level 2, so level 2 reads entry 0 and level 5 entry 3. Levels
        // below 2 use the first step, levels past the end the last. The 64-bit index keeps the
        // subtraction from overflowing for very low levels.
        const int64_t index = static_cast<int64_t>(level) - 2;
        if (index < 0)
            return LevelDetails.front();
        if (index < static_cast<int64_t>(LevelDetails.size()))
            return LevelDetails[static_cast<size_t>(index)];
        return LevelDetails.back();
    }

    const RarityUpgradeDetails& CardsUgradeDetails::GetUpgradeDetails(const GameCardRarity& rarity) const
    {
        // Rarities are compared by Value, not by object, and the first matching row wins. Rows
        // without a rarity are passed over.
        for (const auto& row : RarityUpgrades)
            if (const GameCardRarity* rowRarity = row.Rarity.Get();
                rowRarity != nullptr && rowRarity->Value == rarity.Value)
                return row;
        throw std::logic_error("The card upgrade table has no row for the rarity " + std::to_string(rarity.Value) +
                               " ('" + rarity.Name() + "').");
    }

    const RarityUpgradeDetails& CardsUgradeDetails::RowOf(const IGameCard& card) const
    {
        const GameCardRarity* rarity = card.Rarity();
        if (rarity == nullptr)
            throw std::logic_error("The card " + std::to_string(card.Id()) + " has no rarity to find its upgrades by.");
        return GetUpgradeDetails(*rarity);
    }

    int32_t CardsUgradeDetails::GetCardsNeededForLevel(const IGameCard& card, int32_t cardLevel)
    {
        // cardLevel is the level to reach, not the one held: 3 reads the step from level 2 to 3.
        return RowOf(card).GetLevelDetails(cardLevel).Count;
    }

    int64_t CardsUgradeDetails::GetCardUpgradeCost(const IGameCard& card, int32_t cardLevel)
    {
        return RowOf(card).GetLevelDetails(cardLevel).Cost;
    }

    int32_t CardsUgradeDetails::GetCardMaxLevel(const IGameCard& card)
    {
        return RowOf(card).MaxLevel;
    }

    std::shared_ptr<IGameCardUpgrade> CardsUgradeDetails::GetNextLevelUpgradeDetails(const IGameCard& card,
                                                                                     int32_t currentLevel)
    {
        const RarityUpgradeDetails& row = RowOf(card);
        // A card at level 1 gets the step to level 2, entry 0. At or past the maximum a step still
        // comes back, so the caller has to compare the level with MaxLevel.
        const LevelUpgradeDetails& step = row.GetLevelDetails(currentLevel + 1);
        // A new record for each call, so changing it leaves the table alone.
        auto details = std::make_shared<CardUpgradeDetails>();
        details->SetMaxLevel(row.MaxLevel);
        details->SetCardsNeededForNextLevel(step.Count);
        details->SetUpgradeCost(step.Cost);
        return details;
    }
} // namespace Korvel::Framework::MetaCards

/*
 * Derives a card's visual level from its rarity's value, taken as 0 without a rarity, and its
 * current level.
 */
#include "game/Cards/CardLevelUtils.h"

#include "framework/MetaCards/GameCardRarity.h"

namespace Scripts::Cards
{
    int32_t CardLevelUtils::GetVisualLevel(const Korvel::Framework::MetaCards::IConcreteCard& card)
    {
        const auto* rarity = card.Rarity();
        return GetVisualLevel(rarity != nullptr ? rarity->Value : 0, card.CurrentState()->Level());
    }
} // namespace Scripts::Cards

/*
 * Groups the unit, spell and hero cards that belong to one arena rank and lists those fields for
 * reflection.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/Combat/Players/HeroCardReference.h"
#include "game/Spells/SpellCard.h"
#include "game/UnitCards/UnitCard.h"

#include <cstdint>
#include <vector>

namespace Scripts::Cards
{
    // The cards an arena rank unlocks.
    struct ArenaRankCards
    {
        // Queries take entries up to a rank, so an entry left at 0 already counts for rank 0. Keep
        // the member order, as brace lists such as {4, {}, {storm}, {}} fill by position.
        int32_t Rank = 0;
        std::vector<UnitCardReference> UnitCards;
        std::vector<Spells::SpellCardReference> SpellCards;
        std::vector<External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference> HeroCards;
    };
} // namespace Scripts::Cards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Cards::ArenaRankCards>()
{
    using T = Scripts::Cards::ArenaRankCards;
    return Record<T>("ArenaRankCards")
        .Field("Rank", &T::Rank)
        .Field("UnitCards", &T::UnitCards)
        .Field("SpellCards", &T::SpellCards)
        .Field("HeroCards", &T::HeroCards);
}

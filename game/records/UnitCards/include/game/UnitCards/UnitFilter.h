#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/UnitCards/UnitCard.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Units
{
    // Picks the unit cards a summon may bring: one concrete card when set, else the cards of a
    // tier, else a default card.
    struct UnitFilter
    {
        // The concrete card's id alone when it is set; else the ids of the given cards of the
        // tier's rarity, in order; else the default card's id when it is set; else nothing.
        std::vector<int32_t> Filter(const std::vector<Scripts::Cards::UnitCardReference>& cards) const;

        Scripts::Cards::UnitCardReference m_ConcreteUnitReference;
        Scripts::Cards::UnitCardReference m_DefaultUnitReference;
        Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity> m_UnitTier;
    };
} // namespace Scripts::Runtime::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitFilter>()
{
    using T = Scripts::Runtime::Units::UnitFilter;
    return Record<T>("UnitFilter")
        .Field("m_ConcreteUnitReference", &T::m_ConcreteUnitReference)
        .Field("m_DefaultUnitReference", &T::m_DefaultUnitReference)
        .Field("m_UnitTier", &T::m_UnitTier);
}

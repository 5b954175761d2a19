#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Core/Randomization/IRandom.h"
#include "framework/MetaCards/GameCardLevelAtributes.h"

#include <cstdint>

namespace Scripts::Cards::Spells
{
    // A spell card's values at one level: its strength, its duration range and its mana cost.
    class SpellCardStats : public Korvel::Framework::MetaCards::GameCardLevelAtributes
    {
    public:
        // The strength, for example the damage or the amount healed.
        float Value = 1.0f;
        int32_t DurationMin = 0;
        int32_t DurationMax = 0;
        int32_t ManaCost = 0;

        // A new draw on every read: from DurationMin up to, not including, DurationMax; DurationMin
        // when the range is empty. Without a source the game's global one draws.
        int32_t Duration(Korvel::Framework::Core::Randomization::IRandom* random = nullptr) const;
    };
} // namespace Scripts::Cards::Spells

template <> constexpr auto Engine::Reflect::Describe<Scripts::Cards::Spells::SpellCardStats>()
{
    using T = Scripts::Cards::Spells::SpellCardStats;
    return Record<T>("SpellCardStats")
        .Base<Korvel::Framework::MetaCards::GameCardLevelAtributes>()
        .Field("Value", &T::Value)
        .Field("DurationMin", &T::DurationMin)
        .Field("DurationMax", &T::DurationMax)
        .Field("ManaCost", &T::ManaCost);
}

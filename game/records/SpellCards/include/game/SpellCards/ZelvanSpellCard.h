#pragma once

#include "framework/MetaCards/GameCardInstance.h"
#include "game/Spells/SpellCard.h"
#include "game/UnitCards/UnitDynamicStats.h"

#include <cstdint>

namespace Scripts::Runtime::Spells
{
    class IZelvanSpellCardService;

    // A spell card the player owns; its saved state is the unit cards' record, variant always 0.
    class ZelvanSpellCard
        : public Korvel::Framework::MetaCards::GameCardInstance<Scripts::Cards::Spells::SpellCard,
                                                                Scripts::Cards::Spells::SpellCardStats,
                                                                Scripts::Runtime::Cards::Units::UnitDynamicStats>
    {
    public:
        // The copies the top level takes.
        int32_t GetMaxCards(IZelvanSpellCardService& service) const;
        // The copies still missing for the top level, at least 0.
        int32_t GetRemainingCards(IZelvanSpellCardService& service) const;
        bool IsFull(IZelvanSpellCardService& service) const { return GetRemainingCards(service) < 1; }
        // Whether `count` more copies can all be taken: true below the next level or at the top;
        // otherwise `rest` is what exceeds the top level and the answer is whether nothing does.
        bool TestAdd(IZelvanSpellCardService& service, const int32_t& count, int32_t& rest) const;
    };
} // namespace Scripts::Runtime::Spells

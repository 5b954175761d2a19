#pragma once

#include "game/Combat/ForeignTypes.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnit;
    class IZelvanPlayer;

    // Payload of the SpellCast combat event.
    struct HeroSpellCastArgs
    {
        IZelvanPlayer* Hero = nullptr;
        const ::Scripts::Runtime::Spells::DynamicHeroSpell* Spell = nullptr;
    };

    // Payload of the UnitPassed combat event.
    struct UnitPassedParams
    {
        // The unit that waited.
        IUnit* Unit = nullptr;
        // Its new place in the turn order.
        int Index = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core

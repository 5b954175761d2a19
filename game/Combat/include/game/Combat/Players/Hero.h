#pragma once

#include "engine/reflect/Describe.h"
#include "game/Cards/GameCard.h"
#include "game/Combat/ForeignTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    // The five hero statistics, numbered 1 Attack, 2 Defense, 3 Luck, 4 Leadership, 5 Magic.
    struct HeroStats
    {
        int32_t Attack = 0;
        int32_t Defense = 0;
        int32_t Luck = 0;
        int32_t Leadership = 0;
        int32_t Magic = 0;

        void SetAll(const HeroStats& other) { *this = other; }

        // The stat with that number, or none for another number.
        int32_t* Find(int statNumber);
        const int32_t* Find(int statNumber) const;
    };

    // The hero card definition as the battle sides read it: a card (its int id among the hero
    // cards), its statistics and their maxima. The hero mechanics build on it. A battle copy works
    // on a clone (Clone copies the statistics), so changes in battle never reach the owned hero.
    class Hero : public ::Scripts::Cards::GameCard
    {
    public:
        KORVEL_SETTING(Hero, ::Scripts::Cards::GameCard);

        HeroStats Stats;
        HeroStats MaxsStats;
        // The hero's faction.
        const ::Scripts::Runtime::Heroes::Fraction* Fraction = nullptr;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<Hero>("Hero").Base<::Scripts::Cards::GameCard>();
        }
    };

    inline int32_t* HeroStats::Find(int statNumber)
    {
        switch (statNumber)
        {
        case 1:
            return &Attack;
        case 2:
            return &Defense;
        case 3:
            return &Luck;
        case 4:
            return &Leadership;
        case 5:
            return &Magic;
        default:
            return nullptr;
        }
    }

    inline const int32_t* HeroStats::Find(int statNumber) const
    {
        return const_cast<HeroStats*>(this)->Find(statNumber);
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Players

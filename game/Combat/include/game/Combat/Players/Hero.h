#pragma once

#include "engine/reflect/Describe.h"
#include "game/Cards/GameCard.h"
#include "game/Combat/ForeignTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

        // Copies the five values; the modifiers stay as they are.
        void SetAll(const HeroStats& other)
        {
            Attack = other.Attack;
            Defense = other.Defense;
            Luck = other.Luck;
            Leadership = other.Leadership;
            Magic = other.Magic;
        }

        // Adds value to a stat for the battle; ClearModifiers takes it back.
        void AddModifier(int statNumber, int32_t value);
        // Undoes every active modifier and empties the list.
        void ClearModifiers();
        size_t ModifierCount() const { return m_Modifiers.size(); }

        // The stat with that number, or none for another number.
        int32_t* Find(int statNumber);
        const int32_t* Find(int statNumber) const;

        struct Modifier
        {
            int StatNumber = 0;
            int32_t Value = 0;
        };
        // The modifiers applied during the battle, oldest first.
        std::vector<Modifier> m_Modifiers{};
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

    inline void HeroStats::AddModifier(int statNumber, int32_t value)
    {
        if (int32_t* stat = Find(statNumber))
        {
            *stat += value;
            m_Modifiers.push_back(Modifier{statNumber, value});
        }
    }

    inline void HeroStats::ClearModifiers()
    {
        for (auto modifier = m_Modifiers.rbegin(); modifier != m_Modifiers.rend(); ++modifier)
            if (int32_t* stat = Find(modifier->StatNumber))
                *stat -= modifier->Value;
        m_Modifiers.clear();
    }

    inline const int32_t* HeroStats::Find(int statNumber) const
    {
        return const_cast<HeroStats*>(this)->Find(statNumber);
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Players

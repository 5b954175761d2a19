#pragma once

#include "game/Units/UnitCardAbility.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::Runtime::Cards::Units
{
    // The ability row the card screens show. Rows are equal when their names are.
    class UnitAbility
    {
    public:
        int32_t AbilityId = 0;
        std::shared_ptr<Engine::Render::Sprite> Icon;
        std::string Description;
        std::string Name;
        int32_t UnlockLevel = 0;
        bool Locked = false;
        int32_t Level = 0;

        friend bool operator==(const UnitAbility& a, const UnitAbility& b) { return a.Name == b.Name; }
        size_t GetHashCode() const { return Name.empty() ? 0 : std::hash<std::string>{}(Name); }
    };

    // The ability's name text with {0} its chance and {1} its value.
    std::string AbilityName(const Scripts::Runtime::Units::UnitAbilityStats& stats);
    // The description text likewise, a value below 1 shown as a percentage (0.25 as 25).
    std::string AbilityDescription(const Scripts::Runtime::Units::UnitAbilityStats& stats);
    // The row of an ability a card gains at `unlockLevel`; locked while `entityLevel` is below it,
    // never for an entity level of -1 (a row not tied to an owned card).
    UnitAbility CreateUnitAbilityDescriptor(const Scripts::Runtime::Units::UnitAbilityStats& stats, int32_t unlockLevel,
                                            int32_t entityLevel);
} // namespace Scripts::Runtime::Cards::Units

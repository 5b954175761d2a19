/*
 * Builds the display row of an ability: its chance and value are formatted into the name and
 * description, and the unlock level decides whether the row is locked. Entries without an ability
 * give empty texts.
 */
#include "game/UnitCards/UnitAbility.h"

#include "engine/text/NumberFormat.h"

namespace Scripts::Runtime::Cards::Units
{
    std::string AbilityName(const Scripts::Runtime::Units::UnitAbilityStats& stats)
    {
        if (stats.Ability == nullptr)
            return {};
        return Engine::Text::Format(stats.Ability->Name.Value(), {stats.Chance, stats.Value});
    }

    std::string AbilityDescription(const Scripts::Runtime::Units::UnitAbilityStats& stats)
    {
        if (stats.Ability == nullptr)
            return {};
        // Values below 1 are treated as fractions and shown as percentages: 0.25 becomes 25, while
        // 3 stays 3.
        const float shown = stats.Value < 1.0f ? stats.Value * 100.0f : stats.Value;
        return Engine::Text::Format(stats.Ability->Description.Value(), {stats.Chance, shown});
    }

    UnitAbility CreateUnitAbilityDescriptor(const Scripts::Runtime::Units::UnitAbilityStats& stats, int32_t unlockLevel,
                                            int32_t entityLevel)
    {
        UnitAbility row;
        row.Name = AbilityName(stats);
        row.Description = AbilityDescription(stats);
        row.UnlockLevel = unlockLevel;
        // An entity level of -1 never locks the row. Otherwise level 4 is locked for an unlock
        // level of 5, and level 5 is not.
        row.Locked = entityLevel != -1 && entityLevel < unlockLevel;
        return row;
    }
} // namespace Scripts::Runtime::Cards::Units

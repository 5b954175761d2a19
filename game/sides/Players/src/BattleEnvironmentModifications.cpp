/*
 * Flattens the modifications of a battle into one list in which unit buffs and unit constraints
 * stand side by side, buffs first. The functions share no state and leave their inputs untouched.
 * The list shares ownership of the entries it takes over, so a change made through it reaches the
 * setup too; only faction buffs that get an icon are wrapped in new objects.
 */
#include "game/Players/BattleEnvironmentModifications.h"

#include "game/Heroes/Fraction.h"

namespace External_Assets::HexCombat::Scripts::Core::BattleEnvironmentModifications
{
    ModificationList GetModificators(const BattleEnvironmentSetup& environment)
    {
        ModificationList list;
        if (environment.Unitbuffs.has_value())
            for (const auto& modifier : *environment.Unitbuffs)
                if (modifier != nullptr)
                    list.push_back(modifier);
        if (environment.UnitConstrain != nullptr)
            list.push_back(environment.UnitConstrain);
        return list;
    }

    // Buffs are repeated for each faction: 2 factions and 3 plain buffs give 6 entries, grouped by
    // faction, before the constraints.
    ModificationList GetHeroFactionModificators(const BattleEnvironmentSetup& environment)
    {
        ModificationList list;
        const auto& factions = environment.HeroFactionModifiers;
        if (factions == nullptr)
            return list;
        // Buffs need both lists, because the icon comes from the faction; the constraints below
        // are added even when either list is unset.
        if (factions->BonusFractions.has_value() && factions->FactionBuffs.has_value())
            for (const auto& fraction : *factions->BonusFractions)
            {
                // An address that names no faction earns no hero the buffs: nothing to show.
                if (!fraction)
                    continue;
                for (const auto& buff : *factions->FactionBuffs)
                {
                    if (buff == nullptr)
                        continue;
                    // Only this kind can be wrapped to show the faction's icon. Other effects go
                    // in as they are, once per faction.
                    const auto modifier = std::dynamic_pointer_cast<UnitBuffCombatModificator>(buff);
                    if (modifier == nullptr)
                    {
                        list.push_back(buff);
                        continue;
                    }
                    list.push_back(
                        std::make_shared<UnitBuffCombatModificatorViewDecorator>(*modifier, fraction->Icon(), true));
                }
            }
        if (factions->FactionConstraints.has_value())
            for (const auto& constraint : *factions->FactionConstraints)
                list.push_back(constraint);
        return list;
    }

    ModificationList CreateModifications(
        const std::vector<std::shared_ptr<UnitBuffCombatModificator>>& buffs,
        const std::vector<std::shared_ptr<::Scripts::Runtime::Units::UnitTemplateConstrain>>& constraints)
    {
        ModificationList list;
        for (const auto& buff : buffs)
            if (buff != nullptr)
                list.push_back(buff);
        for (const auto& constraint : constraints)
            if (constraint != nullptr)
                list.push_back(constraint);
        return list;
    }
} // namespace External_Assets::HexCombat::Scripts::Core::BattleEnvironmentModifications

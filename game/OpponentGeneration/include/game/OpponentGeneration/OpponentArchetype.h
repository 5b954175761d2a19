#pragma once

#include "game/AI/Brains/AiBrainSetup.h"
#include "game/Combat/Players/HeroCardReference.h"
#include "game/Spells/HeroSpell.h"
#include "game/Units/UnitType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::AI::Opponents
{
    // `Count` army slots to fill with cards of the unit type `Condition`.
    struct UnitTypeCount
    {
        std::shared_ptr<Scripts::Runtime::Units::UnitType> Condition;
        int32_t Count = 0;
    };

    // A rule on an army's make-up.
    struct ArmySelector
    {
        std::vector<UnitTypeCount> TypesSelector;
    };

    struct OpponentArchetypeSetup
    {
        // The heroes this archetype may lead.
        std::vector<External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference> Heroes;
        // A fixed spell choice; empty for the unlocked spells.
        std::vector<std::shared_ptr<Scripts::Runtime::Spells::HeroSpell>> Spells;
        // Army rules; empty for any unlocked unit.
        std::vector<ArmySelector> ArmySelectors;
    };

    // Designer asset: a kind of opponent, its heroes, spells, army rules and brain.
    struct OpponentArchetype
    {
        // The asset's name, given to the generated opponent.
        std::string Name;
        int32_t Weight = 0;
        OpponentArchetypeSetup Setup;
        std::shared_ptr<Scripts::AI::Brains::AiBrainSetup> AiSetup;
    };
} // namespace Scripts::AI::Opponents

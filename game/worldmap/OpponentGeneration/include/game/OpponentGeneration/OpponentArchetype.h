#pragma once

#include "engine/assets/AssetLink.h"
#include "game/AI/Brains/AiBrainSetup.h"
#include "game/Combat/Players/HeroCardReference.h"
#include "game/Spells/HeroSpell.h"
#include "game/Units/UnitType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::AI::Opponents
{
    // `Count` army slots to fill with cards of the unit type `Condition`.
    struct UnitTypeCount
    {
        Engine::AssetLink<Scripts::Runtime::Units::UnitType> Condition;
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
        std::vector<Engine::AssetLink<Scripts::Runtime::Spells::HeroSpell>> Spells;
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
        Engine::AssetLink<Scripts::AI::Brains::AiBrainSetup> AiSetup;
    };
} // namespace Scripts::AI::Opponents

#include "engine/reflect/Describe.h"

// Designer files name the fields as the records do; unit types, spells and brains are addresses.
template <> constexpr auto Engine::Reflect::Describe<Scripts::AI::Opponents::UnitTypeCount>()
{
    using T = Scripts::AI::Opponents::UnitTypeCount;
    return Record<T>("UnitTypeCount").Field("Condition", &T::Condition).Field("Count", &T::Count);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::AI::Opponents::ArmySelector>()
{
    using T = Scripts::AI::Opponents::ArmySelector;
    return Record<T>("ArmySelector").Field("TypesSelector", &T::TypesSelector);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::AI::Opponents::OpponentArchetypeSetup>()
{
    using T = Scripts::AI::Opponents::OpponentArchetypeSetup;
    return Record<T>("OpponentArchetypeSetup")
        .Field("Heroes", &T::Heroes)
        .Field("Spells", &T::Spells)
        .Field("ArmySelectors", &T::ArmySelectors);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::AI::Opponents::OpponentArchetype>()
{
    using T = Scripts::AI::Opponents::OpponentArchetype;
    return Record<T>("OpponentArchetype")
        .Field("Name", &T::Name)
        .Field("Weight", &T::Weight)
        .Field("Setup", &T::Setup)
        .Field("AiSetup", &T::AiSetup);
}

#pragma once

#include "engine/reflect/Describe.h"
#include "framework/ScriptableAssets/IdBasedScriptableRepository.h"
#include "framework/ScriptableAssets/ObjectForId.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Combat/ICombatModification.h"
#include "game/Combat/Players/HeroConstrain.h"
#include "game/Configuration/ArenaObject.h"
#include "game/Units/UnitConditions.h"

namespace Scripts::Runtime::Configuration
{
    // One arena's battle environment under the arena's id.
    struct ArenaDrawer : Korvel::Framework::ScriptableAssets::SerializedModels::ObjectForId<
                             External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup>
    {
    };

    // The battle environments of the arenas, by arena id, with a default for the others.
    class ArenaObjectRepository : public Korvel::Framework::ScriptableAssets::IdBasedScriptableRepository<
                                      External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup, ArenaDrawer>
    {
    public:
        std::shared_ptr<Engine::DataAsset> Clone() const override
        {
            return std::make_shared<ArenaObjectRepository>(*this);
        }
    };
} // namespace Scripts::Runtime::Configuration

// The faction rules in a designer file: the buffs and the constraints each name their class in
// "$type" (a buff is a "UnitBuffCombatModificator"), the bonus factions are faction addresses.
template <> constexpr auto Engine::Reflect::Describe<External_Assets::HexCombat::Scripts::Core::HeroFactionModifiers>()
{
    using T = External_Assets::HexCombat::Scripts::Core::HeroFactionModifiers;
    return Record<T>("HeroFactionModifiers")
        .Field("FactionBuffs", &T::FactionBuffs)
        .Field("BonusFractions", &T::BonusFractions)
        .Field("FactionConstraints", &T::FactionConstraints)
        .Field("HeroConstrain", &T::HeroConstrain);
}

// An environment's obstacles, buffs and spells are not read from designer files yet: they come
// with the battle environments. Its arena's looks and its faction rules are.
template <>
constexpr auto Engine::Reflect::Describe<External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup>()
{
    using T = External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup;
    return Record<T>("BattleEnvironmentSetup")
        .Field("Arena", &T::Arena)
        .Field("HeroFactionModifiers", &T::HeroFactionModifiers);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Configuration::ArenaDrawer>()
{
    using T = Scripts::Runtime::Configuration::ArenaDrawer;
    return Record<T>("ArenaDrawer")
        .Base<Korvel::Framework::ScriptableAssets::SerializedModels::ObjectForId<
            External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup>>();
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Configuration::ArenaObjectRepository>()
{
    using T = Scripts::Runtime::Configuration::ArenaObjectRepository;
    return Record<T>("ArenaObjectRepository")
        .Base<Korvel::Framework::ScriptableAssets::IdBasedScriptableRepository<
            External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup,
            Scripts::Runtime::Configuration::ArenaDrawer>>();
}

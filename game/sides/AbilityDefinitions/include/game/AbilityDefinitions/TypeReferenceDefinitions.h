#pragma once

#include "engine/reflect/Describe.h"
#include "game/Units/UnitAbilityEffectDefinition.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Units
{
    // Attaches effects that need no designer fields of their own, named by class. The names
    // come from a closed list of attack effect classes made with (numbers, visual service);
    // those that draw random numbers get the random service.
    class UnitAttackEffectTypeReferenceDefinition final
        : public Engine::DataAssetOf<UnitAttackEffectTypeReferenceDefinition, UnitAbilityCombatEffectDefinition>
    {
    public:
        // Throws std::invalid_argument naming the definition and the entry for a name outside
        // the list.
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        // The class names an entry may hold.
        static std::vector<std::string> KnownClasses();

        std::vector<std::string> Effects;

    protected:
        // A loaded definition naming a class outside the list fails its load.
        void Awake() override;
    };
} // namespace Scripts::Runtime::Units

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    // The same for defense effects made with (numbers, visual service, every turn, random).
    class UnitDefenseEffectTypeReferenceDefinition final
        : public Engine::DataAssetOf<UnitDefenseEffectTypeReferenceDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        static std::vector<std::string> KnownClasses();

        std::vector<std::string> Effects;
        bool TriggerEveryTurn = false;

    protected:
        void Awake() override;
    };
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitAttackEffectTypeReferenceDefinition>()
{
    using T = Scripts::Runtime::Units::UnitAttackEffectTypeReferenceDefinition;
    return Record<T>("UnitAttackEffectTypeReferenceDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("Effects", &T::Effects);
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::UnitDefenseEffectTypeReferenceDefinition>()
{
    using T = Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::UnitDefenseEffectTypeReferenceDefinition;
    return Record<T>("UnitDefenseEffectTypeReferenceDefinition")
        .Base<Scripts::Runtime::Units::UnitAbilityEffectDefinition>()
        .Field("Effects", &T::Effects)
        .Field("TriggerEveryTurn", &T::TriggerEveryTurn);
}

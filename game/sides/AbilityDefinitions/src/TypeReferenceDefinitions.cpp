/*
 * Turns class names written in definition data into newly made attack and defense effects. Two
 * constant tables pair each accepted name with a maker. Find picks the maker for both GetEffects
 * and Awake, so a name that Awake accepts is one that GetEffects can build. Effects come out in
 * the order of the definition's list, made from the ability's stats and the prefab service of
 * GetAbilityPrefab. Defense makers take the random service as an argument, while attack effects
 * receive it afterwards through INeed.
 */
#include "game/AbilityDefinitions/TypeReferenceDefinitions.h"

#include "DefinitionServices.h"

#include "framework/Core/INeed.h"
#include "game/AbilityEffects/HeroStatisticDefenseEffects.h"
#include "game/AbilityEffects/ManaDefenseEffects.h"
#include "game/Units/DamageBonusAttackEffects.h"
#include "game/Units/StrikeShapingAttackEffects.h"

#include <functional>
#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::Units
{
    namespace
    {
        using Randomness = Korvel::Framework::Core::Randomization::IRandom;
        using Service = std::shared_ptr<Effects::CombatEffectPrefabService>;

        template <typename TMaker> struct Entry
        {
            const char* Name;
            TMaker Make;
        };

        using AttackMaker = std::function<BattleUnitEffectPtr(const UnitAbilityStats&, Service)>;
        // The class is fixed by the template argument, so rows for unrelated classes share the one
        // type AttackMaker. A class can be listed only if it can be constructed from the stats and
        // the service.
        template <typename T> AttackMaker AttackOf()
        {
            return [](const UnitAbilityStats& stats, Service service) { return std::make_shared<T>(stats, service); };
        }

        // The attack effect classes a designer may name.
        const std::vector<Entry<AttackMaker>>& AttackClasses()
        {
            // Built on the first call and kept until the program ends, which lets Find hand out
            // references into it.
            static const std::vector<Entry<AttackMaker>> classes{
                {"NoRetaliationAttackEffect", AttackOf<NoRetaliationAttackEffect>()},
                {"NoMeleePenaltyRangedAttackDamageModifier", AttackOf<NoMeleePenaltyRangedAttackDamageModifier>()},
            };
            return classes;
        }

        using DefenseMaker = std::function<BattleUnitEffectPtr(const UnitAbilityStats&, Service, bool, Randomness*)>;
        // Defense classes need two more constructor arguments than attack classes. The random
        // pointer may be null, as it is when GetEffects gets no context.
        template <typename T> DefenseMaker DefenseOf()
        {
            return [](const UnitAbilityStats& stats, Service service, bool everyTurn, Randomness* random)
            { return std::make_shared<T>(stats, service, everyTurn, random); };
        }

        // The defense effect classes a designer may name.
        const std::vector<Entry<DefenseMaker>>& DefenseClasses()
        {
            namespace Defense = UnitDefenseTypes::AbilityEffects;
            static const std::vector<Entry<DefenseMaker>> classes{
                {"RaiseMorale", DefenseOf<Defense::RaiseMorale>()},
                {"LowerOpponentMorale", DefenseOf<Defense::LowerOpponentMorale>()},
                {"LowerOpponentLuck", DefenseOf<Defense::LowerOpponentLuck>()},
                {"AddManaEffect", DefenseOf<Defense::AddManaEffect>()},
                {"DestroyOpponentManaEffect", DefenseOf<Defense::DestroyOpponentManaEffect>()},
                {"LowerOpponentManaEffect", DefenseOf<Defense::LowerOpponentManaEffect>()},
                {"StealOpponentManaEffect", DefenseOf<Defense::StealOpponentManaEffect>()},
                {"LowerSpellManaCosts", DefenseOf<Defense::LowerSpellManaCosts>()},
            };
            return classes;
        }

        // Compares the full text, case included, and returns a reference into the table, so the
        // table must outlive the result. The entry number counts from zero: with
        // "NoRetaliationAttackEffect" followed by "Nope", the error speaks of entry 1.
        template <typename TMaker>
        const TMaker& Find(const std::vector<Entry<TMaker>>& classes, const std::string& definition, size_t entry,
                           const std::string& name, const char* family)
        {
            for (const auto& known : classes)
                if (name == known.Name)
                    return known.Make;
            throw std::invalid_argument("The ability definition '" + definition + "' entry " + std::to_string(entry) +
                                        " names '" + name + "', which is not " + family + " effect class");
        }

        // Gives the names in table order.
        template <typename TMaker> std::vector<std::string> Names(const std::vector<Entry<TMaker>>& classes)
        {
            std::vector<std::string> names;
            for (const auto& known : classes)
                names.emplace_back(known.Name);
            return names;
        }
    } // namespace

    std::vector<BattleUnitEffectPtr> UnitAttackEffectTypeReferenceDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        std::vector<BattleUnitEffectPtr> effects;
        for (size_t entry = 0; entry < Effects.size(); ++entry)
            effects.push_back(
                Find(AttackClasses(), Name(), entry, Effects[entry], "an attack")(stats, GetAbilityPrefab()));
        // The random service goes to every effect that draws, once all are made.
        auto* random = DefinitionServices::Random(context);
        // The cast picks out the effects that ask for a random service; the others are passed
        // over. Without a context those that ask are still called, with null.
        for (const auto& effect : effects)
            if (auto* needy = dynamic_cast<Korvel::Framework::Core::INeed<Randomness*>*>(effect.get()))
                needy->ProvideMe(random);
        return effects;
    }

    // Runs the lookup only for its exception, so a wrong name is reported with its entry number
    // before an effect is asked for. An empty list passes.
    void UnitAttackEffectTypeReferenceDefinition::Awake()
    {
        for (size_t entry = 0; entry < Effects.size(); ++entry)
            Find(AttackClasses(), Name(), entry, Effects[entry], "an attack");
    }

    std::vector<std::string> UnitAttackEffectTypeReferenceDefinition::KnownClasses()
    {
        return Names(AttackClasses());
    }
} // namespace Scripts::Runtime::Units

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    std::vector<BattleUnitEffectPtr> UnitDefenseEffectTypeReferenceDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        // Looked up once before the loop, so the effects of one call share the same random
        // service.
        auto* random = DefinitionServices::Random(context);
        std::vector<BattleUnitEffectPtr> effects;
        for (size_t entry = 0; entry < Effects.size(); ++entry)
            effects.push_back(Find(DefenseClasses(), Name(), entry, Effects[entry],
                                   "a defense")(stats, GetAbilityPrefab(), TriggerEveryTurn, random));
        return effects;
    }

    void UnitDefenseEffectTypeReferenceDefinition::Awake()
    {
        for (size_t entry = 0; entry < Effects.size(); ++entry)
            Find(DefenseClasses(), Name(), entry, Effects[entry], "a defense");
    }

    std::vector<std::string> UnitDefenseEffectTypeReferenceDefinition::KnownClasses()
    {
        return Names(DefenseClasses());
    }
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects

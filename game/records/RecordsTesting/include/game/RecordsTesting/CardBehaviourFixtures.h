/*
 * Supplies cards, abilities and effects for tests of unit card behaviour. CardBehaviours sets up
 * the ability types, default attacks and defense, and both factories, then hands out abilities and
 * cards on request. A FakeDefinition turns an ability into named effects, and these write into a
 * shared CallLog as their hooks run, so a test can check which effects exist and in what order
 * they acted.
 */
#pragma once

#include "game/CombatTesting/BehaviourTestSupport.h"

#include "game/UnitCards/UnitAttackTypeFactory.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/UnitDefenseTypeFactory.h"
#include "game/Units/UnitAbilityAttackEffectBase.h"
#include "game/Units/UnitAbilityEffectDefinition.h"
#include "game/Units/UnitCardAbility.h"
#include "game/Units/UnitType.h"

#include "framework/Localization/TextReference.h"
#include "framework/MetaCards/GameCardType.h"

#include <memory>
#include <string>
#include <vector>

namespace UnitsTests
{
    using Scripts::Cards::UnitCard;
    using Scripts::Cards::UnitCardReference;

    // The unit type is the unit cards' card type.
    using TestUnitKind = Scripts::Runtime::Units::UnitType;

    // A unit card whose kind a test sets.
    class TestUnitCard final : public UnitCard
    {
    public:
        void SetKind(const std::shared_ptr<TestUnitKind>& kind)
        {
            // The link is made from a pointer to the base type, yet shares ownership with the
            // caller's kind, so later changes to that kind show on the card.
            m_CardType = Engine::AssetLink<GameCardType>(std::static_pointer_cast<GameCardType>(kind));
        }
    };

    // An attack effect that logs its hooks under a name.
    class NamedAttackEffect final : public UnitAbilityAttackEffectBase
    {
    public:
        // The log is a shared pointer, so all effects given the same one append to a single list
        // and their relative order can be read from it.
        NamedAttackEffect(std::string name, const UnitAbilityStats& stats, CallLog log)
            : UnitAbilityAttackEffectBase(stats, nullptr), EffectName(std::move(name)), m_Log(std::move(log))
        {
        }
        Engine::Task<void> BeforeAttackHit(BattleContext&, IUnit*, IUnit*, AttackResultPtr result, UnitAttack*,
                                           Engine::CancellationToken) override
        {
            // An effect named "Fire#0" writes "Fire#0 before hit", and "Fire#0 before hit
            // (counter)" when the result is a counterattack. The result must not be null.
            m_Log->push_back(EffectName + " before hit" + (result->IsCounter ? " (counter)" : ""));
            return {};
        }
        Engine::Task<void> AfterAttackHit(BattleContext&, IUnit*, IUnit*, AttackResultPtr result, UnitAttack*,
                                          Engine::CancellationToken) override
        {
            m_Log->push_back(EffectName + " after hit" + (result->IsCounter ? " (counter)" : ""));
            return {};
        }

        std::string EffectName;

    private:
        CallLog m_Log;
    };

    // Makes `count` effects named after the definition, attack or defense ones.
    template <typename TBase> class FakeDefinition final : public Engine::DataAssetOf<FakeDefinition<TBase>, TBase>
    {
    public:
        // defenseEffects alone picks the kind of effect made; it is independent of TBase, so the
        // caller has to pass the value that fits the definition.
        FakeDefinition(std::string name, int count, CallLog log, bool defenseEffects)
            : m_Name(std::move(name)), m_Count(count), m_Log(std::move(log)), m_DefenseEffects(defenseEffects)
        {
            // Uses the member because the parameter has already been moved from.
            this->SetName(m_Name);
        }

        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Scripts::Runtime::Boothstrap::IZelvanGameContext*) override
        {
            std::vector<BattleUnitEffectPtr> effects;
            // A definition "Fire" with a count of 2 gives "Fire#0" and "Fire#1"; a count of zero
            // or less gives an empty list. Each call makes new effects, but they share the names
            // and the log.
            for (int i = 0; i < m_Count; ++i)
            {
                const std::string name = m_Name + "#" + std::to_string(i);
                // Only attack effects receive the ability's stats. The defense ones get just the
                // name and the log.
                if (m_DefenseEffects)
                    effects.push_back(std::make_shared<LoggingDefenseEffect>(name, m_Log));
                else
                    effects.push_back(std::make_shared<NamedAttackEffect>(name, stats, m_Log));
            }
            return effects;
        }

    private:
        std::string m_Name;
        int m_Count;
        CallLog m_Log;
        bool m_DefenseEffects;
    };

    using CombatDefinition = FakeDefinition<Scripts::Runtime::Units::UnitAbilityCombatEffectDefinition>;
    using DefenseDefinition = FakeDefinition<Scripts::Runtime::Units::UnitAbilityDefenseEffectDefinition>;

    // Ability categories, templates and both factories, as designers set them up.
    struct CardBehaviours
    {
        // The factories point at the same objects the struct exposes, so a test can change sword,
        // bow or retaliation afterwards and the factories see it.
        CardBehaviours()
        {
            attackType->_name = "Attack";
            defenseType->_name = "Defense";
            sword->_name = Korvel::Framework::Core::Localization::TextReference::Create("Sword");
            bow->_name = Korvel::Framework::Core::Localization::TextReference::Create("Bow");
            attacks.AttackAbilityType = attackType;
            // The unnamed choice between the two defaults rests on the kinds set below: sword is
            // the melee default, bow the ranged one.
            attacks.Default.MelleAttack = sword;
            attacks.Default.RangedAttack = bow;
            defenses.Defense = defenseType;
            // The factory takes the defense under its base type, while the member keeps the
            // derived type for tests that need it.
            defenses.DefaultDefense = std::static_pointer_cast<BasicDefense>(retaliation);
            meleeKind->Ranged = false;
            rangedKind->Ranged = true;
        }

        // Without a definition the ability keeps its own default EffectDefinition. Pass attackType
        // or defenseType from this struct as the type, since those are the objects the factories
        // know.
        std::shared_ptr<UnitCardAbility> Ability(const std::string& name,
                                                 const std::shared_ptr<UnitCardAbilityType>& type,
                                                 std::shared_ptr<UnitAbilityEffectDefinition> definition = nullptr)
        {
            auto ability = std::make_shared<UnitCardAbility>();
            ability->Name = Korvel::Framework::Core::Localization::TextReference::Create(name);
            ability->Type = type;
            if (definition != nullptr)
                ability->EffectDefinition = definition;
            // Holds a share of the ability for as long as the fixture lives, even if the test
            // drops the returned pointer.
            keep.push_back(ability);
            return ability;
        }

        // A card whose one level has the stats and ability entries.
        UnitCardReference Card(int id, bool ranged, UnitStats stats)
        {
            auto card = std::make_shared<TestUnitCard>();
            card->SetId(id);
            // Cards of one kind share a single kind object, so changing Ranged on it would change
            // them all.
            card->SetKind(ranged ? rangedKind : meleeKind);
            // The stats came by value, so setting the level leaves the caller's copy alone.
            stats.level = 1;
            card->SetLevelAtributes({stats});
            cards.push_back(card);
            return UnitCardReference(std::static_pointer_cast<UnitCard>(card));
        }

        // Hand this to the definitions whose effects should appear in one common sequence.
        CallLog log = std::make_shared<std::vector<std::string>>();
        std::shared_ptr<UnitCardAbilityType> attackType = std::make_shared<UnitCardAbilityType>();
        std::shared_ptr<UnitCardAbilityType> defenseType = std::make_shared<UnitCardAbilityType>();
        std::shared_ptr<BasicAttack> sword = std::make_shared<BasicAttack>();
        std::shared_ptr<BasicAttack> bow = std::make_shared<BasicAttack>();
        std::shared_ptr<RetaliationDefense> retaliation = std::make_shared<RetaliationDefense>();
        std::shared_ptr<TestUnitKind> meleeKind = std::make_shared<TestUnitKind>();
        std::shared_ptr<TestUnitKind> rangedKind = std::make_shared<TestUnitKind>();
        UnitAttackTypeFactory attacks;
        UnitDefenseTypeFactory defenses;
        std::vector<std::shared_ptr<UnitCardAbility>> keep;
        std::vector<std::shared_ptr<UnitCard>> cards;
    };

    // Lists the names in the order the attack holds its effects and skips effects of other types.
    // A null attack, or one that holds no effects, gives an empty list, because the cast then
    // yields null.
    inline std::vector<std::string> EffectNames(IUnitAttack* attack)
    {
        std::vector<std::string> names;
        if (auto* holder = dynamic_cast<IHaveAttackEffects*>(attack))
            for (const auto& effect : holder->Effects())
                if (auto* named = dynamic_cast<NamedAttackEffect*>(effect.get()))
                    names.push_back(named->EffectName);
        return names;
    }
} // namespace UnitsTests

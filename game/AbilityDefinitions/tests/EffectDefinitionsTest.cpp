/*
 * Checks that ability definitions build the right effects without a game context. One table-driven
 * test runs every row from Cases twice and compares the class, count and identity of what comes
 * back. The others pin default field values and follow a spell resistance from its definition into
 * a unit's defense, using spells that consist of nothing but an id.
 */
#include "UnitTestSupport.h"

#include "engine/core/TypeInfo.h"
#include "game/AbilityDefinitions/AttackEffectDefinitions.h"
#include "game/AbilityDefinitions/DefenseEffectDefinitions.h"
#include "game/AbilityEffects/BuffingDefenseEffects.h"
#include "game/AbilityEffects/HeroStatisticDefenseEffects.h"
#include "game/AbilityEffects/RebirthAfterDeathDefenseEffect.h"
#include "game/AbilityEffects/ResistanceDefenseEffects.h"
#include "game/AbilityEffects/StrikeBackDefenseEffects.h"
#include "game/Effects/EffectPrefabServices.h"
#include "game/Units/BuffingAttackEffects.h"
#include "game/Units/TurnStackingBuffEffect.h"
#include "game/Units/TwoHexAttackEffect.h"
#include "game/Units/UnitBuffTemplate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

namespace AbilityDefinitionsTests
{
    namespace
    {
        namespace Units = ::Scripts::Runtime::Units;
        namespace Defense = ::Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects;
        namespace Spells = ::Scripts::Runtime::Spells;

        // One row of the table: attack and defense definitions share it through their common base
        // class.
        struct Case
        {
            // Streamed into every assertion of the loop, since otherwise a failure would not show
            // which row broke.
            std::string Name;
            std::shared_ptr<Units::UnitAbilityEffectDefinition> Definition;
            // True when the built effect is of the expected class.
            std::function<bool(const Units::IBattleUnitEffect&)> IsExpected;
        };

        template <typename TEffect> std::function<bool(const Units::IBattleUnitEffect&)> Is()
        {
            // Compares the exact dynamic type, which a dynamic_cast would not: an effect of a
            // class derived from TEffect is rejected. Passing a reference to a polymorphic base is
            // what makes typeid look at the object at run time.
            return [](const Units::IBattleUnitEffect& effect) { return typeid(effect) == typeid(TEffect); };
        }

        std::shared_ptr<Units::UnitBuffTemplate> Kind()
        {
            auto kind = std::make_shared<Units::UnitBuffTemplate>();
            kind->Name = "Speed";
            kind->m_BuffTypeReference = "MovementBuff";
            return kind;
        }

        std::vector<Case> Cases()
        {
            auto multiple = std::make_shared<Units::AddBuffAttackEffectDefinition>();
            multiple->m_Buff = Kind();
            multiple->m_IsMultipleHex = true;
            multiple->m_SplashTargets = {{1.0f, -1.0f, 0.0f}};
            auto single = std::make_shared<Units::AddBuffAttackEffectDefinition>();
            single->m_Buff = Kind();
            auto mass = std::make_shared<Units::AddMassBuffAttackEffectDefinition>();
            mass->m_Buff = Kind();
            auto stacking = std::make_shared<Units::TurnStackingBuffAttackEffectDefinition>();
            stacking->m_Buff = Kind();
            auto massBuffs = std::make_shared<Defense::CastMassBuffsDefenseEffectDefinition>();
            massBuffs->Buffs = {Kind()};
            auto massDebuff = std::make_shared<Defense::CastMassDebuffDefenseEffectDefinition>();
            massDebuff->Buffs = {Kind()};
            // Definitions created in place keep their default fields, so these rows also show that
            // empty lists are accepted. For the spell resistance, the first call stores an empty
            // id list and the second reuses it.
            return {
                {"add buff, cell pattern", multiple, Is<Units::MultipleHexAddBuffAttackEffect>()},
                {"add buff", single, Is<Units::AddBuffAttackEffect>()},
                {"mass buff", mass, Is<Units::AddMassBuffAttackEffect>()},
                {"turn stacking", stacking, Is<Units::TurnStackingBuffEffect>()},
                {"two hex", std::make_shared<Units::TwoHexAttackEffectDefinition>(), Is<Units::TwoHexAttackEffect>()},
                {"debuff resistance", std::make_shared<Defense::AddDebuffResistanceEffectDefinition>(),
                 Is<Defense::AddDebuffResistanceEffect>()},
                {"luck", std::make_shared<Defense::AddLuckEffectDefinition>(), Is<Defense::AddLuckDefenseEffect>()},
                {"faction bonus", std::make_shared<Defense::BonusForFactionEffectDefinition>(),
                 Is<Defense::BonusForFactionDefenseEffect>()},
                {"buff unit", std::make_shared<Defense::BuffUnitEffectDefinition>(), Is<Defense::BuffUnitDefenseEffect>()},
                {"mass buffs", massBuffs, Is<Defense::CastMassBuffsEffect>()},
                {"mass debuff", massDebuff, Is<Defense::CastMassDebuffEffect>()},
                {"damage on die", std::make_shared<Defense::DamageOnDieDefenseEffectDefinition>(),
                 Is<Defense::DamageOnDieDefenseEffect>()},
                {"damage on hit", std::make_shared<Defense::DamageOnHitDefenseEffectDefinition>(),
                 Is<Defense::DamageOnHitDefenseEffect>()},
                {"damage resistance", std::make_shared<Defense::DamageResistanceEffectDefinition>(),
                 Is<Defense::AddDamageResistanceEffect>()},
                {"rebirth", std::make_shared<Defense::RebirthAfterDeathDefenseEffectDefinition>(),
                 Is<Defense::RebirthAfterDeathDefenseEffect>()},
                {"spell resistance", std::make_shared<Defense::SpellResistanceEffectDefinition>(),
                 Is<Defense::AddSpellResistanceEffect>()},
            };
        }

        TEST(EffectDefinitions, EachDefinitionBuildsOneFreshEffectOfItsClassPerCall)
        {
            const Units::UnitAbilityStats stats{nullptr, 30.0f, 2.0f, 1.0f};
            for (const Case& c : Cases())
            {
                // Set before building, because definitions read the prefab inside GetEffects. A
                // new service per row keeps the final check from matching one left by another row.
                auto service = std::make_shared<Scripts::Runtime::Effects::CombatEffectPrefabService>();
                c.Definition->SetAbilityPrefab(service);
                // The null context yields a null random source, so building an effect must cope
                // without one.
                const auto first = c.Definition->GetEffects(stats, nullptr);
                const auto second = c.Definition->GetEffects(stats, nullptr);
                // These checks are fatal because first[0] below would read past an empty list; a
                // failure here also ends the loop for the remaining rows.
                ASSERT_EQ(first.size(), 1u) << c.Name;
                ASSERT_EQ(second.size(), 1u) << c.Name;
                EXPECT_TRUE(c.IsExpected(*first[0])) << c.Name;
                // Two units of one card get their own effects over the one loaded service.
                EXPECT_NE(first[0], second[0]) << c.Name;
                EXPECT_EQ(c.Definition->GetAbilityPrefab(), service) << c.Name;
            }
        }

        TEST(EffectDefinitions, DesignerDefaults)
        {
            EXPECT_TRUE(Defense::DamageOnHitDefenseEffectDefinition().m_AttackRangeOnly);
            EXPECT_EQ(Defense::BuffDefinition().BuffValueOverride, -1.0f);
            EXPECT_FALSE(Units::AddBuffAttackEffectDefinition().m_IsMultipleHex);
        }

        // A spell that only answers with the id it was given, the one property SpellIds reads.
        class IdSpell final : public Spells::HeroSpell
        {
        public:
            explicit IdSpell(int32_t id) : m_Id(id) {}
            int32_t Id() const override { return m_Id; }

        private:
            int32_t m_Id;
        };

        TEST(EffectDefinitions, ASpellResistanceTakesItsStrengthFromTheChanceForTheListedSpellsOnly)
        {
            Defense::SpellResistanceEffectDefinition definition;
            definition.SpellsReferences = {Engine::AssetLink<Spells::HeroSpell>(std::make_shared<IdSpell>(4)),
                                           Engine::AssetLink<Spells::HeroSpell>(std::make_shared<IdSpell>(9))};
            // The chance is 35 and the next figure 80, so an effect built from the wrong field
            // would fail the 35 expected below.
            const auto effects = definition.GetEffects({nullptr, 35.0f, 80.0f, 0.0f}, nullptr);
            ASSERT_EQ(effects.size(), 1u);
            // GetEffects has already stored the list, so this call returns the kept ids, in the
            // order of the references.
            EXPECT_EQ(definition.SpellIds(), (std::vector<int32_t>{4, 9}));

            // Entering the battle puts the resistance into the unit's defense.
            UnitsTests::Battle battle;
            auto made = battle.AddUnit("Golem", UnitsTests::MakeStats(10.0f), 3, battle.Grid.At(1, 1));
            // Until this runs the resistance exists only inside the effect; awaiting it makes sure
            // the defense is filled before it is inspected.
            battle.Runtime.Await(effects[0]->OnUnitEnteredBattle(battle.Context, made.Self));
            auto& resistances = made.Defense->SpellResistance();
            ASSERT_EQ(resistances.size(), 1u);
            // A different object from the one in the link but with the same id, so a match shows
            // that spells are compared by id, not by address.
            const IdSpell listed(9);
            const IdSpell other(5);
            EXPECT_EQ(resistances[0]->GetResistance(&listed), 35.0f);
            // Id 5 is in neither reference, so the result is 0 rather than the 35 applying to
            // every spell.
            EXPECT_EQ(resistances[0]->GetResistance(&other), 0.0f);
        }
    } // namespace
} // namespace AbilityDefinitionsTests

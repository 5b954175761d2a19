/*
 * Checks what definitions build and decide when they are set up in code rather than read from
 * JSON. A table pairs each definition with the exact class of effect it should make, and one test
 * builds from each row twice to see that effects are new while the prefab service stays shared.
 * The other tests cover default values, the numbers of a spell cast after a strike, the conditions
 * of a damage bonus, and a spell resistance that takes hold when its unit enters a battle.
 */
#include "game/CombatTesting/UnitTestSupport.h"

#include "engine/core/TypeInfo.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/AbilityDefinitions/AttackEffectDefinitions.h"
#include "game/AbilityDefinitions/DefenseEffectDefinitions.h"
#include "game/AbilityEffects/BuffingDefenseEffects.h"
#include "game/AbilityEffects/CastSpellDefenseEffect.h"
#include "game/AbilityEffects/HeroStatisticDefenseEffects.h"
#include "game/AbilityEffects/RebirthAfterDeathDefenseEffect.h"
#include "game/AbilityEffects/ResistanceDefenseEffects.h"
#include "game/AbilityEffects/StrikeBackDefenseEffects.h"
#include "game/Effects/EffectPrefabServices.h"
#include "game/Heroes/Fraction.h"
#include "game/Spells/SpellCard.h"
#include "game/UnitCards/UnitCard.h"
#include "game/Units/BuffingAttackEffects.h"
#include "game/Units/CastSpellAttackEffect.h"
#include "game/Units/DamageBonusAttackEffects.h"
#include "game/Units/SplashDamageAttackEffects.h"
#include "game/Units/StrikeShapingAttackEffects.h"
#include "game/Units/TurnStackingBuffEffect.h"
#include "game/Units/TwoHexAttackEffect.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitType.h"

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
        namespace Heroes = ::Scripts::Runtime::Heroes;

        // One row of the table: a label for failure messages, a definition ready to build from,
        // and the test for its effect. The definition is held by its base class, so its own fields
        // must be set before it is stored here.
        struct Case
        {
            std::string Name;
            std::shared_ptr<Units::UnitAbilityEffectDefinition> Definition;
            // True when the built effect is of the expected class.
            std::function<bool(const Units::IBattleUnitEffect&)> IsExpected;
        };

        // Compares exact classes. A dynamic_cast would also accept a derived class, and so could
        // not tell a definition that builds the wrong relative of the expected effect.
        template <typename TEffect> std::function<bool(const Units::IBattleUnitEffect&)> Is()
        {
            return [](const Units::IBattleUnitEffect& effect) { return typeid(effect) == typeid(TEffect); };
        }

        // Makes a new template on each call, so no two rows share one and a change to one cannot
        // reach another.
        std::shared_ptr<Units::UnitBuffTemplate> Kind()
        {
            auto kind = std::make_shared<Units::UnitBuffTemplate>();
            kind->Name = "Speed";
            kind->m_BuffTypeReference = "MovementBuff";
            return kind;
        }

        // Definitions that need a field set are prepared first; the others go into the table with
        // their defaults, which shows that those are enough to build an effect.
        std::vector<Case> Cases()
        {
            auto multiple = std::make_shared<Units::AddBuffAttackEffectDefinition>();
            multiple->m_Buff = Kind();
            // This flag decides the class: the same definition builds
            // MultipleHexAddBuffAttackEffect with it and AddBuffAttackEffect without it, as the
            // row for the single variant shows.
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
            // None of the four cast definitions is given a spell, so building their effects must
            // work while the links are empty.
            auto castAttack = std::make_shared<Units::CastSpellAttackEffectDefinition>();
            auto castDefense = std::make_shared<Defense::CastSpellDefenseEffectDefinition>();
            // This one, the random one and the plain defensive cast all lead to
            // CastSpellDefenseEffect; how many spells they list makes no difference to the class.
            auto castMany = std::make_shared<Defense::CastMultipleSpellsDefenseEffectDefinition>();
            auto castRandom = std::make_shared<Defense::CastRandomSpellDefenseEffectDefinition>();
            auto splash = std::make_shared<Units::MultipleHexSplashDamageDefinition>();
            // The debuff is extra data for the effect: with or without it the class stays
            // MultipleHexSplashDamageAttackEffect.
            auto debuffingSplash = std::make_shared<Units::MultipleHexSplashDamageDefinition>();
            debuffingSplash->AppliesDebuff = true;
            debuffingSplash->Debuff = Kind();
            return {
                {"cast after a strike", castAttack, Is<Units::CastSpellAttackEffect>()},
                {"cast in defense", castDefense, Is<Defense::CastSpellDefenseEffect>()},
                {"cast many", castMany, Is<Defense::CastSpellDefenseEffect>()},
                {"cast one at random", castRandom, Is<Defense::CastSpellDefenseEffect>()},
                {"splash", splash, Is<Units::MultipleHexSplashDamageAttackEffect>()},
                {"splash with a debuff", debuffingSplash, Is<Units::MultipleHexSplashDamageAttackEffect>()},
                {"adjacent enemies bonus",
                 std::make_shared<Units::DamageBonusBasedOnAdjacentEnemyUnitsAttackEffectDefinition>(),
                 Is<Units::DamageBonusBasedOnAdjacentEnemyUnitsAttackEffect>()},
                {"distance bonus", std::make_shared<Units::DamageBonusBasedOnDistanceAttackEffectDefinition>(),
                 Is<Units::DamageBonusBasedOnDistanceAttackEffect>()},
                {"kill units", std::make_shared<Units::KillUnitsAttackEffectDefinition>(),
                 Is<Units::KillUnitsAttackEffect>()},
                {"conditional bonus", std::make_shared<Units::UnitConditionDamageBonusDefinition>(),
                 Is<Units::UnitConditionBonusDamage>()},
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
                {"buff unit", std::make_shared<Defense::BuffUnitEffectDefinition>(),
                 Is<Defense::BuffUnitDefenseEffect>()},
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
            // The null stands for the ability, so no definition in the table may need one in order
            // to build.
            const Units::UnitAbilityStats stats{nullptr, 30.0f, 2.0f, 1.0f};
            // The range loop keeps the returned vector alive until it ends, so the reference to
            // each row stays valid.
            for (const Case& c : Cases())
            {
                // A service of its own for each row, so the last check of the loop cannot pass on
                // a pointer left from the row before.
                auto service = std::make_shared<Scripts::Runtime::Effects::CombatEffectPrefabService>();
                c.Definition->SetAbilityPrefab(service);
                const auto first = c.Definition->GetEffects(stats, nullptr);
                const auto second = c.Definition->GetEffects(stats, nullptr);
                // Fatal, because the checks below read the first element. It ends the whole test,
                // so the rows after it are not tried.
                ASSERT_EQ(first.size(), 1u) << c.Name;
                ASSERT_EQ(second.size(), 1u) << c.Name;
                EXPECT_TRUE(c.IsExpected(*first[0])) << c.Name;
                // Two units of one card get their own effects over the one loaded service.
                EXPECT_NE(first[0], second[0]) << c.Name;
                // Building twice must leave the service in place, since later units build from the
                // same definition.
                EXPECT_EQ(c.Definition->GetAbilityPrefab(), service) << c.Name;
            }
        }

        // Reads the fields of newly constructed definitions, which are the values that stay when
        // the data leaves a field out. Two of the flags start as true, so a missing field does not
        // always mean false.
        TEST(EffectDefinitions, DesignerDefaults)
        {
            EXPECT_TRUE(Defense::DamageOnHitDefenseEffectDefinition().m_AttackRangeOnly);
            EXPECT_EQ(Defense::BuffDefinition().BuffValueOverride, -1.0f);
            EXPECT_FALSE(Units::AddBuffAttackEffectDefinition().m_IsMultipleHex);
            EXPECT_TRUE(Units::MultipleHexSplashDamageDefinition().FriendlyFire);
            EXPECT_EQ(Units::CastSpellAttackEffectDefinition().m_SpellLevel, 1);
        }

        // Makes a spell whose level n has the n-th value: {10, 20, 30} gives 10 at level 1, 20 at
        // level 2 and 30 at level 3. Each level costs 3 mana.
        std::shared_ptr<Spells::HeroSpell> LeveledSpell(std::vector<float> values)
        {
            auto card = std::make_shared<::Scripts::Cards::Spells::SpellCard>();
            card->SetId(31);
            std::vector<::Scripts::Cards::Spells::SpellCardStats> levels;
            for (size_t i = 0; i < values.size(); ++i)
            {
                ::Scripts::Cards::Spells::SpellCardStats level;
                // Levels count from 1, the vector from 0.
                level.level = static_cast<int32_t>(i + 1);
                level.Value = values[i];
                level.ManaCost = 3;
                levels.push_back(level);
            }
            card->SetLevelAtributes(levels);
            auto spell = std::make_shared<Spells::HeroSpell>();
            // The reference is made from the card object itself, so no address or content folder
            // is needed.
            spell->CardReference = ::Scripts::Cards::Spells::SpellCardReference(card);
            return spell;
        }

        TEST(EffectDefinitions, ACastAfterAStrikeUsesTheLevelOfTheAbilityValueOrTheStackScaledValue)
        {
            Units::CastSpellAttackEffectDefinition definition;
            definition.m_Spell = LeveledSpell({10.0f, 20.0f, 30.0f});
            const Units::UnitAbilityStats stats{nullptr, 50.0f, 2.7f, 0.0f};
            // The ability value 2.7 is cut down to level 2, whose value is 20. Rounding would have
            // given level 3 and 30.
            EXPECT_EQ(definition.SpellNumbers(stats).Value, 20.0f);
            definition.PowerBasedOnUnitStack = true;
            // With the stack flag on, the 2.7 is no longer a level but the spell's value itself.
            // The level is 1, and the mana cost of 3 still comes from the card.
            const auto scaled = definition.SpellNumbers(stats);
            EXPECT_EQ(scaled.level, 1);
            EXPECT_FLOAT_EQ(scaled.Value, 2.7f);
            EXPECT_EQ(scaled.ManaCost, 3);
            // Level 1 on the card must still read 10 and not 2.7, so the scaled numbers have to be
            // a copy.
            EXPECT_EQ(definition.m_Spell->GetLevelAttributes(1)->Value, 10.0f) << "the card stays unchanged";
        }

        TEST(EffectDefinitions, TheConditionalBonusMatchesAKindFactionRarityCardOrActiveDefenderBuff)
        {
            UnitsTests::Battle battle;
            auto target = battle.AddUnit("Wolf", UnitsTests::MakeStats(10.0f), 3, battle.Grid.At(1, 1));
            auto kind = std::make_shared<Units::UnitType>();
            kind->m_ID = "beast";
            auto faction = std::make_shared<Heroes::Fraction>();
            faction->m_Id = 4;
            // The template is given plain pointers here, so the local owners must stay alive while
            // conditions are checked.
            target.Template->Type = kind.get();
            target.Template->FractionValue = faction.get();
            target.Template->RarityValue = 2;

            Units::UnitConditionDamageBonusDefinition definition;
            EXPECT_FALSE(definition.IsConditionMet(target.Self)) << "empty lists never match";

            // Starts from an empty definition each time, so the one list that the caller fills
            // decides the result alone.
            const auto matches = [&](const std::function<void(Units::UnitConditionDamageBonusDefinition&)>& set)
            {
                Units::UnitConditionDamageBonusDefinition one;
                set(one);
                return one.IsConditionMet(target.Self);
            };
            // A second object with the same id as the target's kind, so the match has to go by id
            // and not by address. The faction below repeats this with id 4, the rarity with value
            // 2, and the card with the template's own id.
            auto sameKind = std::make_shared<Units::UnitType>();
            sameKind->m_ID = "beast";
            auto otherKind = std::make_shared<Units::UnitType>();
            otherKind->m_ID = "undead";
            auto sameFaction = std::make_shared<Heroes::Fraction>();
            sameFaction->m_Id = 4;
            auto rarity = std::make_shared<Korvel::Framework::MetaCards::GameCardRarity>();
            rarity->Value = 2;
            auto card = std::make_shared<::Scripts::Cards::UnitCard>();
            card->SetId(target.Template->Id());
            EXPECT_TRUE(matches([&](auto& d) { d.UnitTypes = {sameKind}; }));
            EXPECT_FALSE(matches([&](auto& d) { d.UnitTypes = {otherKind}; }));
            EXPECT_TRUE(matches([&](auto& d) { d.Fractions = {sameFaction}; }));
            EXPECT_TRUE(matches([&](auto& d) { d.Rarities = {rarity}; }));
            EXPECT_TRUE(matches([&](auto& d) { d.Units = {card}; }));

            // A defender buff counts only while it lasts.
            auto mark = Kind();
            // Uses the definition from the top of the test, whose other lists are still empty, so
            // only the buff can make it match.
            definition.DefenderBuffs = {mark};
            auto buff = mark->CreateBuff(2, 1, -1.0f);
            // Fatal, so that a refused buff is not mistaken for a condition that fails to match.
            ASSERT_TRUE(target.Self->AddBuff(buff, true));
            EXPECT_TRUE(definition.IsConditionMet(target.Self));
            // The unit was given this same buff object, so the change reaches it. The buff is not
            // taken off the unit; a duration of 0 alone must end the match.
            buff->SetDuration(0);
            EXPECT_FALSE(definition.IsConditionMet(target.Self));
        }

        // A spell with a fixed id and no card behind it. Overriding Id is enough for code that
        // looks at nothing but the id.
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
            // The two numbers differ, 35 and 80, so the check of the resistance below shows which
            // of them was used.
            const auto effects = definition.GetEffects({nullptr, 35.0f, 80.0f, 0.0f}, nullptr);
            ASSERT_EQ(effects.size(), 1u);
            // The ids keep the order of the references.
            EXPECT_EQ(definition.SpellIds(), (std::vector<int32_t>{4, 9}));

            // Entering the battle puts the resistance into the unit's defense.
            UnitsTests::Battle battle;
            auto made = battle.AddUnit("Golem", UnitsTests::MakeStats(10.0f), 3, battle.Grid.At(1, 1));
            // The call is awaited, so its work is done before the resistances are read.
            battle.Runtime.Await(effects[0]->OnUnitEnteredBattle(battle.Context, made.Self));
            auto& resistances = made.Defense->SpellResistance();
            ASSERT_EQ(resistances.size(), 1u);
            // A new object with the listed id 9, not the one in the definition: the resistance
            // must know spells by id.
            const IdSpell listed(9);
            const IdSpell other(5);
            EXPECT_EQ(resistances[0]->GetResistance(&listed), 35.0f);
            // Id 5 is not among 4 and 9, so the spell meets no resistance at all.
            EXPECT_EQ(resistances[0]->GetResistance(&other), 0.0f);
        }
    } // namespace
} // namespace AbilityDefinitionsTests

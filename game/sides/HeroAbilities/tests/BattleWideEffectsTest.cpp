/*
 * Checks hero ability effects that reach beyond one hero's action: hero properties, spells in the
 * book, and buffs on units entering battle. Small builders make a definition, and CreateAbility
 * turns it into an effect for a level and a value. The tests then drive the effect through
 * OnCombatStart or OnUnitEnteredBattle, merge several effects into fewer, or read the description
 * text. Battle hooks are tasks, so they go through the fixture's Run, and the results are read
 * from the sides, the spell book or the fake units afterwards. Localization terms are shared
 * between tests, so a test that sets them empties them again at its end.
 */
#include "HeroAbilityTestSupport.h"

#include "engine/testing/HeadlessRuntime.h"
#include "game/Combat/Players/MergeHelper.h"
#include "game/HeroAbilities/AddHeroPropertyHeroAbilityEffect.h"
#include "game/HeroAbilities/AddUnitEffectHeroAbility.h"
#include "game/HeroAbilities/BuffHeroUnitAbilityEffect.h"
#include "game/HeroAbilities/SpellModificationHeroAbilityEffect.h"
#include "game/Spells/SpellCondition.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitConditions.h"

#include <gtest/gtest.h>

namespace HeroAbilitiesTests
{
    namespace
    {
        using Core::Players::HeroPropertyType;
        using Heroes::ModificationType;
        using Heroes::SpellModificationStat;

        // The default term shows both placeholders side by side, so a description test sees
        // exactly what the effect put into {0} and {1}, separated by one space.
        template <typename TDefinition> std::shared_ptr<TDefinition> Definition(std::string description = "{0} {1}")
        {
            auto definition = std::make_shared<TDefinition>();
            definition->m_Description.SetTerm(Term(description));
            return definition;
        }

        // Returns a finished effect, not its definition, because the callers only run, merge or
        // describe it. The ability setup is null and the level is 1, so the given value alone
        // decides the outcome.
        std::shared_ptr<Core::IHeroAbilityEffect> PropertyEffect(HeroPropertyType type, ModificationType calculation,
                                                                 float value)
        {
            auto definition = Definition<Heroes::AddHeroPropertyHeroAbilityEffectDefinition>();
            definition->Modification = type;
            definition->CalculationType = calculation;
            return definition->CreateAbility(nullptr, 1, value);
        }

        // GoogleTest builds a new fixture for each test, so the sides and the runtime start fresh
        // every time. Table tests still make their own TwoSides inside the loop, since one fixture
        // serves all their cases.
        class BattleWideEffectsTest : public ::testing::Test
        {
        protected:
            // Test bodies are plain functions and cannot co_await, so the task is handed to the
            // runtime here. The expectations that follow a call rely on the effect having done its
            // work by then.
            void Run(Engine::Task<void> task) { m_Runtime.Await(std::move(task)); }

            // Declared before the sides, so it is destroyed after them.
            Engine::Testing::HeadlessRuntime m_Runtime;
            TwoSides m_Sides;
        };

        // Flat and percentage changes differ by property. Attack bonus 15 becomes 15 + 10 = 25 by
        // value, but 15 * 1.20 = 18 by percentage. Morale starts at 0, where a share of the base
        // would stay 0, so both calculations must add 5 / 100 = 0.05. Critical damage is also
        // stored as a fraction: 1.5 + 50 / 100 = 2.0.
        TEST_F(BattleWideEffectsTest, APropertyEffectAddsItsValueToTheHeroProperty)
        {
            struct Case
            {
                HeroPropertyType Type;
                ModificationType Calculation;
                float Value;
                float Expected;
            };
            // The hero: attack 3 (bonus 15), leadership 0, luck 0 (critical damage 1.5), magic 5
            // (mana 20).
            const Case cases[] = {
                {HeroPropertyType::AttackBonus, ModificationType::Value, 10.0f, 25.0f},
                {HeroPropertyType::AttackBonus, ModificationType::Percentage, 20.0f, 18.0f},
                {HeroPropertyType::Morale, ModificationType::Value, 5.0f, 0.05f},
                {HeroPropertyType::Morale, ModificationType::Percentage, 5.0f, 0.05f},
                {HeroPropertyType::CriticalDamageModifier, ModificationType::Value, 50.0f, 2.0f},
                {HeroPropertyType::MaxMana, ModificationType::Value, 4.0f, 24.0f},
            };
            for (const Case& c : cases)
            {
                // New sides for each case keep one raise from piling onto the next; on a shared
                // hero the second attack case would start from 25 instead of 15.
                TwoSides sides;
                auto& hero = *sides.Heroes_[0];
                hero.Hero()->Stats.Attack = 3;
                hero.Hero()->Stats.Magic = 5;
                Run(PropertyEffect(c.Type, c.Calculation, c.Value)->OnCombatStart(sides.Battle, sides.Side(0)));
                // The enum is cast to a number so that a failing case prints its property type.
                EXPECT_FLOAT_EQ(hero.Properties()[c.Type].Value(), c.Expected) << static_cast<int>(c.Type);
            }
        }

        // Covers the order inside the combat start: the effects have to be applied before the side
        // hands out its bonus and fills the mana. Done the other way round, the unit would get 15
        // and the mana would stop at 20.
        TEST_F(BattleWideEffectsTest, TheSideGivesItsUnitsTheRaisedBonusAndFillsTheRaisedMana)
        {
            auto& hero = *m_Sides.Heroes_[0];
            hero.Hero()->Stats.Attack = 3;
            hero.Hero()->Stats.Magic = 5;
            // Put on the hero before the side is initialized and combat starts, so both effects
            // are in place when OnStartCombat runs.
            hero.Effects = {PropertyEffect(HeroPropertyType::AttackBonus, ModificationType::Value, 10.0f),
                            PropertyEffect(HeroPropertyType::MaxMana, ModificationType::Value, 4.0f)};
            FakeGameContext context;
            auto& side = static_cast<Core::Players::ZelvanPlayer&>(*m_Sides.Side(0));
            side.Initialize(context);
            // The collection has to exist and hold the unit before combat starts, as the side
            // gives its bonus to the units it finds there. The unit is added by address and stays
            // in scope until the checks are done.
            m_Sides.Battle.Units = std::make_unique<Core::BattleUnitsCollection>();
            FakeUnit unit("Archer", 0, 3.0f, 4);
            m_Sides.Battle.Units->Add(&unit, true);

            Run(side.OnStartCombat(m_Sides.Battle, {}));

            EXPECT_EQ(hero.CurrentMana(), 24);
            // An assertion rather than an expectation, because front() on an empty container is
            // undefined behavior.
            ASSERT_FALSE(unit.Buffs.empty());
            EXPECT_EQ(unit.Buffs.front()->BuffValue(), 25);
        }

        // The rows fix the number format as well as the label: a fraction is kept (2.5), thousands
        // are grouped (1,234) and percentage changes end in a percent sign. Critical chance and
        // critical damage show the sign even for a flat value. Max mana has no label term here, so
        // {0} is empty and the text starts with the space of the template.
        TEST_F(BattleWideEffectsTest, APropertyDescriptionShowsTheLabelAndTheValue)
        {
            SetTerms({{"Label/Critical_chance", "Critical chance"}, {"Label/Attack_Bonus", "Attack"}});
            struct Case
            {
                HeroPropertyType Type;
                ModificationType Calculation;
                float Value;
                const char* Expected;
            };
            const Case cases[] = {
                {HeroPropertyType::CriticalChange, ModificationType::Value, 5.0f, "Critical chance 5%"},
                {HeroPropertyType::MaxMana, ModificationType::Value, 4.0f, " 4"},
                {HeroPropertyType::AttackBonus, ModificationType::Value, 2.5f, "Attack 2.5"},
                {HeroPropertyType::AttackBonus, ModificationType::Percentage, 1234.0f, "Attack 1,234%"},
                {HeroPropertyType::CriticalDamageModifier, ModificationType::Value, 50.0f, "x2 50%"},
            };
            for (const Case& c : cases)
                EXPECT_EQ(PropertyEffect(c.Type, c.Calculation, c.Value)->GetDescription(nullptr), c.Expected);
            // The checks above are expectations, which do not leave the function on failure, so
            // this reset is reached even when a case fails.
            SetTerms({});
        }

        // Type and calculation together form the merge key. The two flat attack effects become one
        // of 10 + 5 = 15, while the percentage attack effect and the defense effect stay separate,
        // so four effects become three. The sum takes the place of the first effect of its key,
        // which is why it is read at index 0.
        TEST_F(BattleWideEffectsTest, PropertyEffectsMergeOnlyForOneTypeAndCalculation)
        {
            const auto merged = Core::Players::MergeHelper::Merge<Core::IHeroAbilityEffect>(
                {PropertyEffect(HeroPropertyType::AttackBonus, ModificationType::Value, 10.0f),
                 PropertyEffect(HeroPropertyType::AttackBonus, ModificationType::Value, 5.0f),
                 PropertyEffect(HeroPropertyType::AttackBonus, ModificationType::Percentage, 20.0f),
                 PropertyEffect(HeroPropertyType::DefenseBonus, ModificationType::Value, 1.0f)});
            ASSERT_EQ(merged.size(), 3u);
            const auto& first = dynamic_cast<const Heroes::AddHeroPropertyHeroAbilityEffect&>(*merged[0]);
            EXPECT_EQ(first.Value(), 15.0f);
            EXPECT_EQ(first.CalculationType(), ModificationType::Value);
        }

        // Returns the definition itself, unlike PropertyEffect, because callers still set the
        // condition mode or the damage keyword, or ask it for a description. No conditions are
        // added.
        std::shared_ptr<Heroes::SpellModificationHeroAbilityEffectDefinition> SpellChange(SpellModificationStat stat,
                                                                                          ModificationType type)
        {
            auto definition = Definition<Heroes::SpellModificationHeroAbilityEffectDefinition>();
            definition->Modification = stat;
            definition->ModificationType = type;
            return definition;
        }

        // A positive value lowers the mana cost but raises duration and value, so -2 takes the
        // cost from 5 to 7. The cost change is rounded before it is subtracted, with halves going
        // to the even number: 2.5 counts as 2 and leaves 3, 3.5 counts as 4 and leaves 1, and 50%
        // of 5 is 2.5 and again leaves 3. A flat duration change drops its fraction, so 1.9 adds
        // 1. With 50%, both ends of the duration move by the same 2, giving 4..6; halving each end
        // separately would give 3..6.
        TEST_F(BattleWideEffectsTest, ASpellModificationChangesTheBattleCopiesOfTheSpells)
        {
            struct Case
            {
                SpellModificationStat Stat;
                ModificationType Type;
                float Value;
                int ManaCost;
                float SpellValue;
                int DurationMin;
                int DurationMax;
            };
            // Every spell starts at cost 5, value 10, duration 2..4.
            const Case cases[] = {
                {SpellModificationStat::ManaCost, ModificationType::Value, 2.0f, 3, 10.0f, 2, 4},
                {SpellModificationStat::ManaCost, ModificationType::Value, 2.5f, 3, 10.0f, 2, 4},
                {SpellModificationStat::ManaCost, ModificationType::Value, 3.5f, 1, 10.0f, 2, 4},
                {SpellModificationStat::ManaCost, ModificationType::Percentage, 50.0f, 3, 10.0f, 2, 4},
                // Never below 0: a negative cost would give mana on every cast.
                {SpellModificationStat::ManaCost, ModificationType::Value, 7.0f, 0, 10.0f, 2, 4},
                {SpellModificationStat::ManaCost, ModificationType::Value, -2.0f, 7, 10.0f, 2, 4},
                {SpellModificationStat::Duration, ModificationType::Value, 1.9f, 5, 10.0f, 3, 5},
                {SpellModificationStat::Duration, ModificationType::Percentage, 50.0f, 5, 10.0f, 4, 6},
                {SpellModificationStat::Value, ModificationType::Percentage, 50.0f, 5, 15.0f, 2, 4},
                {SpellModificationStat::Value, ModificationType::Value, -2.5f, 5, 7.5f, 2, 4},
            };
            for (const Case& c : cases)
            {
                TwoSides sides;
                auto spell = MakeSpell(7, 5);
                ::Scripts::Cards::Spells::SpellCardStats stats;
                stats.Value = 10.0f;
                stats.DurationMin = 2;
                stats.DurationMax = 4;
                // The stats go onto the spell before the book is set up with it, so the battle
                // starts from these numbers.
                spell->SetStats(stats);
                sides.Heroes_[0]->Book.Setup({spell});
                auto effect = SpellChange(c.Stat, c.Type)->CreateAbility(nullptr, 1, c.Value);
                Run(effect->OnCombatStart(sides.Battle, sides.Side(0)));
                // Read back from the book, not from the local spell: the effect changes the book's
                // entry, and the last check of the loop needs the local one still at cost 5.
                const auto& changed = *sides.Heroes_[0]->Book.Spells().front();
                EXPECT_EQ(changed.ManaCost(), c.ManaCost) << c.Value;
                EXPECT_FLOAT_EQ(changed.Stats().Value, c.SpellValue) << c.Value;
                EXPECT_EQ(changed.Stats().DurationMin, c.DurationMin) << c.Value;
                EXPECT_EQ(changed.Stats().DurationMax, c.DurationMax) << c.Value;
                EXPECT_EQ(spell->ManaCost(), 5) << "the player's own spell stays";
            }
        }

        // An empty condition list follows the usual logic: "and" over nothing is true and "or"
        // over nothing is false. With And both costs drop by 1, to 4 and 5; with Or no spell
        // matches and they stay at 5 and 6.
        TEST_F(BattleWideEffectsTest, WithoutConditionsAndChangesEverySpellAndOrNone)
        {
            for (const auto mode : {Heroes::ConditionType::And, Heroes::ConditionType::Or})
            {
                TwoSides sides;
                sides.Heroes_[0]->Book.Setup({MakeSpell(1, 5), MakeSpell(2, 6)});
                auto definition = SpellChange(SpellModificationStat::ManaCost, ModificationType::Value);
                definition->ConditionType = mode;
                Run(definition->CreateAbility(nullptr, 1, 1.0f)->OnCombatStart(sides.Battle, sides.Side(0)));
                const auto& spells = sides.Heroes_[0]->Book.Spells();
                const int lowered = mode == Heroes::ConditionType::And ? 1 : 0;
                EXPECT_EQ(spells[0]->ManaCost(), 5 - lowered);
                EXPECT_EQ(spells[1]->ManaCost(), 6 - lowered);
            }
        }

        // The verb follows the direction of the change and the number is shown without its sign:
        // -7.5 damage reads "Reduce ... by 7.5%". Mana cost turns this round, as a positive value
        // there is a reduction. GetDescription takes the value before the level, the reverse of
        // CreateAbility.
        TEST_F(BattleWideEffectsTest, ASpellModificationDescribesTheChange)
        {
            SetTerms({{"Captions/Reduce", "Reduce"},
                      {"Captions/Increase", "Increase"},
                      {"Label/spell_Mana cost", "mana cost"},
                      {"Label/stats_Damage", "damage"},
                      {"Label/spell_Amount", "amount"},
                      {"Joins/of", "of"},
                      {"Joins/by", "by"},
                      {"Joins/all", "all"},
                      {"Captions/Spell", "spells"}});
            auto cost = SpellChange(SpellModificationStat::ManaCost, ModificationType::Value);
            EXPECT_EQ(cost->GetDescription(nullptr, 2.0f, 1), "Reduce mana cost of all spells by 2");
            auto damage = SpellChange(SpellModificationStat::Value, ModificationType::Percentage);
            EXPECT_EQ(damage->GetDescription(nullptr, 15.0f, 1), "Increase damage of all spells by 15%");
            EXPECT_EQ(damage->GetDescription(nullptr, -7.5f, 1), "Reduce damage of all spells by 7.5%");
            // Changed on the same definition between two calls, and the wording follows from
            // "damage" to "amount", so the text has to be built from the current fields on each
            // call.
            damage->DamageKeyword = false;
            EXPECT_EQ(damage->GetDescription(nullptr, 15.0f, 1), "Increase amount of all spells by 15%");
            SetTerms({});
        }

        // Makes a new template on each call. Two calls with the same name give equal but distinct
        // objects, which the merge test needs, and the name is the only thing that differs between
        // kinds.
        std::shared_ptr<Units::UnitBuffTemplate> BuffKind(const std::string& name)
        {
            auto kind = std::make_shared<Units::UnitBuffTemplate>();
            kind->Name = name;
            kind->m_BuffTypeReference = "AttackBuff";
            kind->m_Caption = "+{0} attack";
            return kind;
        }

        // Both units enter with side 0 as the argument, so only the player number condition can
        // keep the buff from the second one. The value 7.9 becomes 7 on the buff because its
        // fraction is dropped, and a duration of -1 stands for a buff that lasts.
        TEST_F(BattleWideEffectsTest, AUnitBuffEffectGivesEachMatchingUnitALastingBuffShownWithTheAbilityIcon)
        {
            auto definition = Definition<Heroes::BuffHeroUnitConditionalAbilityEffectDefinition>();
            definition->Buff = BuffKind("Fury");
            definition->Conditions = std::make_shared<Units::UnitConditions>();
            definition->Conditions->Conditions.push_back(std::make_shared<Units::PlayerNumberCondition>(0));
            auto ability = std::make_shared<Core::Players::HeroAbilitySetup>();
            auto icon = Engine::Render::Sprite::CreatePlaceholder("cry", 8.0f, 8.0f);
            ability->SetIcon(icon);
            auto effect = definition->CreateAbility(ability, 1, 7.9f);

            FakeUnit mine("Mine", 0, 3.0f, 2);
            FakeUnit theirs("Theirs", 1, 3.0f, 2);
            Run(effect->OnUnitEnteredBattle(&mine, m_Sides.Side(0)));
            Run(effect->OnUnitEnteredBattle(&theirs, m_Sides.Side(0)));

            ASSERT_EQ(mine.Buffs.size(), 1u);
            EXPECT_EQ(mine.Buffs[0]->BuffValue(), 7);
            EXPECT_EQ(mine.Buffs[0]->Duration(), -1);
            // The icon lands on the definition's shared buff template, which BuffKind left without
            // one, and it is the ability's own sprite object.
            EXPECT_EQ(definition->Buff->Icon, icon);
            EXPECT_TRUE(theirs.Buffs.empty());
        }

        // The two Fury templates are different objects, so the merge has to compare their content
        // and not their addresses. They also add up with another kind between them in the list: 3
        // + 4 = 7 stays at the first one's place and Calm remains on its own.
        TEST_F(BattleWideEffectsTest, UnitBuffEffectsOfOneKindAndConditionAddUp)
        {
            auto first = Definition<Heroes::BuffHeroUnitConditionalAbilityEffectDefinition>();
            first->Buff = BuffKind("Fury");
            auto sameKind = Definition<Heroes::BuffHeroUnitConditionalAbilityEffectDefinition>();
            sameKind->Buff = BuffKind("Fury");
            auto otherKind = Definition<Heroes::BuffHeroUnitConditionalAbilityEffectDefinition>();
            otherKind->Buff = BuffKind("Calm");
            const auto merged = Core::Players::MergeHelper::Merge<Core::IHeroAbilityEffect>(
                {first->CreateAbility(nullptr, 1, 3.0f), otherKind->CreateAbility(nullptr, 1, 1.0f),
                 sameKind->CreateAbility(nullptr, 1, 4.0f)});
            ASSERT_EQ(merged.size(), 2u);
            EXPECT_EQ(dynamic_cast<const Heroes::BuffHeroUnitAbilityEffect&>(*merged[0]).Value(), 7.0f);
        }

        // One entry per level, with level n reading index n - 1. The numbers differ in each entry,
        // so a description shows which entry was used: level 2 gives 20 and 2.
        std::shared_ptr<Heroes::AddUnitEffectHeroAbilityDefinition> UnitEffectDefinition()
        {
            auto definition = Definition<Heroes::AddUnitEffectHeroAbilityDefinition>();
            definition->Stats = {
                {nullptr, 10.0f, 1.0f, 0.0f}, {nullptr, 20.0f, 2.0f, 0.0f}, {nullptr, 30.0f, 3.0f, 0.0f}};
            return definition;
        }

        // Level 2 must mark entry 1 and leave entry 0 untouched. The entry points at the effect's
        // own details instead of a copy, so the check compares addresses, and the effect has to
        // stay alive while the entry is read.
        TEST_F(BattleWideEffectsTest, AUnitEffectWithNothingToGiveLeavesTheUnitAndNamesItsLevelEntry)
        {
            auto definition = UnitEffectDefinition();
            auto ability = std::make_shared<Core::Players::HeroAbilitySetup>();
            ability->AbilityName = Korvel::Framework::Core::Localization::TextReference::Create("Battle cry");
            // The cast is needed because the checks read Details() from the concrete effect type.
            auto effect = std::dynamic_pointer_cast<Heroes::AddUnitEffectHeroAbility>(
                definition->CreateAbility(ability, 2, 0.0f));
            FakeUnit unit("Mine", 0, 3.0f, 2);
            Run(effect->OnUnitEnteredBattle(&unit, m_Sides.Side(0)));
            EXPECT_TRUE(unit.Buffs.empty());
            EXPECT_EQ(definition->Stats[1].Ability, &effect->Details());
            EXPECT_EQ(effect->Details().Name.Value(), "Battle cry");
            EXPECT_EQ(definition->Stats[0].Ability, nullptr);

            // A level past the entries works with the last one.
            auto beyond = std::dynamic_pointer_cast<Heroes::AddUnitEffectHeroAbility>(
                definition->CreateAbility(ability, 5, 0.0f));
            Run(beyond->OnUnitEnteredBattle(&unit, m_Sides.Side(0)));
            EXPECT_EQ(definition->Stats[2].Ability, &beyond->Details());
        }

        // The definitions are separate objects with equal contents, and that is enough to merge
        // them. Levels are not added up: 2 and 3 give 3, not 5.
        TEST_F(BattleWideEffectsTest, UnitEffectsWithTheSameAssetsMergeIntoTheHigherLevel)
        {
            auto definition = UnitEffectDefinition();
            auto other = UnitEffectDefinition();
            const auto merged = Core::Players::MergeHelper::Merge<Core::IHeroAbilityEffect>(
                {definition->CreateAbility(nullptr, 2, 0.0f), other->CreateAbility(nullptr, 3, 0.0f)});
            ASSERT_EQ(merged.size(), 1u);
            EXPECT_EQ(dynamic_cast<const Heroes::AddUnitEffectHeroAbility&>(*merged[0]).Level(), 3);
        }

        // The passed value is 0 and does not show up in the text, since the numbers come from the
        // level's entry. The percent sign belongs to the term, and "for all units" is appended
        // because no conditions narrow the units.
        TEST_F(BattleWideEffectsTest, AUnitEffectDescribesTheNumbersOfItsLevelForItsUnits)
        {
            SetTerms({{"Joins/_for", "for"},
                      {"Joins/all", "all"},
                      {"Captions/Units", "units"},
                      {"Abilities/Cry", "cry of {0}"}});
            auto definition = UnitEffectDefinition();
            definition->m_Description.SetTerm(Term("{0}% {1}"));
            EXPECT_EQ(definition->GetDescription(nullptr, 0.0f, 2), "20% 2 for all units");
            // With an ability name set, {1} holds the name's own text, which takes the number into
            // its {0}: level 3 turns "cry of {0}" into "cry of 3".
            definition->m_AbilityName.SetTerm("Abilities/Cry");
            EXPECT_EQ(definition->GetDescription(nullptr, 0.0f, 3), "30% cry of 3 for all units");
            SetTerms({});
        }
    } // namespace
} // namespace HeroAbilitiesTests

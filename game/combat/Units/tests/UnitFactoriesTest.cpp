/*
 * Checks how the attack and defense factories turn a card's ability list into the attack and
 * defense of a unit. The tests make abilities through the shared setup, put them on a card by way
 * of Stats, pass the card with its level 1 attributes to GetAttack or GetDefense, and look at the
 * type, name and effects of what comes back. The card is given raw ability pointers, while the
 * tests keep the owners in locals for as long as the card is used. The last test leaves the
 * setup's factories aside and loads the factory assets from the content folder.
 */
#include "game/RecordsTesting/CardBehaviourFixtures.h"

#include "game/UnitCards/AbilityEffects.h"
#include "game/Units/RangedAttack.h"
#include "game/Units/RangedAttackDamageModifier.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace UnitsTests
{
    namespace
    {
        struct FactoriesTest : ::testing::Test
        {
            // Declared before setup, so it is constructed first and destroyed last, and what setup
            // holds lives wholly inside the runtime's lifetime.
            Engine::Testing::HeadlessRuntime runtime;
            CardBehaviours setup;

            // The melee cards start from RangedStats(10, 1) too. Whether a card is ranged is
            // decided by the flag given to setup.Card, not by these stats.
            UnitStats Stats(std::vector<UnitAbilityStats> abilities)
            {
                UnitStats stats = RangedStats(10, 1);
                stats.Abilities = std::move(abilities);
                return stats;
            }
        };
    } // namespace

    TEST_F(FactoriesTest, WithoutAttackAbilitiesTheUnitGetsACopyOfTheDefaultOfItsKind)
    {
        // A defense ability, which the attack factory has to pass over: a list holding nothing
        // else must count as having no attack abilities.
        const auto guard = setup.Ability("Guard", setup.defenseType);
        // Four combinations: melee and ranged, each with an empty list and with Guard alone.
        for (bool ranged : {false, true})
            for (const auto& abilities :
                 {std::vector<UnitAbilityStats>{}, std::vector<UnitAbilityStats>{{guard.get()}}})
            {
                const auto card = setup.Card(10, ranged, Stats(abilities));
                const auto attack = setup.attacks.GetAttack(card, card.GetLevelAttributes(1));
                ASSERT_NE(attack, nullptr);
                const BasicAttack* expected = ranged ? setup.bow.get() : setup.sword.get();
                // The cast brings both sides to the same interface pointer type, so this compares
                // identity. If the shared default itself came back, effects added for one unit
                // would show up on every other unit using it.
                EXPECT_NE(attack.get(), static_cast<const IUnitAttack*>(expected)) << "a copy, not the asset";
                EXPECT_EQ(attack->Name(), ranged ? "Bow" : "Sword");
                EXPECT_TRUE(dynamic_cast<IHaveAttackEffects*>(attack.get())->Effects().empty());
            }
    }

    TEST_F(FactoriesTest, TheLastOverrideGivesTemplateAndNameAndEveryAbilityAddsItsEffectsInCardOrder)
    {
        // NoRetaliation is the mark that tells this template from charge, which keeps the default
        // value. Without a difference between the two, the test could not see which one was used.
        auto axe = std::make_shared<BasicAttack>();
        axe->NoRetaliation = true;
        auto charge = std::make_shared<BasicAttack>();
        // The number given to the definition is how many effects it makes, numbered from 0:
        // "cleave" with 1 gives cleave#0, "frenzy" with 2 gives frenzy#0 and frenzy#1.
        auto first = setup.Ability("Cleave", setup.attackType,
                                   std::make_shared<CombatDefinition>("cleave", 1, setup.log, false));
        first->HasAttackOverride = true;
        first->MeleeAttack = charge;
        // No override on this one, so it may add effects but must not touch the template or the
        // name.
        auto middle = setup.Ability("Frenzy", setup.attackType,
                                    std::make_shared<CombatDefinition>("frenzy", 2, setup.log, false));
        auto last =
            setup.Ability("Hew", setup.attackType, std::make_shared<CombatDefinition>("hew", 1, setup.log, false));
        last->HasAttackOverride = true;
        last->MeleeAttack = axe;
        // An ability without a definition adds no effects, and it must not end the walk over the
        // list: Hew still comes after it on the card.
        auto bare = setup.Ability("Roar", setup.attackType);

        // Two overrides compete here, Cleave in first place and Hew in last. The order in this
        // list is what counts, not the order in which the abilities were made above.
        const auto card = setup.Card(11, false, Stats({{first.get()}, {middle.get()}, {bare.get()}, {last.get()}}));
        const auto attack = setup.attacks.GetAttack(card, card.GetLevelAttributes(1));
        auto* melee = dynamic_cast<BasicAttack*>(attack.get());
        ASSERT_NE(melee, nullptr);
        EXPECT_TRUE(melee->NoRetaliation) << "made from the last override's template";
        EXPECT_EQ(attack->Name(), "Hew");
        // Overrides replace each other but effects add up: 1 from Cleave, 2 from Frenzy, 0 from
        // Roar and 1 from Hew make four, and Cleave's stays although its template lost.
        EXPECT_EQ(EffectNames(attack.get()), (std::vector<std::string>{"cleave#0", "frenzy#0", "frenzy#1", "hew#0"}));
    }

    TEST_F(FactoriesTest, AnOverrideWithoutATemplateOfTheKindKeepsTheDefault)
    {
        auto axe = std::make_shared<BasicAttack>();
        auto melee =
            setup.Ability("Hew", setup.attackType, std::make_shared<CombatDefinition>("hew", 1, setup.log, false));
        melee->HasAttackOverride = true;
        melee->MeleeAttack = axe;
        // The card is ranged while the override fills in only MeleeAttack, so there is no template
        // to take for this kind.
        const auto card = setup.Card(12, true, Stats({{melee.get()}}));
        const auto attack = setup.attacks.GetAttack(card, card.GetLevelAttributes(1));
        // The name follows the template: since the bow is kept, the ability's own name is not used
        // either, yet its effect is still added.
        EXPECT_EQ(attack->Name(), "Bow");
        EXPECT_EQ(EffectNames(attack.get()), std::vector<std::string>{"hew#0"});
    }

    TEST_F(FactoriesTest, DefenseEffectsOfEveryDefenseAbilityInCardOrder)
    {
        auto thorns = setup.Ability("Thorns", setup.defenseType,
                                    std::make_shared<DefenseDefinition>("thorns", 1, setup.log, true));
        auto shell =
            setup.Ability("Shell", setup.defenseType, std::make_shared<DefenseDefinition>("shell", 2, setup.log, true));
        auto cleave = setup.Ability("Cleave", setup.attackType,
                                    std::make_shared<CombatDefinition>("cleave", 1, setup.log, false));
        // The attack ability sits between the two defense abilities to show that it is skipped
        // without upsetting their order.
        const auto card = setup.Card(13, false, Stats({{thorns.get()}, {cleave.get()}, {shell.get()}}));

        const auto defense = setup.defenses.GetDefense(card, card.GetLevelAttributes(1));
        auto* holder = dynamic_cast<IHaveDefenseEffects*>(defense.get());
        ASSERT_NE(holder, nullptr);
        EXPECT_NE(defense.get(), static_cast<UnitDefense*>(setup.retaliation.get()));
        BattleContext context;
        // The order is read by playing the effects: each writes a line to the shared log when it
        // starts, and waiting for one before starting the next keeps the lines in list order.
        for (const auto& effect : holder->Effects())
            runtime.Await(effect->StartToPlay(context, nullptr, {}));
        EXPECT_EQ(*setup.log, (std::vector<std::string>{"thorns#0 start", "shell#0 start", "shell#1 start"}));

        // With only an attack ability on the card the unit still gets a defense object, with an
        // empty effect list, rather than null.
        const auto plain = setup.Card(14, false, Stats({{cleave.get()}}));
        const auto none = setup.defenses.GetDefense(plain, plain.GetLevelAttributes(1));
        ASSERT_NE(none, nullptr);
        EXPECT_TRUE(dynamic_cast<IHaveDefenseEffects*>(none.get())->Effects().empty());
    }

    TEST_F(FactoriesTest, AnEffectOfTheOtherFamilyIsAnInvalidCastNamingTheDefinition)
    {
        // The definitions are crossed on purpose: the attack ability carries a defense definition
        // and the defense ability below carries a combat one.
        auto wrongAttack = setup.Ability("Cleave", setup.attackType,
                                         std::make_shared<DefenseDefinition>("shield wall", 1, setup.log, true));
        auto wrongDefense = setup.Ability("Thorns", setup.defenseType,
                                          std::make_shared<CombatDefinition>("spikes", 1, setup.log, false));
        // Both wrong abilities share one card. Each factory must stumble only over the ability of
        // its own type, so each error has to name a different definition.
        const auto card = setup.Card(15, false, Stats({{wrongAttack.get()}, {wrongDefense.get()}}));
        const auto& stats = card.GetLevelAttributes(1);
        using Scripts::Runtime::Units::AbilityEffects::InvalidCastError;
        try
        {
            (void)setup.attacks.GetAttack(card, stats);
            // FAIL records the failure and returns from the test without throwing, so the handler
            // below cannot swallow it.
            FAIL() << "an attack took a defense effect";
        }
        catch (const InvalidCastError& error)
        {
            // The text looked for is the definition's name, "shield wall", and not the ability's,
            // "Cleave".
            EXPECT_NE(std::string(error.what()).find("shield wall"), std::string::npos);
        }
        try
        {
            (void)setup.defenses.GetDefense(card, stats);
            FAIL() << "a defense took an attack effect";
        }
        catch (const InvalidCastError& error)
        {
            EXPECT_NE(std::string(error.what()).find("spikes"), std::string::npos);
        }
    }

    TEST_F(FactoriesTest, AnEntryWithoutItsAbilityIsLoggedAndLeftOutAndTheUnitStillGetsBoth)
    {
        auto cleave = setup.Ability("Cleave", setup.attackType,
                                    std::make_shared<CombatDefinition>("cleave", 1, setup.log, false));
        auto shell =
            setup.Ability("Shell", setup.defenseType, std::make_shared<DefenseDefinition>("shell", 1, setup.log, true));
        struct Case
        {
            const char* name;
            std::vector<UnitAbilityStats> abilities;
            std::vector<std::string> attackEffects;
            size_t defenseEffects;
        };
        // The first case shows that entries after the null one are still read; the second that a
        // list with nothing usable in it acts like an empty one.
        const Case cases[] = {
            {"a missing entry among others", {{nullptr}, {cleave.get()}, {shell.get()}}, {"cleave#0"}, 1},
            {"nothing but a missing entry", {{nullptr}}, {}, 0},
        };
        for (const Case& c : cases)
        {
            const auto card = setup.Card(16, false, Stats(c.abilities));
            // Opened anew in each round, so the messages of one case are not counted in the next.
            Engine::Log::ScopedCapture capture;
            const auto attack = setup.attacks.GetAttack(card, card.GetLevelAttributes(1));
            const auto defense = setup.defenses.GetDefense(card, card.GetLevelAttributes(1));
            ASSERT_NE(attack, nullptr) << c.name;
            ASSERT_NE(defense, nullptr) << c.name;
            EXPECT_EQ(attack->Name(), "Sword") << c.name;
            EXPECT_EQ(EffectNames(attack.get()), c.attackEffects) << c.name;
            EXPECT_EQ(dynamic_cast<IHaveDefenseEffects*>(defense.get())->Effects().size(), c.defenseEffects) << c.name;
            // Entry 0 is the null one, and both factory calls walk the list, so the same line is
            // expected twice. The whole list is compared, which means an extra message fails the
            // case as well.
            EXPECT_EQ(capture.Messages(),
                      (std::vector<std::string>{"Trying to set non existent ability card 16 entry 0",
                                                "Trying to set non existent ability card 16 entry 0"}))
                << c.name;
        }
    }
} // namespace UnitsTests

#include "game/UnitCards/UnitBattleTypes.h"
#include "game/Units/AttackAnimationTimings.h"

#include "engine/assets/Catalog.h"

namespace UnitsTests
{
    TEST_F(FactoriesTest, TheShippedFactoriesLoadAndBuildAMeleeUnit)
    {
        // The types are registered and the content root is set before the first load, because the
        // loads below name their assets by paths under that root.
        Scripts::Runtime::Units::RegisterUnitBattleTypes();
        auto& catalog = Engine::Catalog::Current();
        catalog.SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
        // The cast gives null both when nothing was loaded and when the asset is of another type,
        // so the assertions further down catch either.
        auto attacks =
            std::dynamic_pointer_cast<UnitAttackTypeFactory>(catalog.LoadPinned("assets/units/UnitAttackTypeFactory"));
        auto defenses = std::dynamic_pointer_cast<UnitDefenseTypeFactory>(
            catalog.LoadPinned("assets/units/UnitDefenseTypeFactory"));
        auto timings = std::dynamic_pointer_cast<Scripts::Runtime::Units::AttackAnimationTimings>(
            catalog.LoadPinned("assets/units/AttackAnimationTimings"));
        ASSERT_NE(attacks, nullptr);
        ASSERT_NE(defenses, nullptr);
        ASSERT_NE(timings, nullptr);
        // Reading a value and following a reference show that the assets' fields were filled in,
        // not merely that objects of the right type were created.
        EXPECT_FLOAT_EQ(timings->FlippedoponentCounterDelay, 1.2f);
        ASSERT_NE(attacks->AttackAbilityType.Get(), nullptr);
        EXPECT_EQ(attacks->AttackAbilityType->_name, "Attack");

        const auto card = setup.Card(20, false, Stats({}));
        const auto attack = attacks->GetAttack(card, card.GetLevelAttributes(1));
        ASSERT_NE(attack, nullptr);
        EXPECT_EQ(attack->Name(), "Melee attack");
        const auto defense = defenses->GetDefense(card, card.GetLevelAttributes(1));
        EXPECT_NE(dynamic_cast<RetaliationDefense*>(defense.get()), nullptr);
        EXPECT_EQ(defense->Name.Value(), "Retaliation");

        // A ranged card shoots, with the range penalties first.
        const auto archer = setup.Card(21, true, Stats({}));
        const auto shot = attacks->GetAttack(archer, archer.GetLevelAttributes(1));
        auto* ranged = dynamic_cast<RangedAttack*>(shot.get());
        ASSERT_NE(ranged, nullptr);
        EXPECT_EQ(shot->Name(), "Ranged attack");
        // Must come before the next line, since front() on an empty vector is undefined.
        ASSERT_FALSE(ranged->Effects().empty());
        // The card has no abilities, so this effect has to come with the ranged default itself,
        // unlike the setup's Bow, which has none.
        EXPECT_NE(dynamic_cast<RangedAttackDamageModifier*>(ranged->Effects().front().get()), nullptr);
    }
} // namespace UnitsTests

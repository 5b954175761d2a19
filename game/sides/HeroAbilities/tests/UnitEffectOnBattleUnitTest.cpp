/*
 * Checks what a unit effect ability does to a unit as it enters battle. The unit starts with an
 * attack that carries one effect; the ability then supplies a new attack type, one attack effect
 * and one defense definition. Afterwards the unit must hold a different attack object with the old
 * effect first, and its defense must have gained effects.
 */
#include "game/CombatTesting/UnitTestSupport.h"
#include "game/RecordsTesting/CardBehaviourFixtures.h"

#include "game/HeroAbilities/AddUnitEffectHeroAbility.h"
#include "game/Units/BasicAttack.h"

#include <gtest/gtest.h>

namespace HeroAbilitiesTests
{
    namespace
    {
        namespace Heroes = ::Scripts::Runtime::Heroes;
        namespace Units = ::Scripts::Runtime::Units;

        TEST(UnitEffectOnBattleUnit, TheUnitGetsTheNewAttackWithItsOldEffectsThenTheNewAttackAndDefenseEffects)
        {
            UnitsTests::Battle battle;
            auto made = battle.AddUnit("Knight", UnitsTests::MakeStats(10.0f), 3, battle.Grid.At(1, 1));
            // The unit already fights with a basic attack carrying one effect.
            auto log = std::make_shared<std::vector<std::string>>();
            // Create returns a more general pointer type. The static cast is valid because the
            // object was made from a BasicAttack.
            auto current =
                std::static_pointer_cast<Units::BasicAttack>(std::make_shared<Units::BasicAttack>()->Create());
            current->AddEffect(std::make_shared<UnitsTests::NamedAttackEffect>("Old", Units::UnitAbilityStats{}, log));
            made.Self->SetAttack(current);

            auto definition = std::make_shared<Heroes::AddUnitEffectHeroAbilityDefinition>();
            // The link wraps an object made here, so no catalogue or content file is needed.
            definition->NewAttackType = Engine::AssetLink<Units::BasicAttack>(std::make_shared<Units::BasicAttack>());
            definition->AttackEffect = Engine::AssetLink<Units::UnitAbilityCombatEffectDefinition>(
                std::make_shared<UnitsTests::CombatDefinition>("Bleed", 1, log, false));
            definition->DefenseEffect = Engine::AssetLink<Units::UnitAbilityDefenseEffectDefinition>(
                std::make_shared<UnitsTests::DefenseDefinition>("Ward", 2, log, true));
            definition->Stats = {{nullptr, 25.0f, 4.0f, 0.0f}};
            auto effect = definition->CreateAbility(nullptr, 1, 0.0f);
            // Entering battle is a task, so it is run to its end before the results are read.
            battle.Runtime.Await(effect->OnUnitEnteredBattle(made.Self, nullptr));

            auto* attack = dynamic_cast<Units::BasicAttack*>(made.Self->Attack());
            ASSERT_NE(attack, nullptr);
            // The old attack is still held by current, so its address can't be reused and
            // differing pointers do prove a new object.
            EXPECT_NE(attack, current.get()) << "a new attack";
            std::vector<std::string> names;
            // The names are collected in list order, so the comparison below checks the order of
            // the effects as well as their presence.
            for (const auto& attached : attack->Effects())
                names.push_back(dynamic_cast<UnitsTests::NamedAttackEffect&>(*attached).EffectName);
            EXPECT_EQ(names, (std::vector<std::string>{"Old", "Bleed#0"}));
            // The attack definition was made with 1 and the defense definition with 2, matching
            // one new attack effect and two defense effects.
            EXPECT_EQ(made.Defense->Effects().size(), 2u);
        }
    } // namespace
} // namespace HeroAbilitiesTests

/*
 * Plays the morale and critical effects against a small battle with a fake hero and checks when
 * they trigger and what they change. MoraleBattle sets up the units, the hero's morale and the
 * action and turn contexts that the effects write to. Scripted draws fix the outcome wherever the
 * chance matters, while morale of 1 or -1 is used where the effect should simply fire. Each test
 * builds its own battles and effect objects, so marks do not carry over.
 */
#include "game/CombatTesting/HeroFakes.h"
#include "game/CombatTesting/UnitTestSupport.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/ObjectPooling/PrefabPool.h"
#include "game/Effects/EffectPools.h"
#include "game/Effects/UnitEffectPrefab.h"
#include "game/HeroEffects/CritticalEffect.h"
#include "game/HeroEffects/MoraleEffect.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitBuffsCollection.h"

#include <gtest/gtest.h>

namespace HeroEffectsTests
{
    namespace
    {
        namespace Heroes = Scripts::Runtime::Heroes;
        namespace Core = External_Assets::HexCombat::Scripts::Core;
        using Core::Players::HeroPropertyType;

        // A battle turn of two side-0 units with a hero of the given morale.
        class MoraleBattle : public UnitsTests::Battle
        {
        public:
            // Resets the random source first, so draws scripted by an earlier test cannot leak in.
            // Action and Turn must exist because the effects skip their changes when these are
            // null, and the tests would then have nothing to observe.
            explicit MoraleBattle(float morale)
            {
                Engine::Random::Reset();
                Hero.Add(HeroPropertyType::Morale, morale);
                Context.Action = std::make_shared<Core::ActionContext>();
                Context.Turn = std::make_unique<Core::TurnContext>();
                First = AddUnit("first", UnitsTests::MakeStats(10.0f), 1, Grid.At(1, 1)).Self;
                Second = AddUnit("second", UnitsTests::MakeStats(10.0f), 1, Grid.At(1, 3)).Self;
            }

            // Runs the coroutine to its end, waits included, so the checks after it see the final
            // state.
            void Play(Heroes::MoraleEffect& effect, Core::IUnit* unit, Engine::CancellationToken token = {})
            {
                Runtime.Await(effect.Play(Context, &Hero, unit, token));
            }

            UnitsTests::FakeHero Hero;
            Core::IUnit* First = nullptr;
            Core::IUnit* Second = nullptr;
        };

        // Pins down the strict sign checks: a draw of 0 is not above a chance of 0, so the
        // comparison alone would let both effects fire.
        TEST(MoraleEffects, NoMoraleNeverFires)
        {
            MoraleBattle battle(0.0f);
            Heroes::BadMoraleEffect bad;
            Heroes::GoodMoraleEffect good;
            for (auto* unit : {battle.First, battle.Second})
            {
                Engine::Random::ScriptDraws({0.0f, 0.0f});
                EXPECT_FALSE(bad.ShouldTrigger(battle.Context, &battle.Hero, unit));
                EXPECT_FALSE(good.ShouldTrigger(battle.Context, &battle.Hero, unit));
            }
        }

        // At morale -1 the chance is 1, so the effect fires without scripted draws.
        TEST(BadMoraleEffect, FullBadMoraleTakesEveryUnitsActionOncePerBattleTurn)
        {
            MoraleBattle battle(-1.0f);
            Heroes::BadMoraleEffect bad;
            for (auto* unit : {battle.First, battle.Second})
            {
                ASSERT_TRUE(bad.ShouldTrigger(battle.Context, &battle.Hero, unit));
                // Cleared for each unit, as both share one action context and the first unit's
                // skip would otherwise satisfy the check for the second.
                battle.Context.Action->Skip = false;
                battle.Play(bad, unit);
                EXPECT_TRUE(battle.Context.Action->Skip);
                EXPECT_FALSE(bad.ShouldTrigger(battle.Context, &battle.Hero, unit)) << "once per battle turn";
            }
            // The new turn drops the marks, so a unit that has already lost an action can lose one
            // again.
            bad.NewTurn(&battle.Hero);
            EXPECT_TRUE(bad.ShouldTrigger(battle.Context, &battle.Hero, battle.First));
        }

        TEST(GoodMoraleEffect, FullGoodMoraleGivesEveryUnstunnedUnitASecondPlayAtTheHeadOfTheQueue)
        {
            MoraleBattle battle(1.0f);
            Heroes::GoodMoraleEffect good;
            // Second is already waiting, which shows that First is inserted ahead of it and not
            // appended.
            battle.Context.Turn->TurnQueue = {battle.Second};
            ASSERT_TRUE(good.ShouldTrigger(battle.Context, &battle.Hero, battle.First));
            // Spends the points first, so the value of 1 checked below can only come from the
            // play.
            battle.First->SetActionPoints(0);
            battle.Play(good, battle.First);
            EXPECT_EQ(battle.Context.Turn->TurnQueue, (std::vector<Core::IUnit*>{battle.First, battle.Second}));
            EXPECT_EQ(battle.First->ActionPoints(), 1) << "its points are refilled";
            EXPECT_FALSE(good.ShouldTrigger(battle.Context, &battle.Hero, battle.First))
                << "never twice in a battle turn";
        }

        // Only the good effect looks at the stun buff; the bad one has no such check and still
        // fires on the same debuffs.
        TEST(MoraleEffects, AStunnedOrBlindedUnitGetsBadMoraleButNeverGood)
        {
            for (const char* debuff : {"StunDebuff", "BlindDebuff"})
            {
                MoraleBattle good(1.0f);
                auto stun = UnitsTests::MakeTemplate(debuff, debuff);
                good.First->AddBuff(stun->CreateBuff(2, 0, -1.0f), true);
                // Confirms that the debuff is really on the unit, so a failure here points to the
                // setup and not to the morale rule.
                ASSERT_TRUE(good.First->BuffsCollection()->ContainsBuff(stun.get(), true)) << debuff;
                Heroes::GoodMoraleEffect goodMorale;
                EXPECT_FALSE(goodMorale.ShouldTrigger(good.Context, &good.Hero, good.First)) << debuff;

                // A second battle with the opposite morale, so the unit, its buffs and the hero's
                // properties start fresh.
                MoraleBattle bad(-1.0f);
                bad.First->AddBuff(stun->CreateBuff(2, 0, -1.0f), true);
                Heroes::BadMoraleEffect badMorale;
                EXPECT_TRUE(badMorale.ShouldTrigger(bad.Context, &bad.Hero, bad.First)) << debuff;
            }
        }

        // Only Play marks a unit, so a failed ShouldTrigger leaves it free to try again.
        TEST(GoodMoraleEffect, AFailedRollMayRollAgainInTheSameTurnAFiredOneNever)
        {
            MoraleBattle battle(0.5f);
            Heroes::GoodMoraleEffect good;
            // At morale 0.5 the first draw fails, as 0.9 is above 0.5, and the second passes, as
            // 0.5 equals the chance.
            Engine::Random::ScriptDraws({0.9f, 0.5f});
            EXPECT_FALSE(good.ShouldTrigger(battle.Context, &battle.Hero, battle.First));
            EXPECT_TRUE(good.ShouldTrigger(battle.Context, &battle.Hero, battle.First))
                << "a draw equal to the chance succeeds";
            battle.Play(good, battle.First);
            // A draw of 0 would pass at this morale, so the refusal must come from the mark left
            // by Play.
            Engine::Random::ScriptDraws({0.0f});
            EXPECT_FALSE(good.ShouldTrigger(battle.Context, &battle.Hero, battle.First));
        }

        // The token is cancelled before either play starts, so both return at their first token
        // check, ahead of any change to the action, queue or marks.
        TEST(MoraleEffects, ACancelledPlayChangesNothing)
        {
            Engine::CancellationTokenSource cancelled;
            cancelled.Cancel();

            MoraleBattle bad(-1.0f);
            Heroes::BadMoraleEffect badMorale;
            bad.Play(badMorale, bad.First, cancelled.Token());
            EXPECT_FALSE(bad.Context.Action->Skip);
            EXPECT_TRUE(badMorale.UnitsWithMoraleEffect.empty());

            MoraleBattle good(1.0f);
            Heroes::GoodMoraleEffect goodMorale;
            good.Play(goodMorale, good.First, cancelled.Token());
            EXPECT_TRUE(good.Context.Turn->TurnQueue.empty());
            EXPECT_TRUE(goodMorale.UnitsWithMoraleEffect.empty());
        }

        // Goes through all four combinations of the two flags; having both set still counts as a
        // trigger.
        TEST(CritticalEffect, TriggersOnACriticalHitOrMissOnly)
        {
            MoraleBattle battle(0.0f);
            Heroes::CritticalEffect critical;
            struct Case
            {
                bool Hit;
                bool Miss;
                bool Triggers;
            };
            for (const Case c :
                 {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}, Case{true, true, true}})
            {
                auto result = std::make_shared<Core::AttackResult>();
                result->IsCriticalHit = c.Hit;
                result->IsCriticalMiss = c.Miss;
                EXPECT_EQ(critical.Trigger(&battle.Hero, battle.First, battle.Second, result), c.Triggers);
                // Play is awaited even where Trigger says no, to check that it also finishes when
                // neither flag is set.
                battle.Runtime.Await(critical.Play(&battle.Hero, battle.First, battle.Second, result));
            }
        }

        // Follows the visuals through the real pool and looks at what ends up under each unit's
        // transform, where the order of the children gives the order of showing.
        TEST(CritticalEffect, AHitThatIsAlsoAMissShowsBothIconsOverTheAttackerHitFirst)
        {
            using Scripts::Runtime::Effects::UnitEffectPrefab;
            MoraleBattle battle(0.0f);
            for (const char* name : {"icons/Hit", "icons/Miss"})
                Engine::TemplateRegistry::Register(
                    name,
                    [name]
                    {
                        // The lambda captures name by value, because the loop variable is gone by
                        // the time a template is requested after the loop.
                        auto* effect = Engine::SceneObject::CreateTemplate(name)->AddComponent<UnitEffectPrefab>();
                        effect->Lenght = 5.0f;
                        return effect->Owner();
                    });
            // Without a pool instance CreateUnitEffect returns null and no icon would appear.
            Engine::SceneObject::Create("UnitEffects")->AddComponent<Scripts::Runtime::Effects::UnitEffectsPool>();
            battle.Runtime.RunFrames(1);

            Heroes::CritticalEffect critical;
            critical.CriticalHitIconReference = Scripts::Runtime::Effects::UnitEffectPrefabReference("icons/Hit");
            critical.CriticalMissIconReference = Scripts::Runtime::Effects::UnitEffectPrefabReference("icons/Miss");
            auto result = std::make_shared<Core::AttackResult>();
            result->IsCriticalHit = true;
            result->IsCriticalMiss = true;
            battle.Runtime.Await(critical.Play(&battle.Hero, battle.First, battle.Second, result));

            Engine::Transform* attacker = battle.First->MonoObject()->Owner()->GetTransform();
            std::vector<std::string> shown;
            // Counts only children that carry the effect component, so other objects under the
            // unit do not disturb the result.
            for (size_t i = 0; i < attacker->ChildCount(); ++i)
                if (attacker->GetChild(i)->Owner()->GetComponent<UnitEffectPrefab>() != nullptr)
                    shown.push_back(attacker->GetChild(i)->Owner()->Name());
            ASSERT_EQ(shown.size(), 2u);
            // Searches for part of the name, so the check does not depend on the instance's exact
            // name.
            EXPECT_NE(shown[0].find("Hit"), std::string::npos);
            EXPECT_NE(shown[1].find("Miss"), std::string::npos);
            // The target took part in the attack but must get no icon.
            EXPECT_EQ(battle.Second->MonoObject()->Owner()->GetTransform()->ChildCount(), 0u);

            // The pool and the templates outlive the battle object, so both are reset to keep
            // these icons out of later tests.
            Korvel::Framework::Core::ObjectPooling::PrefabPool<UnitEffectPrefab>::ResetInstance();
            Engine::TemplateRegistry::Reset();
        }
    } // namespace
} // namespace HeroEffectsTests

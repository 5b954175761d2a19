/*
 * Measures how much scaled game time a cast takes, and checks health, spawned stacks or buffs once
 * it is over. Each test builds a PacedBattle, puts the two timed effects on a spell through Dress,
 * and hands the task from CastAsync to Took, which awaits it on the battle's runtime. The effect
 * pool and the template registry are reached through static calls and outlive a single battle, so
 * the battle resets both when it goes and the next one registers its effects again.
 */
#include "SpellKindsTestSupport.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/runtime/Time.h"
#include "framework/ObjectPooling/PrefabPool.h"
#include "game/Effects/EffectPools.h"
#include "game/Effects/UnitEffectPrefab.h"
#include "game/SpellKinds/AOESpell.h"
#include "game/SpellKinds/BuffSpell.h"
#include "game/SpellKinds/HealSpell.h"
#include "game/SpellKinds/SummonUnitSpell.h"
#include "game/UnitCards/UnitCard.h"

#include <gtest/gtest.h>

namespace SpellKindsTests
{
    namespace
    {
        using Scripts::Runtime::Effects::UnitEffectPrefab;

        // A battle with the effect pool, a casting effect of 0.5 s and a spell effect of 0.25 s.
        class PacedBattle : public SpellBattle
        {
        public:
            PacedBattle()
            {
                RegisterTimedEffect("paced/Cast", 0.5f);
                RegisterTimedEffect("paced/Flash", 0.25f);
                m_Pool = Engine::SceneObject::Create("UnitEffects")
                             ->AddComponent<Scripts::Runtime::Effects::UnitEffectsPool>();
                Runtime.RunFrames(1);
            }
            // This body runs before the base class is torn down, so the pool and the templates are
            // cleared while the rest of the battle still stands.
            ~PacedBattle()
            {
                Korvel::Framework::Core::ObjectPooling::PrefabPool<UnitEffectPrefab>::ResetInstance();
                Engine::TemplateRegistry::Reset();
            }

            // Seconds of game time the cast took.
            float Took(const Engine::Task<>& task)
            {
                // The caller's argument is evaluated before this line, so work that CastAsync does
                // during the call itself lies outside the measured span.
                const float start = Engine::Time::ScaledTime();
                Runtime.Await(task);
                return Engine::Time::ScaledTime() - start;
            }

            template <typename TSpell> void Dress(TSpell& spell)
            {
                spell.SpellEffect.CastingPrefabReference =
                    Scripts::Runtime::Effects::UnitEffectPrefabReference("paced/Cast");
                spell.SpellEffect.SpellPrefabReference =
                    Scripts::Runtime::Effects::UnitEffectPrefabReference("paced/Flash");
            }

            static constexpr float Frame = 1.0f / 60.0f;

        private:
            Scripts::Runtime::Effects::UnitEffectsPool* m_Pool = nullptr;
        };

        TEST(PacedCasts, ACastWaitsItsCastingAndSpellEffectsUnlessSilent)
        {
            PacedBattle battle;
            auto* own = battle.Add("own", 1, 1, 0);
            own->SetHealth(500);
            Spells::HealSpell heal;
            battle.Dress(heal);
            const Spells::TargetedSpellContext context(&battle.Context, 0, Stats(10.0f), nullptr,
                                                       Spells::SpellUnits::Target(own, &heal));
            // The two effects add up to 0.5 + 0.25 = 0.75 s. Time moves in whole frames, so two
            // frames are allowed as slack, about 0.033 s either way. The heal then turns 500 into
            // 510.
            EXPECT_NEAR(battle.Took(heal.CastAsync(context, {}, false)), 0.75f, 2 * PacedBattle::Frame + 1e-4f);
            EXPECT_EQ(own->CurrentHealth(), 510);
            // A silent cast skips the waits but not the heal: it ends within a frame and health
            // still goes from 510 to 520.
            EXPECT_NEAR(battle.Took(heal.CastAsync(context, {}, true)), 0.0f, PacedBattle::Frame + 1e-4f);
            EXPECT_EQ(own->CurrentHealth(), 520);
        }

        TEST(PacedCasts, ASummonWaitsBothEffectsBeforeItsUnitArrives)
        {
            PacedBattle battle;
            battle.Generator.SpawnArea = {battle.Grid.At(1, 1)};
            auto card = std::make_shared<::Scripts::Cards::UnitCard>();
            card->SetId(7);
            Spells::SummonUnitSpell summon;
            summon.m_UnitFilter.m_ConcreteUnitReference = ::Scripts::Cards::UnitCardReference(card);
            battle.Dress(summon);
            const Spells::SpellContext context(&battle.Context, 0, Stats(3.0f, 1, 1), nullptr);
            EXPECT_NEAR(battle.Took(summon.CastAsync(context, {}, false)), 0.75f, 2 * PacedBattle::Frame + 1e-4f);
            ASSERT_EQ(battle.Generator.Spawned.size(), 1u);
            EXPECT_EQ(battle.Generator.Spawned[0]->Stack()->Count(), 3);
        }
        TEST(PacedCasts, AnAreaCastsItsWrappedSpellWithoutTheWrappedSpellsOwnEffects)
        {
            PacedBattle battle;
            auto* inside = battle.Add("inside", 4, 2, 1);
            auto buff = UnitsTests::MakeTemplate("slow", "DefenseBuff");
            auto wrapped = std::make_shared<Spells::BuffSpell>();
            wrapped->Type = Spells::SpellType::Debuff;
            wrapped->Buff = buff;
            // The timed effects go on the wrapped spell and not on the area, so a wait they caused
            // would show in the measured time.
            battle.Dress(*wrapped);
            Spells::AOESpell area;
            area.OriginalSpell = wrapped;
            const Spells::AreaSpellContext context(&battle.Context, 0, Stats(2.0f, 1, 1), nullptr,
                                                   battle.Grid.At(4, 2));
            // The area's own empty effects take a frame each; the wrapped spell's would take 0.75 s.
            EXPECT_LT(battle.Took(area.CastAsync(context, {}, false)), 0.25f);
            // The buff proves that the wrapped spell did act, so the short time above is not that
            // of a cast that did nothing.
            EXPECT_TRUE(inside->BuffsCollection()->ContainsBuff(buff.get(), true));
        }
    } // namespace
} // namespace SpellKindsTests

/*
 * Tests how grid effects answer wait and skip events and what wait time they return. The fixture
 * registers effect templates, creates the effects pool and a unit, and points the settings at the
 * templates by address. A test then raises events through the fake event source or calls the play
 * methods directly, and counts the active effects under the unit. The template registry and the
 * prefab pool are shared between tests, so the destructor resets both.
 */
#include "game/CombatTesting/UnitTestSupport.h"

#include "engine/assets/TemplateRegistry.h"
#include "framework/ObjectPooling/PrefabPool.h"
#include "game/Combat/ICombatController.h"
#include "game/Effects/EffectPools.h"
#include "game/Effects/GridEffects.h"
#include "game/Effects/GridEffectsSettings.h"
#include "game/Effects/UnitEffectPrefab.h"

#include <gtest/gtest.h>

namespace UnitsTests
{
    namespace
    {
        namespace Effects = Scripts::Runtime::Effects;

        // The battle's events; only waits and skips are raised here.
        class FakeCombatEvents final : public HexCore::ICombatEvents
        {
        public:
            // Both turn events return the same object, so raising one would also reach the
            // subscribers of the other. The same holds for UnitChanged and UnitDied.
            Engine::Event<>& TurnEnded() override { return m_None; }
            Engine::Event<>& TurnStarted() override { return m_None; }
            Engine::Event<IUnit*>& UnitChanged() override { return m_Unit; }
            Engine::Event<IUnit*>& UnitDied() override { return m_Unit; }
            Engine::Event<IUnit*, bool>& UnitSummoned() override { return m_Summoned; }
            Engine::Event<const HexCore::AttackEventArgs&>& UnitAttacked() override { return m_Attacked; }
            Engine::Event<const HexCore::UnitCombatEffectEventArgs&>& UnitBuffed() override { return m_Buffed; }
            Engine::Event<const HexCore::UnitPassedParams&>& UnitPassed() override { return Passed; }
            Engine::Event<const HexCore::HeroSpellCastArgs&>& SpellCast() override { return m_Cast; }
            Engine::Event<IUnit*>& UnitSkipped() override { return Skipped; }

            // Public so that a test can invoke them directly; the others exist to satisfy the
            // interface.
            Engine::Event<const HexCore::UnitPassedParams&> Passed;
            Engine::Event<IUnit*> Skipped;

        private:
            Engine::Event<> m_None;
            Engine::Event<IUnit*> m_Unit;
            Engine::Event<IUnit*, bool> m_Summoned;
            Engine::Event<const HexCore::AttackEventArgs&> m_Attacked;
            Engine::Event<const HexCore::UnitCombatEffectEventArgs&> m_Buffed;
            Engine::Event<const HexCore::HeroSpellCastArgs&> m_Cast;
        };

        class GridEffectsTest : public ::testing::Test
        {
        protected:
            GridEffectsTest()
            {
                // The two wait times differ, so the number a play method returns tells which
                // template was used.
                for (const auto& [address, wait] :
                     {std::pair{"effects/Wait", 0.4f}, std::pair{"effects/UserSkip", 0.7f}})
                    Engine::TemplateRegistry::Register(address,
                                                       [name = std::string(address), wait]
                                                       {
                                                           // The factory runs after the loop has moved on, so
                                                           // it holds its own copies of the name and the wait
                                                           // time.
                                                           auto* object = Engine::SceneObject::CreateTemplate(name);
                                                           auto* effect =
                                                               object->AddComponent<Effects::UnitEffectPrefab>();
                                                           effect->m_WaitTime = wait;
                                                           // Differs from both wait times, so a play method
                                                           // returning this value instead of m_WaitTime would
                                                           // fail the checks.
                                                           effect->Lenght = 1.0f;
                                                           return object;
                                                       });
                // A template that loads but carries no UnitEffectPrefab component, for the case
                // where an effect cannot be played.
                Engine::TemplateRegistry::Register("effects/Plain",
                                                   [] { return Engine::SceneObject::CreateTemplate("Plain"); });
                Engine::SceneObject::Create("UnitEffects")->AddComponent<Effects::UnitEffectsPool>();
                battle.Runtime.RunFrames(1);
                unit = battle.AddUnit("Knight", MakeStats(10), 3, battle.Grid.At(1, 1)).Self;
                settings->WaitEffectReference = Effects::UnitEffectPrefabReference("effects/Wait");
                settings->UserSkipEffectReference = Effects::UnitEffectPrefabReference("effects/UserSkip");
                // Shares the wait template, so a result of 0.7 can come from
                // UserSkipEffectReference but not from this one.
                settings->SkipEffectReference = Effects::UnitEffectPrefabReference("effects/Wait");
            }

            // The body runs before the members are destroyed, so the pool is reset while the
            // battle still exists.
            ~GridEffectsTest() override
            {
                Korvel::Framework::Core::ObjectPooling::PrefabPool<Effects::UnitEffectPrefab>::ResetInstance();
                Engine::TemplateRegistry::Reset();
            }

            // The effects now shown under the unit, by template name.
            std::vector<std::string> Shown() const
            {
                std::vector<std::string> names;
                // Inactive effects are left out, so an effect object that stays under the unit
                // while switched off does not count as shown.
                for (auto* effect : unit->Owner()->GetComponentsInChildren<Effects::UnitEffectPrefab>())
                    if (effect->Owner()->ActiveInHierarchy())
                        names.push_back(effect->Owner()->Name());
                return names;
            }

            Battle battle;
            FakeCombatEvents events;
            std::shared_ptr<Effects::GridEffectsSettings> settings = std::make_shared<Effects::GridEffectsSettings>();
            // Not owned here; it points to the unit added to the battle in the constructor.
            Unit* unit = nullptr;
        };

        TEST_F(GridEffectsTest, AWaitShowsTheWaitEffectAndASkipTheUserSkipEffectUnderTheUnit)
        {
            Effects::GridEffects grid(&events, settings);
            grid.Initialize();
            events.Passed.Invoke({unit, 2});
            EXPECT_EQ(Shown().size(), 1u);
            events.Skipped.Invoke(unit);
            // No frame is run between the two events, so the wait effect is still showing and the
            // skip effect makes two.
            EXPECT_EQ(Shown().size(), 2u);
            // Calling the play methods directly exposes the returned wait time, which the events
            // do not give back.
            EXPECT_FLOAT_EQ(grid.PlayWaitEffect(unit), 0.4f);
            EXPECT_FLOAT_EQ(grid.PlayUserSkipEffect(unit), 0.7f);

            grid.DeInitialize();
            // The direct calls above may have added effects, so the count is taken afresh here and
            // compared with itself after the events.
            const size_t shown = Shown().size();
            events.Passed.Invoke({unit, 2});
            events.Skipped.Invoke(unit);
            EXPECT_EQ(Shown().size(), shown);
        }

        TEST_F(GridEffectsTest, AnUnsetOrUnloadableEffectPlaysNothingAndCountsAsNoWait)
        {
            // The last two fail in different ways: "effects/Plain" is registered but lacks the
            // effect component, and "effects/Missing" was never registered.
            const Effects::UnitEffectPrefabReference cases[] = {Effects::UnitEffectPrefabReference(""),
                                                                Effects::UnitEffectPrefabReference("effects/Plain"),
                                                                Effects::UnitEffectPrefabReference("effects/Missing")};
            for (const auto& reference : cases)
            {
                // Both references are replaced before the grid is built, so its handlers and its
                // direct calls meet the same case.
                settings->WaitEffectReference = reference;
                settings->UserSkipEffectReference = reference;
                Effects::GridEffects grid(&events, settings);
                grid.Initialize();
                events.Passed.Invoke({unit, 0});
                events.Skipped.Invoke(unit);
                EXPECT_TRUE(Shown().empty()) << reference.Key();
                EXPECT_EQ(grid.PlayWaitEffect(unit), 0.0f) << reference.Key();
                EXPECT_EQ(grid.PlayUserSkipEffect(unit), 0.0f) << reference.Key();
            }
            // Missing settings are also accepted and count as no wait.
            Effects::GridEffects none(&events, nullptr);
            EXPECT_EQ(none.PlayWaitEffect(unit), 0.0f);
        }
    } // namespace
} // namespace UnitsTests

/*
 * Plays a unit's animator controller inside a small battle and checks which states it enters and
 * how the figure looks during and after them. Animate equips one unit: it hangs a StateLog on each
 * state of the controller, all writing to the fixture's one list, and adds a child sprite as the
 * figure. The tests then act through Move, AnimateAttack or Defend, run frames, and read the list
 * and the figure. Animate has to come before the first frames of a test, or the opening Idle would
 * not be in the list.
 */
#include "game/CombatTesting/BehaviourTestSupport.h"
#include "game/CombatTesting/UnitTestSupport.h"

#include "game/Units/UnitAnimator.h"
#include "game/Units/UnitMovementType.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Catalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The shipped unit controller played by a unit's look, over the battle's own calls.
namespace UnitsTests
{
    namespace
    {
        struct Entry
        {
            std::string State;
            // Counts passes of the clip, so 2.0 means it was played through twice. It stays 0
            // while the state is still the current one.
            float NormalizedTimeLeft = 0.0f;
        };

        // Writes down the states the look enters and how far each had played when it was left.
        class StateLog final : public Engine::StateMachineBehaviour
        {
        public:
            // Keeps only a pointer. The list belongs to the fixture and is shared by the logs of
            // all states, which gives one order across them.
            explicit StateLog(std::vector<Entry>& entries) : m_Entries(&entries) {}
            void OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& state) override
            {
                m_Entries->push_back({state.Name});
            }
            void OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo& state) override
            {
                // The time goes only to the latest entry, and only if that is the state being
                // left. After a test clears the list, leaving the old state finds it empty and
                // writes nothing.
                if (!m_Entries->empty() && m_Entries->back().State == state.Name)
                    m_Entries->back().NormalizedTimeLeft = state.NormalizedTime;
            }

        private:
            std::vector<Entry>* m_Entries;
        };

        // Stands in for a unit component that waits for the blow. It is added to the same object
        // as the Animator and keeps the time of each event, so the size of the list also tells how
        // often the event fired.
        class HitMoment : public Engine::Behaviour<HitMoment>, public Engine::ReceivesAnimationEvents<HitMoment>
        {
        public:
            static void DescribeAnimationEvents(Engine::AnimationEvents<HitMoment>& events)
            {
                events.Receive("OnHit", &HitMoment::OnHit);
            }
            void OnHit() { At.push_back(Engine::Time::ScaledTime()); }

            std::vector<float> At;
        };

        std::vector<std::string> Names(const std::vector<Entry>& entries)
        {
            std::vector<std::string> names;
            for (const Entry& entry : entries)
                names.push_back(entry.State);
            return names;
        }

        class UnitLookAnimationTest : public ::testing::Test
        {
        protected:
            // The unit gets the shipped controller, the unit animator and a figure to drive.
            UnitAnimator* Animate(Unit* unit)
            {
                auto& catalog = Engine::Catalog::Current();
                catalog.SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
                auto controller =
                    std::dynamic_pointer_cast<Engine::AnimatorController>(catalog.LoadPinned("animators/Unit"));
                EXPECT_NE(controller, nullptr);
                auto* machine = unit->Owner()->AddComponent<Engine::Animator>();
                machine->SetController(controller);
                // The state names are taken from the controller, so a state added to the asset is
                // logged too and would show up in the expected lists.
                for (const auto& state : controller->States())
                    machine->AddStateBehaviour(state.Name, std::make_shared<StateLog>(entered));
                auto* animator = unit->Owner()->AddComponent<UnitAnimator>();
                animator->Animator = Engine::ObjectRef<Engine::Animator>(machine);
                animator->AttackDirectionShift = 0.25f;
                // A child of the unit's object, so its local position is its offset from the unit:
                // the bobbing can be read without the walk mixed in.
                figure = Engine::SceneObject::Create("Figure", unit->Owner())
                             ->AddComponent<Engine::Render::SpriteRenderer>();
                return animator;
            }

            // Must stay ahead of walker and foe: their initialisers add units to it, and members
            // are initialised in the order they are declared.
            Battle battle;
            Unit* walker = battle.AddUnit("Walker", MakeStats(10, 3), 3, battle.Grid.At(1, 1)).Self;
            Unit* foe = battle.AddUnit("Foe", MakeStats(10), 3, battle.Grid.At(6, 4), 1, 1).Self;
            std::vector<Entry> entered;
            Engine::Render::SpriteRenderer* figure = nullptr;
        };

        TEST_F(UnitLookAnimationTest, AUnitWalkingAlongAPathPlaysWalkOncePerCellThenIdle)
        {
            Animate(walker);
            BasicMovement movement;
            movement.MovementSpeed = 0.4f;
            walker->SetMovement(movement.Create());
            walker->Owner()->GetTransform()->SetPosition(battle.Grid.At(1, 1)->Owner()->GetTransform()->Position());
            // One frame lets the machine enter Idle before the move starts; that is the first
            // entry expected below.
            battle.Runtime.RunFrames(1);

            // Paths run backwards, with the destination first and the cell next to the unit last.
            CellList path{battle.Grid.At(3, 1), battle.Grid.At(2, 1)};
            float highest = 0.0f;
            const Engine::Task<void> walk = walker->Move(battle.Grid.At(3, 1), path, {});
            // Stepped by hand instead of awaited, because the figure's height has to be sampled in
            // every frame to find the peak.
            while (!walk.IsCompleted())
            {
                battle.Runtime.RunFrames(1);
                highest = std::max(highest, figure->Owner()->GetTransform()->LocalPosition().y);
            }
            battle.Runtime.RunFrames(1);

            // Two cells are walked but Walk is entered once: the state carries on from cell to
            // cell, and its clip reaches 2.0 passes.
            EXPECT_EQ(Names(entered), (std::vector<std::string>{"Idle", "Walk", "Idle"}));
            ASSERT_EQ(entered.size(), 3u);
            EXPECT_NEAR(entered[1].NormalizedTimeLeft, 2.0f, 0.1f) << "one pass of the move clip per cell";
            EXPECT_GT(highest, 0.03f) << "the figure bobs as it walks";
            EXPECT_FLOAT_EQ(figure->Owner()->GetTransform()->LocalPosition().y, 0.0f) << "and stands after";
        }

        TEST_F(UnitLookAnimationTest, AnAttackPlaysItsStateAndTheHitMomentReachesTheUnit)
        {
            UnitAnimator* animator = Animate(walker);
            auto* moment = walker->Owner()->AddComponent<HitMoment>();
            battle.Runtime.RunFrames(1);
            const float start = Engine::Time::ScaledTime();
            const AttackAnimationTime time = animator->AnimateAttack(foe, {1, 0, 0}, false);
            battle.Runtime.Await(time.AnimationSequence.Completion());
            // The sequence is over by now; the extra frames give the controller time to go back to
            // Idle.
            battle.Runtime.RunFrames(2);

            EXPECT_EQ(Names(entered), (std::vector<std::string>{"Idle", "Attack", "Idle"}));
            ASSERT_EQ(moment->At.size(), 1u);
            // An event can only arrive in some frame, so the hit may be off by two and a half
            // frames of 1/60 s, about 0.042 s.
            EXPECT_NEAR(moment->At[0] - start, time.HitTime, 2.5f / 60.0f);
        }

        TEST_F(UnitLookAnimationTest, AHitUnitFlinchesAndAKilledOnePlaysDeathAndStaysDown)
        {
            Animate(foe);
            GiveDefense<BasicDefense>(foe);
            battle.Runtime.RunFrames(1);

            auto wound = std::make_shared<AttackResult>();
            wound->Damage = 3;
            battle.Runtime.Await(foe->Defend(walker, wound, {}));
            battle.Runtime.RunFrames(30);
            EXPECT_EQ(Names(entered), (std::vector<std::string>{"Idle", "Hit", "Idle"}));
            EXPECT_FLOAT_EQ(figure->GetColor().g, 1.0f) << "the flinch's tint is gone";

            // Leaves only what the killing blow causes in the list.
            entered.clear();
            auto kill = std::make_shared<AttackResult>();
            // Three dead out of the 3 the foe was added with, so nobody in the stack is left. The
            // earlier wound set Damage alone and left StackDead untouched.
            kill->StackDead = 3;
            battle.Runtime.Await(foe->Defend(walker, kill, {}));
            battle.Runtime.RunFrames(60);
            ASSERT_FALSE(entered.empty());
            // Only the last state is checked, so other states may come before it, but after 60
            // frames the unit must not have gone back to Idle by itself.
            EXPECT_EQ(entered.back().State, "Death");
            EXPECT_LT(figure->GetColor().a, 0.5f) << "the fallen figure fades and stays faded";
            EXPECT_LT(figure->Owner()->GetTransform()->LocalScale().y, 0.5f);

            // A new battle stands it up again.
            foe->Owner()->GetComponent<UnitAnimator>()->Reset();
            // The figure's colour and the state are read after a frame has run, which gives the
            // reset time to show.
            battle.Runtime.RunFrames(1);
            EXPECT_EQ(entered.back().State, "Idle");
            EXPECT_FLOAT_EQ(figure->GetColor().a, 1.0f);
        }
    } // namespace
} // namespace UnitsTests

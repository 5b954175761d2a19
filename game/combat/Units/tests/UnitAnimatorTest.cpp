/*
 * Drives a unit's animator on a state machine built in memory and checks the timings, flags and
 * movement that come out. Helpers make clips and a controller, and the fixture attaches them to a
 * unit; lengths then come from clips found by name, or from fixed timings when none fits. An
 * attack comes back as a sequence whose duration can be read at once, while position and flags
 * change as the battle runtime runs frames. The last test swaps the built controller for the one
 * in the content folder.
 */
#include "game/CombatTesting/UnitTestSupport.h"

#include "game/Units/AnimationStates.h"
#include "game/Units/UnitAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Catalog.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace UnitsTests
{
    namespace
    {
        using Engine::AnimationClip;
        using Engine::AnimationEvent;

        // Leaving hit out gives a clip with no events, the case where the hit falls at the start
        // of the clip.
        AnimationClip Clip(std::string name, float length, std::optional<float> hit = std::nullopt)
        {
            AnimationClip clip;
            clip.Name = std::move(name);
            clip.Length = length;
            if (hit)
            {
                // For an attack clip, the time of this event is what GetHitTime is expected to
                // return.
                AnimationEvent event = AnimationEvent::Named("OnHit");
                event.Time = *hit;
                clip.Events.push_back(event);
            }
            return clip;
        }

        std::shared_ptr<Engine::AnimatorController> Controller(std::vector<AnimationClip> clips)
        {
            auto controller = std::make_shared<Engine::AnimatorController>("Unit");
            // The state flags are booleans, read back by name through Flag or GetBool; the two
            // numeric parameters below are floats.
            for (auto name : {"Attack", "Defend", "Move", "Flip", "Orientation", "Ready", "Shoot"})
                controller->AddParameter(name, Engine::AnimatorParameterKind::Bool);
            controller->AddParameter("RandomOffset", Engine::AnimatorParameterKind::Float);
            controller->AddParameter("Speed", Engine::AnimatorParameterKind::Float);
            // The list was passed by value, so moving the clips out of it leaves the caller's
            // table intact.
            for (auto& clip : clips)
                controller->AddClip(std::move(clip));
            return controller;
        }

        class UnitAnimatorTest : public ::testing::Test
        {
        protected:
            // A unit with an animator playing the clips.
            UnitAnimator* Animate(Unit* unit, std::vector<AnimationClip> clips)
            {
                // The state machine gets its controller first and is then handed to the unit's
                // animator by reference. An empty clip list is allowed and leads to the fixed
                // timings.
                auto* machine = unit->Owner()->AddComponent<Engine::Animator>();
                machine->SetController(Controller(std::move(clips)));
                auto* animator = unit->Owner()->AddComponent<UnitAnimator>();
                animator->Animator = Engine::ObjectRef<Engine::Animator>(machine);
                return animator;
            }

            bool Flag(UnitAnimator* animator, AnimationState state) { return animator->Animator->GetBool(state.Name); }

            Battle battle;
            // Members are initialised in the order of declaration, so battle must stay above the
            // two units that are added to it.
            Unit* attacker = battle.AddUnit("Knight", MakeStats(10), 1, battle.Grid.At(1, 1)).Self;
            Unit* target = battle.AddUnit("Orc", MakeStats(10), 1, battle.Grid.At(2, 1), 1, 1).Self;
        };

        TEST_F(UnitAnimatorTest, TheHitAndTheLengthComeFromTheAttackClipFoundByNameOrFromTheTimings)
        {
            struct Case
            {
                const char* name;
                std::vector<AnimationClip> clips;
                float hit;
                float length;
                float flip;
            };
            // A clip fits if its name contains the word, in any letter case. Idle has a hit at 0.1
            // that must be ignored, and of two attack clips the first one wins. Each fallback
            // stands alone: with just knight_attack the length is 0.8 while the flip keeps its
            // fixed 0.3.
            const Case cases[] = {
                {"no clips", {}, 0.3f, 0.6f, 0.3f},
                {"a clip without events hits at its start", {Clip("knight_attack", 0.8f)}, 0.0f, 0.8f, 0.3f},
                {"names in any letter case",
                 {Clip("Idle", 2.0f, 0.1f), Clip("Knight_ATTACK", 0.9f, 0.45f), Clip("TurnFlip", 0.25f)},
                 0.45f,
                 0.9f,
                 0.25f},
                {"the first that fits", {Clip("attack_a", 0.5f, 0.2f), Clip("attack_b", 0.7f, 0.4f)}, 0.2f, 0.5f, 0.3f},
            };
            int column = 0;
            for (const auto& c : cases)
            {
                // A new unit on its own cell for each case, in row 3 and clear of the fixture's
                // units in row 1, so no clip found earlier is carried over.
                Unit* unit = battle.AddUnit("Knight", MakeStats(10), 1, battle.Grid.At(column++, 3)).Self;
                UnitAnimator* animator = Animate(unit, c.clips);
                animator->Initialize();
                EXPECT_FLOAT_EQ(animator->GetHitTime(), c.hit) << c.name;
                EXPECT_FLOAT_EQ(animator->GetAttackLenght(), c.length) << c.name;
                EXPECT_FLOAT_EQ(animator->GetFlippingLenght(), c.flip) << c.name;
            }
        }

        TEST_F(UnitAnimatorTest, AnAttackStepsInToTheHitAndBackOverItsLength)
        {
            UnitAnimator* animator = Animate(attacker, {});
            const Engine::Vector3 start = attacker->Owner()->GetTransform()->Position();
            // With no clips the hit is at 0.3 and the length is 0.6; the last argument asks for no
            // turn.
            const AttackAnimationTime time = animator->AnimateAttack(target, {1, 0, 0}, false);
            EXPECT_FLOAT_EQ(time.HitTime, 0.3f);
            EXPECT_FALSE(time.Flipped);
            EXPECT_NEAR(time.AnimationSequence.Duration(), 0.6f, 1e-5f);

            battle.Runtime.RunFrames(1);
            EXPECT_TRUE(Flag(animator, AnimationStates::Attack));
            // With the frame above this makes 18 frames, and 18 / 60 = 0.3, the hit time. The unit
            // is then at the far end of its step, 50 along x.
            battle.Runtime.RunFrames(17);
            const Engine::Vector3 atHit = attacker->Owner()->GetTransform()->Position();
            EXPECT_NEAR(atHit.x, start.x + 50.0f, 0.01f);
            // The way back fills the second half, from 0.3 to 0.6, so the start position and the
            // cleared flag can be checked only after the end.
            battle.Runtime.Await(time.AnimationSequence.Completion());
            EXPECT_EQ(attacker->Owner()->GetTransform()->Position(), start);
            EXPECT_FALSE(Flag(animator, AnimationStates::Attack));

            // Without a step the attack is a plain wait.
            animator->AttackDirectionShift = 0.0f;
            const AttackAnimationTime still = animator->AnimateAttack(target, {1, 0, 0}, false);
            // The same 18 frames that brought the unit to its farthest point above, so a step
            // would show here.
            battle.Runtime.RunFrames(18);
            EXPECT_EQ(attacker->Owner()->GetTransform()->Position(), start);
            EXPECT_NEAR(still.AnimationSequence.Duration(), 0.6f, 1e-5f);
        }

        TEST_F(UnitAnimatorTest, TurningAroundComesFirstAndBothUnitsTurnBackAfterTheRoomForTheCounter)
        {
            UnitAnimator* animator = Animate(attacker, {});
            UnitAnimator* other = Animate(target, {});
            struct Case
            {
                const char* name;
                bool alreadyFlipped;
                int defensePoints;
                // Counted from the start of the sequence, so a turn beforehand moves it from 0.3
                // to 0.8.
                float hit;
                // Attack, room for the counter, the pause before turning back, turning back.
                float duration;
            };
            // 0.3 is the flip length without a clip; the 0.2 on top is part of the wait when two
            // units turn.
            const float turn = 0.3f + 0.2f;
            // First row: 0.5 turn + 0.6 attack + 1.2 for the counter + 0.2 pause + 0.5 turn back =
            // 3.0. An attacker already turned saves the first 0.5 and needs 2.5. A target without
            // defence points saves the 1.2 and needs 1.8.
            const Case cases[] = {
                {"turns first", false, 1, turn + 0.3f, turn + 0.6f + 1.2f + 0.2f + turn},
                {"already turned: no turn first, still turns back", true, 1, 0.3f, 0.6f + 1.2f + 0.2f + turn},
                {"no counter to wait for", false, 0, turn + 0.3f, turn + 0.6f + 0.2f + turn},
            };
            for (const auto& c : cases)
            {
                // The same two units serve all rows, so facing and defence points are set anew;
                // leftovers from the row before would change the durations.
                animator->SetFlipped(c.alreadyFlipped, 1.0f);
                other->SetFlipped(false, 1.0f);
                target->SetDefensePoints(c.defensePoints);
                const AttackAnimationTime time = animator->AnimateAttack(target, {1, 0, 0}, true);
                EXPECT_NEAR(time.HitTime, c.hit, 1e-5f) << c.name;
                EXPECT_TRUE(time.Flipped) << c.name;
                EXPECT_NEAR(time.AnimationSequence.Duration(), c.duration, 1e-4f) << c.name;
                battle.Runtime.RunFrames(1);
                EXPECT_TRUE(animator->IsFlipped()) << c.name;
                // The target turns along with the attacker. If the attacker was already turned,
                // there is no opening turn and the target keeps its facing.
                EXPECT_EQ(Flag(other, AnimationStates::Flip), !c.alreadyFlipped) << c.name;
                battle.Runtime.Await(time.AnimationSequence.Completion());
                // The end state is the same for all rows: even an attacker that began turned is
                // turned back.
                EXPECT_FALSE(animator->IsFlipped()) << c.name;
                EXPECT_FALSE(Flag(other, AnimationStates::Flip)) << c.name;
            }

            // No turn requested: a turned unit stays turned.
            animator->SetFlipped(true, 1.0f);
            const AttackAnimationTime time = animator->AnimateAttack(target, {1, 0, 0}, false);
            // Flipped tells how the unit stands for the attack, not whether a turn was asked for:
            // here the request is false and the value true.
            EXPECT_TRUE(time.Flipped);
            battle.Runtime.Await(time.AnimationSequence.Completion());
            EXPECT_TRUE(animator->IsFlipped());
        }

        TEST_F(UnitAnimatorTest, TheTurnAroundWaitsForTheSlowerOfTheTwo)
        {
            struct Case
            {
                float own;
                float theirs;
                float wait;
            };
            // The waits equal the larger of the unit's own flip and the other's flip plus 0.2.
            // That gives 0.5 against 0.3 + 0.2, a tie at 0.5; 0.3 against 0.5, so 0.5; and 0.2
            // against 0.4 + 0.2, so 0.6.
            const Case cases[] = {{0.5f, 0.3f, 0.5f}, {0.3f, 0.3f, 0.5f}, {0.2f, 0.4f, 0.6f}};
            int column = 0;
            for (const auto& c : cases)
            {
                // The pair moves on by one column per case, so it finds cells that no earlier pair
                // took.
                Unit* a = battle.AddUnit("A", MakeStats(10), 1, battle.Grid.At(column, 3)).Self;
                Unit* b = battle.AddUnit("B", MakeStats(10), 1, battle.Grid.At(column, 4), 1, 1).Self;
                ++column;
                UnitAnimator* own = Animate(a, {Clip("flip", c.own)});
                Animate(b, {Clip("flip", c.theirs)});
                Engine::Sequence sequence = Engine::Sequence::Create();
                // The wait is both returned and added to the sequence passed in, so the two
                // numbers must agree.
                EXPECT_NEAR(own->FlipUnits(true, b, sequence), c.wait, 1e-6f) << c.own << " " << c.theirs;
                EXPECT_NEAR(sequence.Duration(), c.wait, 1e-6f);
            }
        }

        TEST_F(UnitAnimatorTest, MovingPlaysOneMoveClipPerCellAndTheSettersSetTheirFlags)
        {
            // Speed is the clip length over the time per cell: 0.4 / 0.2 = 2, so one pass of the
            // clip fits one cell.
            UnitAnimator* animator = Animate(attacker, {Clip("walk_move", 0.4f)});
            Engine::Animator* machine = animator->Animator.Get();
            animator->SetMoving(true, 0.2f);
            EXPECT_FLOAT_EQ(machine->GetFloat("Speed"), 2.0f);
            EXPECT_TRUE(machine->GetBool("Move"));
            // Stopping also puts Speed back to 1, so the rate chosen for walking does not stay
            // behind.
            animator->SetMoving(false, 0.2f);
            EXPECT_FLOAT_EQ(machine->GetFloat("Speed"), 1.0f);
            EXPECT_FALSE(machine->GetBool("Move"));
            // No time per cell would stretch the clip without end.
            animator->SetMoving(true, 0.0f);
            EXPECT_FLOAT_EQ(machine->GetFloat("Speed"), 1.0f);
            EXPECT_TRUE(machine->GetBool("Move"));

            UnitAnimator* plain = Animate(target, {});
            plain->SetMoving(true, 0.2f);
            EXPECT_FLOAT_EQ(plain->Animator->GetFloat("Speed"), 1.0f) << "no move clip";

            // The setters leave each other's flags alone, so all four are on together when the
            // loop checks them.
            animator->SetShooting(true, 1.0f);
            animator->SetDefending(true, 0.3f);
            animator->SetReady(true);
            animator->SetOrienationFlip(true);
            for (auto state : {AnimationStates::Shoot, AnimationStates::Defend, AnimationStates::Ready,
                               AnimationStates::Orientation})
                EXPECT_TRUE(machine->GetBool(state.Name)) << state.Name;

            // Gives Reset something to clear: three more flags and Speed at 2 again. Defend is
            // still on from above.
            animator->SetAttacking(true, 1.0f);
            animator->SetFlipped(true, 1.0f);
            animator->SetMoving(true, 0.2f);
            animator->Reset();
            // Shoot, Ready and Orientation were switched on too but are not checked here, so the
            // test demands nothing of Reset for them.
            for (auto state :
                 {AnimationStates::Attack, AnimationStates::Defend, AnimationStates::Flip, AnimationStates::Move})
                EXPECT_FALSE(machine->GetBool(state.Name)) << state.Name;
            EXPECT_FLOAT_EQ(machine->GetFloat("Speed"), 1.0f);

            // Scripting the draw makes the offset predictable: 0.75 must reach the parameter
            // unchanged.
            Engine::Random::ScriptDraws({0.75f});
            animator->SetRandomSeed();
            EXPECT_FLOAT_EQ(machine->GetFloat("RandomOffset"), 0.75f);
        }

        TEST_F(UnitAnimatorTest, TheShippedUnitControllerLoadsAndFeedsTheLookUps)
        {
            auto& catalog = Engine::Catalog::Current();
            // The path is compiled in, so the test needs the content folder of the source tree to
            // be present when it runs.
            catalog.SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
            auto controller =
                std::dynamic_pointer_cast<Engine::AnimatorController>(catalog.LoadPinned("animators/Unit"));
            // The cast gives null for an asset of another type as well, so the test stops here
            // before the controller is used.
            ASSERT_NE(controller, nullptr);
            auto* machine = attacker->Owner()->AddComponent<Engine::Animator>();
            machine->SetController(controller);
            auto* animator = attacker->Owner()->AddComponent<UnitAnimator>();
            animator->Animator = Engine::ObjectRef<Engine::Animator>(machine);
            // The controller and the reference to the state machine are set before this call, so
            // the clips are in place for the look-ups.
            animator->Initialize();
            // These stop the test when a clip is not found by name. They also give the comparison
            // below its value, since the fixed timings of 0.6 and 0.3 would pass it without any
            // clip.
            ASSERT_NE(animator->GetAttackClip(), nullptr);
            ASSERT_NE(animator->GetMoveClip(), nullptr);
            ASSERT_NE(animator->GetFlipClip(), nullptr);
            EXPECT_GT(animator->GetAttackLenght(), animator->GetHitTime());
            // Flags are reached by name, so a parameter renamed in the asset has to be renamed in
            // AnimationStates too.
            for (auto state :
                 {AnimationStates::Attack, AnimationStates::Defend, AnimationStates::Move, AnimationStates::Flip,
                  AnimationStates::Orientation, AnimationStates::Ready, AnimationStates::Shoot})
                EXPECT_TRUE(controller->HasParameter(state.Name, Engine::AnimatorParameterKind::Bool)) << state.Name;
            EXPECT_TRUE(controller->HasParameter("Speed", Engine::AnimatorParameterKind::Float));
            EXPECT_TRUE(controller->HasParameter("RandomOffset", Engine::AnimatorParameterKind::Float));
        }
    } // namespace
} // namespace UnitsTests

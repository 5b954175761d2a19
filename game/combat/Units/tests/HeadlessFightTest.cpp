/*
 * Runs whole fights between two units built from cards, without a display, and checks the order
 * and timing of blow, counter and animation. Spawn gives a unit its attack, defense and animator,
 * and the abilities write their steps to one shared log. A test starts DealDamage, advances frames
 * to look at the state halfway, or awaits the task to let the fight finish. The log then shows the
 * order of events across both units.
 */
#include "game/RecordsTesting/CardBehaviourFixtures.h"

#include "game/Units/UnitAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/text/Culture.h"

#include <gtest/gtest.h>

namespace UnitsTests
{
    namespace
    {
        // A knight and an orc side by side, each built through the factories from its card,
        // each with an animator without clips (hit at 0.3 s, attack over at 0.6 s).
        class HeadlessFightTest : public ::testing::Test
        {
        protected:
            HeadlessFightTest()
            {
                // Writes the side's own step into the same log as the abilities, so its place
                // among them can be checked.
                side.AttackHook = [this](IUnit* attacker, IUnit*) { setup.log->push_back(attacker->Name() + " side"); };
                battle.Context.CurrentPlayingPlayer = &side;
            }

            // Builds the unit in dependency order: abilities first, then the card that lists them,
            // then the unit with the attack and defense the factories make from that card, and
            // last the animator parts.
            Unit* Spawn(const std::string& name, int count, float health, Cell* cell, int player)
            {
                auto strike = setup.Ability(name + " strike", setup.attackType,
                                            std::make_shared<CombatDefinition>(name, 1, setup.log, false));
                auto guard = setup.Ability(name + " guard", setup.defenseType,
                                           std::make_shared<DefenseDefinition>(name, 1, setup.log, true));
                UnitStats stats = RangedStats(health, 1);
                stats.Abilities = {{strike.get(), 0, 0, 0}, {guard.get(), 0, 0, 0}};
                const auto card = setup.Card(player + 1, false, stats);
                const UnitStats& level = card.GetLevelAttributes(1);

                auto made = battle.AddUnit(name, level, count, cell, 1, player);
                made.Self->SetAttack(setup.attacks.GetAttack(card, level));
                made.Self->SetDefense(setup.defenses.GetDefense(card, level));
                auto* machine = made.Self->Owner()->AddComponent<Engine::Animator>();
                auto controller = std::make_shared<Engine::AnimatorController>("Unit");
                // The controller has parameters but no clips; Flag reads these booleans back to
                // see which pose the unit is in.
                for (auto flag : {"Attack", "Defend", "Move", "Flip", "Orientation", "Ready", "Shoot"})
                    controller->AddParameter(flag, Engine::AnimatorParameterKind::Bool);
                controller->AddParameter("RandomOffset", Engine::AnimatorParameterKind::Float);
                controller->AddParameter("Speed", Engine::AnimatorParameterKind::Float);
                machine->SetController(controller);
                auto* animator = made.Self->Owner()->AddComponent<UnitAnimator>();
                animator->Animator = Engine::ObjectRef<Engine::Animator>(machine);
                animator->AttackDirectionShift = 0.0f;
                // Connects the unit's effects to the animator just added, so that they drive the
                // flags the tests read.
                made.Effects->UnitAnimator = animator;
                PlaceOnFrontCell(made.Self);
                return made.Self;
            }

            static bool Flag(Unit* unit, const char* name)
            {
                return unit->Owner()->GetComponent<Engine::Animator>()->GetBool(name);
            }

            // Compares whole entries, so "Orc#0 before hit" does not count as a hit on the orc.
            bool Hit(Unit* unit) const
            {
                return std::find(setup.log->begin(), setup.log->end(), static_cast<IUnit*>(unit)->Name() + "#0 hit") !=
                       setup.log->end();
            }

            Battle battle;
            CardBehaviours setup;
            FakePlayer side;
        };
    } // namespace

    TEST_F(HeadlessFightTest, TheHitLandsAtTheHitTimeAndTheCounterComesBeforeTheAttackersAfterHitEffects)
    {
        Unit* knight = Spawn("Knight", 5, 20, battle.Grid.At(1, 1), 0);
        Unit* orc = Spawn("Orc", 5, 20, battle.Grid.At(2, 1), 1);

        Engine::Log::ScopedCapture capture;
        // The task is kept rather than awaited, so the test can step through the frames while the
        // attack is under way. The side's entry is already in the log before the first of them.
        const auto attack = knight->DealDamage(orc, {});
        EXPECT_EQ(*setup.log, (std::vector<std::string>{"Knight side"})) << "the hero's attack effects come first";
        // Not landed after 16 frames but landed after 20: the two checks enclose the hit time
        // without depending on one exact frame.
        battle.Runtime.RunFrames(16);
        EXPECT_FALSE(Hit(orc)) << "not before the hit time";
        battle.Runtime.RunFrames(4);
        EXPECT_TRUE(Hit(orc)) << "at the hit time";
        EXPECT_TRUE(Flag(orc, "Defend")) << "the struck unit takes its defending pose";

        const auto result = battle.Runtime.Await(attack);
        // The awaited result is that of the knight's own blow, although the orc's counter was
        // resolved inside the same attack.
        EXPECT_FALSE(result->IsCounter);
        EXPECT_EQ(orc->DefensePoints(), 0) << "one counter for one defense point";
        // The counter is nested in the blow: its three steps all come between the hit on the orc
        // and the knight's after-hit step.
        EXPECT_EQ(*setup.log, (std::vector<std::string>{"Knight side", "Knight#0 before hit", "Orc#0 hit",
                                                        // The counter is played by the side whose turn it is too.
                                                        "Orc side", "Orc#0 before hit (counter)", "Knight#0 hit",
                                                        "Orc#0 after hit (counter)", "Knight#0 after hit"}));
        EXPECT_EQ(knight->ActionPoints(), 0);
        EXPECT_TRUE(capture.Contains("Knight player 0 attacking Orc player 1"));
        EXPECT_TRUE(capture.Contains("Orc player 1 attacking Knight player 0"));
        // The damage is formatted with the current culture, so the expected text matches whatever
        // decimal separator is in use.
        const std::string hit = "Knight player 0 attacked Orc player 1 for " +
                                Engine::Text::Culture::Current().Format(result->Damage) + " stackDead " +
                                std::to_string(result->StackDead) + ", target killed False, counter killed me False";
        EXPECT_TRUE(capture.Contains(hit)) << hit;
    }

    TEST_F(HeadlessFightTest, TheAttackCompletesAfterItsAnimation)
    {
        Unit* knight = Spawn("Knight", 5, 20, battle.Grid.At(1, 1), 0);
        Unit* orc = Spawn("Orc", 5, 20, battle.Grid.At(2, 1), 1);
        // Without a defense point the orc does not counter, so the knight's after-hit step is the
        // last entry.
        orc->SetDefensePoints(0);

        const auto attack = knight->DealDamage(orc, {});
        // Lands between the hit at 0.3 s and the end of the attack at 0.6 s, where the blow is
        // resolved but the task is still open.
        battle.Runtime.RunFrames(24);
        EXPECT_EQ(setup.log->back(), "Knight#0 after hit") << "the blow is over";
        EXPECT_FALSE(attack.IsCompleted()) << "the animation still runs";
        EXPECT_TRUE(Flag(knight, "Attack"));
        battle.Runtime.Await(attack);
        EXPECT_FALSE(Flag(knight, "Attack"));
        // The pose starts with the hit at 0.3 s and lasts 0.3 s, so it ends at about 0.6 s,
        // together with the attack. Two more frames step past that boundary.
        battle.Runtime.RunFrames(2);
        EXPECT_FALSE(Flag(orc, "Defend")) << "the defending pose lasts 0.3 s";
    }

    TEST_F(HeadlessFightTest, ACounterThatKillsTheAttackerSkipsItsAfterHitEffects)
    {
        // One knight with 1 health faces twenty orcs with 50 each, so the orc stack survives the
        // blow and its counter is deadly.
        Unit* knight = Spawn("Knight", 1, 1, battle.Grid.At(1, 1), 0);
        Unit* orc = Spawn("Orc", 20, 50, battle.Grid.At(2, 1), 1);
        bool knightDied = false;
        knight->UnitDestroyed().Add([&](IUnit*, const External_Assets::HexCombat::Scripts::Core::UnitDiedEventArgs&)
                                    { knightDied = true; });

        const auto result = battle.Runtime.Await(knight->DealDamage(orc, {}));
        EXPECT_TRUE(knightDied);
        EXPECT_FALSE(knight->Alive());
        // The knight's "die" entry was therefore written before the orc's after-hit step, and
        // nothing follows that step.
        EXPECT_EQ(setup.log->back(), "Orc#0 after hit (counter)");
        EXPECT_EQ(std::count(setup.log->begin(), setup.log->end(), "Knight#0 after hit"), 0);
        EXPECT_EQ(std::count(setup.log->begin(), setup.log->end(), "Knight#0 die"), 1);
        // The result describes the blow against the orc; the attacker's own death does not show up
        // as a killed target.
        EXPECT_FALSE(result->TargetKilled);
    }
} // namespace UnitsTests

/*
 * Tests how a player picks a spell, aims it, pays for it and gets back to the waiting state. The
 * fixture plays a knight of side 0 against an orc and a troll of side 1, and taps take effect as
 * the battle's frames run. The fake spells count casts that were started, while human->Casts and
 * Hero.Mana show casts that were paid, so a test can tell the two apart. A cast held open by a
 * task source lets a test tap, cancel or end the play in the middle of it.
 */
#include "InputFakes.h"
#include "SpellFakes.h"

#include "game/Combat/BattleRecord.h"
#include "game/Combat/ICombatController.h"

#include <functional>
#include <gtest/gtest.h>

namespace PlayerInputTests
{
    namespace
    {
        // Resistance goes with targetable: 0 for a unit that may be hit, 100 for one that may not.
        Spells::SpellTarget TargetOf(IUnit* unit, bool targetable = true)
        {
            Spells::SpellTarget target;
            target.Target = unit;
            target.CanBeTragetted = targetable;
            target.Resistance = targetable ? 0.0f : 100.0f;
            return target;
        }

        // The battle's cast event, raised when the side reports a cast as the battle does.
        class CastEvents final : public ICombatEvents
        {
        public:
            ENGINE_DECLARE_BASES(CastEvents, ICombatEvents);

            // Subscribed for exactly the lifetime of this object. The side has to outlive it, as
            // the destructor unsubscribes through m_Side.
            explicit CastEvents(InputSide& side) : m_Side(&side) { side.OnSpellCast() += {this, &CastEvents::OnCast}; }
            ~CastEvents() override { m_Side->OnSpellCast() -= {this, &CastEvents::OnCast}; }

            Engine::Event<>& TurnEnded() override { return m_TurnEnded; }
            Engine::Event<>& TurnStarted() override { return m_TurnStarted; }
            Engine::Event<IUnit*>& UnitChanged() override { return m_Unit; }
            Engine::Event<IUnit*>& UnitDied() override { return m_Died; }
            Engine::Event<IUnit*, bool>& UnitSummoned() override { return m_Summoned; }
            Engine::Event<const AttackEventArgs&>& UnitAttacked() override { return m_Attacked; }
            Engine::Event<const UnitCombatEffectEventArgs&>& UnitBuffed() override { return m_Buffed; }
            Engine::Event<const UnitPassedParams&>& UnitPassed() override { return m_Passed; }
            Engine::Event<const HeroSpellCastArgs&>& SpellCast() override { return m_Cast; }
            Engine::Event<IUnit*>& UnitSkipped() override { return m_Skipped; }

        private:
            // Packs the side's two arguments into the battle's event argument. This is the only
            // event the class raises itself; the others are there because the interface asks for
            // them.
            void OnCast(IZelvanPlayer* player, const Spells::DynamicHeroSpell* spell)
            {
                m_Cast.Invoke(HeroSpellCastArgs{player, spell});
            }

            InputSide* m_Side;
            Engine::Event<> m_TurnEnded;
            Engine::Event<> m_TurnStarted;
            Engine::Event<IUnit*> m_Unit;
            Engine::Event<IUnit*> m_Died;
            Engine::Event<IUnit*, bool> m_Summoned;
            Engine::Event<const AttackEventArgs&> m_Attacked;
            Engine::Event<const UnitCombatEffectEventArgs&> m_Buffed;
            Engine::Event<const UnitPassedParams&> m_Passed;
            Engine::Event<const HeroSpellCastArgs&> m_Cast;
            Engine::Event<IUnit*> m_Skipped;
        };

        class CastSpellInputTest : public ::testing::Test
        {
        protected:
            CastSpellInputTest()
            {
                // The last two numbers are column and row: the orc stands at (4, 1) and the troll
                // at (5, 3), cells that the tests aim at or next to.
                knight = battle.AddUnit("Knight", 0, 0, 0);
                orc = battle.AddUnit("Orc", 1, 4, 1);
                troll = battle.AddUnit("Troll", 1, 5, 3);
                // Set before Play, because the waiting state asks the unit for its destinations on
                // entry.
                knight->Destinations = {battle.grid.At(1, 0), battle.grid.At(1, 1)};
                // The area: the aimed cell and the one to its right.
                area->Area = [this](Cell* cell)
                {
                    std::vector<Cell*> cells{cell};
                    // At the right edge there is no such cell, and the area is just the aimed one.
                    if (Cell* right = battle.grid.GetByOffset(cell->Column() + 1, cell->Row()))
                        cells.push_back(right);
                    return cells;
                };
                area->Hit = [this](Cell* cell)
                {
                    std::vector<Spells::SpellTarget> hit;
                    // A unit is hit if its front cell is one of the two cells of the area. Aimed
                    // at (3, 1), the area takes in (4, 1) and so hits the orc; aimed at (5, 3), it
                    // hits the troll.
                    for (IUnit* unit : {static_cast<IUnit*>(orc), static_cast<IUnit*>(troll)})
                        if (unit->FrontCell() == cell ||
                            unit->FrontCell() == battle.grid.GetByOffset(cell->Column() + 1, cell->Row()))
                            hit.push_back(TargetOf(unit));
                    return hit;
                };
                battle.Play(knight);
            }

            // The two frames let the tap be handled before the test goes on.
            void Pick(const std::shared_ptr<Spells::DynamicHeroSpell>& spell)
            {
                battle.TapSpell(spell.get());
                battle.Frames(2);
            }

            void Tap(int column, int row)
            {
                battle.TapCell(column, row);
                battle.Frames(2);
            }

            InputBattle battle;
            InputUnit* knight = nullptr;
            InputUnit* orc = nullptr;
            InputUnit* troll = nullptr;
            std::shared_ptr<AreaSpell> area = std::make_shared<AreaSpell>();
            // Built from area, which has to be declared first, since members are initialised in
            // the order of their declaration. The cost is 3, so one cast takes the mana from 10 to
            // 7.
            std::shared_ptr<Spells::DynamicHeroSpell> areaSpell = HeroSpellOf(area, 3);
        };

        // The pick alone casts this spell, with no tap on the grid. It costs 4, so the mana falls
        // from 10 to 6.
        TEST_F(CastSpellInputTest, ASpellWithoutAimIsCastAtOnceAndTheUnitMayStillAct)
        {
            auto mass = std::make_shared<UnaimedSpell>();
            const auto spell = HeroSpellOf(mass, 4);
            Pick(spell);
            battle.Frames(2);
            EXPECT_EQ(mass->Casts, 1);
            EXPECT_EQ(battle.human->Hero.Mana, 6);
            EXPECT_EQ(battle.human->Casts.size(), 1u);
            EXPECT_EQ(battle.StateName(), "WaitingForInputState");
            // One message comes from the start of the play and one from the return to waiting
            // after the cast.
            ASSERT_EQ(battle.enabled.size(), 2u);
            EXPECT_TRUE(battle.enabled[0].CanCast);
            EXPECT_FALSE(battle.enabled[1].CanCast) << "one spell per turn";
            EXPECT_EQ(battle.Mark(1, 0), "reachable") << "the waiting state marks the grid afresh";

            // Casting is closed now: another pick is consumed in the waiting state.
            Pick(spell);
            EXPECT_EQ(mass->Casts, 1);
            EXPECT_EQ(battle.StateName(), "WaitingForInputState");
            // The first tap previews the path to (1, 1) and the second confirms it; the finished
            // move then ends the play.
            Tap(1, 1);
            Tap(1, 1);
            battle.Frames(3);
            EXPECT_EQ(knight->MovedTo, (CellList{battle.grid.At(1, 1)}));
            EXPECT_TRUE(battle.PlayDone());
        }

        // Each round of the loop ends in a cancel, so no mana is spent and the next spell can be
        // picked without a reset.
        TEST_F(CastSpellInputTest, ATargetedSpellMarksEveryTargetBySpellTypeAndAnUnusableTapCancels)
        {
            struct Case
            {
                Spells::SpellType type;
                TargetType mark;
            };
            const Case cases[] = {{Spells::SpellType::Buff, TargetType::Friendly},
                                  {Spells::SpellType::Heal, TargetType::Friendly},
                                  {Spells::SpellType::Attack, TargetType::Enemy},
                                  {Spells::SpellType::Debuff, TargetType::Enemy}};
            for (const auto& c : cases)
            {
                auto targeted = std::make_shared<TargetedSpell>(c.type);
                // The troll is in the target list but cannot be targeted, which separates being
                // marked from being usable.
                targeted->Targets = {TargetOf(orc), TargetOf(troll, false)};
                const auto spell = HeroSpellOf(targeted, 1);
                Pick(spell);
                EXPECT_EQ(battle.StateName(), "CastSpellInputState");
                EXPECT_EQ(orc->PossibleTarget, c.mark);
                EXPECT_EQ(troll->PossibleTarget, c.mark) << "an untargetable unit is marked too";
                EXPECT_EQ(battle.Mark(1, 0), "") << "the waiting state's marks are gone";

                // A tap on the untargetable unit cancels; the waiting state consumes it.
                battle.TapUnit(troll);
                battle.Frames(3);
                EXPECT_EQ(battle.StateName(), "WaitingForInputState");
                EXPECT_FALSE(battle.brain->Inputs()->ClickedUnit.HasValue());
                EXPECT_EQ(troll->PossibleTarget, TargetType::None);
                EXPECT_EQ(targeted->Casts, 0);
            }

            auto bolt = std::make_shared<PreviewSpell>();
            bolt->Targets = {TargetOf(orc)};
            const auto spell = HeroSpellOf(bolt, 2);
            // The rounds above may already have raised this count, so the test compares with the
            // value read here.
            const int untargeted = orc->UnTargeted;
            Pick(spell);
            EXPECT_EQ(orc->Targeted, 1) << "a spell that can preview shows its result";
            battle.TapUnit(orc);
            battle.Frames(3);
            EXPECT_EQ(bolt->CastOn, (std::vector<IUnit*>{orc}));
            EXPECT_EQ(orc->UnTargeted, untargeted + 1);
            EXPECT_EQ(battle.human->Hero.Mana, 8);
            EXPECT_EQ(battle.StateName(), "WaitingForInputState");
        }

        // Follows the aim over the grid: (3, 1) previews and covers the orc at (4, 1), the tap on
        // the troll moves the preview to (5, 3), and the tap on that cell casts, since a unit tap
        // and a cell tap on the same cell count as the same aim.
        TEST_F(CastSpellInputTest, AnAreaSpellPreviewsMovesThePreviewAndCastsOnTheSecondTap)
        {
            Pick(areaSpell);
            EXPECT_EQ(battle.Mark(0, 0), "path") << "every cell may be aimed at";
            EXPECT_EQ(battle.Mark(5, 3), "path");

            Tap(3, 1);
            EXPECT_EQ(battle.Mark(3, 1), "target");
            EXPECT_EQ(battle.Mark(4, 1), "area");
            EXPECT_EQ(battle.Mark(0, 0), "");
            EXPECT_EQ(orc->PossibleTarget, TargetType::Enemy);
            EXPECT_EQ(area->Casts, 0);

            // A unit tap aims at its front cell: the preview moves.
            battle.TapUnit(troll);
            battle.Frames(2);
            EXPECT_EQ(battle.Mark(3, 1), "");
            EXPECT_EQ(orc->PossibleTarget, TargetType::None);
            EXPECT_EQ(battle.Mark(5, 3), "target");
            EXPECT_EQ(troll->PossibleTarget, TargetType::Enemy);

            Tap(5, 3);
            battle.Frames(2);
            EXPECT_EQ(area->CastAt, (std::vector<Cell*>{battle.grid.At(5, 3)}));
            EXPECT_EQ(battle.human->Hero.Mana, 7);
            EXPECT_EQ(battle.Mark(5, 3), "");
            EXPECT_EQ(battle.StateName(), "WaitingForInputState");
        }

        // The cast stays unfinished until SetResult, so the taps after the second one fall in the
        // middle of it. The mana ends at 10 - 3 = 7, which shows a single payment.
        TEST_F(CastSpellInputTest, AQuickTapDuringTheCastNeitherCastsNorPaysAgain)
        {
            auto hold = std::make_shared<Engine::TaskCompletionSource<void>>();
            area->Hold = hold;
            Pick(areaSpell);
            Tap(2, 2);
            Tap(2, 2);
            EXPECT_EQ(area->Casts, 1);
            Tap(2, 2);
            battle.TapUnit(orc);
            battle.Frames(2);
            EXPECT_EQ(area->Casts, 1);
            EXPECT_EQ(battle.StateName(), "CastSpellInputState");

            hold->SetResult();
            battle.Frames(4);
            EXPECT_EQ(area->Casts, 1);
            EXPECT_EQ(battle.human->Casts.size(), 1u);
            EXPECT_EQ(battle.human->Hero.Mana, 7);
            EXPECT_EQ(battle.StateName(), "WaitingForInputState");
        }

        // A preview belongs to one pick: after a change of spell, or in a later play, a cell
        // previewed before has to be tapped twice again.
        TEST_F(CastSpellInputTest, AnotherSpellReplacesTheMarksAndEveryNewAimStartsWithAPreview)
        {
            auto targeted = std::make_shared<TargetedSpell>(Spells::SpellType::Attack);
            targeted->Targets = {TargetOf(orc)};
            const auto bolt = HeroSpellOf(targeted, 1);
            Pick(areaSpell);
            Tap(2, 2);
            EXPECT_EQ(battle.Mark(2, 2), "target");

            Pick(bolt);
            EXPECT_EQ(battle.Mark(2, 2), "") << "the area spell's marks are gone";
            EXPECT_EQ(battle.Mark(0, 0), "");
            EXPECT_EQ(orc->PossibleTarget, TargetType::Enemy);

            Pick(areaSpell);
            Tap(2, 2);
            EXPECT_EQ(area->Casts, 0) << "the cell previewed for the earlier pick previews again";
            EXPECT_EQ(battle.Mark(2, 2), "target");
            Tap(2, 2);
            EXPECT_EQ(area->Casts, 1);

            // A later turn, aimed at the same cell: a preview first.
            battle.cancellation.Cancel();
            battle.Frames(2);
            ASSERT_TRUE(battle.PlayDone());
            // Stands for the start of a new turn; otherwise the player would still count as having
            // cast and the pick would be dropped.
            battle.human->CastThisTurn = false;
            // The old source has been cancelled, so the new play gets its own.
            battle.cancellation = Engine::CancellationTokenSource();
            battle.Play(knight);
            Pick(areaSpell);
            Tap(2, 2);
            EXPECT_EQ(area->Casts, 1);
            EXPECT_EQ(battle.Mark(2, 2), "target");
        }

        // A cast that has started is paid when it completes, even if the player has left it. Its
        // completion must not end the visit to the cast state that began in the meantime.
        TEST_F(CastSpellInputTest, ACastLeftByACancelStillPaysButDoesNotDropTheNextPick)
        {
            auto hold = std::make_shared<Engine::TaskCompletionSource<void>>();
            auto mass = std::make_shared<UnaimedSpell>();
            mass->Hold = hold;
            const auto spell = HeroSpellOf(mass, 2);
            Pick(spell);
            EXPECT_EQ(mass->Casts, 1);
            battle.Cancel();
            battle.Frames(2);
            EXPECT_EQ(battle.StateName(), "WaitingForInputState");

            // Another pick while the first cast still runs: it waits in the cast state.
            auto targeted = std::make_shared<TargetedSpell>(Spells::SpellType::Attack);
            targeted->Targets = {TargetOf(orc)};
            const auto bolt = HeroSpellOf(targeted, 1);
            // This pick gets through because the first cast has not been reported yet, so the
            // player may still cast.
            Pick(bolt);
            EXPECT_EQ(battle.StateName(), "CastSpellInputState");

            // The first cast completes: it is paid, and the new visit goes on aiming.
            hold->SetResult();
            battle.Frames(4);
            EXPECT_EQ(battle.human->Casts, (std::vector<const Spells::DynamicHeroSpell*>{spell.get()}));
            EXPECT_EQ(battle.StateName(), "CastSpellInputState");
            EXPECT_EQ(orc->PossibleTarget, TargetType::Enemy);
        }

        // The spell counts the attempt, but the side records no cast and the mana stays at 10.
        TEST_F(CastSpellInputTest, AFailedCastIsLoggedNotPaidAndReturnsToWaiting)
        {
            auto mass = std::make_shared<UnaimedSpell>();
            mass->Fail = "fizzled";
            // Has to exist before the pick, or the error could be logged before the capture
            // starts.
            Engine::Log::ScopedCapture capture;
            const auto spell = HeroSpellOf(mass, 2);
            Pick(spell);
            battle.Frames(2);
            EXPECT_EQ(mass->Casts, 1);
            EXPECT_TRUE(battle.human->Casts.empty());
            EXPECT_EQ(battle.human->Hero.Mana, 10);
            EXPECT_EQ(battle.StateName(), "WaitingForInputState");
            EXPECT_TRUE(HasLine(capture, "error: Cast of spell 7 failed: fizzled"));
        }

        // Cancelling ends the play while the cast is still held open. The cast goes on by itself
        // and is reported once it completes, after the play is over.
        TEST_F(CastSpellInputTest, ACancelledPlayDoesNotWaitForTheCast)
        {
            auto hold = std::make_shared<Engine::TaskCompletionSource<void>>();
            auto mass = std::make_shared<UnaimedSpell>();
            mass->Hold = hold;
            const auto spell = HeroSpellOf(mass, 2);
            Pick(spell);
            battle.cancellation.Cancel();
            battle.Frames(2);
            EXPECT_TRUE(battle.PlayDone());
            EXPECT_TRUE(battle.human->Casts.empty());
            hold->SetResult();
            battle.Frames(2);
            EXPECT_EQ(battle.human->Casts.size(), 1u);
        }

        // Runs the chain from tap to record: the side reports the cast, CastEvents raises it as a
        // battle event, and the recorder adds a decision.
        TEST_F(CastSpellInputTest, ARecordedCastHoldsWhatThePlayerAimedItAt)
        {
            CastEvents events(*battle.human);
            // Declared after events, so it is destroyed first, while the events it was built on
            // still exist.
            BattleRecorder recorder(events, battle.context);
            auto targeted = std::make_shared<TargetedSpell>(Spells::SpellType::Attack);
            Spells::SpellTarget resisting = TargetOf(troll);
            // 40 differs from the orc's 0, so the test would notice if the record took the wrong
            // target's resistance.
            resisting.Resistance = 40.0f;
            targeted->Targets = {TargetOf(orc), resisting};
            const auto bolt = HeroSpellOf(targeted, 1);
            const auto mass = HeroSpellOf(std::make_shared<UnaimedSpell>(), 1);
            const Cell* aimed = battle.grid.At(5, 3);

            struct Case
            {
                const char* name;
                const Spells::DynamicHeroSpell* spell;
                std::function<void()> aim;
                // 0 when the spell was not aimed at a unit; the troll, added third, is 3.
                int target;
                float resistance;
                bool atCell;
            };
            const Case cases[] = {
                {"a unit", bolt.get(),
                 [this]
                 {
                     battle.TapUnit(troll);
                     battle.Frames(3);
                 },
                 3, 40.0f, false},
                {"nothing", mass.get(), [this] { battle.Frames(2); }, 0, 0.0f, false},
                {"a cell", areaSpell.get(),
                 [this]
                 {
                     // The troll stands on this cell, yet the record names the cell and leaves the
                     // target at 0.
                     Tap(5, 3);
                     Tap(5, 3);
                     battle.Frames(2);
                 },
                 0, 0.0f, true},
            };
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.name);
                // Allows one cast per round. The three spells cost 1, 1 and 3, so 10 mana is
                // enough for all of them.
                battle.human->CastThisTurn = false;
                const size_t before = recorder.Record().Decisions.size();
                battle.TapSpell(c.spell);
                battle.Frames(2);
                c.aim();
                // Exactly one new decision is expected. It is an assert because back() below would
                // otherwise read an older decision or an empty list.
                ASSERT_EQ(recorder.Record().Decisions.size(), before + 1);
                const BattleDecision& cast = recorder.Record().Decisions.back();
                EXPECT_EQ(cast.What, BattleDecision::Kind::Cast);
                EXPECT_EQ(cast.Unit, 1) << "the playing knight";
                EXPECT_EQ(cast.Spell, c.spell->CardId());
                EXPECT_EQ(cast.Target, c.target);
                EXPECT_EQ(cast.Resistance, c.resistance);
                EXPECT_EQ(cast.AtCell, c.atCell);
                if (c.atCell)
                {
                    EXPECT_EQ(cast.CellX, aimed->OffsetCoord().x);
                    EXPECT_EQ(cast.CellY, aimed->OffsetCoord().y);
                }
            }
        }
    } // namespace
} // namespace PlayerInputTests

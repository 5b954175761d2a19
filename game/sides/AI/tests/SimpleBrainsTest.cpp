/*
 * Checks which brain a set-up hands out, then how the simple brains walk, strike and cast in a
 * small fake battle. The fixture puts one unit on each side and steers them through callbacks; a
 * test runs a brain and reads what the fakes recorded, such as strikes, moves, casts and mana
 * spent. Those records pile up across plays, so a test either clears them in between or counts on
 * what an earlier play left. The random generator is shared state: it is seeded before each
 * fixture test and reset after it.
 */
#include "AiFakes.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"

#include "engine/async/Awaiters.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/AI/Brains/AiBrainSetup.h"
#include "game/AI/Brains/GameActions.h"
#include "game/AI/Brains/SimpleAiBrains.h"
#include "game/AI/Brains/SpellSelectors.h"
#include "game/Arena/IBattleProgressService.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace AiTests
{
    namespace
    {
        using namespace Scripts::AI::Brains;

        using FakeBattleProgress = Scripts::Testing::InMemoryBattleProgress;

        // Builds a path whose length stands for its cost by repeating the destination: cost 1
        // gives one cell, cost 3 the same cell three times. The cost must not be negative, since
        // the cast to size_t would turn it into a huge count.
        CellList PathOfCost(Cell* destination, int cost)
        {
            return CellList(static_cast<size_t>(cost), destination);
        }
    } // namespace

    TEST(BrainSetupTest, TheTutorialOpponentGrowsWithTheBattlesWon)
    {
        FakeGameContext context;
        FakePowerService power;
        FakeBattleProgress progress;
        // The services are registered by address, so changing the progress below affects the next
        // GetAIBrain call without registering again.
        context.DependencyManager().Register(&power);
        context.DependencyManager().Register(&progress);
        TutorialAiSetup tutorial;
        tutorial.CastChance = 0.7f;

        progress.State.BattlesWon = 0;
        EXPECT_NE(std::dynamic_pointer_cast<NonAttackingAiBrain>(tutorial.GetAIBrain(context)), nullptr);
        // Five wins is the last count before casting starts: the brain is the simple one and not
        // yet a caster, while six wins gives the caster.
        progress.State.BattlesWon = 5;
        auto simple = tutorial.GetAIBrain(context);
        EXPECT_NE(std::dynamic_pointer_cast<ZelvanSimpleAiPlayerBrain>(simple), nullptr);
        EXPECT_EQ(std::dynamic_pointer_cast<ZelvanSimpleCasterAiBrain>(simple), nullptr);
        progress.State.BattlesWon = 6;
        auto caster = std::dynamic_pointer_cast<ZelvanSimpleCasterAiBrain>(tutorial.GetAIBrain(context));
        ASSERT_NE(caster, nullptr);
        EXPECT_EQ(caster->CastChance, 0.7f);
        EXPECT_EQ(caster->PlayerNumber(), 1);
        // Both returned pointers live until the end of the statement, so the second brain cannot
        // reuse the first one's address and make the comparison misleading.
        EXPECT_NE(tutorial.GetAIBrain(context), tutorial.GetAIBrain(context)) << "a new brain on every call";

        OldAiSetup old;
        old.CastChance = 0.4f;
        auto oldBrain = std::dynamic_pointer_cast<ZelvanSimpleCasterAiBrain>(old.GetAIBrain(context));
        ASSERT_NE(oldBrain, nullptr);
        EXPECT_EQ(oldBrain->CastChance, 0.4f);
        // Built directly, without a set-up to copy a chance from, the caster starts at 0.2.
        EXPECT_EQ(ZelvanSimpleCasterAiBrain(&power, 0).CastChance, 0.2f);
    }

    // A 10 by 6 battle with the playing unit at (2, 2) and its foe at (4, 2), which leaves the
    // cell (3, 2) between them as the natural place to strike from.
    class SimpleBrainTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // A fixed seed makes the random choices repeat from run to run, so a test that relies
            // on them cannot pass one time and fail the next.
            Engine::Random::InitState(21);
            Me.Points = 3;
            Me.MovementPart = &Movement;
            Me.StackState.Template = Cards.Template("me", {});
            Fight.Play(Me);
            // Ten mana covers the spells the tests add, so mana stops a cast only where a test
            // lowers it.
            Fight.Sides[0]->Hero.Mana = 10;
        }

        // Scripted draws and the seed would otherwise carry over into whichever test runs next.
        void TearDown() override { Engine::Random::Reset(); }

        // The foe can be struck from the cell next to it, one step away.
        void FoeOneStepAway()
        {
            Cell* attackCell = Fight.At(3, 2);
            // The cell is captured by value because the local variable is gone by the time the
            // brain calls this.
            Me.AttackFrom = [this, attackCell](IUnit* target, Cell* from)
            { return target == &Foe && from == attackCell; };
            // Every other destination gets an empty path, so (3, 2) is the one cell the unit can
            // reach.
            Me.PathTo = [attackCell](Cell* destination)
            { return destination == attackCell ? PathOfCost(destination, 1) : CellList{}; };
        }

        // The returned spell is the same object the book holds, so a test can set its candidates
        // afterwards and read its casts. Card ids count up from 1, which keeps the spells of one
        // test distinct.
        std::shared_ptr<TargetedSpell> GiveSpell(Spells::SpellType type, int manaCost)
        {
            auto spell = std::make_shared<TargetedSpell>(type);
            Fight.Sides[0]->Hero.Book.Add(MakeSpell(++m_SpellIds, manaCost, spell));
            return spell;
        }

        CardFactory Cards;
        FakePowerService Power;
        // Must stay above the two units, which are references initialised from it in declaration
        // order.
        Battle Fight{10, 6};
        FakeUnit& Me = Fight.Add("me", 0, 2, 2);
        FakeUnit& Foe = Fight.Add("foe", 1, 4, 2);
        FakeMovement Movement;

    private:
        int m_SpellIds = 0;
    };

    TEST_F(SimpleBrainTest, StrikesWithoutMovingWhenItCanElseWalksThenStrikes)
    {
        ZelvanSimpleAiPlayerBrain brain(&Power, 0);
        Me.AttackableNow = {&Foe};
        brain.PlayAsync(Fight.Context, {}).Result();
        EXPECT_EQ(Me.Struck, UnitList{&Foe});
        EXPECT_TRUE(Movement.MovedTo.empty());

        // With nothing in reach from where it stands, the second play has to take the walking
        // branch. Clearing the strikes keeps the first blow from satisfying the check below.
        Me.AttackableNow.clear();
        Me.Struck.clear();
        FoeOneStepAway();
        brain.PlayAsync(Fight.Context, {}).Result();
        EXPECT_EQ(Movement.MovedTo, CellList{Fight.At(3, 2)});
        EXPECT_EQ(Me.Struck, UnitList{&Foe});
        // A finished play must have removed its death handler from the unit, or handlers would add
        // up turn after turn.
        EXPECT_TRUE(Me.UnitDestroyed().Empty());
        EXPECT_TRUE(brain.CanBeStopped());
    }

    TEST_F(SimpleBrainTest, TheNonAttackingBrainOnlyWalksEvenWhenItEndsNextToAnEnemy)
    {
        NonAttackingAiBrain brain(&Power, 0);
        // The same position makes the simple brain walk and then strike, so the missing blow here
        // comes from the brain and not from the layout.
        FoeOneStepAway();
        brain.PlayAsync(Fight.Context, {}).Result();
        EXPECT_EQ(Movement.MovedTo, CellList{Fight.At(3, 2)});
        EXPECT_TRUE(Me.Struck.empty());
    }

    TEST_F(SimpleBrainTest, AnAttackerKilledByRetaliationIsNotFinishedTwice)
    {
        ZelvanSimpleAiPlayerBrain brain(&Power, 0);
        Me.AttackableNow = {&Foe};
        // Plays the part of a deadly retaliation: the stack is emptied before the event is raised,
        // so a handler that looks at the unit already finds it dead. All this happens inside the
        // strike, while the brain is still waiting on it.
        Me.OnStrike = [this](IUnit*)
        {
            Me.StackState.Creatures = 0;
            Me.UnitDestroyed().Invoke(&Me, Core::UnitDiedEventArgs{});
        };
        Engine::Log::ScopedCapture capture;
        brain.PlayAsync(Fight.Context, {}).Result();
        EXPECT_TRUE(capture.Contains("AI Unit me player 0 died after retaliation."));
        // The death message replaces the normal finishing message. Seeing both would mean the play
        // was closed once by the death handler and again by the code after the strike.
        EXPECT_FALSE(capture.Contains("AI player 0 unit me player 0 finished"));
        EXPECT_TRUE(Me.UnitDestroyed().Empty());
        EXPECT_TRUE(brain.CanBeStopped());
    }

    TEST_F(SimpleBrainTest, APlayThatFailsOrIsHandedAnotherSidesUnitLeavesNoDeathHandlerBehind)
    {
        ZelvanSimpleAiPlayerBrain brain(&Power, 0);
        Me.AttackableNow = {&Foe};
        Me.OnStrike = [](IUnit*) { throw std::runtime_error("the blow went wrong"); };
        // Result rethrows what the play threw, so the handler must be removed on the error path
        // too, not just after a normal finish.
        EXPECT_THROW(brain.PlayAsync(Fight.Context, {}).Result(), std::runtime_error);
        EXPECT_TRUE(Me.UnitDestroyed().Empty());

        Engine::Log::ScopedCapture capture;
        Me.OnStrike = nullptr;
        // The foe belongs to side 1 while the brain plays side 0, so the brain must log the
        // mismatch and leave the unit alone.
        Fight.Context.CurrentPlayingUnit = &Foe;
        brain.PlayAsync(Fight.Context, {}).Result();
        EXPECT_TRUE(capture.Contains("Something seriously wrong has happened player 0 chosen foe from player 1"));
        // The strikes are deliberately not cleared: a single entry shows that the first blow was
        // recorded before it threw and that the second play added none.
        EXPECT_EQ(Me.Struck, UnitList{&Foe}) << "only the first play struck";
        EXPECT_TRUE(Foe.UnitDestroyed().Empty());
    }

    TEST_F(SimpleBrainTest, APlayCancelledDuringItsMoveLetsGoOfTheUnit)
    {
        Engine::Testing::HeadlessRuntime runtime;
        ZelvanSimpleAiPlayerBrain brain(&Power, 0);
        FoeOneStepAway();
        // Ten seconds is far longer than the two frames run below, so the play is certain to be in
        // the middle of its walk when it is cancelled.
        Movement.Walk = [](Engine::CancellationToken ct) { return Engine::Delay(10.0, ct); };
        Engine::CancellationTokenSource source;
        const auto play = brain.PlayAsync(Fight.Context, source.Token());
        runtime.RunFrames(2);
        EXPECT_EQ(Me.UnitDestroyed().Count(), 1u) << "listening while it walks";
        EXPECT_FALSE(brain.CanBeStopped());
        source.Cancel();
        // Cancelling only signals the token, so the frames keep running until the play has noticed
        // it and unwound. Checking the handler straight after Cancel could come too early.
        runtime.RunUntil([&] { return play.IsCompleted(); });
        EXPECT_TRUE(Me.UnitDestroyed().Empty());
        EXPECT_TRUE(Me.Struck.empty());
    }

    TEST_F(SimpleBrainTest, TheCasterCastsOnlyBelowItsChanceAndOnlyWhatTheManaCovers)
    {
        const auto spell = GiveSpell(Spells::SpellType::Attack, 5);
        Spells::SpellTarget target;
        target.Target = &Foe;
        target.CanBeTragetted = true;
        spell->Candidates = {target};
        Me.AttackableNow = {&Foe};

        // One row of the table: the caster's chance, the hero's mana, the scripted random draws
        // and the number of casts expected.
        struct Case
        {
            float CastChance;
            int Mana;
            std::vector<float> Draws;
            size_t Casts;
        };
        // The draw must be strictly below the chance: 0.0 against 0.0 does not cast, 0.0 against
        // 1.0 does, and 1.0 against 1.0 does not. In the last row the draw would allow a cast, but
        // 4 mana does not cover the cost of 5.
        for (const Case& test : {Case{0.0f, 10, {0.0f}, 0}, Case{1.0f, 10, {0.0f}, 1}, Case{1.0f, 10, {1.0f}, 0},
                                 Case{1.0f, 4, {0.0f}, 0}})
        {
            spell->Casts.clear();
            Me.Struck.clear();
            // The second case casts, and without this reset the cast flag would block the later
            // cases for the wrong reason.
            Fight.Sides[0]->CastThisTurn = false;
            Fight.Sides[0]->Spent.clear();
            Fight.Sides[0]->Hero.Mana = test.Mana;
            ZelvanSimpleCasterAiBrain brain(&Power, 0);
            brain.CastChance = test.CastChance;
            Engine::Random::ScriptDraws(test.Draws);
            brain.PlayAsync(Fight.Context, {}).Result();
            EXPECT_EQ(spell->Casts.size(), test.Casts) << "chance " << test.CastChance << " mana " << test.Mana;
            EXPECT_EQ(Fight.Sides[0]->Spent.size(), test.Casts);
            EXPECT_EQ(Me.Struck, UnitList{&Foe}) << "then it plays as the simple brain";
        }

        // Once the side has cast this turn it does not try again.
        spell->Casts.clear();
        Fight.Sides[0]->Hero.Mana = 10;
        // Mana and chance would both allow a cast here, so the flag alone has to prevent it.
        Fight.Sides[0]->CastThisTurn = true;
        ZelvanSimpleCasterAiBrain brain(&Power, 0);
        brain.CastChance = 1.0f;
        brain.PlayAsync(Fight.Context, {}).Result();
        EXPECT_TRUE(spell->Casts.empty());
    }

    TEST_F(SimpleBrainTest, AttackSpellsHitARandomCandidateBuffsTheStrongestAndNoCandidateMeansNoCast)
    {
        FakeUnit& a = Fight.Add("a", 1, 7, 0);
        FakeUnit& b = Fight.Add("b", 1, 7, 2);
        FakeUnit& c = Fight.Add("c", 1, 7, 4);
        FakeUnit* units[] = {&a, &b, &c};
        std::vector<Spells::SpellTarget> candidates;
        const float scores[] = {2.0f, 5.0f, 5.0f};
        for (int i = 0; i < 3; ++i)
        {
            units[i]->StackState.Template = Cards.Template(units[i]->Name(), {});
            // Power is looked up by template pointer, which is why each unit gets a template of
            // its own. The scores 2, 5 and 5 leave a tie at the top.
            Power.PerCreature[units[i]->StackState.Template.get()] = scores[i];
            Spells::SpellTarget target;
            target.Target = units[i];
            target.CanBeTragetted = true;
            candidates.push_back(target);
        }

        std::set<const IUnit*> hit;
        // If the three picks are equally likely, the chance that 40 rounds miss one of them is
        // about 3 in 10 million, and the fixed seed makes the outcome repeat anyway.
        for (int round = 0; round < 40; ++round)
        {
            auto attack = std::make_shared<TargetedSpell>(Spells::SpellType::Attack);
            attack->Candidates = candidates;
            // A new book with a single spell leaves no choice of spell, so only the target can
            // vary between rounds.
            Fight.Sides[0]->Hero.Book = {};
            Fight.Sides[0]->Hero.Book.Add(MakeSpell(1, 1, attack));
            ZelvanSimpleCasterAiBrain brain(&Power, 0);
            brain.CastSpellAsync(Fight.Sides[0].get(), Fight.Context, {}).Result();
            ASSERT_EQ(attack->Casts.size(), 1u);
            EXPECT_EQ(attack->AskedForSide, 0);
            hit.insert(attack->Casts[0].second);
        }
        EXPECT_EQ(hit.size(), 3u) << "every candidate is hit sometimes";

        auto buff = std::make_shared<TargetedSpell>(Spells::SpellType::Buff);
        buff->Candidates = candidates;
        // Ruling out the first unit leaves two to be scored, which is why exactly two levels are
        // expected below. Those two tie at 5, and the earlier one wins.
        buff->Candidates[0].CanBeTragetted = false;
        Fight.Sides[0]->Hero.Book = {};
        Fight.Sides[0]->Hero.Book.Add(MakeSpell(2, 1, buff));
        for (FakeUnit* unit : units)
            unit->Level = 3;
        // Dropped so that the list holds only what the buff asks for. The units stand at level 3
        // so that scoring by their own level would show up as 3 instead of 1.
        Power.AskedLevels.clear();
        ZelvanSimpleCasterAiBrain brain(&Power, 0);
        brain.CastSpellAsync(Fight.Sides[0].get(), Fight.Context, {}).Result();
        ASSERT_EQ(buff->Casts.size(), 1u);
        EXPECT_EQ(buff->Casts[0].second, &b) << "the first of the strongest";
        EXPECT_EQ(Power.AskedLevels, (std::vector<int>{1, 1})) << "scored at level 1, not the units' own";

        buff->Casts.clear();
        // With nobody to aim at, the cast must end before any mana is paid.
        buff->Candidates.clear();
        Fight.Sides[0]->Spent.clear();
        brain.CastSpellAsync(Fight.Sides[0].get(), Fight.Context, {}).Result();
        EXPECT_TRUE(buff->Casts.empty());
        EXPECT_TRUE(Fight.Sides[0]->Spent.empty()) << "no mana spent";
        EXPECT_FALSE(brain.CanBeStopped()) << "busy until the unit's play finishes";

        using Type = Spells::SpellType;
        for (const auto& [type, friendly] :
             {std::pair{Type::Attack, true}, {Type::Heal, true}, {Type::Buff, false}, {Type::Debuff, false}})
            EXPECT_EQ(ZelvanSimpleCasterAiBrain::IsFriendlySpell(*MakeSpell(3, 1, std::make_shared<PlainSpell>(type))),
                      friendly);
    }

    TEST_F(SimpleBrainTest, TheCastActionNeedsASpellAndATarget)
    {
        // No spell at all: nothing happens (a cast with no spell selected completes).
        SpellCastAction none(std::make_shared<RandomSpellSelector>(), std::make_shared<SpellTargetSelectorBase>());
        none.Action(Fight.Context, {}).Result();
        EXPECT_TRUE(Fight.Sides[0]->Spent.empty());

        // An aimed spell whose target selector finds nobody: no cast, no mana spent.
        const auto spell = GiveSpell(Spells::SpellType::Attack, 1);
        // The hero's 10 mana covers the cost of 1 and the spell has been given no candidates, so
        // the missing target is what stops the cast.
        SpellCastAction aimed(std::make_shared<RandomSpellSelector>(), std::make_shared<SpellTargetSelectorBase>());
        aimed.Action(Fight.Context, {}).Result();
        EXPECT_TRUE(spell->Casts.empty());
        EXPECT_TRUE(Fight.Sides[0]->Spent.empty());
    }
} // namespace AiTests

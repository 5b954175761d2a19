/*
 * Checks the step that takes two prepared sides and a source and turns them into a battle result.
 * A bought-off fight is settled at once from the setup alone, while a real one passes through
 * fade, ground and combat screen and ends with the statistics the combat returns. The fakes share
 * one step log, and their unfinished tasks stop the battle where a test wants to look at it. The
 * last test covers what happens before either path: the first side's hero gets the army the player
 * owns at that moment.
 */
#include "game/Battle/BattleStart.h"
#include "engine/async/TaskCompletionSource.h"
#include "game/Combat/GameResult.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/PlayerSetup/CardZelvanPlayerSetup.h"
#include "game/UI/IBattleGroundService.h"
#include "game/UI/IScreenEffects.h"

#include "BattleFakes.h"
#include "game/HeroCards/GamePlayHero.h"
#include "game/Players/ZelvanPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using namespace BattleTesting;
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Scripts::Runtime::Analytics::BattleStatistics;
    using Scripts::Runtime::Battle::BattleStart;

    // Only the opponent has an army, one stack of six, which is enough to see in the result of a
    // skipped fight that its units were carried over. The skip flag chooses between the two paths.
    std::shared_ptr<Core::CombatSetup> TwoSides(bool skip)
    {
        auto opponent = std::make_shared<Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup>();
        auto stack = std::make_shared<Scripts::Runtime::Units::CardUnitStack>();
        stack->SetCount(6);
        stack->SetStartingCount(6);
        opponent->Units = std::make_shared<Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup::StackList>(
            Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup::StackList{stack});
        auto setup = std::make_shared<Core::CombatSetup>();
        setup->PlayersSetup = {std::make_shared<Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup>(), opponent};
        setup->SkipFight = skip;
        return setup;
    }

    // m_Steps comes first because the fakes are built on it, and m_Start last because it is built
    // on all the others. Moving either would hand out members that are not yet constructed.
    class BattleStartTest : public ::testing::Test
    {
    protected:
        Steps m_Steps;
        FakeEffects m_Effects{m_Steps};
        FakeBattleGround m_Ground{m_Steps};
        FakeCombat m_Combat{m_Steps};
        Scripts::Testing::InMemoryBattleProgress m_Progress;
        FakeHeroes m_Heroes;
        Scripts::Testing::FakePowerCalculator m_Power = HundredPerCreature();
        BattleStart m_Start{m_Effects, m_Ground, m_Combat, m_Progress, m_Heroes, m_Power};
        // Rank 2 differs from the ranks expected in the statistics, so the two cannot be mistaken
        // for each other.
        std::shared_ptr<Core::BattleSourceData> m_Source = std::make_shared<Core::ArenaSourceData>(2);
    };

    // Nothing is completed by hand here: with SkipFight set the task must be done when the call
    // returns.
    TEST_F(BattleStartTest, ABoughtOffFightShowsNothingAndIsWonAtRankZero)
    {
        m_Progress.State.UnitsKilled = 5;
        const auto setup = TwoSides(true);
        auto task = m_Start.StartCombat(setup, m_Source);
        ASSERT_TRUE(task.IsCompleted());
        const auto result = task.Result();
        EXPECT_TRUE(m_Steps.Log.empty());
        EXPECT_EQ(m_Combat.Shown, nullptr);
        EXPECT_EQ(setup->Source, m_Source);
        EXPECT_EQ(result->Source, m_Source);
        EXPECT_TRUE(result->Won());
        EXPECT_TRUE(result->BattleStats->SkipFight);
        // The source has rank 2, but the statistics of a skipped fight do not take it over.
        EXPECT_EQ(result->BattleStats->Rank, 0);
        ASSERT_EQ(result->BattleStats->PlayerTwoResult->UnitState.size(), 1u);
        // The opponent's stack of six appears with its full count, although the fight counts as
        // won.
        EXPECT_EQ(result->BattleStats->PlayerTwoResult->UnitState[0]->Count(), 6);
        // Stays at 5, since a fight that never took place adds nothing to the counter.
        EXPECT_EQ(m_Progress.State.UnitsKilled, 5);
    }

    TEST_F(BattleStartTest, AFoughtBattleFadesInShowsItsScreensAndCountsThePlayersLostStacks)
    {
        m_Progress.State.UnitsKilled = 5;
        const auto setup = TwoSides(false);
        auto task = m_Start.StartCombat(setup, m_Source);
        // The battle stands still at the fade until the test completes it, so nothing else may be
        // shown yet.
        EXPECT_EQ(m_Steps.Log, (std::vector<std::string>{"fade in"}));
        m_Effects.FadeIn.TrySetResult();
        // The ground and the combat screen are both up before the popup closes and the fade is
        // lifted, so the change of screens happens behind the fade.
        EXPECT_EQ(m_Steps.Log,
                  (std::vector<std::string>{"fade in", "show ground", "show combat", "close popup", "fade out"}));
        EXPECT_EQ(m_Combat.Shown, setup);
        EXPECT_EQ(setup->Source, m_Source);
        // Everything is on screen now, and the task waits for the combat's statistics.
        EXPECT_FALSE(task.IsCompleted());

        auto stats = std::make_shared<BattleStatistics>();
        stats->Rank = 3;
        stats->PlayerOneResult = std::make_shared<Core::PlayerResult>();
        auto lost = std::make_shared<Core::UnitCombat>();
        lost->SetStartingCount(4);
        lost->SetCount(4);
        auto hurt = std::make_shared<Core::UnitCombat>();
        hurt->SetStartingCount(4);
        hurt->SetCount(1);
        stats->PlayerOneResult->UnitState = {lost, hurt};
        stats->PlayerTwoResult = std::make_shared<Core::PlayerResult>();
        m_Combat.Finished.TrySetResult(stats);
        ASSERT_TRUE(task.IsCompleted());
        const auto result = task.Result();
        // The statistics are passed on as the same object, not rebuilt as they are for a skipped
        // fight.
        EXPECT_EQ(result->BattleStats, stats);
        EXPECT_EQ(result->Source, m_Source);
        // Win was never set on the first side's result, and that alone decides the outcome.
        EXPECT_FALSE(result->Won());
        // The counter goes from 5 to 6. It moves by stacks and not by creatures: the second stack
        // alone is three short of its starting count.
        EXPECT_EQ(m_Progress.State.UnitsKilled, 6);
    }
} // namespace

namespace
{
    using namespace BattleTesting;
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    class BattleStartArmyTest : public ::testing::Test
    {
    protected:
        // All three counts are equal, so the stack is at full strength and differs from another
        // only in size.
        static std::shared_ptr<Scripts::Runtime::Units::CardUnitStack> Stack(int count)
        {
            auto stack = std::make_shared<Scripts::Runtime::Units::CardUnitStack>();
            stack->SetCount(count);
            stack->SetStartingCount(count);
            stack->SetMaxCount(count);
            return stack;
        }

        Steps m_Steps;
        FakeEffects m_Effects{m_Steps};
        FakeBattleGround m_Ground{m_Steps};
        FakeCombat m_Combat{m_Steps};
        Scripts::Testing::InMemoryBattleProgress m_Progress;
        FakeHeroes m_Heroes;
        Scripts::Testing::FakePowerCalculator m_Power = HundredPerCreature();
        Scripts::Runtime::Battle::BattleStart m_Start{m_Effects, m_Ground, m_Combat, m_Progress, m_Heroes, m_Power};
    };

    // What the player healed or changed after the sides were built still reaches the battle.
    TEST_F(BattleStartArmyTest, SideZerosHeroFightsWithACopyOfTheCurrentHerosArmyAndItsScore)
    {
        // The owned army, 8 and 3, is made unlike the single creature the battle hero starts with,
        // so it is clear which of them fought.
        m_Heroes.Selected = std::make_shared<Scripts::Cards::CardsPlayerHero>(std::make_shared<Core::Players::Hero>());
        m_Heroes.Selected->Units->Army() = {Stack(8), Stack(3)};

        auto battleHero = std::make_shared<Scripts::Cards::GamePlayHero>(std::make_shared<Core::Players::Hero>());
        // The qualified name picks the Units declared in CardsPlayerHero, even if a derived class
        // has a member of the same name.
        battleHero->CardsPlayerHero::Units->Army() = {Stack(1)};
        auto player = std::make_shared<Core::Players::ZelvanPlayer>();
        player->ChangeHero(battleHero);
        auto side = std::make_shared<CardZelvanPlayerSetup>();
        side->SetPlayer(player);
        auto setup = std::make_shared<Core::CombatSetup>();
        setup->PlayersSetup = {side, std::make_shared<CardZelvanPlayerSetup>()};
        // Skipping the fight lets the task finish without any fade or combat to complete, and the
        // army is still brought up to date.
        setup->SkipFight = true;

        auto task = m_Start.StartCombat(setup, std::make_shared<Core::ArenaSourceData>(1));
        ASSERT_TRUE(task.IsCompleted());
        const auto& army = battleHero->CardsPlayerHero::Units;
        ASSERT_NE(army, nullptr);
        EXPECT_NE(army, m_Heroes.Selected->Units) << "a copy: the battle does not touch the owned army";
        ASSERT_EQ(army->Army().size(), 2u);
        // The stacks are separate objects too, so losses written to one in battle cannot reach the
        // owned army.
        EXPECT_NE(army->Army()[0], m_Heroes.Selected->Units->Army()[0]);
        EXPECT_EQ(army->Army()[0]->Count(), 8);
        EXPECT_EQ(army->Army()[1]->Count(), 3);
        // At a hundred per creature, 8 + 3 gives 1100; a score left over from the old army of one
        // would be 100.
        EXPECT_EQ(side->PlayerArmyScore(), 1100);
        ASSERT_EQ(m_Power.AskedHeroes.size(), 1u);
        // The power is asked for once, and for the hero who fights, not for the selected one. The
        // cast makes both sides of the comparison pointers to the same base.
        EXPECT_EQ(m_Power.AskedHeroes[0], static_cast<Core::IPlayerHero*>(battleHero.get()));
    }
} // namespace

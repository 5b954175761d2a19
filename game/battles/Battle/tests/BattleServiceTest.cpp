/*
 * Runs the battle service from the request for a fight to the published result, with its
 * neighbours replaced by fakes. The fakes write their steps into one shared log and hold their
 * tasks open, so a test completes the popup, the fade, the fight and the closing of the result in
 * turn and checks the order in between. Most tests hand the neighbours over directly; the last two
 * let the service find them in a context and check how it reports the ones it lacks. An army has
 * to be set before a battle is started, because its state decides whether the popup comes first.
 */
#include "game/Battle/BattleService.h"
#include "engine/async/TaskCompletionSource.h"
#include "framework/Core/Messages.h"
#include "game/Combat/GameResult.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/PlayerSetup/IPlayerSetupFactory.h"
#include "game/UI/IBattleGroundService.h"
#include "game/UI/IScreenEffects.h"
#include "game/Units/CardUnitStack.h"

#include "BattleServiceFakes.h"
#include "engine/log/Log.h"
#include "game/BoothstrapCore/ServiceComponents.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
    using namespace BattleTesting;
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Korvel::Framework::Core::Messages;
    using Korvel::Framework::Currencies::GameCurrency;
    using Scripts::Runtime::Analytics::BattleStatistics;
    using Scripts::Runtime::Battle::PreFightChoice;
    using Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup;

    // The fakes come from a base class, so they are constructed before m_Service and destroyed
    // after it. The service keeps pointers to them, which makes that order necessary.
    class BattleServiceTest : public ::testing::Test, protected BattleServiceFakes
    {
    protected:
        void SetUp() override
        {
            // The message channels are shared by the whole process, so subscriptions left by
            // another test are dropped before this one adds its own.
            Messages::Reset();
            Messages::Subscribe(Scripts::Runtime::Events::ChannelId::Combat::BATTLE_RESULTED,
                                [this](Core::BattleResult* result)
                                {
                                    // Publishing goes into the same log as the screens' steps, so
                                    // a test can check where it falls among them.
                                    m_Steps.Log.push_back("published");
                                    m_PublishedWon = result->Won();
                                    const auto* arena =
                                        dynamic_cast<const Core::ArenaSourceData*>(result->Source.get());
                                    // Stays at -1 when the result has no source or one that is not
                                    // an arena, which no real rank in these tests matches.
                                    m_PublishedRank = arena != nullptr ? arena->ArenaRank : -1;
                                });
            // Rank 4 is followed through the service: the arena is asked for by it, and the
            // published source must carry it.
            m_Progress.State.ArenaProgres.ArenaRank = 4;
            m_Gems.SetId(2);
        }
        // The subscriber captures this, so it must be gone before the fixture is destroyed.
        void TearDown() override { Messages::Reset(); }

        // Each pair is the current and the maximum count. The starting count equals the current
        // one, so an injury shows only as a gap to the maximum: {7, 10} is a stack missing three
        // creatures. A call replaces the player's whole army.
        void Army(std::vector<std::pair<int, int>> stacks)
        {
            auto list = std::make_shared<CardZelvanPlayerSetup::StackList>();
            for (const auto& [count, maxCount] : stacks)
            {
                auto stack = std::make_shared<Scripts::Runtime::Units::CardUnitStack>();
                stack->SetCount(count);
                stack->SetStartingCount(count);
                stack->SetMaxCount(maxCount);
                list->push_back(stack);
            }
            m_Factory.Player->Units = list;
        }

        // Sits above m_Service because the bribe handed to it points here. Its id is set later, in
        // SetUp(), and is seen through that pointer.
        GameCurrency m_Gems;
        Scripts::Runtime::Battle::BattleService m_Service{Neighbours()};

        // Adds the price of a bribe, 30 of m_Gems, to the shared fakes.
        Scripts::Runtime::Battle::BattleService::Neighbours Neighbours()
        {
            auto n = ServiceNeighbours();
            n.Bribe = {&m_Gems, 30};
            return n;
        }

        bool m_PublishedWon = false;
        int m_PublishedRank = -1;
    };

    // The second stack has 3 of 4 creatures, so the army need not be complete to skip the popup.
    TEST_F(BattleServiceTest, AHealthyArmyGoesFromTheArenaStraightIntoBattleAndOnToThePublishedResult)
    {
        Army({{10, 10}, {3, 4}});
        auto task = m_Service.ArenaCombat();
        EXPECT_EQ(m_ArenaRanks, (std::vector<int>{4}));
        EXPECT_EQ(m_Opponents.Generated, 1);
        EXPECT_TRUE(m_Prompt.Shown.empty());
        // Completing the fade runs the rest of the service's work up to the fight before the call
        // returns, so the setup can be checked on the next line.
        m_Effects.FadeIn.TrySetResult();
        ASSERT_NE(m_Combat.Shown, nullptr);
        EXPECT_EQ(m_Combat.Shown->EnvironmentSetup, m_Arena);

        auto stats = std::make_shared<BattleStatistics>();
        stats->PlayerOneResult = std::make_shared<Core::PlayerResult>();
        stats->PlayerOneResult->Win = true;
        stats->PlayerTwoResult = std::make_shared<Core::PlayerResult>();
        m_Combat.Finished.TrySetResult(stats);
        EXPECT_EQ(m_Screens.Shown, stats.get());
        // The rewards follow the result because they are written into the popup already on screen.
        // Combat is closed and the result published while that popup is still open.
        EXPECT_EQ(m_Steps.Log, (std::vector<std::string>{"preload", "fade in", "show ground", "show combat",
                                                         "close popup", "fade out", "show result", "show rewards",
                                                         "hide ground", "close combat", "published"}));
        EXPECT_TRUE(m_PublishedWon);
        EXPECT_EQ(m_PublishedRank, 4);
        // Publishing is not the end of the task: it also waits for the player to close the result.
        EXPECT_FALSE(task.IsCompleted());
        m_Screens.Hidden.TrySetResult();
        EXPECT_TRUE(task.IsCompleted());
    }

    // At 7 of 10 the army is hurt enough for the popup to come up. The ground is preloaded while
    // the player decides, so backing out has to unload it again.
    TEST_F(BattleServiceTest, BackingOutOfThePopupOfAnInjuredArmyEndsTheArenaBattleWithNothingShown)
    {
        Army({{7, 10}});
        auto task = m_Service.ArenaCombat();
        ASSERT_EQ(m_Prompt.Shown.size(), 1u);
        EXPECT_FALSE(m_Prompt.Shown[0].ShowArmy);
        // Neither to fight nor to bribe: the first flag goes on to the battle, the second buys it
        // off.
        m_Prompt.Choice.TrySetResult(PreFightChoice{false, false});
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(m_Steps.Log, (std::vector<std::string>{"show popup", "preload", "unload"}));
        EXPECT_EQ(m_Combat.Shown, nullptr);
    }

    TEST_F(BattleServiceTest, ABribedArenaFightIsWonWithoutTheCombatScreen)
    {
        // A balance of 50 covers the price of 30, and the wallet must log a change of -30 for
        // currency 2.
        m_Wallet.Balances[2] = 50;
        Army({});
        auto task = m_Service.ArenaCombat();
        m_Prompt.Choice.TrySetResult(PreFightChoice{false, true});
        EXPECT_EQ(m_Combat.Shown, nullptr);
        EXPECT_EQ(m_Wallet.Log, (std::vector<FakeWallet::Entry>{{"battle_bribe", "<none>", 2, -30}}));
        EXPECT_TRUE(m_PublishedWon);
        // No fade and no fight appear, yet hiding the ground and closing combat are still asked
        // for: the end of a battle takes the same path however it was won.
        EXPECT_EQ(m_Steps.Log,
                  (std::vector<std::string>{"show popup", "preload", "close popup", "unload", "show result",
                                            "show rewards", "hide ground", "close combat", "published"}));
        m_Screens.Hidden.TrySetResult();
        EXPECT_TRUE(task.IsCompleted());
    }
    // CreateCombatSetup() builds the sides at once and touches no screen, while PrepareCombat()
    // asks the player first and gives the setup through its task.
    TEST_F(BattleServiceTest, AMapBattleFightsANamelessArmyWithOrWithoutThePopup)
    {
        const auto setup = m_Service.CreateCombatSetup({}, {}, m_Arena);
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(setup->PlayersSetup,
                  (std::vector<std::shared_ptr<Core::IPlayerSetup>>{m_Factory.Player, m_Factory.Opponent}));
        EXPECT_EQ(setup->EnvironmentSetup, m_Arena);
        EXPECT_EQ(m_Factory.OpponentName, std::optional<std::string>(""));
        EXPECT_EQ(m_Opponents.ArmyOpponents, 1);
        EXPECT_TRUE(m_Prompt.Shown.empty());
        EXPECT_TRUE(m_Steps.Log.empty());

        // Overwrites the name left by the first call, so the check after PrepareCombat() proves
        // that this path sets it too.
        m_Factory.OpponentName = "unset";
        Scripts::Runtime::Interaction::BattleSetup authored;
        authored.PossibleRewards = std::make_shared<Scripts::Runtime::Rewards::RewardsSetupCollection>();
        auto task = m_Service.PrepareCombat(authored, {}, m_Arena, std::make_shared<Core::MapSourceData>(1, 2));
        EXPECT_EQ(m_Factory.OpponentName, std::optional<std::string>(""));
        EXPECT_EQ(m_Opponents.ArmyOpponents, 2);
        ASSERT_EQ(m_Prompt.Shown.size(), 1u);
        EXPECT_TRUE(m_Prompt.Shown[0].ShowArmy);
        EXPECT_EQ(m_Prompt.Shown[0].Rewards, authored.PossibleRewards) << "what winning may pay";
        m_Prompt.Choice.TrySetResult(PreFightChoice{true, false});
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_NE(task.Result(), nullptr);
    }

    // Gives the text of a logic error kept in a task. The task must have faulted, since rethrowing
    // an empty exception pointer is undefined; an exception of another type passes through to the
    // test.
    std::string Failure(const Engine::Task<>& task)
    {
        try
        {
            std::rethrow_exception(task.Exception());
        }
        catch (const std::logic_error& error)
        {
            return error.what();
        }
        return "";
    }

    // Installed with the other services: what is not there at start-up is logged, looked for
    // again when a battle is asked for, and a battle without it fails naming it.
    TEST_F(BattleServiceTest, FromTheContextANeighbourMissingAtStartUpIsLoggedAndFoundWhenItArrivesLater)
    {
        using Descriptor = Scripts::Runtime::Boothstrap::ServiceComponents::Descriptor;
        // Declared before the service, so it is destroyed after it.
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
        context.DependencyManager().Register(std::vector<Descriptor>{
            Descriptor(&m_Factory), Descriptor(&m_Opponents), Descriptor(&m_Progress), Descriptor(&m_Wallet),
            Descriptor(&m_Heroes), Descriptor(&m_Power), Descriptor(&m_Prompt)});
        Scripts::Runtime::Battle::BattleService service;
        {
            // Captures only what Initialize() logs, as the capture ends with this block.
            Engine::Log::ScopedCapture log;
            service.Initialize(context);
            EXPECT_TRUE(log.Contains("The battle service has no IBattleGroundService yet"));
            EXPECT_TRUE(log.Contains("The battle service has no IScreenEffects yet"));
            EXPECT_FALSE(log.Contains("IPlayerSetupFactory"));
        }
        auto task = service.ArenaCombat();
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_EQ(Failure(task), "The battle service cannot run a battle without IBattleGroundService, IScreenEffects, "
                                 "IScreenHolderLocator, IZelvanConfiguration.");
        // The check for neighbours comes before an opponent is drawn, so a refused battle leaves
        // nothing half done.
        EXPECT_EQ(m_Opponents.Generated, 0);

        context.DependencyManager().Register(std::vector<Descriptor>{Descriptor(&m_Ground), Descriptor(&m_Effects)});
        // Initialize() is not called again: the two late arrivals drop off the list because the
        // service looks in the context anew.
        EXPECT_EQ(service.Missing(), (std::vector<std::string>{"IScreenHolderLocator", "IZelvanConfiguration"}));
    }

    // The pre-fight popup is a neighbour like the others: without one no battle can be prepared.
    TEST_F(BattleServiceTest, WithoutAPreFightPromptInTheContextTheServiceNamesItAsMissing)
    {
        using Descriptor = Scripts::Runtime::Boothstrap::ServiceComponents::Descriptor;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
        context.DependencyManager().Register(std::vector<Descriptor>{
            Descriptor(&m_Factory), Descriptor(&m_Opponents), Descriptor(&m_Progress), Descriptor(&m_Wallet),
            Descriptor(&m_Heroes), Descriptor(&m_Power), Descriptor(&m_Ground), Descriptor(&m_Effects)});
        Scripts::Runtime::Battle::BattleService service;
        service.Initialize(context);
        // The whole list is compared, so the order of the names counts as well as their presence.
        EXPECT_EQ(service.Missing(),
                  (std::vector<std::string>{"IPreFightPrompt", "IScreenHolderLocator", "IZelvanConfiguration"}));
    }
} // namespace

/*
 * Drives the battle service's arena call frame by frame until its task completes, then checks what
 * was published, logged and granted. The service hands its set-up to a screen object, the screen
 * starts the controller, and the controller's finished message completes the task the service is
 * waiting on. The published result is boiled down to a line of text, so that two runs can be
 * compared as strings. The message channels and the random generator are shared by the whole
 * process, so the fixture resets and seeds them itself, and two fixtures must not be alive at the
 * same time.
 */
#include "BattleRewardsFakes.h"
#include "BattleServiceFakes.h"
#include "game/SidesTesting/GeneratorFixture.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "framework/Core/Messages.h"
#include "framework/Localization/TextReference.h"
#include "game/AI/BehaviourTree/Nodes.h"
#include "game/AI/Brains/AiBrainSetup.h"
#include "game/Battle/BattleService.h"
#include "game/BoothstrapCore/ServiceComponents.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Combat/GameResult.h"
#include "game/Events/ChannelId.h"
#include "game/HeroCards/GamePlayHero.h"
#include "game/PlayerSetup/PlayerSetupFactory.h"
#include "game/UnitCards/UnitAttackTypeFactory.h"
#include "game/UnitCards/UnitBattleTypes.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/UnitDefenseTypeFactory.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"
#include "game/Units/BasicAttack.h"
#include "game/Units/BasicDefense.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// An arena battle from the hub's fight button to the published result, fought by the real
// combat controller over the factory's card sides and the battle scene's unit generator; only
// the screens are fakes.
namespace
{
    using namespace BattleTesting;
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    namespace Units = Scripts::Runtime::Units;
    using Korvel::Framework::Core::Messages;
    using CombatChannel = Scripts::Runtime::Events::ChannelId::Combat;

    // Bounds the loop in Fight, so a battle that never ends fails an expectation instead of
    // hanging the run. At the fixed step of 1/60 second, 20000 frames are about 333 seconds of
    // game time.
    constexpr int FrameCap = 20000;

    // Stands where the combat screen stands: prepares and starts the controller with the set-up,
    // puts side 0 under the auto-fight brain as the screen's auto-fight toggle does, and hands
    // back the statistics of the controller's result.
    class ControllerScreen final : public Scripts::Runtime::Battle::ICombatScreenRunner
    {
    public:
        // Both arguments are kept as references, so the controller and the factory must outlive
        // the screen. ArenaBattle ensures this by declaring them before it.
        ControllerScreen(Core::CombatStateMachine& controller,
                         Scripts::Runtime::PlayerSetup::IPlayerSetupFactory& factory)
            : m_Controller(controller), m_Factory(factory)
        {
        }

        // Kept apart from the constructor because the screen is built as a member of ArenaBattle,
        // before that class's constructor body resets the message channels. A subscription made on
        // construction would be lost there.
        void Listen()
        {
            // The delegate holds a bare this, so the channels have to be cleared before the screen
            // is destroyed. The destructor of ArenaBattle does so.
            Messages::Subscribe(CombatChannel::BATTLE_FINISHED,
                                Engine::Delegate<void(Core::CombatEndedArgs)>(this, &ControllerScreen::Finished));
        }

        Engine::Task<> ShowCombatScreen(std::shared_ptr<Core::CombatSetup> setup) override
        {
            Shown = setup;
            m_Controller.PrepareCombat(setup);
            // Sent between preparing and starting, so that side 0 already has its brain when the
            // fight begins. No input is given for that side, so nothing else would play its turns.
            Messages::Publish(CombatChannel::SWAP_BRAIN, m_Factory.GetDefaultAutoFightBrain(), 0);
            m_Controller.StartCombat();
            // Completes at once, since the task only tells that the screen is up. The fight itself
            // goes on in the OnUpdate calls made by ArenaBattle. No step is logged here, which is
            // why the expected log goes from "fade out" to "show result".
            return Engine::Task<>::CompletedTask();
        }
        void ClosePreFightPopup() override {}
        Engine::Task<std::shared_ptr<BattleStatistics>> WaitToFinish() override { return m_Statistics.GetTask(); }

        std::shared_ptr<Core::CombatSetup> Shown;
        std::shared_ptr<BattleStatistics> Built;

    private:
        // Turns the context of the finished fight into statistics. A side absent from the result
        // becomes a null pointer and a missing turn counts as 0 turns, so the test can report an
        // incomplete result through its assertions rather than crash here.
        void Finished(Core::CombatEndedArgs args)
        {
            auto stats = std::make_shared<BattleStatistics>();
            const auto& sides = args.BattleContext->Result.Result;
            stats->PlayerOneResult = sides.size() > 0 ? sides[0] : nullptr;
            stats->PlayerTwoResult = sides.size() > 1 ? sides[1] : nullptr;
            stats->Turns = args.BattleContext->Turn != nullptr ? args.BattleContext->Turn->Number : 0;
            // Stored before the task is completed, because completing it may run the waiting
            // service code straight away, and that can go as far as publishing the result.
            Built = stats;
            m_Statistics.TrySetResult(stats);
        }

        Core::CombatStateMachine& m_Controller;
        Scripts::Runtime::PlayerSetup::IPlayerSetupFactory& m_Factory;
        Engine::TaskCompletionSource<std::shared_ptr<BattleStatistics>> m_Statistics;
    };

    using Kind = PlayersTests::UnitKind;

    // The kinds need different Ids: the card templates are keyed by Id, and equal ones would make
    // both stacks use the same template.
    constexpr Kind Swordsman{"Swordsman", 1, 12.0f, 3, 4.0f, {2.0f, 4.0f}};
    constexpr Kind Wolf{"Wolf", 2, 7.0f, 5, 3.0f, {1.0f, 3.0f}};

    // What one arena battle came to, as the published result tells it.
    struct Outcome
    {
        // Stays false when no result message arrives, which tells a battle that never published
        // from one that did.
        bool Published = false;
        std::string Text;
    };

    // The battle service over its fakes, but for the real side factory and the controller
    // standing in for the combat screen.
    class ArenaBattle : BattleServiceFakes, BattleRewardSettings
    {
    public:
        // All members, the service included, are already built when this body runs. The service
        // then holds pointers to objects that are only filled in here, so it must not be called
        // before the constructor is done.
        explicit ArenaBattle(int32_t seed)
        {
            // Has to come before Listen and the subscription at the end of this constructor, or it
            // would drop them again.
            Messages::Reset();
            Units::RegisterUnitBattleTypes();
            // A fixed step makes the time per frame independent of the machine. Together with the
            // seed below it is what lets the same battle be replayed.
            m_Battle.Runtime.SetFixedStep(1.0 / 60.0);
            Engine::Random::InitState(seed);
            m_Battle.Generator->AttackFactory = std::make_shared<Units::UnitAttackTypeFactory>();
            m_Battle.Generator->AttackFactory->Default.MelleAttack = std::make_shared<Units::BasicAttack>();
            m_Battle.Generator->DefenseTypeFactory = std::make_shared<Units::UnitDefenseTypeFactory>();
            m_Battle.Generator->DefenseTypeFactory->DefaultDefense =
                std::shared_ptr<Units::BasicDefense>(std::make_shared<Units::RetaliationDefense>());

            // The templates go in before the armies are built, because Stack looks them up by Id.
            for (const Kind& kind : {Swordsman, Wolf})
                m_Cards.Templates[kind.Id] = Card(kind);
            m_Heroes.Selected =
                std::make_shared<Scripts::Cards::CardsPlayerHero>(std::make_shared<Core::Players::Hero>());
            m_Heroes.Selected->Units->Army() = {Stack(Swordsman, 8), Stack(Wolf, 6)};
            m_Opponents.Opponent.OpponentHero =
                std::make_shared<Scripts::Cards::GamePlayHero>(std::make_shared<Core::Players::Hero>());
            // The qualified name picks the Units member of the CardsPlayerHero base. The opponent
            // has 7 + 7 creatures against the player's 8 + 6, so both sides field 14.
            m_Opponents.Opponent.OpponentHero->CardsPlayerHero::Units->Army() = {Stack(Swordsman, 7), Stack(Wolf, 7)};

            using Scripts::Runtime::Boothstrap::ServiceComponents;
            // Registration comes before the two Initialize calls below, which are given this
            // context. The descriptors point at members of the fixture, so the context is of no
            // use beyond its life.
            m_Context.DependencyManager().Register(
                {ServiceComponents::Descriptor(&m_Heroes), ServiceComponents::Descriptor(&m_Details),
                 ServiceComponents::Descriptor(&m_Power), ServiceComponents::Descriptor(&m_SpellBook),
                 ServiceComponents::Descriptor(&m_Cards), ServiceComponents::Descriptor(&m_LeaderBoard)});
            m_SetupFactory.DefaultPlayerAutoFightBrain = std::make_shared<Scripts::AI::Brains::OldAiSetup>();
            m_SetupFactory.Initialize(m_Context);
            m_Controller.Initialize(m_Context);
            // This wait and the one for the hidden result popup are completed in advance. Nothing
            // in Fight would complete them, so the service would otherwise stop there until the
            // frame cap.
            m_Effects.FadeIn.TrySetResult();
            m_Screens.Hidden.TrySetResult();
            m_Progress.State.ArenaProgres.ArenaRank = 3;
            // Starts above zero so that the test can tell adding to the count from overwriting it.
            m_Progress.State.UnitsKilled = 10;

            m_Screen.Listen();
            Messages::Subscribe(CombatChannel::BATTLE_RESULTED,
                                Engine::Delegate<void(Core::BattleResult*)>(this, &ArenaBattle::Resulted));
        }

        // Gives work still pending after the result ten more frames while the controller and the
        // generator are alive. The controller is then shut down before the channels are cleared,
        // and clearing them removes the delegates that point into this object.
        ~ArenaBattle()
        {
            for (int i = 0; i < 10; ++i)
            {
                m_Controller.OnUpdate();
                m_Battle.Runtime.RunFrames(1);
            }
            m_Controller.DeInitialize();
            Messages::Reset();
        }

        // Starts the arena battle and pumps it: in each frame the controller updates first and the
        // runtime then advances by one. The outcome is filled in by Resulted, which is called
        // through the message during this loop. After a timeout the expectation fails, but the
        // outcome is still returned, with Published false if no message came.
        Outcome Fight()
        {
            auto task = m_Service.ArenaCombat();
            for (int frame = 0; frame < FrameCap && !task.IsCompleted(); ++frame)
            {
                m_Controller.OnUpdate();
                m_Battle.Runtime.RunFrames(1);
            }
            EXPECT_TRUE(task.IsCompletedSuccessfully()) << "the arena battle ends within " << FrameCap << " frames";
            return m_Outcome;
        }

        ControllerScreen& Screen() { return m_Screen; }
        Scripts::Testing::InMemoryBattleProgress& Progress() { return m_Progress; }
        const std::vector<std::string>& Log() const { return m_Steps.Log; }
        // What went into the wallet, as "reason currency change".
        std::vector<std::string> Granted() const
        {
            std::vector<std::string> granted;
            for (const auto& entry : m_Wallet.Log)
                granted.push_back(entry.Reason + " " + std::to_string(entry.Currency) + " " +
                                  std::to_string(entry.Change));
            return granted;
        }
        Scripts::Cards::CardsPlayerHero& OwnedHero() { return *m_Heroes.Selected; }
        std::shared_ptr<Core::BattleResult> Published;

    private:
        // Writes the result down as text, for example "won in 6 turns | 5 2 0 0" when side 0 keeps
        // 5 and 2 creatures and side 1 has none left. Both sides must be present, as they are
        // dereferenced without a check.
        void Resulted(Core::BattleResult* result)
        {
            // The message carries a bare pointer that may not be valid after the call, so the
            // result is copied. The copy still shares the statistics object, which lets the test
            // compare it by address.
            Published = std::make_shared<Core::BattleResult>(*result);
            m_Outcome.Published = true;
            m_Outcome.Text = result->Won() ? "won" : "lost";
            m_Outcome.Text += " in " + std::to_string(result->BattleStats->Turns) + " turns |";
            for (const auto& side : {result->BattleStats->PlayerOneResult, result->BattleStats->PlayerTwoResult})
                for (const auto& unit : side->UnitState)
                    m_Outcome.Text += " " + std::to_string(unit->Survivors());
        }

        // Keeps the card in m_UnitCards for the life of the fixture and hands back only its
        // template.
        std::shared_ptr<Scripts::Runtime::Cards::Units::ZelvanUnitTemplate> Card(const Kind& kind)
        {
            auto made = m_Battle.CardOf(kind);
            m_UnitCards.push_back(made.Card);
            return made.Template;
        }

        // Count, starting count and maximum are equal, so the stack has no losses. An army of such
        // stacks goes into the arena without the pre-fight popup.
        std::shared_ptr<Units::CardUnitStack> Stack(const Kind& kind, int count)
        {
            auto stack = std::make_shared<Units::CardUnitStack>();
            stack->SetUnitTemplate(m_Cards.Templates[kind.Id]);
            stack->SetCount(count);
            stack->SetStartingCount(count);
            stack->SetMaxCount(count);
            return stack;
        }

        // Runs inside the initialiser of m_Service, before the constructor body. It may therefore
        // use only members declared above m_Service, and base class members.
        Scripts::Runtime::Battle::BattleService::Neighbours Neighbours()
        {
            auto n = ServiceNeighbours();
            n.SetupFactory = &m_SetupFactory;
            n.Combat = &m_Screen;
            m_Details.PlayerScore = 100;
            n.Rewards.Details = &m_Details;
            n.Rewards.Ranks = m_Ranks.get();
            n.Rewards.Config = &m_Config;
            n.Rewards.Score = m_Trophies;
            return n;
        }

        // The order of declaration matters from here on. The controller takes the grid and the
        // generator from m_Battle, the screen takes the controller and the factory, and the
        // service takes pointers to nearly everything before it. Destruction runs the other way
        // round, so users go before what they use.
        PlayersTests::GeneratorBattle m_Battle;
        std::vector<std::shared_ptr<Scripts::Cards::UnitCard>> m_UnitCards;
        PlayerSetupTests::FakeDetails m_Details;
        PlayerSetupTests::FakeSpellBook m_SpellBook;
        PlayerSetupTests::FakeUnitCards m_Cards;
        PlayerSetupTests::FakeLeaderBoard m_LeaderBoard;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext m_Context;
        Scripts::Runtime::PlayerSetup::PlayerSetupFactory m_SetupFactory;
        // The generator fills two of the controller's parameters. The timings are all zero, which
        // keeps configured delays out of the frame count.
        Core::CombatStateMachine m_Controller{m_Battle.Grid, m_Battle.Generator, m_Battle.Generator,
                                              Core::CombatTimingSettings{0, 0, 0, 0, 0, 0}};
        ControllerScreen m_Screen{m_Controller, m_SetupFactory};
        Scripts::Runtime::Battle::BattleService m_Service{Neighbours()};
        Outcome m_Outcome;
    };

    TEST(BattleArenaFightTest, AnArenaBattleIsFoughtByTheControllerAndItsResultPublishedWithStatisticsFromIt)
    {
        // Declared outside the block because it must survive the first fixture. That fixture has
        // to be destroyed before the second is built, since its destructor resets the channels and
        // would take the second one's subscriptions with it.
        std::string first;
        {
            ArenaBattle battle(21);
            const Outcome outcome = battle.Fight();
            ASSERT_TRUE(outcome.Published);
            first = outcome.Text;

            const auto& stats = battle.Screen().Built;
            ASSERT_NE(stats, nullptr);
            ASSERT_NE(battle.Published, nullptr);
            // Compares addresses: the service must pass on the very object the screen built, not
            // an equal one.
            EXPECT_EQ(battle.Published->BattleStats, stats) << "the published result carries the battle's statistics";
            ASSERT_NE(stats->PlayerOneResult, nullptr);
            ASSERT_NE(stats->PlayerTwoResult, nullptr);
            // Different flags rule out both a draw and two winners.
            EXPECT_NE(stats->PlayerOneResult->Win, stats->PlayerTwoResult->Win) << "one side wins";
            EXPECT_GE(stats->Turns, 1);
            EXPECT_EQ(battle.Published->Won(), stats->PlayerOneResult->Win);
            const auto* arena = dynamic_cast<const Core::ArenaSourceData*>(battle.Published->Source.get());
            ASSERT_NE(arena, nullptr);
            EXPECT_EQ(arena->ArenaRank, 3);
            EXPECT_EQ(stats->PlayerOneResult->UnitState.size(), 2u);
            EXPECT_EQ(stats->PlayerTwoResult->UnitState.size(), 2u);
            EXPECT_EQ(battle.Progress().State.UnitsKilled, 10 + stats->PlayerOneResult->GetUnitsKilled());

            // A healthy army goes straight in: no popup, the screens in order.
            EXPECT_EQ(battle.Log(),
                      (std::vector<std::string>{"preload", "fade in", "show ground", "fade out", "show result",
                                                "show rewards", "hide ground", "close combat"}));
            // Side 0 fought with a copy of the owned army, under the auto-fight brain.
            const auto* side = dynamic_cast<const CardZelvanPlayerSetup*>(battle.Screen().Shown->PlayersSetup[0].get());
            ASSERT_NE(side, nullptr);
            const auto* hero = dynamic_cast<const Scripts::Cards::CardsPlayerHero*>(side->Player()->PlayerHero());
            ASSERT_NE(hero, nullptr);
            // Different list objects mean that losses in the fight do not change the owned army by
            // themselves.
            EXPECT_NE(hero->Units, battle.OwnedHero().Units);
            // The 8 + 6 creatures count 100 each: 14 * 100 = 1400.
            EXPECT_EQ(side->PlayerArmyScore(), 1400);

            // The rewards were granted before the result was shown: the experience of side 1's
            // losses, then the rank's trophies for the outcome.
            ASSERT_EQ(battle.Granted().size(), 2u);
            // The amount depends on how the fight went, so only the start of the entry is checked.
            // With position 0, rfind can match only at the beginning and so works as a prefix
            // test.
            EXPECT_EQ(battle.Granted()[0].rfind("battle_reward 7 ", 0), 0u) << battle.Granted()[0];
            EXPECT_EQ(battle.Granted()[1], stats->PlayerOneResult->Win ? "battle_reward 8 30" : "battle_reward 8 -20");
            // The wallet saw two changes, but the published result lists only one reward.
            EXPECT_EQ(battle.Published->RewardsObtained.GetRewards().size(), 1u);
        }
        // The battle draws from the seeded sources only: the same seed replays it.
        ArenaBattle again(21);
        // The text covers the winner, the turns and the survivors of each stack, so a difference
        // in any of these shows up here.
        EXPECT_EQ(again.Fight().Text, first);
    }
} // namespace

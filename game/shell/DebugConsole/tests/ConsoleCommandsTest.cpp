/*
 * Runs the developer console's commands as typed lines and checks what they do to fake game
 * services. The fixture registers the fakes in a shared game context and creates the command
 * handler; a line given to DevConsole then passes through the handler to those services, whose
 * records the tests compare. A second fixture adds a loaded map with objects for the map commands.
 * The console, messages, mail composer and running context are global, so they are reset around
 * each test.
 */
#include "engine/assets/DataAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/platform/DevConsole.h"
#include "engine/platform/EmailComposer.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Commands/EventJournal.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Messages.h"
#include "game/Arena/ArenaRankConfiguration.h"
#include "game/Battle/ShowBattleResultFinishedBehaviour.h"
#include "game/BoothstrapCore/RunningGameContext.h"
#include "game/Campaing/ChangeMapBehaviour.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/DebugConsole/ProConsoleCommandHandler.h"
#include "game/DebugService/DebugService.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/FakeGameState.h"
#include "game/FoundationTesting/FakeTutorialManager.h"
#include "game/Interaction/BattleInteractionResult.h"
#include "game/Interaction/IInteractionFinishedBehaviour.h"
#include "game/Interaction/InteractionResultsCollection.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Interaction/PickupResult.h"
#include "game/Map/Interactables/MapInteractables.h"
#include "game/Map/ZelvanWorldMap.h"
#include "game/OpponentGeneration/IOpponentGeneratorService.h"
#include "game/PlayerAccount/PlayerDataService.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ProfileTesting/PlayerDetailsStub.h"
#include "game/ProfileTesting/PlayerHeroesStub.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/RecordsTesting/FakeUnitDatabase.h"
#include "game/RecordsTesting/OutsideServiceFakes.h"
#include "game/RecordsTesting/RecordingCardServices.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/Rewards/ZelvanCurrency.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Timers/ServerTimeService.h"
#include "game/Timers/TimerDebugView.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

using Engine::Platform::DevConsole;
using Korvel::Framework::Core::Messages;
using Korvel::Framework::Currencies::CurrencyChange;
using Korvel::Framework::Currencies::GameCurrency;
using Scripts::Utils::ProConsoleCommandHandler;
using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
using IntPairs = std::vector<std::pair<int32_t, int32_t>>;

namespace
{
    // The player record with the calls the commands make written down.
    struct RecordingDetails final : Scripts::Testing::PlayerDetailsStub
    {
        ENGINE_DECLARE_BASES(RecordingDetails, PlayerDetailsStub);
        std::vector<int32_t> ScoreAdded;
        // Keeps the running score as well as the log, because the arena commands are run one after
        // another on the same player.
        void AddScore(int32_t score) override
        {
            ScoreAdded.push_back(score);
            PlayerScore += score;
        }
    };

    struct RecordingHeroes final : Scripts::Testing::PlayerHeroesStub
    {
        ENGINE_DECLARE_BASES(RecordingHeroes, PlayerHeroesStub);
        IntPairs Added;
        int ExperienceGiven = 0;
        // Writes the call down without adding a hero to the stub, which is the state behind the
        // "was not added" message in the missing-hero test.
        void AddHero(int32_t hero, int32_t count) override { Added.emplace_back(hero, count); }
        // Counts the calls alone; the hero and the amount are not kept.
        void AddHeroExperience(CardsPlayerHero&, int64_t) override { ++ExperienceGiven; }
    };

    // Counts the screens the console asks to show.
    struct ShownScreens final : Scripts::Runtime::DebugService::IDebugService
    {
        ENGINE_DECLARE_BASES(ShownScreens, IDebugService);
        int Shown = 0;
        bool IsEnabled() const override { return true; }
        void ShowScreen() override { ++Shown; }
        void CloseScreen() override {}
        void RegisterGenericKey(const std::string&, const std::string&, Engine::Delegate<void()>) override {}
        void RegisterKeyAction(const std::string&, std::shared_ptr<Scripts::Runtime::DebugService::KeyAction>) override
        {
        }
        void RegisterLabel(const std::string&, const std::string&) override {}
        void RemoveGroup(const std::string&) override {}
    };

    // Maps 1 and 2 of the maps folder; the playable ones answer so, and clears and unlocks are
    // written down beside the stub's loads.
    struct ListedMaps final : Scripts::Testing::MapServiceStub
    {
        ENGINE_DECLARE_BASES(ListedMaps, MapServiceStub);
        // Ids of the maps that answer as playable. While it is empty, no map does.
        std::set<int32_t> Playable;
        // Builds the states of all the given maps up front and hands them out one by one. The
        // sequence owns its copy of the states, so it may outlive this call, but each state points
        // at the caller's MapDefinition, which must stay alive.
        Scripts::Runtime::Map::MapStateSequence GetMaps(const std::vector<Scripts::Runtime::Map::MapDefinition*>& maps,
                                                        int32_t) override
        {
            std::vector<Scripts::Runtime::Map::MapState> states;
            for (Scripts::Runtime::Map::MapDefinition* map : maps)
            {
                Scripts::Runtime::Map::MapState state;
                state.Definition = map;
                state.IsPlayable = Playable.contains(map->Id);
                states.push_back(state);
            }
            // Captured by value in a mutable lambda, so the position belongs to the sequence and
            // moves on with each step. With two maps the third step gives nullopt, which ends the
            // walk; an empty list ends at the first.
            size_t next = 0;
            return Scripts::Runtime::Map::MapStateSequence(
                [states, next]() mutable -> std::optional<Scripts::Runtime::Map::MapStateSequence::Step>
                {
                    if (next >= states.size())
                        return std::nullopt;
                    return Scripts::Runtime::Map::MapStateSequence::Step{states[next++], {}};
                });
        }
        Engine::Task<void> ClearMapAsync(int32_t mapId, Engine::CancellationToken) override
        {
            // Clears, unlocks and the stub's loads share one Log, so a test can check their order
            // across the different calls.
            Log.push_back("clear " + std::to_string(mapId));
            co_return;
        }
        Engine::Task<void> UnlockMapAsync(int32_t mapId, Engine::CancellationToken) override
        {
            Log.push_back("unlock " + std::to_string(mapId));
            co_return;
        }
    };

    std::string MapShortId(int32_t id)
    {
        std::string text = "map" + std::to_string(id);
        // Every id comes out 22 characters long: "map1" is filled up with 17 x's to 21, then the A
        // is added. The number stays in front of the filling, so different ids give different
        // texts.
        text.resize(21, 'x');
        return text + "A";
    }

    Scripts::Testing::SettingsRegistryLoad::Json MapsFolder()
    {
        using Json = Scripts::Testing::SettingsRegistryLoad::Json;
        // The campaign is the one child of the folder, and the maps sit one level below it, so a
        // command has to go through the campaign to reach them.
        Json campaign{{"$type", "CampaignMapSettingsCollection"},
                      {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                      {"Id", 9},
                      {"$children", Json::object()}};
        // Each map gets its number as Id and as MapRank, and the same number in its child name and
        // settings path.
        for (int32_t id : {1, 2})
            campaign["$children"]["Map" + std::to_string(id)] =
                Json{{"$type", "MapDefinition"},
                     {"ID", MapShortId(id)},
                     {"Id", id},
                     {"MapRank", id},
                     {"SettingsReference", "maps/" + std::to_string(id) + "/settings"}};
        return Json{{"$type", "MapsSettingsFolder"},
                    {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                    {"$children", Json{{"Campaign0", campaign}}}};
    }

    // An after-step writing "<object> won" or "<object> pickup" for what it is handed.
    struct RecordedStep final : Engine::Behaviour<RecordedStep>,
                                Scripts::Runtime::Interaction::IInteractionFinishedBehaviour
    {
        // Borrowed from the fixture and used without a null check, so it must be set before an
        // interaction ends. AddObject does so as it adds the step.
        std::vector<std::string>* Told = nullptr;
        int32_t Priority() const override { return 0; }
        Engine::Task<> OnInteractionFinished(const Scripts::Runtime::Interaction::InteractionResultsCollection& results,
                                             Scripts::Runtime::Interaction::IInteractable*) override
        {
            const auto battle = results.Get<Scripts::Runtime::Interaction::BattleInteractionResult>();
            // At most one entry is written for each call. A won battle goes first, so results
            // holding both a win and a pickup give just "won"; a battle that was not won falls
            // through to the pickup check.
            if (battle != nullptr && battle->BattleWon())
                Told->push_back(Owner()->Name() + " won");
            else if (results.Get<Scripts::Runtime::Interaction::PickupResult>() != nullptr)
                Told->push_back(Owner()->Name() + " pickup");
            co_return;
        }
    };

    // Gives the hero-less opponent it is asked for and keeps the request.
    struct RecordingOpponents final : Scripts::AI::Opponents::IOpponentGeneratorService
    {
        ENGINE_DECLARE_BASES(RecordingOpponents, IOpponentGeneratorService);
        using GeneratedOpponent = Scripts::AI::Opponents::GeneratedOpponent;
        std::vector<Scripts::AI::Opponents::OpponentGenerationSetup> Asked;
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        // Requests through this overload are not recorded, so they would be missing from Asked.
        GeneratedOpponent GetMeOpponent(Korvel::Framework::Core::Randomization::IRandom*) override { return {}; }
        GeneratedOpponent GetMeOpponent(
            const Scripts::AI::Opponents::OpponentGenerationSetup& setup,
            Korvel::Framework::Core::Randomization::IRandom*,
            const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup*) override
        {
            // Stores a copy of the setup, so the test can read it after the command has returned.
            Asked.push_back(setup);
            return {};
        }
        GeneratedOpponent CreateArmyOpponent(const Scripts::Runtime::Interaction::BattleSetup&,
                                             const Scripts::Runtime::Interaction::HeroSetup&) override
        {
            return {};
        }
    };

    // Level 5 is every card's top; 40 copies held reach it.
    struct TopLevelFive final : Korvel::Framework::MetaCards::IGameCardCalculations
    {
        using IGameCard = Korvel::Framework::MetaCards::IGameCard;
        // Level 5 alone has a price, so the total is 40 whether a caller asks for the top level or
        // adds up all the levels.
        int32_t GetCardsNeededForLevel(const IGameCard&, int32_t level) override { return level == 5 ? 40 : 0; }
        int64_t GetCardUpgradeCost(const IGameCard&, int32_t) override { return 0; }
        std::shared_ptr<Korvel::Framework::MetaCards::IGameCardUpgrade> GetNextLevelUpgradeDetails(const IGameCard&,
                                                                                                   int32_t) override
        {
            return nullptr;
        }
        int32_t GetCardMaxLevel(const IGameCard&) override { return 5; }
    };

    // The type is a parameter because gems and gold must be GameCurrency assets while wood and ore
    // must be ZelvanCurrency ones. The id is what the wallet balances and the announcements are
    // checked by.
    template <typename T> std::shared_ptr<T> Currency(const std::string& name, int32_t id)
    {
        auto asset = Engine::DataAsset::Create<T>();
        asset->SetName(name);
        asset->SetId(id);
        return asset;
    }

    // Builds one entry of the rank table. The fixture's ranges meet without a gap or an overlap:
    // rank 1 ends at 299 and rank 2 starts at 300, so a score between 0 and 1499 belongs to
    // exactly one rank.
    Scripts::Runtime::Opponents::RankProgressDefinition Rank(int32_t rank, int32_t from, int32_t to)
    {
        Scripts::Runtime::Opponents::RankProgressDefinition definition;
        definition.Rank = rank;
        definition.TrophiesFrom = from;
        definition.TrophiesTo = to;
        return definition;
    }

    // Shared set-up for the command tests. A test changes the state of a fake, runs a line and
    // reads the fakes again; services needed by a single test are registered in its body.
    class ConsoleCommandsTest : public ::testing::Test
    {
    protected:
        ConsoleCommandsTest()
        {
            // The global state is cleared before anything is registered or subscribed, because a
            // reset further down would wipe out this fixture's own set-up.
            DevConsole::Reset();
            Messages::Reset();
            Engine::Platform::EmailComposer::Reset();
            Scripts::Runtime::Boothstrap::RunningGameContext::Set(&m_Context);
            m_Context.State = &m_State;

            // Gems and gold are plain currencies; wood and ore are resources.
            for (const auto& currency : {m_Gems, m_Gold})
                m_Currencies.CurrencyPersistenceKeys.push_back({Engine::AssetLink<GameCurrency>(currency), ""});
            // These go into the same list as gems and gold and through the same link type. What
            // sets them apart is the class of the asset, and the "resources" case depends on that
            // difference.
            for (const auto& resource : {m_Wood, m_Ore})
                m_Currencies.CurrencyPersistenceKeys.push_back({Engine::AssetLink<GameCurrency>(resource), ""});

            m_Ranks->RanksDefinition = {Rank(0, 0, 99), Rank(1, 100, 299), Rank(2, 300, 599), Rank(3, 600, 999),
                                        Rank(4, 1000, 1499)};
            // The last entry is rank 4, so its lower bound of 250 is the army power that the jump
            // test expects.
            m_Ranks->RanksDefinition.back().OponentRange = {250, 400};
            m_Arena->_rankConfiguration = Engine::AssetLink<Scripts::Runtime::Arena::ArenaRankConfiguration>(m_Ranks);
            m_Configuration.Arena = m_Arena.get();

            Register(m_Wallet);
            Register(m_UnitCards);
            Register(m_SpellCards);
            Register(m_Details);
            Register(m_Heroes);
            Register(m_Progress);
            Register(m_Configuration);
            Register(m_Debug);
            Register(m_Maps);
            Register(m_OfferWall);

            // Takes the id and the value out of the change during the call, since the pointer need
            // not be valid afterwards. The entries stay in the order in which they were sent.
            Messages::Subscribe(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE_UI,
                                Engine::Delegate<void(CurrencyChange*, Engine::Vector3)>(
                                    [this](CurrencyChange* change, Engine::Vector3)
                                    { m_Announced.emplace_back(change->Currency.Get()->Id(), change->Value); }));

            // Adding the component is enough to get the commands registered: the tests run lines
            // without calling RegisterCommands themselves. The currency list is passed right
            // after, before any line is run.
            m_Handler = Engine::SceneObject::Create("Console")->AddComponent<ProConsoleCommandHandler>();
            m_Handler->UseSettings(&m_Currencies, nullptr);
        }

        ~ConsoleCommandsTest() override
        {
            // The context is a member, so the global pointer to it has to go before the members
            // are destroyed.
            Scripts::Runtime::Boothstrap::RunningGameContext::Set(nullptr);
            DevConsole::Reset();
            Messages::Reset();
            Engine::Platform::EmailComposer::Reset();
        }

        template <typename T> void Register(T& service)
        {
            // Hands over the address of the service, not a copy, so the service must live as long
            // as commands may look it up. A local of a test body does, since the commands run
            // inside that body.
            m_Context.DependencyManager().Register(Descriptor(&service));
        }

        // Declared ahead of the other members, so the runtime exists before the assets below are
        // created and is destroyed after them.
        Engine::Testing::HeadlessRuntime m_Runtime;
        Engine::Storage::Testing::ScopedPrefs m_Prefs;
        Scripts::Testing::FakeGameContext m_Context;
        Scripts::Testing::FakeGameState m_State;
        Scripts::Testing::FakeWallet m_Wallet;
        Scripts::Testing::RecordingUnitCards m_UnitCards;
        Scripts::Testing::RecordingSpellCards m_SpellCards;
        RecordingDetails m_Details;
        RecordingHeroes m_Heroes;
        Scripts::Testing::InMemoryBattleProgress m_Progress;
        Scripts::Testing::FakeConfiguration m_Configuration;
        ShownScreens m_Debug;
        ListedMaps m_Maps;
        CommandsTesting::FakeOfferWall m_OfferWall;
        std::shared_ptr<Scripts::Runtime::Arena::ArenaRankConfiguration> m_Ranks =
            Engine::DataAsset::Create<Scripts::Runtime::Arena::ArenaRankConfiguration>();
        std::shared_ptr<Scripts::Runtime::Configuration::ArenaConfiguration> m_Arena =
            Engine::DataAsset::Create<Scripts::Runtime::Configuration::ArenaConfiguration>();
        std::shared_ptr<GameCurrency> m_Gems = Currency<GameCurrency>("Gems", 1);
        std::shared_ptr<GameCurrency> m_Gold = Currency<GameCurrency>("Gold", 2);
        std::shared_ptr<Scripts::Runtime::Currencies::ZelvanCurrency> m_Wood =
            Currency<Scripts::Runtime::Currencies::ZelvanCurrency>("Wood", 3);
        std::shared_ptr<Scripts::Runtime::Currencies::ZelvanCurrency> m_Ore =
            Currency<Scripts::Runtime::Currencies::ZelvanCurrency>("Ore", 4);
        Scripts::Runtime::Settings::CurrencySettings m_Currencies;
        // Currency id and amount of each announced change; the arena, map and time tests do not
        // look at it.
        IntPairs m_Announced;
        ProConsoleCommandHandler* m_Handler = nullptr;
    };

    TEST_F(ConsoleCommandsTest, CommandLinesReachTheServices)
    {
        struct Case
        {
            std::vector<std::string> Lines;
            // The full expected wallet, as amounts by currency id. The comparison is exact, so a
            // currency credited by mistake fails the case too.
            std::map<int32_t, int32_t> Balances;
            IntPairs Announced;
            IntPairs UnitCards;
            IntPairs SpellCards;
            int Screens;
        };
        const std::vector<Case> cases = {
            {{"gold 50"}, {{2, 50}}, {{2, 50}}, {}, {}, 0},
            {{"gems 7"}, {{1, 7}}, {{1, 7}}, {}, {}, 0},
            {{"currency 4 3"}, {{4, 3}}, {{4, 3}}, {}, {}, 0},
            // Only the resource currencies, in the list's order.
            {{"resources 10"}, {{3, 10}, {4, 10}}, {{3, 10}, {4, 10}}, {}, {}, 0},
            {{"unit_card 12 3", "spell_card 6 2"}, {}, {}, {{12, 3}}, {{6, 2}}, 0},
            {{"debug"}, {}, {}, {}, {}, 1},
            // Changes nothing.
            {{"teleport", "add_offer starter"}, {}, {}, {}, {}, 0},
        };
        for (const Case& c : cases)
        {
            // The fixture lives through the whole loop and its recorders add up, so without this a
            // case would also see what the earlier ones did.
            m_Wallet.Balances.clear();
            m_Announced.clear();
            m_UnitCards.Added.clear();
            m_SpellCards.Added.clear();
            m_Debug.Shown = 0;
            // Execute has to return true for "teleport" and "add_offer" as well: they are known
            // commands, though they change nothing that is checked here.
            for (const std::string& line : c.Lines)
                EXPECT_TRUE(DevConsole::Current().Execute(line)) << line;
            const std::string what = c.Lines.front();
            EXPECT_EQ(m_Wallet.Balances, c.Balances) << what;
            EXPECT_EQ(m_Announced, c.Announced) << what;
            EXPECT_EQ(m_UnitCards.Added, c.UnitCards) << what;
            EXPECT_EQ(m_SpellCards.Added, c.SpellCards) << what;
            EXPECT_EQ(m_Debug.Shown, c.Screens) << what;
        }
    }

    TEST_F(ConsoleCommandsTest, UnknownCurrencyAndMissingHeroLogAndDoNothing)
    {
        // The capture has to exist before the lines are run, or their log messages would be
        // missed.
        Engine::Log::ScopedCapture log;
        // True means that the console knows the command, not that it had an effect. With an
        // unknown id the log message is the one sign of the failure.
        EXPECT_TRUE(DevConsole::Current().Execute("currency 99 5"));
        EXPECT_TRUE(m_Wallet.Balances.empty());
        EXPECT_TRUE(m_Announced.empty());
        EXPECT_TRUE(log.Contains("No configured currency has the id 99"));

        // AddHero is called with a count of 1 although 4 was typed. With no hero found afterwards,
        // the command must stop before it gives experience.
        EXPECT_TRUE(DevConsole::Current().Execute("hero_card 5 4"));
        EXPECT_EQ(m_Heroes.Added, (IntPairs{{5, 1}}));
        EXPECT_EQ(m_Heroes.ExperienceGiven, 0);
        EXPECT_TRUE(log.Contains("Hero 5 was not added"));
    }

    TEST_F(ConsoleCommandsTest, ArenaCommandsMoveTheScore)
    {
        // 150 lies within rank 1's 100 to 299, so the score and the stored rank agree at the
        // start.
        m_Details.PlayerScore = 150;
        m_Progress.State.ArenaProgres.ArenaRank = 1;
        m_Progress.State.ArenaProgres.MaxArenaReached = 1;

        // Walks the ranks: the score to the last of the rank below.
        EXPECT_TRUE(DevConsole::Current().Execute("set_arena_with_reward 1"));
        // Rank 1 starts at 100, so the score stops at 99, the end of rank 0. The stored rank is
        // not touched by this command and remains 1.
        EXPECT_EQ(m_Details.PlayerScore, 99);
        EXPECT_EQ(m_Progress.State.ArenaProgres.ArenaRank, 1);

        // With the stored rank still at 1, one step aims at rank 2 and stops just below it, at
        // 299. Two steps aim at rank 3 and stop at 599, the end of rank 2.
        EXPECT_TRUE(DevConsole::Current().Execute("move_arena"));
        EXPECT_EQ(m_Details.PlayerScore, 299);
        EXPECT_TRUE(DevConsole::Current().Execute("move_arena_amount 2"));
        EXPECT_EQ(m_Details.PlayerScore, 599);

        // Writes the rank at once and the score to the rank's first.
        EXPECT_TRUE(DevConsole::Current().Execute("set_arena 3"));
        EXPECT_EQ(m_Progress.State.ArenaProgres.ArenaRank, 3);
        EXPECT_EQ(m_Progress.State.ArenaProgres.MaxArenaReached, 3);
        EXPECT_EQ(m_Details.PlayerScore, 600);
        EXPECT_TRUE(DevConsole::Current().Execute("set_arena 1"));
        EXPECT_EQ(m_Progress.State.ArenaProgres.ArenaRank, 1);
        // The highest rank reached never goes down here: setting rank 3 raised it from 1 to 3, and
        // going back to rank 1 leaves it at 3.
        EXPECT_EQ(m_Progress.State.ArenaProgres.MaxArenaReached, 3);
    }

    TEST_F(ConsoleCommandsTest, SetDebugTurnsTheGameStatesDebugFlagOn)
    {
        EXPECT_TRUE(DevConsole::Current().Execute("set_debug"));
        EXPECT_TRUE(m_State.DebugOn);
    }

    // Every tutorial of the settings recorded done, then the starter army, a spell and 100 gold.
    TEST_F(ConsoleCommandsTest, SkipTutorialCompletesEveryTutorialAndGrantsTheStarterCards)
    {
        using Json = Scripts::Testing::SettingsRegistryLoad::Json;
        Json tutorials{{"$type", "TutorialSettings"}, {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()}};
        // The completions are expected in this order, which is not the alphabetical one, so a
        // change that sorts the tutorials by name would fail the check.
        for (const char* name : {"RepairCastle", "ChestSlot"})
            tutorials["$children"][name] =
                Json{{"$type", "ZelvanTutorialDefinition"}, {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()}};
        // The settings are loaded before the line is run and stay loaded to the end of the test,
        // as the command finds its tutorials through them.
        Scripts::Testing::SettingsRegistryLoad settings("TutorialSettings", tutorials);
        Scripts::Testing::FakeTutorialManager manager;
        Register(manager);

        EXPECT_TRUE(DevConsole::Current().Execute("skip_tutorial"));
        EXPECT_EQ(manager.Completions, (std::vector<std::string>{"RepairCastle", "ChestSlot"}));
        // Pairs of card id and count in the order of the grants, so a reordered starter army fails
        // even if the totals are right.
        EXPECT_EQ(m_UnitCards.Added, (IntPairs{{2, 3}, {1, 5}, {3, 2}}));
        EXPECT_EQ(m_SpellCards.Added, (IntPairs{{6, 2}}));
        EXPECT_EQ(m_Wallet.Balances, (std::map<int32_t, int32_t>{{2, 100}}));
        EXPECT_EQ(m_Announced, (IntPairs{{2, 100}}));
    }

    TEST_F(ConsoleCommandsTest, TimeShiftAddsAndClears)
    {
        using Scripts::Runtime::Timers::TimerDebugView;
        Scripts::Runtime::Timers::ServerTimeService clock(false);
        // Registered after the handler was made, so the add_time and clear_time commands must look
        // the clock up when they run.
        Register(clock);
        // With no view open, only the shift goes.
        EXPECT_TRUE(DevConsole::Current().Execute("clear_time"));
        EXPECT_EQ(clock.TimeWarp(), Engine::TimeSpan::Zero());

        EXPECT_TRUE(DevConsole::Current().Execute("add_time 1 2 3"));
        // The three typed numbers become the first three parts of the span, and the last part
        // stays 0.
        EXPECT_EQ(clock.TimeWarp(), Engine::TimeSpan(1, 2, 3, 0));
        TimerDebugView* view = TimerDebugView::Find();
        ASSERT_NE(view, nullptr) << "the shifted clock is shown";
        EXPECT_EQ(view->Timer(), &clock);
        EXPECT_TRUE(DevConsole::Current().Execute("add_time 0 1 0"));
        // Comparing the pointers shows that the second shift reuses the open view and does not
        // make another.
        EXPECT_EQ(TimerDebugView::Find(), view) << "one view";

        EXPECT_TRUE(DevConsole::Current().Execute("clear_time"));
        EXPECT_EQ(clock.TimeWarp(), Engine::TimeSpan::Zero());
        // The view is switched off, not destroyed: its object is still read through the old
        // pointer here.
        EXPECT_FALSE(view->Owner()->ActiveSelf());
    }

    TEST_F(ConsoleCommandsTest, CommandLogMailsTheConnectedJournals)
    {
        // With no journal connected the mail is still composed, just with an empty body.
        EXPECT_TRUE(DevConsole::Current().Execute("com_log"));
        auto mails = Engine::Platform::EmailComposer::Composed();
        ASSERT_EQ(mails.size(), 1u);
        EXPECT_EQ(mails[0].Subject, "Command log");
        EXPECT_EQ(mails[0].Recipient, ProConsoleCommandHandler::DEVELOPER_LOG_RECIPIENT);
        EXPECT_EQ(mails[0].Body, "");

        // A journal made after the handler announces itself once, however often it is asked.
        Korvel::Framework::Commands::EventJournal journal;
        // The handler is already listening at this point. The journal's announcement adds its
        // name, which the next mail must contain exactly once.
        journal.SentConnect();
        EXPECT_TRUE(DevConsole::Current().Execute("com_log"));
        // The composed mails add up over the test and the list is fetched again after each
        // command, so the new mail is the second entry.
        mails = Engine::Platform::EmailComposer::Composed();
        ASSERT_EQ(mails.size(), 2u);
        EXPECT_EQ(mails[1].Body, "EventJournal\n");
    }

    TEST_F(ConsoleCommandsTest, OnlyADebugBuildRegistersTheCommands)
    {
        for (const std::string& name : ProConsoleCommandHandler::CommandNames())
            EXPECT_TRUE(DevConsole::Current().HasCommand(name)) << name;
        // The loop above proves that no listed name is missing; the equal size proves that nothing
        // beyond the list was registered.
        EXPECT_EQ(DevConsole::Current().Commands().size(), ProConsoleCommandHandler::CommandNames().size());

        // The commands from the set-up have to go first, otherwise an empty list after
        // RegisterCommands(false) would prove nothing.
        m_Handler->UnregisterCommands();
        EXPECT_TRUE(DevConsole::Current().Commands().empty());
        m_Handler->RegisterCommands(false);
        EXPECT_TRUE(DevConsole::Current().Commands().empty());
        // False here, in contrast to a command that ran without effect: the console no longer
        // knows the name, and the wallet stays empty.
        EXPECT_FALSE(DevConsole::Current().Execute("gold 50"));
        EXPECT_TRUE(m_Wallet.Balances.empty());
    }

    // A loaded map whose objects each carry a step that writes down what it is handed.
    class MapCommandsTest : public ConsoleCommandsTest
    {
    protected:
        MapCommandsTest()
        {
            // The base fixture's constructor has already run, so the map service and the handler
            // exist. The world goes into the fake service last, once its hero and the parent of
            // its objects are in place.
            Engine::SceneObject* root = Engine::SceneObject::Create("Map", m_Runtime.MainScene());
            m_World = root->AddComponent<Scripts::Runtime::Map::ZelvanWorldMap>();
            m_Hero = Engine::SceneObject::Create("Hero", root);
            m_Hero->GetTransform()->SetPosition({1, 1, 0});
            m_World->SetPlayer(m_Hero);
            m_Objects = Engine::SceneObject::Create("Objects", root);
            m_Maps.World = m_World;
            // Makes map 1 the loaded one, which decides which exits lead to another map.
            m_Maps.Loaded = 1;
        }

        // Adds an object with an id and a recording step, and returns it so that a test can attach
        // more components. It must be called before Collect, or the object is not found by the
        // commands.
        Engine::SceneObject* AddObject(const std::string& name, int32_t id, Engine::Vector3 position = {})
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, m_Objects);
            object->GetTransform()->SetPosition(position);
            object->AddComponent<Scripts::Runtime::Interaction::MapInteractableObject>()->m_Id = id;
            object->AddComponent<RecordedStep>()->Told = &m_Told;
            return object;
        }

        // After the objects: the container collects them when it is made.
        void Collect()
        {
            // May be called again after more objects were added: it makes a new container, which
            // gathers all the objects present, and m_Interactables then points at that one.
            m_World->m_Interactables =
                m_Objects->AddComponent<Scripts::Runtime::Map::Interactables::MapInteractables>();
            // The settings are passed by address, so a test fills m_Settings before it calls
            // Collect.
            m_World->m_Interactables.Get()->SetupInteractableSettings(&m_Settings);
        }

        // Makes one default record for each id, in the given order. It suits the lists that hold
        // records by value; the buildings are held by shared pointer and are filled by hand.
        template <typename T> static std::vector<T> Records(std::initializer_list<int32_t> ids)
        {
            std::vector<T> records;
            for (int32_t id : ids)
            {
                records.emplace_back();
                records.back().SetId(id);
            }
            return records;
        }

        Scripts::Runtime::Map::ZelvanWorldMap* m_World = nullptr;
        Engine::SceneObject* m_Hero = nullptr;
        Engine::SceneObject* m_Objects = nullptr;
        Scripts::Runtime::Map::Interactables::MapInteractablesSettings m_Settings;
        std::vector<std::string> m_Told;
    };

    TEST_F(MapCommandsTest, CleanUpsHandTheirObjectsAWinOrAPickup)
    {
        using namespace Scripts::Runtime::Map::Interactables;
        // Object 2 is listed as a fight and as a building: a building.
        m_Settings.Battles = Records<BattleInteractableSettings>({1, 2});
        m_Settings.Resources = Records<ResourceInteractableSettings>({3});
        m_Settings.Chests = Records<ChestInteractableSettings>({4});
        // Id 2 is already in the list of fights. The expected results below have Mine2 under
        // map_buildings and not under map_battles, so the building entry must win.
        for (int32_t id : {2, 5})
        {
            m_Settings.Buildings.push_back(std::make_shared<MineInteractableSettings>());
            m_Settings.Buildings.back()->SetId(id);
        }
        // The result popup of a fight that did not happen stays closed.
        AddObject("Fight1", 1)
            ->AddComponent<Scripts::Runtime::Interaction::Behaviours::ShowBattleResultFinishedBehaviour>();
        AddObject("Mine2", 2);
        AddObject("Gold3", 3);
        AddObject("Chest4", 4);
        AddObject("Castle5", 5);
        Collect();

        // A building is handed a pickup and then a win, and both reach one building before the
        // next one starts. The other kinds get a single result.
        const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
            {"map_battles", {"Fight1 won"}},
            {"map_resources", {"Gold3 pickup"}},
            {"map_chests", {"Chest4 pickup"}},
            {"map_buildings", {"Mine2 pickup", "Mine2 won", "Castle5 pickup", "Castle5 won"}},
        };
        for (const auto& [line, told] : cases)
        {
            m_Told.clear();
            EXPECT_TRUE(DevConsole::Current().Execute(line)) << line;
            // One frame is run before the results are read, so that steps the command has started
            // can finish.
            m_Runtime.RunFrames(1);
            EXPECT_EQ(m_Told, told) << line;
        }

        // No map loaded: nothing to do.
        m_Maps.World = nullptr;
        // Cleared because the last case left its entries here, which would hide whether this line
        // added anything.
        m_Told.clear();
        EXPECT_TRUE(DevConsole::Current().Execute("map_battles"));
        m_Runtime.RunFrames(1);
        EXPECT_TRUE(m_Told.empty());
    }

    TEST_F(MapCommandsTest, EndOfMapIsAnExitToAnotherMap)
    {
        // A plain fight is no exit, even though it is the only object on the map and lies away
        // from the hero.
        AddObject("Fight1", 1, {5, 5, 0});
        Collect();
        EXPECT_TRUE(DevConsole::Current().Execute("map_end"));
        EXPECT_EQ(m_Hero->GetTransform()->Position(), (Engine::Vector3{1, 1, 0})) << "no exit: the hero stays";

        // Exits by id: 6 leads back to the loaded map, 7 on.
        AddObject("Back", 7, {7, 0, 0})->AddComponent<Scripts::Runtime::Campaing::ChangeMapBehaviour>()->m_MapId = 3;
        // This object has the lower id but its m_MapId is 1, the loaded map, so it must be passed
        // over. The other one leads to map 3, and the hero lands on its position, (7, 0, 0).
        AddObject("Portal", 6, {6, 0, 0})->AddComponent<Scripts::Runtime::Campaing::ChangeMapBehaviour>()->m_MapId = 1;
        // The container from the first Collect does not know the two new objects, so a new one has
        // to be made before the command runs again.
        Collect();
        EXPECT_TRUE(DevConsole::Current().Execute("map_end"));
        EXPECT_EQ(m_Hero->GetTransform()->Position(), (Engine::Vector3{7, 0, 0}));
    }

    TEST_F(ConsoleCommandsTest, WholeMapCommandsWalkTheMapsFolder)
    {
        // Holds the maps folder for the length of the test; the commands take the ids 1 and 2 from
        // it.
        Scripts::Testing::SettingsRegistryLoad registry{"Maps", MapsFolder()};
        m_Maps.Loaded = 1;
        m_Maps.Playable = {1};
        // Replaced with a step that writes to the maps' log, so the test keeps running and can see
        // when the quit happens relative to the clears.
        m_Handler->ClearProfileAndQuit = [this]() -> Engine::Task<>
        {
            m_Maps.Log.push_back("quit");
            co_return;
        };

        // The maps' files go before the clear that quits.
        m_Runtime.Await(m_Handler->ClearAsync());
        EXPECT_EQ(m_Maps.Log, (std::vector<std::string>{"clear 1", "clear 2", "quit"}));

        m_Maps.Log.clear();
        m_Runtime.Await(m_Handler->UnlockMapsAsync());
        // Map 1 is already playable, so map 2 alone is unlocked. After that the loaded map, 1, is
        // loaded again.
        EXPECT_EQ(m_Maps.Log, (std::vector<std::string>{"unlock 2", "load 1"}));

        m_Maps.Log.clear();
        m_Runtime.Await(m_Handler->RefreshMapAsync());
        // The refresh clears just the loaded map; map 2 is in the folder too and must be left
        // alone.
        EXPECT_EQ(m_Maps.Log, (std::vector<std::string>{"clear 1"}));

        Engine::Log::ScopedCapture log;
        m_Maps.Log.clear();
        // The folder has no map 42, so the refresh must neither clear nor load anything and has to
        // name the id in the log.
        m_Maps.Loaded = 42;
        m_Runtime.Await(m_Handler->RefreshMapAsync());
        EXPECT_TRUE(m_Maps.Log.empty());
        EXPECT_TRUE(log.Contains("No map has the id 42"));
    }

    TEST_F(ConsoleCommandsTest, OfferwallCreditsAreReplaced)
    {
        // Starts from 5 so that replacing and adding give different results: 30 is expected, and
        // adding would give 35.
        m_OfferWall.Credits = 5;
        EXPECT_TRUE(DevConsole::Current().Execute("add_oferwall_credits 30"));
        EXPECT_EQ(m_OfferWall.Credits, 30);
    }

    TEST_F(ConsoleCommandsTest, JumpMovesToArenaFourWithAnArmyAndMoney)
    {
        RecordingOpponents opponents;
        Register(opponents);
        EXPECT_TRUE(DevConsole::Current().Execute("jump"));
        // Rank 4 starts at 1000, so 999 leaves the player one point short of it.
        EXPECT_EQ(m_Details.PlayerScore, 999) << "the last of rank 3";
        ASSERT_EQ(opponents.Asked.size(), 1u);
        // 250 is the lower end of the opponent range that the fixture gives to rank 4, not a value
        // between 250 and 400.
        EXPECT_FLOAT_EQ(opponents.Asked[0].ArmyPower, 250);
        // The slot count may be 5, 6 or 7, so the test checks bounds and not one number.
        EXPECT_GE(opponents.Asked[0].ArmySlots, 5);
        EXPECT_LT(opponents.Asked[0].ArmySlots, 8);
        EXPECT_EQ(opponents.Asked[0].HeroLevel, Engine::Vector2Int(3, 3));
        // 6000 gold under id 2 and 200 gems under id 1. The map compares by id, so the order of
        // the two payments does not matter.
        EXPECT_EQ(m_Wallet.Balances, (std::map<int32_t, int32_t>{{2, 6000}, {1, 200}}));
    }

    TEST_F(ConsoleCommandsTest, MaxOutTakesEveryCardOnePastWhatItsTopLevelTakes)
    {
        Scripts::Testing::FakeUnitDatabase database;
        TopLevelFive rules;
        // The database keeps a pointer to these rules, so they have to stay alive while the
        // command runs.
        database.Calculations = &rules;
        // Card 1 holds exactly what level 5 takes and still gets one more.
        for (const auto& [id, held] : IntPairs{{1, 40}, {2, 10}})
        {
            auto card = std::make_shared<Scripts::Cards::UnitCard>();
            card->SetId(id);
            m_UnitCards.All.push_back(Scripts::Cards::UnitCardReference(card));
            auto stats = std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>();
            stats->id = id;
            auto owned = std::make_shared<Scripts::Runtime::Cards::Units::ZelvanUnitCard>();
            owned->Setup(card, stats, nullptr);
            owned->CurrentState()->SetCount(held);
            // The card goes into two places under the same id: the list of all cards above and the
            // player's own card here, which carries the held count.
            database.Concrete[id] = owned;
        }
        Register(database);
        EXPECT_TRUE(DevConsole::Current().Execute("max_out"));
        // Each card gets what is missing up to 40, plus one. Card 1 holds 40, so 0 + 1 gives 1;
        // card 2 holds 10, so 30 + 1 gives 31.
        EXPECT_EQ(database.Changes, (std::vector<std::string>{"add 1 x1", "add 2 x31"}));
    }

    TEST_F(ConsoleCommandsTest, ClearCardsStartsTheAccountRecordAfresh)
    {
        Scripts::Runtime::Player::PlayerDataService player;
        Register(player);
        // Kept to compare with the record after the command. Emptying the same record in place
        // would not be enough, since the last check requires a different one.
        const auto before = player.OnSave();
        EXPECT_TRUE(DevConsole::Current().Execute("clear_cards"));
        EXPECT_NE(player.OnSave(), nullptr);
        EXPECT_NE(player.OnSave(), before);
    }
} // namespace

/*
 * Drives a CommandService with published messages, screen changes and direct calls, then checks
 * which categories it processes and which commands it registers or runs. The fixture attaches a
 * recording journal, so most checks compare an ordered list of strings, where a run appears after
 * the category that started it. Commands that a test holds open show what happens while the
 * service is busy, and a headless runtime advances frames for the parts that depend on game time.
 * The fixture registers the services but leaves Initialize to the tests, which must call it before
 * they use the processor or publish messages.
 */
#include "game/Commands/CommandService.h"

#include "FakeCommandServiceHost.h"
#include "ListServices.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/log/Log.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Time.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Commands/Conditions/ConditionOperation.h"
#include "framework/Commands/ICommandEventJournal.h"
#include "framework/Core/Messages.h"
#include "framework/Core/Services/PrioritizedDependencyManager.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/BoothstrapCore/StandIns.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Commands/Commands/NoInternetCommand.h"
#include "game/Commands/ICommandServiceHost.h"
#include "game/Commands/TutorialCommands/TutorialCommand.h"
#include "game/Competitions/LeaderboardFinishedArgs.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/GameConditions/BattleProgressConditions.h"
#include "game/GameConditions/ConditionTopScreenView.h"
#include "game/GameConditions/ShortTypeName.h"
#include "game/Map/MapScreen.h"
#include "game/ScreensTesting/FakeTimedEvents.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/TimedEvents/TimedEventsSystem.h"
#include "game/Tracking/AppUpdate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace Scripts::Runtime::Commands;
using Korvel::HashString;
using Korvel::Framework::Commands::Command;
using Korvel::Framework::Core::IService;
using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Boothstrap::IZelvanGameContext;
using Scripts::Runtime::Events::ChannelId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TutorialCommands::CommandCategories;

namespace
{
    // The categories processed and the runs started, in order.
    class CategoryJournal final : public Korvel::Framework::Commands::ICommandEventJournal
    {
    public:
        // The name is put in front of each entry, so the output of two journals can be told apart.
        // Left empty, the entries are the bare texts that most tests compare with.
        explicit CategoryJournal(std::string name = "") : m_Name(std::move(name)) {}

        int32_t GetUniqueEventId() override { return ++m_Next; }
        void Record_CommandProcessing(int32_t, Command&) override {}
        void Record_CommandDisposed(int32_t, Command&) override {}
        void Record_CommandNotPlaned(int32_t, Command&) override {}
        void Record_CommandPlaned(int32_t, Command&) override {}
        // The entry names both the command and the category that triggered it, such as "run
        // Tutorial for BattleStarted". A command listening to several categories can therefore be
        // checked for the one that actually started it.
        void Record_CommandExecute(int32_t, Command& command, const HashString& category) override
        {
            Calls.push_back(m_Name + "run " + command.CmdName() + " for " + category.ToString());
        }
        void Record_CommandException(int32_t, Command&, const HashString&, std::exception_ptr) override {}
        void Record_CommandCloseException(int32_t, Command&, std::exception_ptr) override {}
        void Record_CategoryProcessing(int32_t, const HashString& category) override
        {
            Calls.push_back(m_Name + category.ToString());
            // Times grows for categories but not for runs, so its indexes do not line up with
            // Calls once a command has run. Its last element still belongs to the last category
            // processed. Scaled time is stored because the delay under test is measured in game
            // time.
            Times.push_back(Engine::Time::ScaledTimeAsDouble());
        }
        void Record_CategoryFinished(int32_t, const HashString&) override {}
        void Record_CommandExecutionFinished(int32_t, Command&, const HashString&) override {}

        std::vector<std::string> Calls;
        std::vector<double> Times;

    private:
        std::string m_Name;
        int32_t m_Next = 0;
    };

    // Deliberately not derived from IService, so finding it in the locator shows that a service is
    // reachable through another interface it implements. Its type also serves as a screen for
    // which no category is expected.
    class IWeather
    {
    public:
        ENGINE_DECLARE_BASES(IWeather);
        virtual ~IWeather() = default;
    };

    class WeatherService final : public IService, public IWeather
    {
    public:
        ENGINE_DECLARE_BASES(WeatherService, IService, IWeather);
    };

    using FakeContext = CommandsTesting::FakeCommandServiceHost;

    // A command of the test's categories whose run lasts until the test releases it, or ends at once.
    class HeldCommand final : public Command
    {
    public:
        // Blocking and held are independent: blocking goes to the base class and decides whether
        // categories have to wait, while held decides whether the run stays open. A blocking
        // command that is not held would finish before a test could observe any waiting.
        HeldCommand(std::string name, std::vector<CommandCategories> categories, bool blocking, bool held)
            : Command(10, TutorialCommands::CategoryKeys(categories), false, blocking, true), m_Name(std::move(name))
        {
            // Release stays null for a command that ends at once, so a test may call SetResult
            // only on one it created with held set to true.
            if (held)
                Release = std::make_unique<Engine::TaskCompletionSource<>>();
        }
        std::string_view TypeName() const override { return m_Name; }

        std::unique_ptr<Engine::TaskCompletionSource<>> Release;
        IWeather* Weather = nullptr;
        IZelvanGameContext* Context = nullptr;

    protected:
        // The held task completes when the test calls SetResult on Release. Without a Release the
        // returned task is already complete, so the run does not need a frame to end.
        Engine::Task<> OnExecuteAsync() override
        {
            return Release ? Release->GetTask() : Engine::Task<>::CompletedTask();
        }
        // Keeps what the locator returned, so that a test can compare the pointers with the
        // objects it registered itself.
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override
        {
            Weather = locator.Get<IWeather>();
            Context = locator.Get<IZelvanGameContext>();
        }

    private:
        // Owned by the command because TypeName returns a view into it; the view is valid only as
        // long as the command lives.
        std::string m_Name;
    };

    class CommandServiceTest : public ::testing::Test
    {
    protected:
        CommandServiceTest()
        {
            // The message bus is static and shared by the tests in this process. Resetting it
            // before anything subscribes keeps listeners from an earlier test out of this one, and
            // the destructor resets it again for the next.
            Messages::Reset();
            // Registration has to come before Initialize, which throws for a context that has no
            // registered services. The service under test is registered next to the one it should
            // find.
            m_Context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<IService>>{{&m_Weather}, {&m_Service}});
            m_Lists.RegisterIn(m_Context.DependencyManager());
            // Past the map intro, so that starting the game plays nothing.
            m_Lists.Tutorials.SetCompleted("MapIntro", true);
            m_Service.SetEventJournal(&m_Journal);
        }
        ~CommandServiceTest() override
        {
            // Members are destroyed after this body, the journal before the service, so shutting
            // down here happens while everything the service was given still exists. This also
            // runs for tests that never initialized m_Service and for one that has already shut it
            // down, so DeInitialize has to accept both.
            m_Service.DeInitialize();
            Messages::Reset();
        }

        // Needs an initialized service, since the command goes straight to its processor. The
        // returned pointer shares ownership, which lets the test release the command or read its
        // fields after registration.
        std::shared_ptr<HeldCommand> Add(std::string name, std::vector<CommandCategories> categories, bool blocking,
                                         bool held)
        {
            auto command = std::make_shared<HeldCommand>(std::move(name), std::move(categories), blocking, held);
            m_Service.Processor()->RegisterCommand(command, true);
            return command;
        }

        // Declared first, so it is constructed before the other members and destroyed after them.
        Engine::Testing::HeadlessRuntime m_Runtime;
        FakeContext m_Context;
        WeatherService m_Weather;
        // No screen holder: no popup's top-screen condition holds, so registered popups stay.
        CommandsTesting::ListServices m_Lists;
        CommandService m_Service;
        CategoryJournal m_Journal;
    };

    // Returns a pointer instead of a reference so that nullptr can stand for "no screen" in the
    // tables and calls below.
    template <typename T> const Engine::TypeInfo* Type()
    {
        return &Engine::TypeInfo::Of<T>();
    }

    // A condition tree as "AND(top is not X, ...)"; leaves the tree does not know by their status name.
    std::string Describe(Korvel::Framework::Conditions::Condition* condition)
    {
        namespace C = Scripts::Runtime::Commands::Conditions;
        // Commands without a condition are a valid case: the version update command below is
        // expected to read "none".
        if (condition == nullptr)
            return "none";
        // Composite conditions recurse into their operands, and the separator is added from the
        // second one on. Two operands give "ANDCondition(Has Reward CompetitionReward, top is
        // BattleScreen)", a single one gives "ANDCondition(top is BattleScreen)".
        if (auto* operation = dynamic_cast<Korvel::Framework::Conditions::ConditionOperation*>(condition))
        {
            std::string text = std::string(operation->TypeName()) + "(";
            for (size_t i = 0; i < operation->GetOperands().size(); ++i)
                text += (i > 0 ? ", " : "") + Describe(operation->GetOperands()[i].get());
            return text + ")";
        }
        if (auto* top = dynamic_cast<C::ConditionTopScreenView*>(condition))
        {
            // Any screen type other than Prerequisite is written as "top is not". Several screens
            // would follow one another, separated by spaces.
            std::string text = top->ScreenType() == C::ConditionScreenType::Prerequisite ? "top is" : "top is not";
            for (const Engine::TypeInfo* screen : top->Screens())
                text += " " + ShortTypeName(*screen);
            return text;
        }
        if (auto* arena = dynamic_cast<C::ArenaReached*>(condition))
            return "arena " + std::string(*Engine::Reflect::EnumName(arena->Comparison())) + " " +
                   std::to_string(arena->Arena());
        // Fallback for leaves without a branch of their own, such as the one that reads "Has
        // Reward CompetitionReward". Only the first status entry is used, so a condition that ends
        // up here must report at least one.
        std::vector<Korvel::Framework::Conditions::ConditionInfo> status;
        condition->GetStatus(status);
        return status.front().Name;
    }

    class NoEvent final : public Scripts::Testing::FakeTimedEvent
    {
    public:
        NoEvent() : FakeTimedEvent(12) {}
    };
} // namespace

TEST_F(CommandServiceTest, EveryMessageAndCallProcessesItsCategory)
{
    m_Service.Initialize(m_Context);
    struct Case
    {
        std::function<void()> Cause;
        // Null means the cause must leave the journal empty.
        const char* Processed;
        // The command the call registered and that runs at once.
        const char* Runs = nullptr;
    };
    // The cases share one service, so their order matters. GameStarted comes before the claims
    // because claimed commands also listen to ApplicationStarted and could run there. Each claim
    // with true precedes the one with false, since the latter leaves a command registered that the
    // next matching category could pick up.
    const Case cases[] = {
        {[] { Messages::Publish(ChannelId::Combat::BATTLE_STARTED, nullptr); }, "BattleStarted"},
        {[] { Messages::Publish(ChannelId::Combat::BATTLE_FINISHED, {}); }, "BattleFinished"},
        {[] { Messages::Publish(ChannelId::ARENA_MOVED, nullptr); }, "ArenaChanged"},
        {[] { Messages::Publish(ChannelId::Leaderboard::LEADERBOARD_FINISHED, nullptr); }, "LeagueFinished"},
        {[] { Messages::Publish(ChannelId::REWARDS_ACQUIRED, nullptr); }, "RewardAcquired"},
        {[] { Messages::Publish(ChannelId::TimedEvents::EVENT_FINISHED, nullptr); }, "EventGameFinished"},
        {[] { Messages::Publish(ChannelId::Campaigns::CAMPAIGN_COMPLETED, nullptr); }, nullptr},
        {[] { Messages::Publish(ChannelId::Shop::CURRENCY_REQUESTED, nullptr); }, "CurrencyRequested"},
        {[] { Messages::Publish(ChannelId::Map::TIRGGER_ENTERED, nullptr); }, "MapTriggerEntered"},
        {[] { Messages::Publish(ChannelId::Map::MAP_PROGRESS_CHANGED, 3); }, "MapObjectExhausted"},
        {[] { Messages::Publish(ChannelId::Dungeons::DUNGEON_DISCOVERED, 4); }, "DungeonDiscovered"},
        {[] { Messages::Publish(ChannelId::Map::NO_MOVEMENT_POINTS); }, "NoMovementPoints"},
        {[] { Messages::Publish(ChannelId::Map::MAP_LOADED, 2, nullptr); }, "MapLoaded"},
        {[] { Messages::Publish(ChannelId::BUNDLE_DOWNLOADED); }, "BundleDownloaded"},
        {[] { Messages::Publish(ChannelId::NO_INTERNET_AVAILABLE); }, "NoInternetPopup"},
        {[] { Messages::Publish(ChannelId::Competitions::COMPETITION_FINISHED, nullptr); }, "CompetitionRewarded"},
        // The tutorial fix runs at every start.
        {[this] { m_Service.BeforeGameStarted(); }, "PreApplicationStart",
         "run FixTutorialDataForExistingProfileCommand for PreApplicationStart"},
        // The video prefetch runs once per start, at the first of its categories.
        {[this] { m_Service.GameStarted(); }, "ApplicationStarted",
         "run PrefetchVideoOfferCommand for ApplicationStarted"},
        {[this] { m_Service.ClaimDungeonReward(7, true); }, "DungeonBossFinished",
         "run ShowDungeonBossFinish for DungeonBossFinished"},
        {[this] { m_Service.ClaimDungeonReward(7, false); }, nullptr},
        {[this] { m_Service.ClaimUnitPromotionReward(8, true); }, "PlatinumDungeonFinished",
         "run UnitPromotionCommand for PlatinumDungeonFinished"},
        {[this] { m_Service.ClaimUnitPromotionReward(8, false); }, nullptr},
    };
    // ElementsAre compares the whole list, so an additional category or an unexpected run fails
    // the case just as a missing one does.
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        m_Journal.Calls.clear();
        cases[i].Cause();
        if (cases[i].Processed == nullptr)
            EXPECT_THAT(m_Journal.Calls, IsEmpty()) << "case " << i;
        else if (cases[i].Runs == nullptr)
            EXPECT_THAT(m_Journal.Calls, ElementsAre(cases[i].Processed)) << "case " << i;
        else
            EXPECT_THAT(m_Journal.Calls, ElementsAre(cases[i].Processed, cases[i].Runs)) << "case " << i;
    }

    // The same message was recorded in the first case, so silence now shows that the subscription
    // is gone.
    m_Service.DeInitialize();
    m_Journal.Calls.clear();
    Messages::Publish(ChannelId::Combat::BATTLE_STARTED, nullptr);
    EXPECT_THAT(m_Journal.Calls, IsEmpty()) << "no listener after DeInitialize";
}

TEST_F(CommandServiceTest, TheCategoryKeysAreTheHashesOfTheNames)
{
    std::vector<HashString> keys;
    // Covers the values 0 to 28 inclusive, which makes 29 keys. An enumerator added above 28 is
    // not checked until this bound is raised.
    for (int32_t value = 0; value <= 28; ++value)
        keys.push_back(TutorialCommands::CategoryKey(static_cast<CommandCategories>(value)));
    // Starting j at i + 1 compares each pair once, 406 pairs for 29 keys, and never a key with
    // itself. Two equal keys would make commands of one category answer to another.
    for (size_t i = 0; i < keys.size(); ++i)
        for (size_t j = i + 1; j < keys.size(); ++j)
            EXPECT_FALSE(keys[i] == keys[j]) << keys[i].ToString() << " and " << keys[j].ToString();
    EXPECT_EQ(TutorialCommands::CategoryKey(CommandCategories::CompetitionRewarded).ToString(), "CompetitionRewarded");
    EXPECT_EQ(TutorialCommands::CategoryKey(CommandCategories::CompetitionRewarded), HashString("CompetitionRewarded"));
    // The key must come from the enumerator's name; one hashed from its number as text would be
    // caught here.
    EXPECT_FALSE(TutorialCommands::CategoryKey(CommandCategories::CompetitionRewarded) == HashString("28"));
}

TEST_F(CommandServiceTest, TopScreensProcessTheirCategoriesAndTheHubAndMapAHalfSecondLaterToo)
{
    m_Service.Initialize(m_Context);
    struct Case
    {
        float TimeScale;
        const Engine::TypeInfo* Screen;
        std::vector<std::string> AtOnce;
        // Null means that no delayed category follows this screen.
        const char* Later;
    };
    const Case cases[] = {
        // The video prefetch runs once per start, at the first of its categories.
        {1,
         Type<Scripts::Runtime::Screens::BattleScreen>(),
         {"EnterMainScreen", "run PrefetchVideoOfferCommand for EnterMainScreen"},
         "AfterEnterMainScreen"},
        {2, Type<Scripts::Runtime::Screens::BattleScreen>(), {"EnterMainScreen"}, "AfterEnterMainScreen"},
        {1, Type<Scripts::Runtime::Screens::MapScreen>(), {"EnterMapScreen"}, "AfterEnterMapScreen"},
        {0.5f, Type<Scripts::Runtime::Screens::MapScreen>(), {"EnterMapScreen"}, "AfterEnterMapScreen"},
        {1, Type<Scripts::Runtime::Screens::CardManagmentScreen>(), {"EnterCardScreen"}, nullptr},
        {1, Type<IWeather>(), {}, nullptr},
        {1, nullptr, {}, nullptr},
    };
    for (const Case& c : cases)
    {
        const std::string label =
            (c.Screen != nullptr ? c.Screen->Name() : "none") + " at scale " + std::to_string(c.TimeScale);
        // The scale is set and one frame is run before the start time is read, so the measured
        // wait lies entirely under the new scale.
        Engine::Time::SetTimeScale(c.TimeScale);
        m_Journal.Calls.clear();
        m_Journal.Times.clear();
        m_Runtime.RunFrames(1);
        const double start = Engine::Time::ScaledTimeAsDouble();
        m_Service.OnScreenChange(Type<Scripts::Runtime::Screens::CardManagmentScreen>(), c.Screen);
        EXPECT_EQ(m_Journal.Calls, c.AtOnce) << label;
        // A change away meanwhile does not stop the delayed category.
        m_Service.OnScreenChange(c.Screen, Type<IWeather>());
        // Converts half a second of game time into frames at 60 per second: 30 at scale 1, 15 at
        // scale 2 and 60 at scale 0.5. The two extra frames leave room for rounding and for the
        // frame in which the category is processed.
        m_Runtime.RunFrames(static_cast<int>(0.5 / c.TimeScale * 60) + 2);
        std::vector<std::string> expected = c.AtOnce;
        if (c.Later != nullptr)
            expected.push_back(c.Later);
        // Must be an ASSERT: if the delayed category were missing, Times could be empty and the
        // call to back() below would be undefined.
        ASSERT_EQ(m_Journal.Calls, expected) << label;
        if (c.Later != nullptr)
        {
            const double waited = m_Journal.Times.back() - start;
            EXPECT_GE(waited, 0.5 - 1e-6) << label << ": half a second of game time";
            // One frame advances game time by scale / 60, so at scale 2 the wait must lie between
            // 0.5 and about 0.533 seconds. The small tolerance absorbs floating-point error from
            // adding up frame times.
            EXPECT_LT(waited, 0.5 + c.TimeScale / 60.0 + 1e-6) << label << ": at the first frame after it";
        }
    }
    // The time scale is static and would otherwise carry over into later tests.
    Engine::Time::SetTimeScale(1);
}

TEST_F(CommandServiceTest, WhileABlockingCommandRunsCategoriesWaitOnceEachAndDrainInOrder)
{
    m_Service.Initialize(m_Context);
    // The two tutorials block and stay open until released, while the popup does neither. That
    // gives one category that starts a new blocking run during draining and one that can finish
    // immediately.
    auto tutorial = Add("Tutorial", {CommandCategories::BattleStarted}, true, true);
    auto mapTutorial = Add("MapTutorial", {CommandCategories::EnterMapScreen}, true, true);
    auto popup = Add("Popup", {CommandCategories::AfterEnterMapScreen}, false, false);
    Messages::Publish(ChannelId::Combat::BATTLE_STARTED, nullptr);
    ASSERT_EQ(m_Service.Processor()->RunningCommand(), tutorial);

    const auto* map = Type<Scripts::Runtime::Screens::MapScreen>();
    m_Service.OnScreenChange(nullptr, map);
    // Repeats the category that is already waiting; the pending list must still hold it once.
    m_Service.OnScreenChange(map, map);
    EXPECT_THAT(m_Service.PendingCategories(), ElementsAre(CommandCategories::EnterMapScreen));
    // 40 frames are about 0.67 seconds at scale 1, enough for the half-second category to come due
    // while the tutorial is still running. It must join the queue behind EnterMapScreen and not be
    // processed.
    m_Runtime.RunFrames(40);
    EXPECT_THAT(m_Service.PendingCategories(),
                ElementsAre(CommandCategories::EnterMapScreen, CommandCategories::AfterEnterMapScreen));
    EXPECT_THAT(m_Journal.Calls, ElementsAre("BattleStarted", "run Tutorial for BattleStarted"));

    // The first drained category starts a blocking command: the second waits for it.
    tutorial->Release->SetResult();
    EXPECT_THAT(m_Service.PendingCategories(), ElementsAre(CommandCategories::AfterEnterMapScreen));
    EXPECT_EQ(m_Service.Processor()->RunningCommand(), mapTutorial);
    // Draining happens inside SetResult, as no frame is run between the release and the checks.
    // The popup ends at once, so the queue empties and no command is left running.
    mapTutorial->Release->SetResult();
    EXPECT_THAT(m_Service.PendingCategories(), IsEmpty());
    EXPECT_THAT(m_Journal.Calls, ElementsAre("BattleStarted", "run Tutorial for BattleStarted", "EnterMapScreen",
                                             "run MapTutorial for EnterMapScreen", "AfterEnterMapScreen",
                                             "run Popup for AfterEnterMapScreen"));
    EXPECT_EQ(m_Service.Processor()->RunningCommand(), nullptr);
}

TEST_F(CommandServiceTest, AJournalSetBeforeInitializeIsHandedOverAndOneSetAfterReplacesItAtOnce)
{
    m_Service.Initialize(m_Context);
    m_Service.GameStarted();
    EXPECT_THAT(m_Journal.Calls,
                ElementsAre("ApplicationStarted", "run PrefetchVideoOfferCommand for ApplicationStarted"));
    // A local object that is gone before the fixture's destructor shuts the service down, so it
    // has to be detached before the test ends.
    CategoryJournal second("second: ");
    m_Service.SetEventJournal(&second);
    // The prefetch command was used up by the first GameStarted, which is why only the category
    // appears in the second journal.
    m_Service.GameStarted();
    EXPECT_THAT(m_Journal.Calls,
                ElementsAre("ApplicationStarted", "run PrefetchVideoOfferCommand for ApplicationStarted"));
    EXPECT_THAT(second.Calls, ElementsAre("second: ApplicationStarted"));
    // Null is a valid journal and means that nothing is recorded; the next start must leave the
    // second journal at one entry.
    m_Service.SetEventJournal(nullptr);
    m_Service.GameStarted();
    EXPECT_EQ(second.Calls.size(), 1u);
}

TEST_F(CommandServiceTest, CommandsFindTheServicesAndTheContextInTheLocatorAndTheNoInternetCommandComesFirst)
{
    m_Service.Initialize(m_Context);
    // The tutorials first, then the start-up list, led by the no-internet command.
    const auto& all = m_Service.Processor()->AllCommands();
    // This iterator points into the processor's live list, so its uses come before Add, which may
    // grow the list and invalidate it.
    const auto noInternet = std::find(all.begin(), all.end(), m_Context.NoInternet);
    ASSERT_NE(noInternet, all.end());
    // Guarantees that at least one command precedes it; otherwise the loop below would check
    // nothing and still pass.
    EXPECT_GT(noInternet - all.begin(), 0);
    for (auto command = all.begin(); command != noInternet; ++command)
        EXPECT_NE(dynamic_cast<Scripts::Runtime::Commands::TutorialCommands::TutorialCommand*>(command->get()), nullptr)
            << (*command)->CmdName();
    auto command = Add("Reader", {CommandCategories::MapLoaded}, false, false);
    EXPECT_EQ(command->Weather, &m_Weather);
    EXPECT_EQ(command->Context, &m_Context);

    // A problem reported anywhere runs the no-internet command at once through its message.
    int instigator = 0;
    Commands::NoInternetPrompt prompt;
    // The address of the instigator identifies the problem, and Pop must be given the same one to
    // withdraw it.
    m_Context.NoInternet->Push(&instigator, prompt);
    EXPECT_THAT(m_Journal.Calls, ElementsAre("NoInternetPopup", "run NoInternetCommand for NoInternetPopup"));
    m_Context.NoInternet->Pop(&instigator);
    // Gives the withdrawn command a frame to finish before checking that nothing is running.
    m_Runtime.RunFrames(1);
    EXPECT_EQ(m_Service.Processor()->RunningCommand(), nullptr);
}

TEST_F(CommandServiceTest, ItNeedsAHostingContextWithRegisteredServices)
{
    // Separates the two requirements: this context has a registered service but is not a command
    // host, while the one below is a host without any services. Either lack alone must make
    // Initialize throw.
    Scripts::Runtime::Boothstrap::ServiceContainerGameContext plain;
    plain.DependencyManager().Register(Korvel::Framework::Core::DependencyDescriptor<IService>(&m_Weather));
    CommandService service;
    EXPECT_THROW(service.Initialize(plain), std::logic_error);

    FakeContext empty;
    CommandService other;
    EXPECT_THROW(other.Initialize(empty), std::logic_error);
    // A failed Initialize leaves the service unusable, and later calls must report that by
    // throwing.
    EXPECT_THROW(other.GameStarted(), std::logic_error);
}

TEST_F(CommandServiceTest, AClaimRegistersItsCommandAtOnceWithoutACondition)
{
    m_Service.Initialize(m_Context);
    // With false the claim registers its command but processes no category, so both commands are
    // still waiting in the list when it is inspected.
    m_Service.ClaimDungeonReward(7, false);
    m_Service.ClaimUnitPromotionReward(8, false);
    const auto& all = m_Service.Processor()->AllCommands();
    // Guards the index size() - 2 below, which would wrap around on a shorter list. New commands
    // are appended, so the dungeon claim is second to last and the promotion claim last.
    ASSERT_GE(all.size(), 2u);
    const Command& dungeon = *all[all.size() - 2];
    const Command& promotion = *all.back();
    EXPECT_EQ(dungeon.ToString(),
              "ShowDungeonBossFinish_P999_CEnterMainScreen,ApplicationStarted,DungeonBossFinished_RFalse_BFalse");
    EXPECT_EQ(promotion.ToString(),
              "UnitPromotionCommand_P999_CEnterMainScreen,ApplicationStarted,PlatinumDungeonFinished_RFalse_BFalse");
    EXPECT_EQ(dungeon.GetCondition(), nullptr);
    EXPECT_EQ(promotion.GetCondition(), nullptr);
}

TEST_F(CommandServiceTest, PopupMessagesRegisterTheirOneShotCommandsAndProcessTheirCategories)
{
    m_Service.Initialize(m_Context);
    Scripts::Events::PlayerMovedArenaArgs newArena;
    newArena.IsNewArena = true;
    // Keeps the default IsNewArena. The message must still process its category but register no
    // popup command.
    Scripts::Events::PlayerMovedArenaArgs sameArena;
    Scripts::Runtime::Leaderboard::LeaderboardFinishedArgs league;
    // The 44 comes back as the SourceId checked after the loop, which ties the stored rewards to
    // this very message.
    auto rewards =
        Scripts::Events::RewardsAcquiredArgs::Create({}, Scripts::Events::RewardSource::Chest, 44, "chest", "");
    NoEvent timedEvent;
    auto campaign = Engine::DataAsset::Create<Scripts::Runtime::Settings::CampaignMapSettingsCollection>();
    auto gems = Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();

    struct Case
    {
        std::function<void()> Cause;
        // The command's text form and its condition; empty when nothing is registered.
        std::string Command;
        std::string Condition;
        // Holds categories without any "run" entry: the new commands must stay registered, either
        // because their condition fails or because their category is not processed. The version
        // update command has no condition but waits for ApplicationStarted, which no case here
        // triggers.
        std::vector<std::string> Processed;
    };
    const Case cases[] = {
        {[&] { Messages::Publish(ChannelId::ARENA_MOVED, &newArena); },
         "ShowNewArenaReachedPopupCommand - NewArenaPopup_P50_CArenaChanged,EnterMainScreen_RFalse_BFalse",
         "top is BattleScreen",
         {"ArenaChanged"}},
        {[&] { Messages::Publish(ChannelId::ARENA_MOVED, &sameArena); }, "", "", {"ArenaChanged"}},
        {[&] { Messages::Publish(ChannelId::Leaderboard::LEADERBOARD_FINISHED, &league); },
         "ShowLeagueEndedPopupCommand - LeaderboardLeagueEndedPopup_P5_CLeagueFinished,EnterMainScreen_RFalse_BFalse",
         "top is BattleScreen",
         {"LeagueFinished"}},
        {[&] { Messages::Publish(ChannelId::REWARDS_ACQUIRED, &rewards); },
         "ShowRewardsGainCommand - ChestRewardPopup_P1100_CRewardAcquired,EnterMainScreen,EnterMapScreen,"
         "EnterCardScreen_RFalse_BFalse",
         "ANDCondition(top is not CombatFinishedPopup)",
         {"RewardAcquired"}},
        {[&] { Messages::Publish(ChannelId::TimedEvents::EVENT_FINISHED, &timedEvent); },
         "ShowTimedEventPopupCommand - TimedEventPopup_P25_CEnterMainScreen,EventGameFinished_RFalse_BFalse",
         "top is BattleScreen",
         {"EventGameFinished"}},
        {[&] { Messages::Publish(ChannelId::Campaigns::CAMPAIGN_COMPLETED, campaign.get()); },
         "ShowCampaignFinishedCommand - CampaingFinishedPopup_P99_CEnterMainScreen_RFalse_BFalse",
         "top is BattleScreen",
         {}},
        {[&] {
             Messages::Publish(ChannelId::APP_VERSION_UPDATED, {321, 251});
         },
         "ProcessUpdateVersionCommand_P1000_CApplicationStarted_RFalse_BFalse",
         "none",
         {}},
        {[&] { Messages::Publish(ChannelId::Shop::CURRENCY_REQUESTED, gems.get()); },
         "ShowCurrencyScreenCommand - ShopScreen_P1000_CCurrencyRequested_RFalse_BFalse",
         "arena GREAT 0",
         {"CurrencyRequested"}},
        {[&] { Messages::Publish(ChannelId::Competitions::COMPETITION_FINISHED, nullptr); },
         "ShowCompetitionFinishedPopupCommand - CompetitionFinishedPopup_P1000_CEnterMainScreen,CompetitionRewarded,"
         "ApplicationStarted_RFalse_BFalse",
         "ANDCondition(Has Reward CompetitionReward, top is BattleScreen)",
         {"CompetitionRewarded"}},
        {[&] { m_Lists.Offers.OnOfferAdded().Invoke(nullptr, nullptr); },
         "ShopSpecialOfferCommand - SpecialOfferPopup_P10_CNewSpecialOffer,EnterMainScreen_RFalse_BFalse",
         "ANDCondition(top is BattleScreen)",
         {"NewSpecialOffer"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        // A copy, whereas the list read after the cause is a reference. With references on both
        // sides the two sizes would be the same and the growth check could not work.
        const auto before = m_Service.Processor()->AllCommands();
        m_Journal.Calls.clear();
        cases[i].Cause();
        EXPECT_EQ(m_Journal.Calls, cases[i].Processed) << "case " << i;
        const auto& after = m_Service.Processor()->AllCommands();
        if (cases[i].Command.empty())
        {
            EXPECT_EQ(after.size(), before.size()) << "case " << i;
            continue;
        }
        // Stops the test if nothing was appended, because back() would then return the command of
        // an earlier case and the text comparisons would mislead.
        ASSERT_EQ(after.size(), before.size() + 1) << "case " << i;
        Command& added = *after.back();
        EXPECT_EQ(added.ToString(), cases[i].Command) << "case " << i;
        EXPECT_EQ(Describe(added.GetCondition().get()), cases[i].Condition) << "case " << i;
    }
    // The rewards published in an earlier case must still be held after the later messages. The
    // ASSERT also protects the access to Rewards on the next line.
    ASSERT_TRUE(m_Service.CurrentRewards()->HasRewardsForProcessing());
    EXPECT_EQ(m_Service.CurrentRewards()->Rewards->SourceId, 44);

    // A second message of a kind registers a second command; the contexts were set at once.
    const size_t count = m_Service.Processor()->AllCommands().size();
    Messages::Publish(ChannelId::Competitions::COMPETITION_FINISHED, nullptr);
    Messages::Publish(ChannelId::Competitions::COMPETITION_FINISHED, nullptr);
    EXPECT_EQ(m_Service.Processor()->AllCommands().size(), count + 2);
    // Sets the flag for the reward half of the AND condition, which leaves the top-screen half to
    // keep the command from executing.
    m_Lists.Store.Flags["CompetitionReward"] = true;
    EXPECT_FALSE(m_Service.Processor()->AllCommands().back()->CanExecute()) << "no hub on top";
}

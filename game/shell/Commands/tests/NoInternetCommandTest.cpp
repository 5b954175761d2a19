/*
 * Tests a command that gathers connection problems, shows them in a popup and keeps running while
 * one is left. Push and Pop change a list of instigators, known by address, and a set of popup
 * entries, known by priority; the two can differ, which several tests pin down.
 * WaitForConnectionAsync is a path of its own that shows an entry without adding an instigator.
 * The fixture counts published messages and records analytics, and time passes only when a test
 * runs frames of the headless runtime.
 */
#include "CommandsTesting.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"
#include "framework/Commands/CommandProcessor.h"
#include "framework/Core/Messages.h"
#include "game/BoothstrapCore/ZelvanStandAloneErrorPopup.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Commands/Commands/NoInternetCommand.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeConnectivity.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Scripts::Runtime::Commands::Commands;
using Korvel::Framework::Core::ConnectivityState;
using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Commands::TutorialCommands::CommandCategories;
using Scripts::Runtime::Events::ChannelId;
using TextReference = Korvel::Framework::Core::Localization::TextReference;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
    // Leaves Track, ErrorMessage and RetryCallback at their defaults, so a plain prompt is not
    // tracked. A test that needs them sets them on the returned value.
    NoInternetPrompt Prompt(int32_t priority, const char* message, std::optional<std::string> code = std::nullopt)
    {
        NoInternetPrompt prompt;
        prompt.Priority = priority;
        prompt.Caption = TextReference::Create("Connection problem");
        prompt.Message = TextReference::Create(message);
        prompt.ErrorCode = std::move(code);
        return prompt;
    }

    class NoInternetCommandTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // Subscriptions are shared by the whole process, so those left from an earlier test
            // are dropped before the command and the fixture add theirs.
            Messages::Reset();
            Engine::SceneObject* object = Engine::SceneObject::Create("Popup");
            // The object stays inactive until its retry button is assigned, so the popup never
            // becomes active without one.
            object->SetActive(false);
            m_Popup = object->AddComponent<Scripts::Runtime::Boothstrap::ZelvanStandAloneErrorPopup>();
            m_Popup->m_RetryButton = Engine::SceneObject::Create("Retry", object)->AddComponent<Engine::UI::Button>();
            object->SetActive(true);
            NoInternetTexts texts;
            texts.Caption = TextReference::Create("No connection");
            texts.NetworkError = TextReference::Create("Check your network.");
            // The provider is passed as a function that reads m_Provider when called, so a test
            // can change it after the command exists. Cancelling m_Quit plays the part of the
            // application quitting.
            m_Command = std::make_shared<NoInternetCommand>(
                9300,
                std::vector<CommandCategories>{CommandCategories::NoInternetPopup, CommandCategories::EnterMainScreen},
                texts, m_Popup,
                [this]() -> Scripts::Runtime::Analytics::IAnalyticsEventProvider* { return m_Provider; },
                m_Quit.Token());
            // The delegate captures the fixture, so TearDown has to drop it before the fixture is
            // destroyed.
            Messages::Subscribe(ChannelId::NO_INTERNET_AVAILABLE, Engine::Delegate<void()>([this] { ++m_Published; }));
        }

        void TearDown() override
        {
            // The command goes first, while its subscriptions are still there for it to remove.
            // The reset then drops the fixture's own listener.
            m_Command.reset();
            Messages::Reset();
        }

        // True while at least one instigator is pushed, whatever the popup shows at that moment.
        bool Enabled() { return m_Command->CanExecute(); }

        // Declared first, so it is built before the other members and destroyed after them.
        Engine::Testing::HeadlessRuntime m_Runtime;
        Engine::CancellationTokenSource m_Quit;
        Scripts::Runtime::Boothstrap::ZelvanStandAloneErrorPopup* m_Popup = nullptr;
        CommandsTesting::RecordingAnalytics m_Analytics;
        Scripts::Runtime::Analytics::IAnalyticsEventProvider* m_Provider = &m_Analytics;
        std::shared_ptr<NoInternetCommand> m_Command;
        Scripts::Testing::FakeConnectivity m_Connectivity;
        int m_Published = 0;
        // Only the address counts, as Push and Pop identify an instigator by pointer. The two
        // members are distinct instigators although both hold 0.
        const int m_Backend = 0;
        const int m_Delivery = 0;
    };
} // namespace

TEST_F(NoInternetCommandTest, IsARepeatableNonBlockingCommandOfItsCategoriesOffAtFirst)
{
    // The name carries the constructor's values: priority 9300, the two categories in the order
    // given, repeatable true and blocking false.
    EXPECT_EQ(m_Command->ToString(), "NoInternetCommand_P9300_CNoInternetPopup,EnterMainScreen_RTrue_BFalse");
    EXPECT_FALSE(Enabled());
    EXPECT_EQ(std::get<std::vector<Korvel::Framework::Conditions::ConditionInfo>>(m_Command->DEBUG_GetConditionInfo())
                  .front()
                  .Name,
              "ConditionIsInternetReady");
    EXPECT_EQ(m_Command->GetDisposeCondition(), nullptr);
}

TEST_F(NoInternetCommandTest, ConnectedOrWithoutAServiceThereIsNothingToWaitFor)
{
    // No frame is run in this test, so the returned tasks must already be complete when the call
    // returns.
    EXPECT_TRUE(m_Command->WaitForConnectionAsync(nullptr).IsCompletedSuccessfully());
    // The fake starts out not connected. The tests below rely on that when they wait without
    // setting a state.
    m_Connectivity.State = ConnectivityState::Connected;
    EXPECT_TRUE(m_Command->WaitForConnectionAsync(&m_Connectivity).IsCompletedSuccessfully());
    EXPECT_EQ(m_Popup->CurrentEntry(), nullptr);
}

TEST_F(NoInternetCommandTest, ShowsTheConnectionErrorUntilTheServiceIsConnected)
{
    const Engine::Task<> wait = m_Command->WaitForConnectionAsync(&m_Connectivity);
    m_Runtime.RunFrames(5);
    ASSERT_TRUE(wait.IsPending());
    ASSERT_NE(m_Popup->CurrentEntry(), nullptr);
    // The entry's place in the popup, which has nothing to do with the command's own priority of
    // 9300.
    EXPECT_EQ(m_Popup->CurrentEntry()->Priority, 0);
    EXPECT_EQ(m_Popup->CurrentEntry()->Caption.Value(), "No connection");
    EXPECT_EQ(m_Popup->CurrentEntry()->Message.Value(), "Check your network.");
    EXPECT_FALSE(m_Popup->CurrentEntry()->RetryCallback);
    EXPECT_THAT(m_Command->Instigators(), IsEmpty()) << "the start's wait is no instigator";
    // The popup is up, yet the command cannot execute: without an instigator a processor has no
    // reason to run it.
    EXPECT_FALSE(Enabled());

    m_Connectivity.State = ConnectivityState::Connected;
    // The wait notices the new state on the next frame, not at the assignment.
    m_Runtime.RunFrames(1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_EQ(m_Popup->CurrentEntry(), nullptr);
}

TEST_F(NoInternetCommandTest, TheCommandsTokenEndsTheWaitAndTakesTheErrorAway)
{
    const Engine::Task<> wait = m_Command->WaitForConnectionAsync(&m_Connectivity);
    m_Runtime.RunFrames(2);
    // As with a restored connection, the wait ends in the frame that follows. The connectivity
    // state is left alone, so the token is the only cause.
    m_Quit.Cancel();
    m_Runtime.RunFrames(1);
    // Quitting is a normal end of the wait, not a failure.
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_EQ(m_Popup->CurrentEntry(), nullptr);
}

TEST_F(NoInternetCommandTest, TheConnectionWaitAndAnInstigatorOfPriorityZeroShareOnePopupPlace)
{
    // The popup keeps one entry for each priority. Both use 0, so the wait's text takes the place
    // of the backend's, while the instigator list is not touched.
    m_Command->Push(&m_Backend, Prompt(0, "Backend unreachable."));
    const Engine::Task<> wait = m_Command->WaitForConnectionAsync(&m_Connectivity);
    ASSERT_EQ(m_Popup->Entries().size(), 1u);
    EXPECT_EQ(m_Popup->CurrentEntry()->Message.Value(), "Check your network.");
    EXPECT_THAT(m_Command->Instigators(), ElementsAre(&m_Backend));
    EXPECT_TRUE(Enabled());
    m_Connectivity.State = ConnectivityState::Connected;
    m_Runtime.RunFrames(1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_TRUE(Enabled()) << "the instigator has not popped";
}

TEST_F(NoInternetCommandTest, ASecondPushOfOneInstigatorKeepsOneEntryTracksAgainAndPublishesNothing)
{
    NoInternetPrompt prompt = Prompt(5, "Backend unreachable.", "503");
    prompt.Track = true;
    m_Command->Push(&m_Backend, prompt);
    EXPECT_EQ(m_Published, 1);
    EXPECT_TRUE(Enabled());
    prompt.Message = TextReference::Create("Still unreachable.");
    // The same pointer and priority replace the entry instead of adding one, and the code is
    // appended to the new text. Tracking happens on each push, so two events are recorded against
    // a single published message.
    m_Command->Push(&m_Backend, prompt);
    EXPECT_EQ(m_Published, 1);
    EXPECT_THAT(m_Command->Instigators(), ElementsAre(&m_Backend));
    ASSERT_EQ(m_Popup->Entries().size(), 1u);
    EXPECT_EQ(m_Popup->CurrentEntry()->Message.Value(), "Still unreachable. (503)");
    EXPECT_EQ(m_Analytics.Tracked.size(), 2u);
}

TEST_F(NoInternetCommandTest, TwoInstigatorsOfEqualPriorityLeaveOnePopupEntryAndBothMustPop)
{
    // With priority 3 for both, the later prompt takes over the popup's place. The instigators are
    // kept by pointer, so both stay listed in the order they were pushed.
    m_Command->Push(&m_Backend, Prompt(3, "Backend unreachable."));
    m_Command->Push(&m_Delivery, Prompt(3, "Download failed."));
    ASSERT_EQ(m_Popup->Entries().size(), 1u);
    EXPECT_EQ(m_Popup->CurrentEntry()->Message.Value(), "Download failed.");
    EXPECT_THAT(m_Command->Instigators(), ElementsAre(&m_Backend, &m_Delivery));

    // This removes the entry at priority 3 and does not bring the backend's text back. The popup
    // is empty while the command stays enabled, so an empty popup does not mean that no problem is
    // left.
    m_Command->Pop(&m_Delivery);
    EXPECT_TRUE(Enabled());
    EXPECT_EQ(m_Popup->CurrentEntry(), nullptr);
    // Popping one that never pushed changes nothing.
    m_Command->Pop(&m_Quit);
    EXPECT_TRUE(Enabled());
    m_Command->Pop(&m_Backend);
    EXPECT_FALSE(Enabled());
    EXPECT_EQ(m_Published, 1);
}

TEST_F(NoInternetCommandTest, RetryingDropsTheShownEntryButTheInstigatorStaysUntilItPops)
{
    int retried = 0;
    NoInternetPrompt prompt = Prompt(1, "Backend unreachable.");
    prompt.RetryCallback = [&retried] { ++retried; };
    m_Command->Push(&m_Backend, prompt);
    // The press goes through the popup, which calls the callback and drops its entry. The
    // instigator list is not part of that, so whoever pushed still has to pop.
    m_Popup->m_RetryButton.Get()->Press();
    EXPECT_EQ(retried, 1);
    EXPECT_EQ(m_Popup->CurrentEntry(), nullptr);
    EXPECT_TRUE(Enabled());
}

TEST_F(NoInternetCommandTest, TheShownMessageCarriesANonEmptyErrorCode)
{
    struct Case
    {
        std::optional<std::string> Code;
        const char* Shown;
    };
    // The pushes share one instigator and priority, so each replaces the entry before it. An empty
    // code counts as none here and leaves no empty brackets.
    for (const Case& c : {Case{"E42", "Backend unreachable. (E42)"}, Case{std::nullopt, "Backend unreachable."},
                          Case{"", "Backend unreachable."}})
    {
        m_Command->Push(&m_Backend, Prompt(1, "Backend unreachable.", c.Code));
        EXPECT_EQ(m_Popup->CurrentEntry()->Message.Value(), c.Shown) << c.Code.value_or("(null)");
    }
}

TEST_F(NoInternetCommandTest, TrackedPromptsReportTheCodeAndATrimmedMessage)
{
    // The limit is 100. This message fits exactly and is kept whole, while the next has 97 + 4 =
    // 101 characters and comes out as its first 97 plus three dots, which is 100 again.
    const std::string hundred(100, 'x');
    const std::string hundredAndOne = std::string(97, 'y') + "zzzz";
    struct Case
    {
        std::optional<std::string> Code;
        std::optional<std::string> ErrorMessage;
        std::string Tracked;
    };
    // Unlike the popup, tracking tells a missing code from an empty one: the first is reported as
    // N/A, the second as nothing after the equals sign. Without an ErrorMessage the prompt's
    // Message is reported.
    const Case cases[] = {
        {"E42", "socket closed", "connectivity_error: error_code=E42, error_message=socket closed"},
        {std::nullopt, std::nullopt, "connectivity_error: error_code=N/A, error_message=Backend unreachable."},
        {"", hundred, "connectivity_error: error_code=, error_message=" + hundred},
        {"E1", hundredAndOne, "connectivity_error: error_code=E1, error_message=" + std::string(97, 'y') + "..."},
    };
    for (const Case& c : cases)
    {
        // A repeated push of one instigator is tracked again, so the record is emptied to leave
        // exactly one event for each case.
        m_Analytics.Tracked.clear();
        NoInternetPrompt prompt = Prompt(1, "Backend unreachable.", c.Code);
        prompt.ErrorMessage = c.ErrorMessage;
        prompt.Track = true;
        m_Command->Push(&m_Backend, prompt);
        EXPECT_THAT(m_Analytics.Tracked, ElementsAre(c.Tracked));
    }

    m_Analytics.Tracked.clear();
    m_Command->Push(&m_Backend, Prompt(1, "Not tracked."));
    EXPECT_THAT(m_Analytics.Tracked, IsEmpty());
}

TEST_F(NoInternetCommandTest, TrimForAnalyticsCountsUtf16Units)
{
    // "é" is one unit, the emoji two.
    EXPECT_EQ(NoInternetCommand::TrimForAnalytics(std::string(50, 'a') + std::string(50, 'b')).size(), 100u);
    // Each accent takes two bytes in UTF-8, so this is 200 bytes long but exactly 100 units and
    // must not be trimmed.
    const std::string accents = []
    {
        std::string text;
        for (int i = 0; i < 100; ++i)
            text += "\u00E9";
        return text;
    }();
    EXPECT_EQ(NoInternetCommand::TrimForAnalytics(accents), accents);
    // One more letter makes 101 units, so 97 are kept. They are two bytes each, hence the cut at
    // byte 194; counting bytes instead would cut at byte 97, in the middle of an accent.
    EXPECT_EQ(NoInternetCommand::TrimForAnalytics(accents + "x"), accents.substr(0, 97 * 2) + "...");
    // 99 characters and 102 bytes, but exactly 100 units, as the emoji is a surrogate pair.
    // Counting bytes would trim it by mistake.
    const std::string emoji = std::string(98, 'a') + "\U0001F600";
    EXPECT_EQ(NoInternetCommand::TrimForAnalytics(emoji), emoji) << "98 + 2 units";
    EXPECT_EQ(NoInternetCommand::TrimForAnalytics(""), "");
}

TEST_F(NoInternetCommandTest, WithoutAnAnalyticsProviderTheEventIsDroppedAndTheResolverAskedAgain)
{
    m_Provider = nullptr;
    NoInternetPrompt prompt = Prompt(1, "Backend unreachable.");
    prompt.Track = true;
    m_Command->Push(&m_Backend, prompt);
    // Takes effect without building the command anew, because the resolver is called when an event
    // is to be tracked. The lost event is not queued: the next push leaves one in the record, not
    // two.
    m_Provider = &m_Analytics;
    EXPECT_THAT(m_Analytics.Tracked, IsEmpty());
    m_Command->Push(&m_Backend, prompt);
    EXPECT_EQ(m_Analytics.Tracked.size(), 1u);
}

TEST_F(NoInternetCommandTest, OnTheMapOrInABattleAPushPublishesNothingAndALaterCategoryRunsTheCommand)
{
    Korvel::Framework::Commands::CommandProcessor processor;
    processor.RegisterCommand(m_Command, true);
    struct Case
    {
        const char* Where;
        std::function<void()> Enter;
        std::function<void()> Leave;
    };
    // Each row enters and leaves a place through messages alone, which is how the command learns
    // where the player is.
    const Case cases[] = {
        {"map", [] { Messages::Publish(ChannelId::Map::MAP_ENTER, 1, 2); },
         [] { Messages::Publish(ChannelId::Map::MAP_LEFT, 2); }},
        {"battle", [] { Messages::Publish(ChannelId::Combat::BATTLE_STARTED, nullptr); },
         [] { Messages::Publish(ChannelId::Combat::BATTLE_FINISHED, {}); }},
    };
    for (const Case& c : cases)
    {
        // The counter belongs to the fixture and runs on from case to case.
        m_Published = 0;
        c.Enter();
        // False from entering until leaving. While it is false, a push does not publish its
        // message.
        EXPECT_FALSE(m_Command->ForceProcess()) << c.Where;
        // Only the message is held back. The instigator is still recorded, which is what lets the
        // category below start the command.
        m_Command->Push(&m_Backend, Prompt(1, "Backend unreachable."));
        EXPECT_EQ(m_Published, 0) << c.Where;
        c.Leave();
        EXPECT_TRUE(m_Command->ForceProcess()) << c.Where;
        EXPECT_EQ(m_Published, 0) << c.Where << ": nothing is published on the way back either";

        // Leaving announces nothing, so the problem comes up when a category the command was built
        // with is processed, here by the hash of its name.
        processor.Process(Korvel::HashString("EnterMainScreen"));
        ASSERT_EQ(processor.RunningCommand(), m_Command) << c.Where;
        m_Runtime.RunFrames(3);
        EXPECT_EQ(processor.RunningCommand(), m_Command) << c.Where << ": it holds while the problem lasts";
        m_Command->Pop(&m_Backend);
        // Pop does not end the run by itself. The command looks at its instigators on its next
        // update, so one more frame is needed.
        EXPECT_EQ(processor.RunningCommand(), m_Command) << c.Where;
        m_Runtime.RunFrames(1);
        EXPECT_EQ(processor.RunningCommand(), nullptr) << c.Where << ": it ends the frame after the last pop";
        // The command stays registered after its run, so the second case can start it again.
        EXPECT_EQ(processor.AllCommands().size(), 1u) << c.Where << ": repeatable";
    }
}

TEST_F(NoInternetCommandTest, ARunHoldsWhileAProblemIsLeftAtTheUpdateAndEndsAtTheQuit)
{
    Korvel::Framework::Commands::CommandProcessor processor;
    processor.RegisterCommand(m_Command, true);
    // Has to come before Process, since a command without an instigator cannot execute and would
    // not be started.
    m_Command->Push(&m_Backend, Prompt(1, "Backend unreachable."));
    processor.Process(Korvel::HashString("EnterMainScreen"));
    ASSERT_EQ(processor.RunningCommand(), m_Command);
    m_Runtime.RunFrames(2);

    // Another problem comes up before the frame goes on: the run holds.
    m_Command->Pop(&m_Backend);
    m_Command->Push(&m_Delivery, Prompt(1, "Download failed."));
    // The instigators are looked at only on an update, so the moment when the list was empty goes
    // unseen.
    m_Runtime.RunFrames(2);
    EXPECT_EQ(processor.RunningCommand(), m_Command);

    // The delivery's problem is still pushed, so the token alone must end the run.
    m_Quit.Cancel();
    EXPECT_EQ(processor.RunningCommand(), m_Command);
    m_Runtime.RunFrames(1);
    EXPECT_EQ(processor.RunningCommand(), nullptr) << "quitting ends it at the next update";
}

TEST_F(NoInternetCommandTest, ADestroyedCommandLeavesNoListener)
{
    // Shows that the fixture held the last reference. If a listener kept the command alive, the
    // assert below would fail, and the messages after it would not be testing a destroyed command.
    std::weak_ptr<NoInternetCommand> watch = m_Command;
    m_Command.reset();
    ASSERT_TRUE(watch.expired());
    // A listener left behind would be called on freed memory here.
    Messages::Publish(ChannelId::Map::MAP_ENTER, 1, 2);
    Messages::Publish(ChannelId::Map::MAP_LEFT, 2);
    Messages::Publish(ChannelId::Combat::BATTLE_STARTED, nullptr);
    Messages::Publish(ChannelId::Combat::BATTLE_FINISHED, {});
}

/*
 * Drives the wait for a connection frame by frame against a fake service and a real popup
 * component. The tests cover the ways out: nothing to wait for, the connection returning, and the
 * token being cancelled. Each also checks that the popup has no entry left at the end.
 */
#include "game/Commands/NoInternetCommand.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"
#include "framework/Connectivity/IConnectivityService.h"
#include "game/BoothstrapCore/ZelvanStandAloneErrorPopup.h"

#include <gtest/gtest.h>

using namespace Scripts::Runtime::Commands;
using Korvel::Framework::Core::ConnectivityState;
using TextReference = Korvel::Framework::Core::Localization::TextReference;

namespace
{
    // State alone decides whether it is connected; the response data is constant and listeners are
    // ignored, so a change is noticed only by code that asks.
    class FakeConnectivity final : public Korvel::Framework::Core::IConnectivityService
    {
    public:
        ConnectivityState CurrentState() const override { return State; }
        bool IsConnected() const override { return State == ConnectivityState::Connected; }
        double LastResponseTime() const override { return 0; }
        double LastResponseLatency() const override { return 0; }
        const Korvel::Framework::Core::ConnectivityHeaders& LastResponseHeaders() const override { return m_Headers; }
        Engine::DateTime LastServerTime() const override { return {}; }
        void Register(Korvel::Framework::Core::IConnectivityListener*) override {}
        void Unregister(Korvel::Framework::Core::IConnectivityListener*) override {}

        // Starts without a connection, so a test that leaves it alone gets a wait that stays
        // pending.
        ConnectivityState State = ConnectivityState::ReachableNoInternet;

    private:
        // Exists because LastResponseHeaders returns a reference and needs an object that lives as
        // long as the fake.
        Korvel::Framework::Core::ConnectivityHeaders m_Headers;
    };

    class NoInternetCommandTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Popup");
            // The object stays inactive until the retry button is assigned, so the popup goes
            // active fully wired.
            object->SetActive(false);
            m_Popup = object->AddComponent<Scripts::Runtime::Boothstrap::ZelvanStandAloneErrorPopup>();
            m_Popup->m_RetryButton = Engine::SceneObject::Create("Retry", object)->AddComponent<Engine::UI::Button>();
            object->SetActive(true);
            NoInternetTexts texts;
            texts.Caption = TextReference::Create("No connection");
            texts.NetworkError = TextReference::Create("Check your network.");
            // The null becomes an empty analytics resolver, which is fine here because the wait
            // never calls it. The 9300 is the command's own priority and is distinct from the
            // popup entry's 0.
            m_Command = std::make_unique<NoInternetCommand>(9300, std::vector<CommandCategories>{}, texts, m_Popup,
                                                            nullptr, m_Quit.Token());
        }

        // Declared first, so it exists before the scene objects are created and is destroyed after
        // the other members.
        Engine::Testing::HeadlessRuntime m_Runtime;
        // Its token is given to the command, which lets a test end a wait from outside.
        Engine::CancellationTokenSource m_Quit;
        Scripts::Runtime::Boothstrap::ZelvanStandAloneErrorPopup* m_Popup = nullptr;
        std::unique_ptr<NoInternetCommand> m_Command;
        FakeConnectivity m_Connectivity;
    };
} // namespace

TEST_F(NoInternetCommandTest, ConnectedOrWithoutAServiceThereIsNothingToWaitFor)
{
    // The fake is still disconnected at this point, and the null service alone makes the task
    // complete.
    EXPECT_TRUE(m_Command->WaitForConnectionAsync(nullptr).IsCompletedSuccessfully());
    m_Connectivity.State = ConnectivityState::Connected;
    EXPECT_TRUE(m_Command->WaitForConnectionAsync(&m_Connectivity).IsCompletedSuccessfully());
    // Neither call may have left an entry on the popup.
    EXPECT_EQ(m_Popup->CurrentEntry(), nullptr);
}

TEST_F(NoInternetCommandTest, ShowsTheConnectionErrorUntilTheServiceIsConnected)
{
    const Engine::Task<> wait = m_Command->WaitForConnectionAsync(&m_Connectivity);
    // Several frames pass without a change of state, to show that time alone doesn't end the wait.
    m_Runtime.RunFrames(5);
    ASSERT_TRUE(wait.IsPending());
    ASSERT_NE(m_Popup->CurrentEntry(), nullptr);
    EXPECT_EQ(m_Popup->CurrentEntry()->Priority, 0);
    EXPECT_EQ(m_Popup->CurrentEntry()->Caption.Value(), "No connection");
    EXPECT_EQ(m_Popup->CurrentEntry()->Message.Value(), "Check your network.");
    // An empty callback means the entry offers no retry; only the service's state can clear it.
    EXPECT_FALSE(m_Popup->CurrentEntry()->RetryCallback);

    m_Connectivity.State = ConnectivityState::Connected;
    // One frame is enough: the coroutine resumes, sees the connected state, leaves the loop and
    // pops the entry.
    m_Runtime.RunFrames(1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_EQ(m_Popup->CurrentEntry(), nullptr);
}

TEST_F(NoInternetCommandTest, TheCommandsTokenEndsTheWaitAndTakesTheErrorAway)
{
    const Engine::Task<> wait = m_Command->WaitForConnectionAsync(&m_Connectivity);
    m_Runtime.RunFrames(2);
    // The service still reports no connection, so the token is the only thing that can end this
    // wait.
    m_Quit.Cancel();
    m_Runtime.RunFrames(1);
    // Ends as cancelled, not as successful, so a caller can tell it from a restored connection.
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_EQ(m_Popup->CurrentEntry(), nullptr);
}

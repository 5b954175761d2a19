/*
 * Runs a FeatureFlagsService against a fake game-state store and compares three views of every
 * write: what a listener was told, what the store holds and what a later service reads back. The
 * store and the main listener belong to the fixture, while the service is replaced at each call of
 * Fresh(), so a second call within a test stands for a restart. Tests that need a stored value put
 * it into the store before that call.
 */
#include "game/Backend/FeatureFlagsService.h"

#include "game/Backend/IFeatureFlagsChangeListener.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/FakeGameStateData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

using Scripts::Runtime::Backend::FeatureFlagsService;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
    using StoredFlags = Scripts::Testing::FakeGameStateData;

    class Listener final : public Scripts::Runtime::Backend::IFeatureFlagsChangeListener
    {
    public:
        // One string per call, such as "remote_logs on" for true, so a single ElementsAre checks
        // flag, value, order and number of calls together.
        void HandleFeatureFlagChanged(const std::string& flagKey, bool newValue) override
        {
            Heard.push_back(flagKey + (newValue ? " on" : " off"));
        }
        std::vector<std::string> Heard;
    };

    class FeatureFlagsServiceTest : public ::testing::Test
    {
    protected:
        FeatureFlagsServiceTest()
        {
            m_Context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&Stored}});
        }

        FeatureFlagsService& Fresh()
        {
            // The assignment destroys the previous service, so a reference from an earlier Fresh()
            // must not be used after the next one.
            m_Flags = std::make_unique<FeatureFlagsService>();
            m_Flags->Initialize(m_Context);
            m_Flags->RegisterListener(&Heard);
            return *m_Flags;
        }

        // The store and the listener are declared before the service, which holds pointers to
        // them: members die in reverse order, so the service goes first.
        StoredFlags Stored;
        Listener Heard;

    private:
        Scripts::Testing::FakeGameContext m_Context;
        std::unique_ptr<FeatureFlagsService> m_Flags;
    };
} // namespace

TEST_F(FeatureFlagsServiceTest, AFlagSwitchedOnIsStoredToldOnceAndReadBackAfterARestart)
{
    FeatureFlagsService& flags = Fresh();
    EXPECT_FALSE(flags.IsFeatureEnabled("remote_logs"));
    EXPECT_THAT(Stored.Flags, IsEmpty());

    flags.SetFeatureFlag("remote_logs", true);
    // Repeating the value must be silent: two calls, one entry heard.
    flags.SetFeatureFlag("remote_logs", true);
    EXPECT_THAT(Heard.Heard, ElementsAre("remote_logs on"));
    EXPECT_TRUE(Stored.Flags.at("remote_logs"));

    // Cleared so that the checks below see only what the restarted service tells.
    Heard.Heard.clear();
    FeatureFlagsService& restarted = Fresh();
    EXPECT_TRUE(restarted.IsFeatureEnabled("remote_logs"));
    EXPECT_THAT(Heard.Heard, IsEmpty());

    restarted.SetFeatureFlag("remote_logs", false);
    EXPECT_THAT(Heard.Heard, ElementsAre("remote_logs off"));
    EXPECT_FALSE(Stored.Flags.at("remote_logs"));
}

// An absent flag reads as false, yet setting it to false still counts as a change for the
// listeners; only the store stays untouched.
TEST_F(FeatureFlagsServiceTest, ANeverStoredFlagSwitchedOffTellsTheListenersButStoresNothing)
{
    FeatureFlagsService& flags = Fresh();
    flags.SetFeatureFlag("remote_logs", false);
    EXPECT_THAT(Heard.Heard, ElementsAre("remote_logs off"));
    EXPECT_THAT(Stored.Flags, IsEmpty());
}

TEST_F(FeatureFlagsServiceTest, AValueEqualToTheStoredOneTellsNobody)
{
    Stored.Flags["remote_logs"] = true;
    FeatureFlagsService& flags = Fresh();
    // Not read in this run yet: the stored value decides.
    flags.SetFeatureFlag("remote_logs", true);
    EXPECT_THAT(Heard.Heard, IsEmpty());
}

TEST_F(FeatureFlagsServiceTest, AnUnregisteredListenerAndADeinitializedServiceTellNobody)
{
    FeatureFlagsService& flags = Fresh();
    Listener twice;
    flags.RegisterListener(&twice);
    flags.RegisterListener(&twice);
    flags.SetFeatureFlag("a", true);
    // Registrations are counted, not merged: registered twice, the listener hears "a" twice, and
    // one unregistering takes away one of the two, so "b" comes once.
    EXPECT_THAT(twice.Heard, ElementsAre("a on", "a on"));
    flags.UnregisterListener(&twice);
    flags.SetFeatureFlag("b", true);
    EXPECT_THAT(twice.Heard, ElementsAre("a on", "a on", "b on"));
    flags.DeInitialize();
    flags.SetFeatureFlag("c", true);
    // After DeInitialize "c" reaches nobody: the counts stay at three (a, a, b) here and at two
    // (a, b) for the fixture's listener.
    EXPECT_EQ(twice.Heard.size(), 3u);
    EXPECT_EQ(Heard.Heard.size(), 2u);
}

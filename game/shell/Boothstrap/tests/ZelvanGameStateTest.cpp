/*
 * Checks which features ZelvanGameState opens for a given arena and tutorial progress, and how its
 * running, initialised and restarted flags change from construction through Initialised to Start.
 * Progress comes from fake services registered in the context's container, so a test sets the
 * fakes and reads the gates. The restart flag and the message subscriptions are static, and the
 * fixture resets them before and after each test.
 */
#include "game/Boothstrap/ZelvanGameState.h"
#include "StartFixture.h"
#include "framework/Core/Messages.h"
#include "framework/Core/Services/PrioritizedDependencyManager.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Events/ChannelId.h"

#include <gtest/gtest.h>

using namespace Scripts::Runtime::Boothstrap;
using StartTesting::FakeBattleProgress;
using StartTesting::FakeTutorials;

namespace
{
    using Korvel::Framework::Core::IService;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<IService>;

    // A context with a container and nothing else.
    using FakeContext = Scripts::Runtime::Boothstrap::ServiceContainerGameContext;

    // One row of the gate table: the progress to set up, the expected gates and a name for the
    // failure text.
    struct GateCase
    {
        const char* Name;
        bool Debug;
        bool RepairCastle;
        int32_t MaxArenaReached;
        // AutoFight, FightSpeedup, Pass, Skip, Trophy, KillerChest, SlayerChest, navigation of the
        // shop and of the trophy screen.
        bool Expected[9];
    };

    class ZelvanGameStateTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ZelvanGameState::ResetStatics();
            Korvel::Framework::Core::Messages::Reset();
        }
        void TearDown() override
        {
            ZelvanGameState::ResetStatics();
            // The start test subscribes a lambda that refers to a local counter, so the
            // subscription must not live on into another test.
            Korvel::Framework::Core::Messages::Reset();
        }

        // A game state over the given progress, initialised.
        std::unique_ptr<ZelvanGameState> Initialised(bool repairCastle, int32_t maxArenaReached)
        {
            if (repairCastle)
                m_Tutorials.SetCompleted("RepairCastle");
            m_Battles.State.ArenaProgres.MaxArenaReached = maxArenaReached;
            // The container is given the addresses of the fixture's own fakes, so a test can still
            // change the progress after the state has been built.
            m_Context.DependencyManager().Register(std::vector<Descriptor>{&m_Tutorials, &m_Battles});
            auto state = std::make_unique<ZelvanGameState>(m_Context);
            state->Initialised();
            return state;
        }

        FakeContext m_Context;
        FakeTutorials m_Tutorials;
        FakeBattleProgress m_Battles;
    };
} // namespace

TEST_F(ZelvanGameStateTest, GatesFollowArenaAndTutorialProgress)
{
    // The rows fix the thresholds. Trophy, KillerChest and the trophy screen open at arena 1,
    // SlayerChest at 3 and AutoFight at 4. The repaired castle opens FightSpeedup, Pass, Skip and
    // the shop whatever the arena. Debug opens the first four gates but no chest and no
    // navigation. At arena 3, for example, AutoFight is still false while SlayerChest is already
    // true.
    const GateCase cases[] = {
        {"new player", false, false, 0, {false, false, false, false, false, false, false, false, false}},
        {"new player in debug", true, false, 0, {true, true, true, true, false, false, false, false, false}},
        {"first arena", false, false, 1, {false, false, false, false, true, true, false, false, true}},
        {"arena 2", false, false, 2, {false, false, false, false, true, true, false, false, true}},
        {"arena 3", false, false, 3, {false, false, false, false, true, true, true, false, true}},
        {"arena 4", false, false, 4, {true, false, false, false, true, true, true, false, true}},
        {"castle repaired", false, true, 0, {false, true, true, true, false, false, false, true, false}},
    };
    for (const GateCase& c : cases)
    {
        // Built anew for each row, so no completed tutorial or registered service is left over
        // from the row before.
        FakeContext context;
        FakeTutorials tutorials;
        FakeBattleProgress battles;
        if (c.RepairCastle)
            tutorials.SetCompleted("RepairCastle");
        battles.State.ArenaProgres.MaxArenaReached = c.MaxArenaReached;
        context.DependencyManager().Register(std::vector<Descriptor>{&tutorials, &battles});
        ZelvanGameState state(context);
        state.SetDebug(c.Debug);
        state.Initialised();

        // Must keep the order of GateCase::Expected, since the two arrays are compared by index
        // and a failure reports only that index.
        const bool actual[9] = {state.AutoFightEnabled(),
                                state.FightSpeedupEnabled(),
                                state.PassEnabled(),
                                state.SkipEnabled(),
                                state.TrophyEnabled(),
                                state.KillerChestEnabled(),
                                state.SlayerChestEnabled(),
                                state.NavigationUnlocked(GameNavigation::Shop),
                                state.NavigationUnlocked(GameNavigation::Trophy)};
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(actual[i], c.Expected[i]) << c.Name << ", gate " << i;
        // The castle follows the tutorial alone: the debug row expects it to stay locked.
        EXPECT_EQ(state.CastleUnlocked(), c.RepairCastle) << c.Name;
        EXPECT_EQ(state.Debug(), c.Debug) << c.Name;
    }
}

TEST_F(ZelvanGameStateTest, TheRepairedCastleUnlocksEveryTabButTheTrophyScreen)
{
    // At arena 0 only the tutorial can open anything, so the trophy screen, which needs an arena,
    // stays closed.
    auto state = Initialised(true, 0);
    for (GameNavigation tab :
         {GameNavigation::Shop, GameNavigation::Cards, GameNavigation::Battle, GameNavigation::Map})
        EXPECT_TRUE(state->NavigationUnlocked(tab)) << static_cast<int>(tab);
    EXPECT_FALSE(state->NavigationUnlocked(GameNavigation::Trophy));
}

TEST_F(ZelvanGameStateTest, GatesAreReadFreshOnEveryCall)
{
    auto state = Initialised(false, 0);
    EXPECT_FALSE(state->TrophyEnabled());
    // Changed behind the state's back, with no message and no second Initialised. A value stored
    // earlier would still say false.
    m_Battles.State.ArenaProgres.MaxArenaReached = 1;
    EXPECT_TRUE(state->TrophyEnabled());
}

TEST_F(ZelvanGameStateTest, WithoutProgressServicesEveryGateIsClosed)
{
    // Nothing has been registered in this context, so missing services have to count as no
    // progress and must not make the calls fail.
    ZelvanGameState state(m_Context);
    state.Initialised();
    EXPECT_FALSE(state.TrophyEnabled());
    EXPECT_FALSE(state.FightSpeedupEnabled());
    EXPECT_FALSE(state.NavigationUnlocked(GameNavigation::Cards));
}

TEST_F(ZelvanGameStateTest, StartRunsTheGameClearsTheRestartAndTellsEveryone)
{
    int started = 0;
    Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::GAME_STARTED,
                                                 Engine::Delegate<void()>([&started] { ++started; }));
    // Set before any state exists, which shows that the flag belongs to the class and not to an
    // instance.
    ZelvanGameState::SetRestarted(true);
    ZelvanGameState state(m_Context);
    EXPECT_TRUE(state.WasRestarted()) << "the restart survives the context";
    EXPECT_FALSE(state.GameRunning());
    EXPECT_FALSE(state.GameInitialised());

    // Initialising leaves the restart flag standing, so code that runs between here and Start can
    // still ask for it.
    state.Initialised();
    EXPECT_TRUE(state.GameInitialised());
    EXPECT_TRUE(state.WasRestarted());
    state.Start();
    EXPECT_TRUE(state.GameRunning());
    EXPECT_FALSE(state.WasRestarted());
    // No frame runs after Start, so the message has to reach its subscribers within the call
    // itself.
    EXPECT_EQ(started, 1);
}

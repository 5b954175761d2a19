/*
 * Checks when a danger zone starts an ambush and what the fight's outcome does to the hero.
 * Entering the zone schedules an attack within a time window; the tests move a manual clock and
 * give the zone its update by hand, and a due attack interacts with the map object, whose battle
 * step is a fake. A loss shows up as a recorded move on the fake map, while entering and leaving
 * arrive as messages. Services and components must be in place before the object is initialized,
 * and the message subscriptions are shared state that the fixture resets after each test.
 */
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "framework/Testing/ManualClock.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Interaction/BattleInteractionResult.h"
#include "game/Interaction/Behaviours/SuddenEngagementBehaviour.h"
#include "game/Interaction/Behaviours/SuddenEngagementCheckpoint.h"
#include "game/Interaction/IInteractionBehaviour.h"
#include "game/Interaction/IInteractionMap.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Interaction/MapInteractableObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace Scripts::Runtime::Interaction;
using namespace Scripts::Runtime::Interaction::Behaviours;
using Korvel::Framework::Core::Messages;
using ChannelId = Scripts::Runtime::Events::ChannelId;
using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

namespace
{
    // Stands in for the map and keeps every position the hero is sent to, so an empty list means
    // the hero was left where he was.
    class HeroMoves final : public IInteractionMap
    {
    public:
        ENGINE_DECLARE_BASES(HeroMoves, IInteractionMap);
        const Scripts::Runtime::Map::MapDefinition* CurrentMapDefinition() const override { return nullptr; }
        bool IsWorldMapLoaded() const override { return true; }
        bool RevealArea(Engine::Vector3, Engine::Vector2) override { return false; }
        void MovePlayerToPosition(Engine::Vector3 position) override { Moved.push_back(position); }

        std::vector<Engine::Vector3> Moved;
    };

    // The object's battle: each fight answers the outcome the test sets, or none for a battle
    // called off; while Hold is set the fight waits for the test.
    class Fight final : public Engine::Behaviour<Fight>, public IInteractionBehaviour
    {
    public:
        void Setup(IInteractable*) override {}
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable*) override
        {
            // Counted before any waiting, so a test can see that a held fight has begun although
            // it has not ended.
            ++Fights;
            if (Hold)
            {
                // A new source for each held fight, because one completed earlier would let the
                // next fight through at once. The test ends the wait with Held.TrySetResult.
                Held = Engine::TaskCompletionSource<>();
                Engine::Task<> waiting = Held.GetTask();
                co_await waiting;
            }
            // A battle called off gives an empty result, not a battle result, which keeps it
            // distinct from a loss.
            if (!Outcome.has_value())
                co_return InteractionResult::Empty(false);
            co_return std::make_shared<BattleInteractionResult>(nullptr, *Outcome);
        }

        // True is a win, false a loss and no value a battle called off. A test that sets nothing
        // gets wins.
        std::optional<bool> Outcome = true;
        bool Hold = false;
        Engine::TaskCompletionSource<> Held;
        int Fights = 0;
    };

    class DangerZoneTest : public ::testing::Test
    {
    protected:
        DangerZoneTest()
        {
            // The map and the clock are registered first, since the zone gets them from this
            // context when Target is initialized at the end.
            Context.ServiceLocator().Register(std::vector<Descriptor>{Descriptor(&Map), Descriptor(&Clock)});
            Object = Engine::SceneObject::Create("Ambush", Runtime.MainScene());
            Target = Object->AddComponent<MapInteractableObject>();
            Zone = Object->AddComponent<SuddenEngagementBehaviour>();
            Battle = Object->AddComponent<Fight>();
            Engine::SceneObject* camp = Engine::SceneObject::Create("Camp", Object);
            Checkpoint = camp->AddComponent<SuddenEngagementCheckpoint>();
            Engine::SceneObject* spot = Engine::SceneObject::Create("Spot", camp);
            // These coordinates come back in the loss test as the place the hero is moved to.
            spot->GetTransform()->SetPosition({4, 2, 0});
            Checkpoint->m_RespawnPoint = spot->GetTransform();
            Messages::Subscribe(ChannelId::Map::DANGER_ZONE_ENTERED, [this](bool inside) { Told.push_back(inside); });
            // Initializes the object's steps and hands them the object.
            Target->Initialize(Context);
        }
        // The subscription captures the fixture, so it has to be dropped before the fixture is
        // gone.
        ~DangerZoneTest() override { Messages::Reset(); }

        // Moves the game clock to the time and gives the zone its frame check there.
        void At(float seconds)
        {
            Clock.Frame = seconds;
            Zone->OnUpdate();
            Runtime.RunFrames(2);
        }

        Engine::Testing::HeadlessRuntime Runtime;
        HeroMoves Map;
        Korvel::Framework::Testing::ManualClock Clock;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext Context;
        Engine::SceneObject* Object = nullptr;
        MapInteractableObject* Target = nullptr;
        SuddenEngagementBehaviour* Zone = nullptr;
        Fight* Battle = nullptr;
        SuddenEngagementCheckpoint* Checkpoint = nullptr;
        std::vector<bool> Told;
    };
} // namespace

TEST_F(DangerZoneTest, AFixedWindowWaitsExactlyItsLengthAndAZeroWindowFiresAtTheFirstCheck)
{
    // Equal bounds take the chance out of the delay. Entered at 10 with a wait of 5, the attack is
    // due at 15: nothing at 14.99, one fight at 15.
    Zone->m_AttackTimeWindow = {5, 5};
    Clock.Frame = 10;
    Zone->OnEntered();
    EXPECT_EQ(Told, (std::vector<bool>{true}));
    At(14.99f);
    EXPECT_EQ(Battle->Fights, 0);
    At(15.0f);
    EXPECT_EQ(Battle->Fights, 1);

    Zone->m_AttackTimeWindow = {0, 0};
    // Leaving and entering again starts a new wait under the zero window. Entered at 15 it is due
    // at 15, so a check at the same clock time already fires.
    Zone->OnExited();
    Zone->OnEntered();
    At(15.0f);
    EXPECT_EQ(Battle->Fights, 2);
}

TEST_F(DangerZoneTest, TimeWithTheMapHiddenDoesNotCountAndOutsideTheZoneVisibilityIsIgnored)
{
    Zone->m_AttackTimeWindow = {6, 6};
    // Sent while the hero is outside, so it must not pause the zone. Had it counted, all 6 seconds
    // would still be left at 112 and the attack would come at 118, not 116.
    Messages::Publish(ChannelId::Map::CHANGE_VISIBILITY, false);
    Clock.Frame = 100;
    Zone->OnEntered();
    At(102);
    // The clock stands at 102, so 2 of the 6 seconds are used up and 4 remain. Shown again at 112,
    // the zone is due at 112 + 4 = 116.
    Messages::Publish(ChannelId::Map::CHANGE_VISIBILITY, false);
    At(112);
    EXPECT_EQ(Battle->Fights, 0) << "paused";
    Messages::Publish(ChannelId::Map::CHANGE_VISIBILITY, true);
    At(115.9f);
    EXPECT_EQ(Battle->Fights, 0);
    At(116);
    EXPECT_EQ(Battle->Fights, 1) << "four seconds after the map shows again";
}

TEST_F(DangerZoneTest, OutsideTheZoneNothingFires)
{
    Zone->m_AttackTimeWindow = {1, 1};
    Zone->OnEntered();
    Zone->OnExited();
    EXPECT_EQ(Told, (std::vector<bool>{true, false}));
    // Far beyond the one-second window, so a schedule that survived the exit would have fired by
    // now.
    At(50);
    EXPECT_EQ(Battle->Fights, 0);
}

TEST_F(DangerZoneTest, ALossPutsTheHeroBackAtTheCheckpointAndAWinOnlySchedulesAgain)
{
    Zone->m_AttackTimeWindow = {2, 2};
    // Raises the checkpoint's event by hand, as if the hero had walked in. It comes before the
    // fights so that a loss has a place to send him.
    Checkpoint->CheckpointEntered.Invoke(Checkpoint);
    Zone->OnEntered();
    At(2);
    EXPECT_EQ(Battle->Fights, 1);
    EXPECT_TRUE(Map.Moved.empty()) << "a win leaves the hero where he is";
    EXPECT_TRUE(Zone->IsScheduled());

    Battle->Outcome = false;
    // Each fight schedules the next one 2 seconds on, which gives the times 2, 4 and 6 for the
    // win, the loss and the battle called off.
    At(4);
    EXPECT_EQ(Battle->Fights, 2);
    ASSERT_EQ(Map.Moved.size(), 1u);
    EXPECT_FLOAT_EQ(Map.Moved[0].x, 4);
    EXPECT_FLOAT_EQ(Map.Moved[0].y, 2);
    EXPECT_TRUE(Zone->IsScheduled());

    Battle->Outcome.reset();
    At(6);
    EXPECT_EQ(Battle->Fights, 3);
    EXPECT_EQ(Map.Moved.size(), 1u) << "a battle called off moves nobody";
    EXPECT_TRUE(Zone->IsScheduled());
}

TEST_F(DangerZoneTest, AnAmbushOnABusyObjectCountsAsNoBattleAndSchedulesAgain)
{
    Zone->m_AttackTimeWindow = {1, 1};
    Checkpoint->CheckpointEntered.Invoke(Checkpoint);
    Battle->Hold = true;
    // Set to a loss with a checkpoint already entered, so if the ambush were wrongly taken for a
    // lost battle the hero would be moved and the test would notice.
    Battle->Outcome = false;
    auto running = Target->InteractAsync();
    ASSERT_EQ(Battle->Fights, 1) << "the player's own fight is under way";
    Zone->OnEntered();
    At(1);
    EXPECT_EQ(Battle->Fights, 1) << "the busy object fights no second battle";
    EXPECT_TRUE(Map.Moved.empty());
    EXPECT_TRUE(Zone->IsScheduled()) << "the zone goes on";
    // Releases the held fight. Without this the await below would never finish, and the player's
    // interaction would still be open when the fixture ends.
    Battle->Held.TrySetResult();
    Runtime.Await(running);
}

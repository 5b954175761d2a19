/*
 * Drives the hero's tap navigation on a small scripted map and checks what it does to the mover,
 * the wallet, the marker objects and the published messages. A tap travels from the fixture
 * through the camera into the scripted input, and the navigation answers by asking the mover for a
 * path or a walk. On a restricted map the first tap previews a path with its cost and a second one
 * nearby confirms it, while a free map walks at once. Later tests destroy the navigation or the
 * tapped object while a wait is still open. Services must be registered and the balance set before
 * Initialize, which the fixture's constructor and Start take care of.
 */
#include "game/Map/PlayerMapNavigation.h"

#include "engine/assets/SceneDocument.h"
#include "engine/async/Awaiters.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/SceneManager.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/world2d/Collider2D.h"
#include "engine/world2d/Grid.h"
#include "engine/world2d/Layers.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Messages.h"
#include "framework/Screens/InputBlocker.h"
#include "framework/Testing/ManualClock.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Input/IInputService.h"
#include "game/Interaction/Behaviours/TriggerPickupEventPickupBehaviour.h"
#include "game/Interaction/IFocusable.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Map/IPlayerMapMovementPointsService.h"
#include "game/Map/IWorldMapMovement.h"
#include "game/Map/MapContent.h"
#include "game/Map/ZelvanWorldMap.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/Screens/ZelvanScreenHolder.h"
#include "game/Settings/SettingsManager.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include "ScriptedInput.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace Engine;
using namespace Scripts::Runtime::Map;
namespace Interaction = Scripts::Runtime::Interaction;
using Korvel::Framework::Core::IService;
using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Input::PointerData;
using MapChannel = ::Scripts::Runtime::Events::ChannelId::Map;
using Korvel::Framework::Currencies::GameCurrency;
using Scripts::Testing::FakeWallet;

namespace
{
    using MapTests::ScriptedInput;

    // Joins the points service and the wallet: the currency carries this id and the balance is
    // stored under it.
    constexpr int32_t PointsId = 7;
    // Green marks what the balance can pay for and red what it cannot, on the marker's cross as
    // well as on the path line.
    const Color Green{0, 1, 0, 1};
    const Color Red{1, 0, 0, 1};

    // 10 March 2026 at noon, 100 seconds into the game.
    Korvel::Framework::Testing::ManualClock WalkClock()
    {
        Korvel::Framework::Testing::ManualClock clock(DateTime(2026, 3, 10, 12, 0, 0));
        clock.Frame = 100;
        return clock;
    }

    // Stands in for the movement points service. The currency is the part the tests use; the other
    // members do nothing or return fixed values.
    class Points final : public Scripts::Runtime::Services::AutoHeal::IPlayerMapMovementPointsService
    {
    public:
        ENGINE_DECLARE_BASES(Points, Scripts::Runtime::Services::AutoHeal::IPlayerMapMovementPointsService);
        void MapMovementPointsRefill() override {}
        void BulkMapMovementPointsRefill() override {}
        float GetBulkRefillGemCostMultiplier() override { return -1; }
        int32_t GetMovementRefillCost(int32_t& index, bool) override
        {
            index = -1;
            return -1;
        }
        float GetRemainingSecondsToNextMapMovementPoints() override { return 0; }
        // Gives out the address of the member, and OnEstimate compares that address, so the
        // navigation has to publish this very object.
        const GameCurrency* GetMapMovementPointsID() override { return &Currency; }
        void ResetMapMovementPoints() override {}
        void ResetMovementPointsRefreshTime() override {}

        GameCurrency Currency;
    };

    // A hero mover on open ground: a search finds the path it is told to (or straight to the
    // destination) and holds it; walking covers Speed units of it per frame.
    class ScriptedMover final : public Behaviour<ScriptedMover>, public IWorldMapMovement
    {
    public:
        ENGINE_DECLARE_BASES(ScriptedMover, IWorldMapMovement);

        // Speed is in units per frame, so it is scaled by 60 to a speed per second. The direction
        // is fixed along x, whatever the path.
        Vector2 Velocity() const override { return m_Walking ? Vector2{Speed * 60, 0} : Vector2{}; }
        Vector3 WorldPosition() const override { return At; }
        bool ReachedEnd() const override { return m_Path.empty(); }
        bool CanMove() const override { return true; }
        bool Moving() const override { return m_Walking; }
        // Returns the hero's position followed by the corners still ahead, with their summed
        // length: from 0 over 1.7 to 3.4 that is three points and 3.4. The points are handed out
        // by reference to a member that the next call refills, so a caller must not keep them.
        std::pair<const std::vector<Vector3>&, float> GetRemainingPath() override
        {
            m_Remaining.clear();
            float length = 0;
            if (!m_Path.empty())
            {
                m_Remaining.push_back(At);
                m_Remaining.insert(m_Remaining.end(), m_Path.begin(), m_Path.end());
                for (size_t i = 1; i < m_Remaining.size(); ++i)
                    length += Vector3::Distance(m_Remaining[i - 1], m_Remaining[i]);
            }
            // Imitates a search that found no way: the points stay, but the length is infinite and
            // no cost can be derived from it.
            if (EndlessLength)
                length = std::numeric_limits<float>::infinity();
            return {m_Remaining, length};
        }
        Task<> MoveToDestinationAsync(Vector2 position, CancellationToken) override
        {
            MoveToDestination(position);
            // Ends when walking stops, be it by arrival or by Stop. The cancellation token is not
            // looked at here.
            while (m_Walking)
                co_await NextFrame();
        }
        // The ground ends at x = 50; tests tap x = 60 to miss it.
        bool IsNavigablePosition(Vector3 position) const override { return position.x < 50; }
        Task<bool> IsNavigablePositionAsync(Vector3 position, Vector3) override
        {
            co_return IsNavigablePosition(position);
        }
        bool TryClosestWalkablePosition(Vector3 position, Vector3& result) const override
        {
            result = position;
            return true;
        }
        void StartMoveToSelectedDestination() override
        {
            // Counts each request, even one without a path, so tests can tell "not asked to walk"
            // from "asked but had nowhere to go".
            ++Starts;
            m_Walking = !m_Path.empty();
        }
        Task<> FindPathToDestinationAsync(Vector2 position, CancellationToken) override
        {
            // Counted before the wait, so a search still running is already visible to the tests.
            ++Searches;
            // With 0 frames the loop never suspends and the path is there as soon as the tap
            // returns, which lets most tests check a preview without running a frame.
            for (int frame = 0, frames = SearchFrames; frame < frames; ++frame)
                co_await NextFrame();
            // A finished search halts the hero and replaces the old path; walking needs a separate
            // start.
            m_Walking = false;
            m_Path = NextPath ? *NextPath : std::vector<Vector3>{{position.x, position.y, 0}};
            co_return;
        }
        Task<std::optional<WorldMapPath>> CalculatePathAsync(Vector3, Vector3, CancellationToken, float) override
        {
            co_return std::nullopt;
        }
        void CalculatePath(Vector3, Vector3, std::function<void(std::optional<WorldMapPath>)>, float) override {}
        // Without clearPath the hero halts but the path survives, so a later start can continue
        // it.
        void Stop(bool clearPath) override
        {
            m_Walking = false;
            if (clearPath)
                m_Path.clear();
        }
        void MoveToDestination(Vector2 position) override
        {
            // Direct walks are recorded here and searches in Searches, which shows whether the
            // navigation took the free or the previewed route.
            Destinations.push_back(position);
            m_Path = {{position.x, position.y, 0}};
            m_Walking = true;
        }

        bool HoldsPath() const { return !m_Path.empty(); }

        Vector3 At;
        float Speed = 0.5f;
        // When unset, a search leads straight to the requested position.
        std::optional<std::vector<Vector3>> NextPath;
        bool EndlessLength = false;
        // Frames a search takes.
        int SearchFrames = 0;
        int Searches = 0;
        int Starts = 0;
        std::vector<Vector2> Destinations;

    protected:
        void Update() override
        {
            // The frame's distance is a budget that may pass several corners. At 0.5 a frame from
            // x = 1.5, 0.2 goes to the corner at 1.7 and the other 0.3 carries the hero on to 2.0.
            float left = m_Walking ? Speed : 0.0f;
            while (left > 0 && !m_Path.empty())
            {
                const Vector3 next = m_Path.front();
                const float distance = Vector3::Distance(At, next);
                // Also takes a corner the hero already stands on. The division below is therefore
                // reached only with a distance above the remaining budget, never with zero.
                if (distance <= left)
                {
                    At = next;
                    left -= distance;
                    m_Path.erase(m_Path.begin());
                }
                else
                {
                    At = At + (next - At) * (left / distance);
                    left = 0;
                }
            }
            // An empty path ends the walk in the same frame, which is what the waiting tasks look
            // for.
            if (m_Path.empty())
                m_Walking = false;
        }

    private:
        std::vector<Vector3> m_Path;
        std::vector<Vector3> m_Remaining;
        bool m_Walking = false;
    };

    // A map object that counts its uses and its highlight.
    class CountingObject final : public Behaviour<CountingObject, Interaction::MapInteractableObject>
    {
    public:
        void Interact() override { ++Uses; }
        void SetFocus(bool focused) override { Focused = focused; }
        int Uses = 0;
        bool Focused = false;
    };

    // A map object whose uses and highlight are counted outside it, to be read once it is gone.
    class ReportingObject final : public Behaviour<ReportingObject, Interaction::MapInteractableObject>
    {
    public:
        // Both pointers must be set before the object is tapped; they are followed unchecked.
        void Interact() override { ++*Uses; }
        void SetFocus(bool focused) override { *Focused = focused; }
        // Points to variables of the test, so the counts can still be read after the object is
        // destroyed.
        int* Uses = nullptr;
        bool* Focused = nullptr;
    };

    // The movement settings as the game reads them: "MapMovementSettings" with a step cost of 2.
    class MovementSettings : public Scripts::Testing::SettingsRegistryLoad
    {
    public:
        MovementSettings()
            : SettingsRegistryLoad("MapMovementSettings",
                                   Json{{"$type", "MapMovementPointsSettings"}, {"ID", NewId()}, {"StepCost", 2}})
        {
        }
    };

    using Context = Scripts::Runtime::Boothstrap::ServiceContainerGameContext;

    // A hero on a restricted map with 1 x 1 cells: path 3.4 long, 2 points a unit.
    class PlayerMapNavigationTest : public ::testing::Test
    {
    protected:
        PlayerMapNavigationTest()
        {
            // Subscriptions are global. Any left by another test would still be called, so the
            // slate is wiped before this fixture adds its own.
            Messages::Reset();
            // Layer names are global as well. Object finds its layer by the name "Map", so that
            // name has to be set before an object is made.
            World2D::Layers::SetNames(
                {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "Player", "Map", "Building"});
            points.Currency.SetId(PointsId);
            maps.Restricted = true;
            auto& services = context.DependencyManager();
            using Descriptor = Korvel::Framework::Core::DependencyDescriptor<IService>;
            // The services are members of the fixture and registered by address. They must all be
            // in place before Start passes the context to the navigation.
            services.Register(Descriptor(&input));
            services.Register(Descriptor(&clock));
            services.Register(Descriptor(&points));
            services.Register(Descriptor(&wallet));
            services.Register(Descriptor(&maps));

            SceneObject* root = SceneObject::Create("WorldMap");
            world = root->AddComponent<ZelvanWorldMap>();
            SceneObject* gridObject = SceneObject::Create("Grid", root);
            world->m_MapGrid = gridObject->AddComponent<World2D::Grid>();
            maps.World = world;

            SceneObject* cameraObject = SceneObject::Create("MapCamera");
            // Ten units in front of the z = 0 plane on which the hero, the objects and the taps
            // lie.
            cameraObject->GetTransform()->SetPosition({0, 0, -10});
            camera = cameraObject->AddComponent<Render::Camera>();

            hero = SceneObject::Create("Hero");
            mover = hero->AddComponent<ScriptedMover>();
            navigation = hero->AddComponent<PlayerMapNavigation>();
            marker = SceneObject::Create("Target");
            cross = SceneObject::Create("Cross", marker)->AddComponent<Render::SpriteRenderer>();
            flag = SceneObject::Create("Flag");
            line = SceneObject::Create("Path")->AddComponent<Render::LineRenderer>();
            navigation->m_MapCamera = camera;
            navigation->m_Target = marker->GetTransform();
            navigation->m_TargetCross = cross;
            navigation->m_TargetFlag = flag->GetTransform();
            navigation->m_LineRender = line;

            Messages::Subscribe(MapChannel::CURRENCY_ESTIMATE_LOSS, {this, &PlayerMapNavigationTest::OnEstimate});
            Messages::Subscribe(MapChannel::NO_MOVEMENT_POINTS, {this, &PlayerMapNavigationTest::OnNoPoints});
            Messages::Subscribe(MapChannel::RECENTER_CAMERA, {this, &PlayerMapNavigationTest::OnRecenter});
            // Two pieces of 1.7 along x, used for every search whatever point was tapped, unless a
            // test sets another path.
            mover->NextPath = std::vector<Vector3>{{1.7f, 0, 0}, {3.4f, 0, 0}};
        }
        ~PlayerMapNavigationTest() override
        {
            // The handlers point into this fixture, so they have to go before its members do.
            Messages::Reset();
            World2D::Layers::Reset();
        }

        void Start(int32_t balance)
        {
            // Set before Initialize, so the navigation never starts with an unknown balance.
            wallet.Balances[PointsId] = balance;
            navigation->Initialize(context);
        }

        void Tap(Vector3 world, bool overUI = false)
        {
            // Goes through the same camera the navigation holds, so a world point turned into a
            // screen point leads back to the same place on the map.
            const Vector3 screen = camera->WorldToScreenPoint(world);
            input.Click.Invoke(PointerData{{screen.x, screen.y, 0}, overUI});
        }

        // Runs frames until the navigation stops walking; each frame's spending is checked
        // against the balance seen before it.
        int32_t WalkAndCount()
        {
            int32_t spent = 0;
            // Runs at least one frame even when the hero stands still, and gives up after 200 so
            // that a walk that never ends fails the check below instead of hanging.
            for (int frame = 0; frame < 200 && (frame == 0 || navigation->IsMoving()); ++frame)
            {
                const int32_t before = Balance();
                runtime.RunFrames(1);
                const int32_t paid = before - Balance();
                // Paying no more than was there before the frame means the balance never drops
                // below zero.
                EXPECT_LE(paid, before) << "frame " << frame;
                spent += paid;
            }
            EXPECT_FALSE(navigation->IsMoving());
            return spent;
        }

        int32_t Balance() { return wallet.Balances[PointsId]; }
        // -1 stands for no estimate at all, which differs from a published 0.
        int32_t LastEstimate() const { return estimates.empty() ? -1 : estimates.back(); }

        // A map object one unit across at the position, clickable on the map layer.
        template <typename Interactable = CountingObject>
        Interactable* Object(Vector3 at, float radius, bool eventPickup = false)
        {
            // All objects share one name; tests tell them apart by the returned pointer.
            SceneObject* object = SceneObject::Create("Chest");
            object->SetLayer(World2D::Layers::NameToLayer("Map"));
            object->GetTransform()->SetPosition(at);
            object->AddComponent<World2D::BoxCollider2D>();
            auto* interactable = object->AddComponent<Interactable>();
            interactable->m_InteractionRadius = radius;
            // The extra behaviour makes the object an event pickup, which the navigation can use
            // from a little farther away without a walk.
            if (eventPickup)
                object->AddComponent<Interaction::Behaviours::TriggerPickupEventPickupBehaviour>();
            return interactable;
        }

        void OnEstimate(GameCurrency* currency, int32_t estimate)
        {
            EXPECT_EQ(currency, &points.Currency);
            estimates.push_back(estimate);
        }
        void OnNoPoints() { ++noPoints; }
        void OnRecenter() { ++recentres; }

        // Members are destroyed in reverse order, so the runtime and its scene go first and the
        // context next, while the services they use still exist.
        ScriptedInput input;
        Korvel::Framework::Testing::ManualClock clock = WalkClock();
        Points points;
        FakeWallet wallet;
        Scripts::Testing::MapServiceStub maps;
        Context context;
        MovementSettings settings;
        Engine::Testing::HeadlessRuntime runtime;
        ZelvanWorldMap* world = nullptr;
        Render::Camera* camera = nullptr;
        SceneObject* hero = nullptr;
        ScriptedMover* mover = nullptr;
        PlayerMapNavigation* navigation = nullptr;
        SceneObject* marker = nullptr;
        Render::SpriteRenderer* cross = nullptr;
        SceneObject* flag = nullptr;
        Render::LineRenderer* line = nullptr;
        std::vector<int32_t> estimates;
        int noPoints = 0;
        int recentres = 0;
    };
} // namespace

TEST_F(PlayerMapNavigationTest, AFirstTapPreviewsThePathAndPublishesItsCost)
{
    Start(10);
    Tap({3.4f, 0, 0});

    EXPECT_EQ(mover->Searches, 1);
    // A preview must not move the hero; the search has run but no start was asked for.
    EXPECT_EQ(mover->Starts, 0);
    EXPECT_TRUE(navigation->IsPathSelected());
    EXPECT_EQ(navigation->PathCostEstimate(), 6); // 3.4 x 2, truncated
    EXPECT_EQ(LastEstimate(), 6);
    EXPECT_TRUE(marker->ActiveSelf());
    // The flag belongs to a confirmed walk and stays hidden during the preview.
    EXPECT_FALSE(flag->ActiveSelf());
    EXPECT_EQ(cross->GetColor(), Green);
    EXPECT_EQ(recentres, 0);
}

TEST_F(PlayerMapNavigationTest, AConfirmedWalkPaysStepByStepNeverMoreThanTheEstimateOrTheBalance)
{
    struct Case
    {
        int32_t Balance;
        float Speed;
        int32_t Spent;
    };
    // The whole path in one frame with 3 points pays 3: a frame spends at most what it saw.
    Start(0);
    // At 0.5 a frame, six frames cover 3.0 units for 6 points, and the last 0.4 would be worth
    // 0.8, which is not charged. The faster hero pays the same 6 in one frame, so the price does
    // not depend on the frame rate.
    for (const Case& test : {Case{10, 0.5f, 6}, Case{10, 3.4f, 6}, Case{3, 3.4f, 3}})
    {
        SCOPED_TRACE(::testing::Message() << test.Balance << " points, " << test.Speed << " a frame");
        // The hero goes back to the origin, and log and estimates are emptied, so each case starts
        // like the first.
        mover->At = {};
        mover->Speed = test.Speed;
        wallet.Log.clear();
        estimates.clear();
        wallet.Balances[PointsId] = test.Balance;
        Tap({3.4f, 0, 0});
        // The same spot again confirms the preview made by the line before.
        Tap({3.4f, 0, 0});
        EXPECT_TRUE(navigation->IsMoving());
        EXPECT_TRUE(flag->ActiveSelf());
        EXPECT_GT(recentres, 0);

        EXPECT_EQ(WalkAndCount(), test.Spent);
        for (const FakeWallet::Entry& entry : wallet.Log)
        {
            // Each payment carries the movement reason and currency, so no step is booked under
            // another heading.
            EXPECT_EQ(entry.Reason, "map_movement");
            EXPECT_EQ(entry.Currency, PointsId);
        }
        // At the end: the preview is done, the marker hidden, the map screen told 0.
        EXPECT_FALSE(mover->HoldsPath());
        EXPECT_FALSE(navigation->IsPathSelected());
        EXPECT_FALSE(marker->ActiveSelf());
        EXPECT_EQ(cross->GetColor(), Green);
        // The last estimate is 0, or the map screen would go on showing a loss for a walk already
        // paid.
        EXPECT_EQ(LastEstimate(), 0);
    }
}

TEST_F(PlayerMapNavigationTest, RunningOutOfPointsStopsTheHeroAndKeepsThePathToConfirmAgain)
{
    Start(2);
    Tap({3.4f, 0, 0});
    // The path costs 6 and the balance is 2, yet the preview is allowed; red tells the player that
    // the hero will not get all the way.
    EXPECT_EQ(cross->GetColor(), Red);
    Tap({3.4f, 0, 0});

    EXPECT_EQ(WalkAndCount(), 2);
    EXPECT_EQ(Balance(), 0);
    // At 2 points a unit, 2 points carry the hero exactly 1 unit.
    EXPECT_NEAR(mover->At.x, 1.0f, 1e-4f);
    // Unlike after an arrival, the path and the preview stay, so that the player can go on with
    // one tap once points are back.
    EXPECT_TRUE(mover->HoldsPath());
    EXPECT_TRUE(navigation->IsPathSelected());
    EXPECT_EQ(cross->GetColor(), Red);
    EXPECT_FALSE(flag->ActiveSelf());
    EXPECT_EQ(LastEstimate(), 0);

    // Confirming again without points moves nothing.
    Tap({3.4f, 0, 0});
    EXPECT_EQ(noPoints, 1);
    // Still the one start of the first confirmation.
    EXPECT_EQ(mover->Starts, 1);
    EXPECT_FALSE(navigation->IsMoving());
}

TEST_F(PlayerMapNavigationTest, ASecondTapConfirmsOnlyNearThePreviewedDestination)
{
    struct Case
    {
        float Offset;
        bool Confirms;
    };
    // Squared 1.44 is within 1.5, squared 1.69 is not.
    Start(10);
    for (const Case& test : {Case{1.2f, true}, Case{1.3f, false}})
    {
        SCOPED_TRACE(test.Offset);
        mover->At = {};
        mover->Starts = 0;
        mover->Searches = 0;
        wallet.Balances[PointsId] = 10;
        Tap({3.4f, 0, 0});
        Tap({3.4f, test.Offset, 0});
        EXPECT_EQ(mover->Starts, test.Confirms ? 1 : 0);
        // A tap too far away counts as a new first tap: it searches again and previews the new
        // spot instead of walking.
        EXPECT_EQ(mover->Searches, test.Confirms ? 1 : 2);
        EXPECT_EQ(navigation->IsMoving(), test.Confirms);
        // Finishes the walk of the confirming case, because taps during a move are ignored and
        // would spoil the next one.
        WalkAndCount();
    }
}

TEST_F(PlayerMapNavigationTest, TapsOverTheInterfaceOnAHiddenMapOrMidMoveAreIgnored)
{
    Start(10);
    struct Case
    {
        const char* What;
        std::function<void()> Tap;
    };
    // Each case closes one gate, taps, and opens the gate again, so the later cases are not
    // blocked by an earlier one. The first two differ in their source: a flag stored in the click
    // itself, and the input service's state at the time of handling.
    const std::vector<Case> cases{
        {"pressed over the interface",
         [this] {
             Tap({2, 0, 0}, true);
         }},
        {"pointer over the interface now",
         [this]
         {
             input.OverUI = true;
             Tap({2, 0, 0});
             input.OverUI = false;
         }},
        {"hidden map",
         [this]
         {
             Messages::Publish(MapChannel::CHANGE_VISIBILITY, false);
             Tap({2, 0, 0});
             Messages::Publish(MapChannel::CHANGE_VISIBILITY, true);
         }},
        {"hero object inactive",
         [this]
         {
             hero->SetActive(false);
             Tap({2, 0, 0});
             hero->SetActive(true);
         }},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.What);
        test.Tap();
        // The count is not reset between cases, so it must still be 0 after the last.
        EXPECT_EQ(mover->Searches, 0);
        EXPECT_FALSE(navigation->IsPathSelected());
    }

    // Mid-move: neither a new preview nor a new walk.
    Tap({3.4f, 0, 0});
    Tap({3.4f, 0, 0});
    ASSERT_TRUE(navigation->IsMoving());
    // The tap lies on open ground away from the target, so nothing but the running move can stop
    // it.
    Tap({-5, 0, 0});
    EXPECT_EQ(mover->Searches, 1);
    EXPECT_EQ(mover->Starts, 1);
}

TEST_F(PlayerMapNavigationTest, OffTheGroundThePreviewIsClearedAndAnEndlessPathPricesNothing)
{
    Start(10);
    Tap({3.4f, 0, 0});
    ASSERT_TRUE(navigation->IsPathSelected());
    // A tap off the ground does more than get ignored: it drops the preview and publishes 0 to
    // clear the displayed cost.
    Tap({60, 0, 0}); // not navigable
    EXPECT_FALSE(navigation->IsPathSelected());
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_EQ(LastEstimate(), 0);

    // A search that finds no way reports an endless length: no preview, not a huge cost.
    mover->EndlessLength = true;
    Tap({3.4f, 0, 0});
    EXPECT_FALSE(navigation->IsPathSelected());
    EXPECT_EQ(LastEstimate(), 0);
    // Nothing was previewed, so this second tap on the same spot has nothing to confirm.
    Tap({3.4f, 0, 0});
    EXPECT_EQ(mover->Starts, 0);
}

TEST_F(PlayerMapNavigationTest, AFreeMapWalksAtOnceToTheCellCentreAndRecentresTheCamera)
{
    maps.Restricted = false;
    Start(0);
    Tap({2.3f, 1.8f, 0});

    ASSERT_EQ(mover->Destinations.size(), 1u);
    // The tap falls into cell (2, 1) of the 1 x 1 grid, whose centre is (2.5, 1.5).
    EXPECT_EQ(mover->Destinations[0], Vector2(2.5f, 1.5f));
    EXPECT_EQ(recentres, 1);
    EXPECT_TRUE(marker->ActiveSelf());
    // No path is searched first; the mover is sent straight to the destination.
    EXPECT_EQ(mover->Searches, 0);
    // Thirty frames at 0.5 cover 15 units, far more than the walk of about 2.9, so the hero has
    // arrived and the marker must be gone.
    runtime.RunFrames(30);
    EXPECT_FALSE(marker->ActiveSelf());
    // Walking costs nothing on a free map, which is why a balance of 0 was enough.
    EXPECT_TRUE(wallet.Log.empty());

    // Off the walkable ground nothing happens.
    Tap({60, 0, 0});
    EXPECT_EQ(mover->Destinations.size(), 1u);
}

TEST_F(PlayerMapNavigationTest, TappingAnObjectWalksThereAndUsesItUnlessInteractionIsForbidden)
{
    maps.Restricted = false;
    Start(0);
    for (bool allow : {true, false})
    {
        SCOPED_TRACE(allow);
        mover->At = {};
        CountingObject* chest = Object({4, 0, 0}, 1.0f);
        // Forbidding interaction changes the end of the walk alone: the object is still focused
        // and the hero still goes there.
        navigation->AllowInteract(allow);
        Tap({4, 0, 0});
        EXPECT_TRUE(chest->Focused);
        EXPECT_EQ(navigation->FocusedObject(), chest);
        // The focus is released at the end in both cases, so it serves as the sign that the walk
        // is over.
        runtime.RunUntil([&] { return !navigation->IsFocused(); });

        EXPECT_EQ(chest->Uses, allow ? 1 : 0);
        EXPECT_FALSE(chest->Focused);
        EXPECT_EQ(navigation->FocusedObject(), nullptr);
        // The hero may stop at the edge of the interaction radius and need not stand on the
        // object.
        EXPECT_LE(Vector3::Distance(mover->At, {4, 0, 0}), 1.0f + 1e-4f);
        // The next case puts a new object in the same place, so the old one must not catch its
        // tap.
        chest->Owner()->SetActive(false);
    }
}

TEST_F(PlayerMapNavigationTest, ARestrictedObjectTapPreviewsThenTheSecondWalksAndUses)
{
    Start(10);
    CountingObject* chest = Object({3.4f, 0, 0}, 0.5f);
    Tap({3.4f, 0, 0});
    EXPECT_TRUE(navigation->IsInteractableSelected());
    EXPECT_FALSE(marker->ActiveSelf()); // an object preview shows no marker
    EXPECT_EQ(chest->Uses, 0);
    // Selecting the object highlights it at the first tap, although nothing has been used or paid
    // yet.
    EXPECT_TRUE(chest->Focused);

    Tap({3.4f, 0, 0});
    EXPECT_TRUE(navigation->IsMoving());
    EXPECT_EQ(WalkAndCount(), 6);
    // One more frame lets the task that waited for the walk go on to use the object.
    runtime.RunFrames(1);
    EXPECT_EQ(chest->Uses, 1);
    EXPECT_FALSE(navigation->IsFocused());
}

TEST_F(PlayerMapNavigationTest, AnEventPickupNearEnoughIsUsedAtOnce)
{
    struct Case
    {
        float Distance;
        bool UsedAtOnce;
    };
    // Radius 1: collected from 1.5.
    Start(10);
    // With the larger reach of 1.5 times the radius, 1.4 is inside and used without a search,
    // while 1.6 is outside and gets an ordinary preview.
    for (const Case& test : {Case{1.4f, true}, Case{1.6f, false}})
    {
        SCOPED_TRACE(test.Distance);
        mover->Searches = 0;
        CountingObject* pickup = Object({test.Distance, 0, 0}, 1.0f, true);
        Tap({test.Distance, 0, 0});
        EXPECT_EQ(pickup->Uses, test.UsedAtOnce ? 1 : 0);
        EXPECT_EQ(mover->Searches, test.UsedAtOnce ? 0 : 1);
        pickup->Owner()->SetActive(false);
        runtime.RunFrames(1);
    }
}

TEST_F(PlayerMapNavigationTest, ACancelledMoveReleasesEverythingAndTapsWorkAgain)
{
    auto* holderObject = SceneObject::Create("Screens");
    auto* blocker = SceneObject::Create("Blocker")->AddComponent<Korvel::Framework::Screens::InputBlocker>();
    // Starts hidden, so finding it active later proves that the walk switched it on.
    blocker->Owner()->SetActive(false);
    auto* holder = holderObject->AddComponent<Scripts::Runtime::Screens::ZelvanScreenHolder>();
    holder->m_InputBlocker = blocker;

    Start(10);
    CountingObject* chest = Object({3.4f, 0, 0}, 0.5f);
    // Two frames at 0.1 cover 0.2 of the 3.4 units, so the stop arrives in the middle of the walk.
    mover->Speed = 0.1f;
    Tap({3.4f, 0, 0});
    Tap({3.4f, 0, 0});
    runtime.RunFrames(2);
    ASSERT_TRUE(navigation->IsMoving());
    EXPECT_TRUE(blocker->Owner()->ActiveSelf());
    EXPECT_FALSE(holder->BackActionEnabled()) << "no back key during a walk";

    navigation->Stop();
    // The cancelled tasks do their cleanup when they resume, so frames have to pass before the
    // released state is checked.
    runtime.RunFrames(2);
    EXPECT_FALSE(navigation->IsMoving());
    EXPECT_EQ(LastEstimate(), 0);
    EXPECT_FALSE(blocker->Owner()->ActiveSelf());
    EXPECT_TRUE(holder->BackActionEnabled());
    // A stopped hero must not use the object, even though the task that would have done so also
    // came to its end.
    EXPECT_EQ(chest->Uses, 0);

    // Open ground on the other side: a fresh preview shows that no leftover lock or move still
    // swallows taps.
    Tap({-2, 0, 0});
    EXPECT_TRUE(navigation->IsPathSelected());
    EXPECT_EQ(mover->Searches, 2);
}

TEST_F(PlayerMapNavigationTest, AReplacingWalkToAnObjectKeepsItsOwnCancellation)
{
    Start(10);
    CountingObject* first = Object({3.4f, 0, 0}, 0.5f);
    CountingObject* second = Object({-5, 0, 0}, 0.5f);
    // The first walk is still searching its path when a tutorial sends the hero elsewhere
    // on a free map, so it finishes after the replacing walk has begun.
    mover->SearchFrames = 5;
    Tap({3.4f, 0, 0});
    maps.Restricted = false;
    Tap({-3, 3, 0});
    mover->Speed = 0.05f;
    // Called directly and kept, so that the test can see whether this walk has ended.
    Task<> secondWalk = navigation->OnInteractableClick(second);
    // Eight frames outlast the search of 5, so the first walk has cleaned up by now. At 0.05 a
    // frame the hero has gone 0.4 units at most and cannot have reached the second object.
    runtime.RunFrames(8);
    ASSERT_FALSE(secondWalk.IsCompleted());
    // The first walk's cleanup must leave alone what the second has set: the focus here, and its
    // cancellation, tested next.
    EXPECT_EQ(navigation->FocusedObject(), second);

    // The stop still reaches the walk now running.
    navigation->Stop();
    runtime.RunFrames(2);
    // Had the first walk removed the cancellation of the second, Stop would find nothing to cancel
    // and this task would still be running.
    EXPECT_TRUE(secondWalk.IsCompleted());
    EXPECT_EQ(first->Uses, 0);
    EXPECT_EQ(second->Uses, 0);
    // Stopping ends the walk without clearing the focus.
    EXPECT_EQ(navigation->FocusedObject(), second);
}

TEST_F(PlayerMapNavigationTest, ThePathLineDrawsTheRemainingPointsWithAFadingGradient)
{
    struct Case
    {
        std::vector<Vector3> Path; // after the hero's own point
        std::vector<Vector3> Drawn;
    };
    // The hero's point counts: 1 + 1 points draw both, 1 + 2 draw the last 2.
    const std::vector<Case> cases{
        {{{2, 0, 0}}, {{0, 0, 0}, {2, 0, 0}}},
        {{{1, 0, 0}, {2, 0, 0}}, {{1, 0, 0}, {2, 0, 0}}},
    };
    Start(10);
    float y = 0;
    for (const Case& test : cases)
    {
        mover->NextPath = test.Path;
        // Each tap is 3 units from the last, squared 9 and far above 1.5, so it never confirms.
        Tap({2, y += 3, 0}); // far from the last marker: a fresh preview
        // The line is drawn during a frame and not by the tap.
        runtime.RunFrames(1);
        EXPECT_EQ(line->Positions(), test.Drawn);
        EXPECT_TRUE(line->Enabled());
    }

    // 10 points of a 2 x 2 = 4 cost: green to the end; alpha fades in and out over half a point.
    const auto& gradient = *line->ColorGradient();
    ASSERT_EQ(gradient.ColorKeys.size(), 2u);
    EXPECT_EQ(gradient.ColorKeys[0].color, Green);
    EXPECT_FLOAT_EQ(gradient.ColorKeys[0].time, 1.0f);
    ASSERT_EQ(gradient.AlphaKeys.size(), 4u);
    // Two points are drawn, so half a point is 0.5 / 2 = 0.25 of the line, and the fade out begins
    // at 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(gradient.AlphaKeys[1].time, 0.25f);
    EXPECT_FLOAT_EQ(gradient.AlphaKeys[2].time, 0.75f);

    // 1 point of 4: green for the first quarter, red after.
    wallet.Balances[PointsId] = 1;
    // The manual clock is moved by hand, so that the frame that sees the smaller balance also sees
    // a later time.
    clock.Frame += 1;
    runtime.RunFrames(1);
    const auto& poor = *line->ColorGradient();
    EXPECT_FLOAT_EQ(poor.ColorKeys[0].time, 0.25f);
    // 0.2 and 0.3 lie close on either side of the 0.25 mark; pure colours at both show a hard
    // change and no blend.
    EXPECT_EQ(poor.Evaluate(0.2f), Green);
    EXPECT_EQ(poor.Evaluate(0.3f), Red);
    EXPECT_EQ(cross->GetColor(), Red);
}

TEST(PlayerMapNavigationDocument, AMapSceneSetsTheNavigationsFields)
{
    Engine::Testing::HeadlessRuntime runtime;
    RegisterMapContent();
    // References are written as "#/" with the path of the object, and a name after a colon picks
    // one of its components. The hero refers to objects that come later in the text, so they can
    // be resolved only once those exist.
    const std::string text = R"({ "name": "Map", "objects": [
        { "name": "Hero", "components": [
            { "$type": "PlayerMapNavigation", "m_Target": "#/Target", "m_LineRender": "#/Path:LineRenderer",
              "m_ScaleLine": true, "m_CenterOffset": [0.5, -0.25], "m_TargetCross": "#/Target/Cross:SpriteRenderer",
              "m_TargetFlag": "#/Flag", "m_PathReportInterval": 0.5 } ] },
        { "name": "Target", "children": [
            { "name": "Cross", "components": [ { "$type": "SpriteRenderer", "color": [1, 0, 0], "sortingOrder": 6 } ] } ] },
        { "name": "Flag" },
        { "name": "Path", "components": [ { "$type": "LineRenderer", "width": 0.3, "sortingOrder": 4 } ] } ] })";
    // The text is captured by value, so the builder does not depend on the local string.
    runtime->Scenes().RegisterBuilder("maps/Test", [text](Engine::Scene& scene)
                                      { Engine::SceneDocument::Parse(text, "maps/Test").Build(scene); });
    ASSERT_NE(runtime->Scenes().LoadNow("maps/Test"), nullptr);

    auto* navigation = runtime.GetWorld().FindObjectOfType<PlayerMapNavigation>();
    ASSERT_NE(navigation, nullptr);
    ASSERT_NE(navigation->m_Target.Get(), nullptr);
    EXPECT_EQ(navigation->m_Target.Get()->Owner()->Name(), "Target");
    ASSERT_NE(navigation->m_LineRender.Get(), nullptr);
    EXPECT_FLOAT_EQ(navigation->m_LineRender.Get()->StartWidth(), 0.3f);
    EXPECT_EQ(navigation->m_LineRender.Get()->SortingOrder(), 4);
    ASSERT_NE(navigation->m_TargetCross.Get(), nullptr);
    // The JSON gives three colour parts, and the comparison with Red also requires alpha 1 for the
    // one left out.
    EXPECT_EQ(navigation->m_TargetCross.Get()->GetColor(), Red);
    EXPECT_EQ(navigation->m_TargetFlag.Get()->Owner()->Name(), "Flag");
    EXPECT_TRUE(navigation->m_ScaleLine);
    EXPECT_EQ(navigation->m_CenterOffset, Vector2(0.5f, -0.25f));
    EXPECT_FLOAT_EQ(navigation->m_PathReportInterval, 0.5f);
    // The registry is global; clearing it keeps the types registered here out of later tests.
    Reflect::TypeRegistry::Reset();
}

namespace
{
    // One way of being in the middle of a wait: the kind of map, the number of taps and the length
    // of the search.
    struct DestroyedMidWalk
    {
        const char* Name;
        bool Restricted;
        int Taps;
        int SearchFrames;
    };

    // Lets the test framework print a failing case by its name instead of its raw bytes.
    std::ostream& operator<<(std::ostream& out, const DestroyedMidWalk& c)
    {
        return out << c.Name;
    }

    class PlayerMapNavigationDestroyedTest : public PlayerMapNavigationTest,
                                             public ::testing::WithParamInterface<DestroyedMidWalk>
    {
    };
} // namespace

// A navigation destroyed while it previews or walks changes nothing once its wait ends: no
// estimate is published, the marker stays as it was and no point is paid.
TEST_P(PlayerMapNavigationDestroyedTest, ItsWaitsEndWithoutTouchingTheMap)
{
    const DestroyedMidWalk& c = GetParam();
    maps.Restricted = c.Restricted;
    mover->SearchFrames = c.SearchFrames;
    mover->Speed = 0.1f;
    Start(10);
    // On a restricted map one tap leaves a preview and two start the walk; a free map walks after
    // one.
    for (int tap = 0; tap < c.Taps; ++tap)
        Tap({3.4f, 0, 0});
    // Two frames are too few to end anything: 2 of 5 search frames, or 0.2 of the 3.4 units.
    runtime.RunFrames(2);
    // Taken just before the destruction, so earlier messages and payments do not count against it.
    const size_t published = estimates.size();
    const bool markerShown = marker->ActiveSelf();
    const int32_t balance = Balance();

    // Removes the component alone. The hero and its mover live on, so the waits really run to
    // their end without their owner.
    DestroyNow(navigation);
    // Sixty frames at 0.1 allow 6 units, enough for the 3.4 of the path.
    runtime.RunFrames(60);
    EXPECT_EQ(estimates.size(), published);
    EXPECT_EQ(marker->ActiveSelf(), markerShown);
    EXPECT_EQ(Balance(), balance);
}

// The last argument turns each case's name into part of the test's name, so these names must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Waits, PlayerMapNavigationDestroyedTest,
                         ::testing::Values(DestroyedMidWalk{"APreviewStillSearching", true, 1, 5},
                                           DestroyedMidWalk{"AConfirmedWalk", true, 2, 0},
                                           DestroyedMidWalk{"AFreeWalk", false, 1, 0}),
                         [](const auto& info) { return info.param.Name; });

namespace
{
    // Like the cases above, but here the target disappears and the navigation stays.
    struct GoneMidWalk
    {
        const char* Name;
        bool Restricted;
        int Taps;
        int SearchFrames;
        // The tap goes to the object while a walk to another one still runs.
        bool ReplacesAWalk;
    };

    std::ostream& operator<<(std::ostream& out, const GoneMidWalk& c)
    {
        return out << c.Name;
    }

    class PlayerMapNavigationObjectGoneTest : public PlayerMapNavigationTest,
                                              public ::testing::WithParamInterface<GoneMidWalk>
    {
    };
} // namespace

// A map object destroyed while the hero previews or walks the way to it is not used when the
// wait ends, and the hero can be sent elsewhere afterwards.
TEST_P(PlayerMapNavigationObjectGoneTest, ItIsNotUsedWhenTheWaitEnds)
{
    const GoneMidWalk& c = GetParam();
    maps.Restricted = c.Restricted;
    mover->SearchFrames = c.SearchFrames;
    mover->Speed = 0.1f;
    Start(10);
    int uses = 0;
    bool focused = false;
    auto* chest = Object<ReportingObject>({3.4f, 0, 0}, 0.5f);
    chest->Uses = &uses;
    chest->Focused = &focused;
    if (c.ReplacesAWalk)
    {
        // A second object farther away gives the hero a walk that is still running when the chest
        // is clicked.
        Object({-5, 0, 0}, 0.5f);
        Tap({-5, 0, 0});
        runtime.RunFrames(2);
        // Goes past the tap handling and replaces the running walk directly. The task is let go,
        // since the test judges the outcome by the counters.
        navigation->OnInteractableClick(chest).Forget();
    }
    else
    {
        for (int tap = 0; tap < c.Taps; ++tap)
            Tap({3.4f, 0, 0});
        runtime.RunFrames(2);
        // Makes sure the tap really reached the object; otherwise the checks after its destruction
        // would pass for nothing.
        ASSERT_TRUE(focused);
    }

    // The waiting task still belongs to this object, so from here on it must notice that the
    // object is gone before using or unfocusing it.
    DestroyNow(chest->Owner());
    runtime.RunFrames(60);
    EXPECT_EQ(uses, 0);
    EXPECT_EQ(navigation->FocusedObject(), nullptr);
    EXPECT_FALSE(navigation->IsMoving());

    // A free map needs just one tap to walk, which makes the last check independent of preview and
    // points.
    maps.Restricted = false;
    mover->Speed = 1.0f;
    // The cases on a free map may have recorded walks already, so the new one is counted from
    // here.
    const size_t walks = mover->Destinations.size();
    Tap({-2, 0, 0});
    EXPECT_EQ(mover->Destinations.size(), walks + 1);
}

// The last case takes the replacing branch, where Taps is not read; the other three tap the chest
// itself.
INSTANTIATE_TEST_SUITE_P(Waits, PlayerMapNavigationObjectGoneTest,
                         ::testing::Values(GoneMidWalk{"AFreeWalk", false, 1, 0, false},
                                           GoneMidWalk{"APreviewStillSearching", true, 1, 5, false},
                                           GoneMidWalk{"AConfirmedWalk", true, 2, 0, false},
                                           GoneMidWalk{"AWalkThatReplacesAnother", false, 1, 0, true}),
                         [](const auto& info) { return info.param.Name; });

/*
 * Ties recording disposables to components, scene objects, cancellation tokens and a bag, then
 * checks when and in what order they are disposed. The ids collected in the fixture's vector are
 * the evidence: an id is appended at the moment of disposal, so an exact comparison exposes early,
 * missing and repeated disposals alike. Time moves on only through RunFrames, so an expectation
 * with no frame run before it shows that the disposal happened inside the call.
 */
#include "framework/AddressableUtils/DestroyTrigger.h"
#include "framework/AddressableUtils/DisposableBag.h"
#include "framework/AddressableUtils/MonoBehaviourExtensions.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
    using Korvel::Framework::Addressables::IDisposable;

    // Nothing guards against a second call, so a double disposal shows up as a repeated id. The
    // vector is held by reference and must outlive every disposal.
    struct Recorder final : IDisposable
    {
        Recorder(std::vector<int>& calls, int id) : Calls(calls), Id(id) {}
        void Dispose() override { Calls.push_back(Id); }
        std::vector<int>& Calls;
        int Id;
    };

    struct LifetimeTest : ::testing::Test
    {
        std::shared_ptr<Recorder> Make(int id) { return std::make_shared<Recorder>(Calls, id); }

        Engine::Testing::HeadlessRuntime Runtime;
        std::vector<int> Calls;
    };
} // namespace

TEST_F(LifetimeTest, AMissingOrDestroyedOwnerDisposesAtOnce)
{
    Engine::SceneObject* gone = Engine::SceneObject::Create("Gone");
    auto* component = gone->AddComponent<Engine::UI::Image>();
    // Held, so the destroyed object can still be asked.
    const auto heldObject = gone->weak_from_this().lock();
    const auto heldComponent = component->weak_from_this().lock();
    // Both locks have to be taken before this call; they keep the two raw pointers usable in the
    // calls that follow.
    Engine::DestroyNow(gone);
    Utils::LifetimeFor(Make(1), nullptr);
    Utils::LifetimeFor(Make(2), component);
    Utils::AddTo(Make(3), nullptr);
    const auto kept = Utils::AddTo(Make(4), gone);
    EXPECT_EQ(kept->Id, 4) << "handed back";
    EXPECT_EQ(Calls, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(LifetimeTest, AnActiveComponentDisposesWhenDestroyedAndAnInactiveObjectThroughItsTrigger)
{
    Engine::SceneObject* active = Engine::SceneObject::Create("Active");
    Utils::LifetimeFor(Make(1), active->AddComponent<Engine::UI::Image>());
    EXPECT_EQ(active->GetComponent<Utils::DestroyTrigger>(), nullptr) << "the destroy token serves";

    Engine::SceneObject* inactive = Engine::SceneObject::Create("Inactive");
    inactive->SetActive(false);
    // The object is inactive already when the tie is made, so this goes through a trigger, unlike
    // the active case above.
    Utils::LifetimeFor(Make(2), inactive->AddComponent<Engine::UI::Image>());
    auto* trigger = inactive->GetComponent<Utils::DestroyTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->IsMonitoring());
    // Two idle frames show that monitoring does not take an inactive object for a destroyed one.
    Runtime.RunFrames(2);
    EXPECT_TRUE(Calls.empty());

    Engine::Destroy(active);
    Engine::Destroy(inactive);
    Runtime.RunFrames(1);
    EXPECT_EQ(Calls, std::vector<int>{1});
    Runtime.RunFrames(1);
    EXPECT_EQ(Calls, (std::vector<int>{1, 2})) << "never activated: found gone at the next frame's check";
}

TEST_F(LifetimeTest, AnObjectActivatedLaterHandsOverToTheEngineAndLateComersAreDisposedAtOnce)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("Late");
    object->SetActive(false);
    Utils::AddTo(Make(1), object);
    auto* trigger = object->GetComponent<Utils::DestroyTrigger>();
    // Keeps the trigger alive past DestroyNow, since it is still questioned and given a disposable
    // afterwards.
    const auto held = trigger->weak_from_this().lock();
    object->SetActive(true);
    Runtime.RunFrames(1);
    EXPECT_TRUE(trigger->IsActivated());
    EXPECT_FALSE(trigger->IsMonitoring());

    Engine::DestroyNow(object);
    EXPECT_EQ(Calls, std::vector<int>{1});
    EXPECT_TRUE(trigger->CalledDestroy());
    trigger->AddDisposableOnDestroy(Make(2));
    EXPECT_EQ(Calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(trigger->GetCancellationToken().IsCancellationRequested());
}

TEST_F(LifetimeTest, ATokenDisposesOnCancelAndAlreadyCancelledAtOnce)
{
    EXPECT_THROW(Utils::RegisterToToken(Make(0), Engine::CancellationToken::None()), std::invalid_argument);
    Engine::CancellationTokenSource source;
    Utils::RegisterToToken(Make(1), source.Token());
    EXPECT_TRUE(Calls.empty());
    // The disposal runs inside Cancel: no frame passes before the check.
    source.Cancel();
    EXPECT_EQ(Calls, std::vector<int>{1});
    Utils::RegisterToToken(Make(2), source.Token());
    EXPECT_EQ(Calls, (std::vector<int>{1, 2}));
}

TEST_F(LifetimeTest, TheBagGrowsByDoublingAndDisposesInOrder)
{
    Utils::DisposableBag bag;
    EXPECT_EQ(bag.Capacity(), 0u);
    std::vector<size_t> capacities;
    for (int i = 0; i < 9; ++i)
    {
        // The null takes up a slot although nothing is disposed for it. Capacity becomes 4 at the
        // first Add, 8 at the fifth and 16 at the ninth; had the null been skipped, the eight real
        // entries would have fitted in 8 and 16 would not appear.
        bag.Add(i == 3 ? nullptr : Make(i));
        if (capacities.empty() || capacities.back() != bag.Capacity())
            capacities.push_back(bag.Capacity());
    }
    EXPECT_EQ(capacities, (std::vector<size_t>{4, 8, 16}));
    bag.Dispose();
    EXPECT_EQ(Calls, (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8}));
    bag.Add(Make(9));
    EXPECT_EQ(Calls.back(), 9) << "disposed at once after the bag";
    EXPECT_EQ(bag.Count(), 0u);
}

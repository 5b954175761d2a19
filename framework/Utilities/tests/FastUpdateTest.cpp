/*
 * Checks the frame order, the runner's lifetime, removal, and how components join and leave the
 * lists. Callbacks and the Ticker component append names to g_Log; most tests run headless frames
 * and compare the log with the expected order. Since the lists and the log are static, the fixture
 * clears them before each test.
 */
#include "framework/Utilities/FastUpdate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Utilities/UpdateInEditorCore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Korvel::Framework::Core::Utilities::FastUpdate;
using Korvel::Framework::Core::Utilities::UpdateInEditorCore;

namespace
{
    std::vector<std::string> g_Log;

    void Before()
    {
        g_Log.push_back("before");
    }
    void During()
    {
        g_Log.push_back("update");
    }
    void After()
    {
        g_Log.push_back("after");
    }

    // Exposes the registration choices as fields. OnEnable reads them, so a change made while the
    // component is enabled does not move it to another list.
    class Ticker : public Engine::Behaviour<Ticker, UpdateInEditorCore>
    {
    public:
        bool Before = false;
        bool After = false;
        UpdateExecutionOrder Order = UpdateExecutionOrder::OnUpdate;

        bool RegisterOnBeforeUpdate() const override { return Before; }
        bool RegisterOnAfterUpdate() const override { return After; }
        UpdateExecutionOrder OnUpdateExecutionOrder() const override { return Order; }

        void OnBeforeUpdate() override { g_Log.push_back(Name() + " before"); }
        void OnUpdate() override { g_Log.push_back(Name() + " update"); }
        void OnAfterUpdate() override { g_Log.push_back(Name() + " after"); }
    };

    class FastUpdateTest : public ::testing::Test
    {
    protected:
        FastUpdateTest()
        {
            // The runtime member is already built here, and it is still alive in the destructor
            // body, so both resets happen within its lifetime.
            FastUpdate::Reset();
            g_Log.clear();
        }
        ~FastUpdateTest() override { FastUpdate::Reset(); }

        // Counts by name among the scene roots, so it would also find a runner that FastUpdate no
        // longer refers to.
        int RunnerCount()
        {
            int count = 0;
            for (auto* root : runtime.MainScene().GetRootObjects())
                count += root->Name() == "~FastUpdate" ? 1 : 0;
            return count;
        }

        Engine::Testing::HeadlessRuntime runtime;
    };
} // namespace

TEST_F(FastUpdateTest, RunsBeforeThenUpdateThenAfterEveryFrame)
{
    // Registered in reverse, to show that the list decides the order and not the time of
    // registration.
    FastUpdate::AddOnAfterUpdate(&After);
    FastUpdate::AddOnUpdate(&During);
    FastUpdate::AddOnBeforeUpdate(&Before);
    runtime.RunFrames(2);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"before", "update", "after", "before", "update", "after"}));
}

TEST_F(FastUpdateTest, OneRunnerMadeOnFirstUseAndAgainAfterItIsDestroyed)
{
    EXPECT_EQ(FastUpdate::Runner(), nullptr);
    FastUpdate::AddOnUpdate(&During);
    FastUpdate::AddOnUpdate(&Before);
    ASSERT_NE(FastUpdate::Runner(), nullptr);
    EXPECT_EQ(RunnerCount(), 1);

    // Nothing remakes the runner until the next registration, so the following frame runs no
    // callbacks although both are still listed.
    Engine::DestroyNow(FastUpdate::Runner());
    runtime.RunFrames(1);
    EXPECT_TRUE(g_Log.empty());

    FastUpdate::AddOnAfterUpdate(&After);
    EXPECT_EQ(RunnerCount(), 1);
    runtime.RunFrames(1);
    // The lists outlived the first runner.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"update", "before", "after"}));
}

TEST_F(FastUpdateTest, RemoveTakesTheLastEqualCallbackAndIgnoresUnlistedOnes)
{
    FastUpdate::AddOnUpdate(&During);
    FastUpdate::AddOnUpdate(&Before);
    FastUpdate::AddOnUpdate(&During);
    FastUpdate::RemoveOnUpdate(&After);
    EXPECT_EQ(FastUpdate::UpdateCount(), 3u);
    // Takes the third entry and leaves update, before; removing the first one would have logged
    // before, update.
    FastUpdate::RemoveOnUpdate(&During);
    runtime.RunFrames(1);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"update", "before"}));
}

TEST_F(FastUpdateTest, AComponentIsListedOnceHoweverOftenItIsEnabled)
{
    auto* object = Engine::SceneObject::Create("A");
    auto* ticker = object->AddComponent<Ticker>();
    ticker->SetEnabled(false);
    ticker->SetEnabled(true);
    // Switching the object off and on reaches the component's enable path by a second route,
    // besides SetEnabled on the component itself.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(FastUpdate::UpdateCount(), 1u);
    runtime.RunFrames(1);
    EXPECT_EQ(g_Log, std::vector<std::string>{"A update"});

    ticker->SetEnabled(false);
    EXPECT_EQ(FastUpdate::UpdateCount(), 0u);
}

TEST_F(FastUpdateTest, TheUpdateJoinsTheChosenListAndLeavesEveryListOnDestroy)
{
    struct Case
    {
        bool Before;
        bool After;
        UpdateInEditorCore::UpdateExecutionOrder Order;
        std::vector<std::string> Frame;
    };
    using Order = UpdateInEditorCore::UpdateExecutionOrder;
    const Case cases[] = {
        {false, false, Order::OnUpdate, {"T update"}},
        {true, true, Order::OnUpdate, {"T before", "T update", "T after"}},
        {false, false, Order::OnAfterUpdate, {"T update"}},
        {true, false, Order::OnAfterUpdate, {"T before", "T update"}},
        {false, true, Order::OnBeforeUpdate, {"T update", "T after"}},
    };
    for (const auto& c : cases)
    {
        g_Log.clear();
        auto* object = Engine::SceneObject::Create("T");
        // Inactive while the component is added and set up, so OnEnable first runs with this
        // case's fields in place.
        object->SetActive(false);
        auto* ticker = object->AddComponent<Ticker>();
        ticker->Before = c.Before;
        ticker->After = c.After;
        ticker->Order = c.Order;
        object->SetActive(true);
        runtime.RunFrames(1);
        EXPECT_EQ(g_Log, c.Frame);

        Engine::DestroyNow(object);
        // Sums the three lists, so a callback left behind in any of them fails the case.
        EXPECT_EQ(FastUpdate::BeforeUpdateCount() + FastUpdate::UpdateCount() + FastUpdate::AfterUpdateCount(), 0u);
    }
}

TEST_F(FastUpdateTest, DeltaTimeIsScaledUnlessAskedOtherwise)
{
    auto* ticker = Engine::SceneObject::Create("T")->AddComponent<Ticker>();
    runtime->SetTimeScale(0.5);
    runtime.RunFrames(1);
    // The expected values take a headless frame as 1/60 s, so a time scale of 0.5 gives a scaled
    // delta of 0.5/60.
    EXPECT_FLOAT_EQ(ticker->GetDeltaTime(), 0.5f / 60.0f);
    ticker->UseUnscaledTime = true;
    EXPECT_FLOAT_EQ(ticker->GetDeltaTime(), 1.0f / 60.0f);
    // Stays scaled with UseUnscaledTime set, since GetTime does not consult it.
    EXPECT_FLOAT_EQ(ticker->GetTime(), 0.5f / 60.0f);
}

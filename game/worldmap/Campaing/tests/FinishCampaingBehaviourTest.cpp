/*
 * Checks that the interaction completes the current campaign first and then unlocks the campaign
 * it was given, if any. A recording service notes the calls that change something as strings, and
 * the test compares that list, so both the calls and their order count. The recorder is registered
 * in the context before the behaviour is initialised with it.
 */
#include "game/Campaing/FinishCampaingBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Campaing/ICampaignService.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/Interaction/IInteractionResult.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    using Scripts::Runtime::Campaing::CampaingData;
    using Scripts::Runtime::Interaction::Behaviours::FinishCampaingBehaviour;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // Queries answer with null or an empty list, so the behaviour has to work without reading any
    // campaign. SetCurrentCampaign leaves no trace in Calls.
    class RecordingCampaigns final : public Scripts::Runtime::Campaing::ICampaignService
    {
    public:
        ENGINE_DECLARE_BASES(RecordingCampaigns, ICampaignService);
        CampaingData* CurrentCampaign() const override { return nullptr; }
        CampaingData* GetCampaign(int32_t) const override { return nullptr; }
        std::vector<CampaingData*> GetCampaigns() const override { return {}; }
        void SetCurrentCampaign(int32_t) override {}
        void UnlockCampaign(int32_t id) override { Calls.push_back("unlock " + std::to_string(id)); }
        void CompleteCurrentCampaign() override { Calls.push_back("complete"); }
        void FinishCampaign(int32_t id) override { Calls.push_back("finish " + std::to_string(id)); }
        std::vector<std::string> Calls;
    };
} // namespace

TEST(FinishCampaingBehaviour, CompletesTheCurrentCampaignThenUnlocksTheNamedOneOnly)
{
    Engine::Testing::HeadlessRuntime runtime;
    Scripts::Testing::FakeGameContext context;
    RecordingCampaigns campaigns;
    context.DependencyManager().Register(std::vector<Descriptor>{{&campaigns}});
    struct Case
    {
        int32_t Unlock;
        std::vector<std::string> Calls;
    };
    // With -1 nothing is unlocked and only "complete" is recorded; with 2 the unlock follows the
    // completion.
    for (const Case& each : {Case{-1, {"complete"}}, Case{2, {"complete", "unlock 2"}}})
    {
        // Both cases share one recorder, so the calls of the first must not be counted in the
        // second.
        campaigns.Calls.clear();
        auto* finish =
            Engine::SceneObject::Create("Finish", runtime.MainScene())->AddComponent<FinishCampaingBehaviour>();
        finish->m_UnlockNewCampaignID = each.Unlock;
        finish->Initialize(context);
        auto running = finish->OnInteraction(nullptr);
        // The result is read on the next line, so the interaction has to be finished by then.
        ASSERT_TRUE(running.IsCompleted()) << "nothing to wait for";
        EXPECT_FALSE(running.Result()->WasCancelled());
        EXPECT_EQ(campaigns.Calls, each.Calls);
    }
}

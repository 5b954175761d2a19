/*
 * Drives the chest test controls against recording services and listens to the messages they send.
 * The fixture registers the recorders in a fake game context and links a chest with the id 14 to
 * the component, so a call on the controls shows up as a filled slot, a rolled rank or a message.
 * The message hub and the running context are shared by the whole process, so the fixture sets
 * them up and clears them around each test.
 */
#include "game/DebugConsole/ChestTest.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Messages.h"
#include "game/BoothstrapCore/RunningGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/RecordsTesting/ChestRollsRecorder.h"
#include "game/ScreensTesting/ChestSlotsServiceStub.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Korvel::Framework::Core::Messages;
using Korvel::Framework::MetaRewards::ChestTest;
using Scripts::Runtime::Events::ChannelId;
using Scripts::Runtime::Rewards::ZelvanRewardChest;
using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

namespace
{
    struct RecordingSlots final : Scripts::Testing::ChestSlotsServiceStub
    {
        ENGINE_DECLARE_BASES(RecordingSlots, ChestSlotsServiceStub);
        std::vector<int32_t> Filled;
        // Answers true, so the caller takes the slot as filled; the ids are kept in call order.
        bool FillSlot(int32_t id) override
        {
            Filled.push_back(id);
            return true;
        }
    };

    class ChestControlsTest : public ::testing::Test
    {
    protected:
        ChestControlsTest()
        {
            // Handlers from an earlier test may capture its locals by reference, so none may be
            // left when this one starts sending.
            Messages::Reset();
            Scripts::Runtime::Boothstrap::RunningGameContext::Set(&m_Context);
            m_Context.DependencyManager().Register(Descriptor(&m_Rewards));
            m_Context.DependencyManager().Register(Descriptor(&m_Slots));
            m_Chest->SetName("SilverChest");
            m_Chest->Chest = std::make_shared<ZelvanRewardChest::RewardChest>();
            m_Chest->SetId(14);
            // Entries from ranks 1, 3 and 5: rank 3 rolls the middle one.
            for (const int32_t rank : {1, 3, 5})
                m_Chest->RankRewards.RankRewards.emplace_back().Rank = rank;
            m_Controls = Engine::SceneObject::Create("ChestTest")->AddComponent<ChestTest>();
            m_Controls->Chest = Engine::AssetLink<ZelvanRewardChest>(m_Chest);
            // The frame runs after the services and the chest link are in place, so whatever the
            // component does in its first frame finds them.
            m_Runtime.RunFrames(1);
        }
        ~ChestControlsTest() override
        {
            // The context is a member of this fixture. The shared pointer to it is cleared here,
            // before the members are destroyed.
            Scripts::Runtime::Boothstrap::RunningGameContext::Set(nullptr);
            Messages::Reset();
        }

        // Declared first, so it is built before the chest asset and the other members and
        // destroyed after them.
        Engine::Testing::HeadlessRuntime m_Runtime;
        Scripts::Testing::FakeGameContext m_Context;
        Scripts::Testing::ChestRollsRecorder m_Rewards;
        RecordingSlots m_Slots;
        std::shared_ptr<ZelvanRewardChest> m_Chest = Engine::DataAsset::Create<ZelvanRewardChest>();
        // A plain pointer to a component added to a scene object; the fixture never deletes it.
        ChestTest* m_Controls = nullptr;
    };

    TEST_F(ChestControlsTest, AddChestFillsASlotWithTheChest)
    {
        m_Controls->AddChest();
        EXPECT_EQ(m_Slots.Filled, std::vector<int32_t>{14});
    }

    TEST_F(ChestControlsTest, GetRewardsRollsRankThreeAndAnnouncesThemAsAnOpenedChest)
    {
        // Both handlers write into this one list, which is how the order of the two messages can
        // be checked.
        std::vector<std::string> heard;
        Messages::Subscribe(ChannelId::REWARDS_ACQUIRED, Engine::Delegate<void(Scripts::Events::RewardsAcquiredArgs*)>(
                                                             [&](Scripts::Events::RewardsAcquiredArgs* args)
                                                             {
                                                                 EXPECT_EQ(args->Source,
                                                                           Scripts::Events::RewardSource::Chest);
                                                                 EXPECT_EQ(args->SourceId, 14);
                                                                 EXPECT_EQ(args->SourceName, "Test");
                                                                 heard.emplace_back("rewards");
                                                             }));
        Messages::Subscribe(ChannelId::CHEST_OPENED,
                            Engine::Delegate<void(ZelvanRewardChest::RewardChest*, Scripts::Events::ChestSource)>(
                                [&](ZelvanRewardChest::RewardChest* chest, Scripts::Events::ChestSource source)
                                {
                                    // Compares addresses: the message has to carry the chest's own
                                    // RewardChest object and not an equal copy.
                                    EXPECT_EQ(chest, m_Chest->Chest.get());
                                    EXPECT_EQ(source, Scripts::Events::ChestSource::None);
                                    heard.emplace_back("opened");
                                }));
        m_Controls->GetRewards();
        EXPECT_EQ(m_Rewards.RolledRanks, std::vector<int32_t>{3});
        // The rewards must be announced before the chest counts as opened; the reverse order fails
        // here.
        EXPECT_EQ(heard, (std::vector<std::string>{"rewards", "opened"}));

        // Counting goes through the preview call, which the recorder keeps apart from real rolls,
        // and must pick the same rank 3 entry as GetRewards.
        m_Controls->GetRewardCount();
        EXPECT_EQ(m_Rewards.PreviewedRanks, std::vector<int32_t>{3}) << "the count asks about the same entry";
    }

    TEST_F(ChestControlsTest, WithoutAChestNothingIsRolledOrAnnounced)
    {
        // The link is emptied after the component has run its first frame, so the controls have to
        // check it at the time of the call.
        m_Controls->Chest = {};
        int heard = 0;
        Messages::Subscribe(ChannelId::REWARDS_ACQUIRED, Engine::Delegate<void(Scripts::Events::RewardsAcquiredArgs*)>(
                                                             [&](Scripts::Events::RewardsAcquiredArgs*) { ++heard; }));
        m_Controls->AddChest();
        m_Controls->GetRewards();
        // Slots, rolls and messages are checked separately, since AddChest and GetRewards reach
        // different services and either could act without a chest.
        EXPECT_TRUE(m_Slots.Filled.empty());
        EXPECT_TRUE(m_Rewards.RolledRanks.empty());
        EXPECT_EQ(heard, 0);
    }
} // namespace

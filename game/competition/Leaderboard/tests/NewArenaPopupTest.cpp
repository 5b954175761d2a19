#include "game/Leaderboard/NewArenaPopup.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/RecordsTesting/ChestRollsRecorder.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/Rewards/ArenaRankRewardsConfig.h"
#include "game/Rewards/IRewardAmountServiceFactory.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace NewArenaTesting
{
    using Korvel::Framework::MetaRewards::Interfaces::IRewardAmount;
    using Scripts::Events::PlayerMovedArenaArgs;
    using Scripts::Runtime::Rewards::ArenaRankRewardsConfig;
    using Scripts::Runtime::Rewards::ZelvanRewardChest;
    using Scripts::Runtime::Screens::Popups::NewArenaPopup;

    class Rolled final : public IRewardAmount
    {
    public:
        explicit Rolled(int32_t amount) : m_Amount(amount) {}
        int32_t Amount() const override { return m_Amount; }
        void SetAmount(int32_t amount) override { m_Amount = amount; }
        bool IsIncreasable() const override { return false; }

    private:
        int32_t m_Amount;
    };

    // Every kind through one service, which writes down each granted amount.
    class Grants final : public Scripts::Runtime::Rewards::IRewardAmountServiceFactory
    {
    public:
        ENGINE_DECLARE_BASES(Grants, IRewardAmountServiceFactory);

        class Service final : public Scripts::Runtime::Rewards::IRewardAmountService
        {
        public:
            explicit Service(std::vector<int32_t>& log) : m_Log(log) {}
            void Claim(const IRewardAmount& reward) override { m_Log.push_back(reward.Amount()); }
            std::shared_ptr<IRewardAmount> GenerateIfNecessary(const std::shared_ptr<IRewardAmount>& amount) override
            {
                return amount;
            }

        private:
            std::vector<int32_t>& m_Log;
        };

        Scripts::Runtime::Rewards::IRewardAmountService* GetService(const IRewardAmount&) override
        {
            return &m_Service;
        }

        std::vector<int32_t> Log;

    private:
        Service m_Service{Log};
    };

    std::shared_ptr<ZelvanRewardChest> Chest(int32_t id)
    {
        auto chest = std::make_shared<ZelvanRewardChest>();
        chest->Chest = std::make_shared<ZelvanRewardChest::RewardChest>();
        chest->Chest->Id = id;
        return chest;
    }

    class NewArenaPopupTest : public ::testing::Test
    {
    protected:
        NewArenaPopupTest()
        {
            arenas->_rankRewards = Engine::AssetLink<ArenaRankRewardsConfig>(rankRewards);
            configuration.Arena = arenas.get();
            rolls.Rolled = {std::make_shared<Rolled>(5), std::make_shared<Rolled>(7)};
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&configuration}, {&rolls}, {&remote}, {&grants}});
            stack.RegisterTemplate<NewArenaPopup>(
                "test/NewArenaPopup",
                []
                {
                    Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("NewArenaPopup");
                    auto* rect = root->AddComponent<Engine::UI::LayoutRect>();
                    rect->SetAnchorMin({0, 0});
                    rect->SetAnchorMax({1, 1});
                    auto* popup = root->AddComponent<NewArenaPopup>();
                    popup->m_IsTransparentScreen = true;
                    popup->MoveLabbel = Engine::SceneObject::Create("Label", root)->AddComponent<Engine::UI::Text>();
                    popup->RewardArea = Engine::SceneObject::Create("Rewards", root);
                    popup->NewArenaDecoration = Engine::SceneObject::Create("Decoration", root);
                    return root;
                });
            stack.Start(context, runtime);
        }
        ~NewArenaPopupTest() override { stack.Stop(); }

        NewArenaPopup* Shown() const { return stack.holder->GetOnStack<NewArenaPopup>(true); }

        std::shared_ptr<ArenaRankRewardsConfig> rankRewards = std::make_shared<ArenaRankRewardsConfig>();
        std::shared_ptr<Scripts::Runtime::Configuration::ArenaConfiguration> arenas =
            std::make_shared<Scripts::Runtime::Configuration::ArenaConfiguration>();
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
        Scripts::Testing::TestScreenStack stack;
        Scripts::Testing::FakeConfiguration configuration;
        Scripts::Testing::ChestRollsRecorder rolls;
        Scripts::Testing::FakeRemoteConfig remote;
        Grants grants;
    };

    namespace
    {
        TEST_F(NewArenaPopupTest, EachMoveShowsItsLabelAndGrantsANewArenasChestOnceBeforeShowing)
        {
            using ::testing::ElementsAre;
            using ::testing::ElementsAreArray;
            struct Case
            {
                const char* Name;
                PlayerMovedArenaArgs Move;
                bool ChestB, ABOn;
                const char* Label;
                bool Decoration;
                std::vector<std::pair<int32_t, int32_t>> Rolled; // chest id, rank
            };
            auto move = [](int32_t current, int32_t to, bool isNew, bool finished)
            {
                PlayerMovedArenaArgs args;
                args.Current = current;
                args.MovedTo = to;
                args.IsNewArena = isNew;
                args.Finished = finished;
                return args;
            };
            const Case cases[] = {
                {"the same rank counts as dropped",
                 move(3, 3, true, false),
                 false,
                 false,
                 "Info/Arena_Dropped",
                 false,
                 {}},
                {"dropped", move(4, 3, false, false), false, false, "Info/Arena_Dropped", false, {}},
                {"a new arena, not the last", move(2, 3, true, false), false, false, " ", true, {{1, 3}}},
                {"past the last arena, new",
                 move(9, 10, true, true),
                 false,
                 false,
                 "Info/arena_finished",
                 false,
                 {{1, 10}}},
                {"past the last arena, seen before",
                 move(9, 10, false, true),
                 false,
                 false,
                 "Info/arena_finished",
                 false,
                 {}},
                {"risen into a seen arena", move(2, 3, false, false), false, false, "Info/Arena_Raised", false, {}},
                {"the B chest, switched on and set", move(2, 3, true, false), true, true, " ", true, {{2, 3}}},
                {"the B chest set but switched off", move(2, 3, true, false), true, false, " ", true, {{1, 3}}},
                {"switched on without a B chest", move(2, 3, true, false), false, true, " ", true, {{1, 3}}},
            };
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.Name);
                rankRewards->ArenaChest = Engine::AssetLink<ZelvanRewardChest>(Chest(1));
                rankRewards->ArenaChestB =
                    c.ChestB ? Engine::AssetLink<ZelvanRewardChest>(Chest(2)) : Engine::AssetLink<ZelvanRewardChest>();
                remote.Record.ArenaChestABTestEnabled = c.ABOn;
                rolls.Asked.clear();
                grants.Log.clear();

                runtime.Await(stack.holder->Show(NewArenaPopup::ID, c.Move, true)->WaitForShow());
                NewArenaPopup* popup = Shown();
                ASSERT_NE(popup, nullptr);
                EXPECT_EQ(popup->MoveLabbel->GetText(), c.Label);
                EXPECT_EQ(popup->NewArenaDecoration->ActiveSelf(), c.Decoration);
                EXPECT_EQ(popup->RewardArea->ActiveSelf(), !c.Rolled.empty());
                EXPECT_THAT(rolls.Asked, ElementsAreArray(c.Rolled));
                const std::vector<int32_t> granted =
                    c.Rolled.empty() ? std::vector<int32_t>{} : std::vector<int32_t>{5, 7};
                EXPECT_EQ(popup->Rewards().size(), granted.size());
                EXPECT_THAT(grants.Log, ElementsAreArray(granted)) << "granted before the player touches anything";

                runtime.Await(stack.holder->Close(NewArenaPopup::ID)->WaitForFinish());
                runtime.RunFrames(30);
                EXPECT_EQ(Shown(), nullptr);
                EXPECT_THAT(grants.Log, ElementsAreArray(granted)) << "closing grants nothing more";
            }
        }
    } // namespace
} // namespace NewArenaTesting

/*
 * Shows the popup for a finished competition on a headless screen stack and checks when its
 * rewards are handed over, when they fly and what closes it. The fixture registers a recording
 * service and two screen templates, starts the stack and listens on the currency channel. What the
 * popup does ends up in two lists, the hand-overs kept by the service and the flights kept by the
 * fixture. The test takes one popup per case through showing, covering, a refused close and the
 * claim, and compares the lists along the way.
 */
#include "game/Leaderboard/CompetitionFinishedPopup.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Text.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Leaderboard/LeaderboardTemplates.h"
#include "game/RecordsTesting/CompetitionsServiceStub.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace CompetitionFinishedTesting
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Scripts::Runtime::Competitions::CompetitionFinishedScreenData;
    using Scripts::Runtime::Screens::Popups::CompetitionFinishedPopup;

    // Writes down every hand-over of rewards.
    class ClaimRecorder final : public Scripts::Testing::CompetitionsServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(ClaimRecorder, Scripts::Testing::CompetitionsServiceStub);

        // One inner list per call, so the number of hand-overs and the values in each can be
        // checked apart. A call without rewards still adds an empty list.
        std::vector<std::vector<int32_t>> Claims;
        void ClaimCompetitionReward(const std::vector<CurrencyChange>& rewards) override
        {
            // Only the values are copied out, so nothing here refers to the caller's vector once
            // the call is over.
            std::vector<int32_t> values;
            for (const CurrencyChange& reward : rewards)
                values.push_back(reward.Value);
            Claims.push_back(values);
        }
    };

    // A screen that covers the popup, as a full screen opened over it would.
    class Cover : public Korvel::Framework::Screens::ScreenView<Cover>
    {
    };

    // Wires by hand the two fields the test reads back, the rank text and the rewards panel. The
    // anchors from 0 to 1 make the root fill its parent.
    Engine::SceneObject* BuildPopup()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CompetitionFinishedPopup");
        auto* rect = root->AddComponent<Engine::UI::LayoutRect>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        auto* popup = root->AddComponent<CompetitionFinishedPopup>();
        popup->m_IsTransparentScreen = true;
        popup->RankText = Engine::SceneObject::Create("Rank", root)->AddComponent<Engine::UI::Text>();
        popup->RewardsPanel = Scripts::Runtime::Leaderboard::BuildLeaderboardRewardsPanel(root, {0, 0}, {1, 1});
        return root;
    }

    class CompetitionFinishedPopupTest : public ::testing::Test
    {
    protected:
        CompetitionFinishedPopupTest()
        {
            // The service is registered by address and stays a member of the fixture. This comes
            // before the stack is started with the same context, so the popup can find the service
            // when it is shown.
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&competitions}});
            stack.RegisterTemplate<CompetitionFinishedPopup>("test/CompetitionFinishedPopup", &BuildPopup);
            stack.RegisterTemplate<Cover>("test/Cover",
                                          []
                                          {
                                              Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Cover");
                                              auto* rect = root->AddComponent<Engine::UI::LayoutRect>();
                                              rect->SetAnchorMin({0, 0});
                                              rect->SetAnchorMax({1, 1});
                                              // The popup is set transparent and this screen is
                                              // not, which makes it the full screen that the
                                              // covering step needs.
                                              root->AddComponent<Cover>()->m_IsTransparentScreen = false;
                                              return root;
                                          });
            stack.Start(context, runtime);
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE_UI,
                                                         {this, &CompetitionFinishedPopupTest::Flew});
        }
        ~CompetitionFinishedPopupTest() override
        {
            // Names the same object and method as the subscription, so that no message can reach
            // the fixture after it is gone. The members still exist while this body runs, so the
            // stack is stopped before the service and the lists are destroyed.
            Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE_UI,
                                                           {this, &CompetitionFinishedPopupTest::Flew});
            stack.Stop();
        }

        // The message brings a pointer, so the value is read at once and the pointer is not kept;
        // the position does not matter here.
        void Flew(CurrencyChange* change, Engine::Vector3) { Flights.push_back(change->Value); }

        // Gives null when the popup is not on the stack, which the test takes as the sign that it
        // has closed.
        CompetitionFinishedPopup* Shown() const { return stack.holder->GetOnStack<CompetitionFinishedPopup>(true); }

        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
        Scripts::Testing::TestScreenStack stack;
        ClaimRecorder competitions;
        std::vector<int32_t> Flights;
    };

    namespace
    {
        TEST_F(CompetitionFinishedPopupTest, TheRewardsAreHandedOverOncePerShowingAndOnlyTheClaimButtonCloses)
        {
            using ::testing::ElementsAre;
            using ::testing::ElementsAreArray;
            using ::testing::IsEmpty;
            // All rewards share one currency, so the values alone tell them apart.
            auto gold = std::make_shared<GameCurrency>();
            struct Case
            {
                const char* Name;
                int32_t Rank;
                std::vector<int32_t> Rewards;
                // The rank is expected as a plain number without an ordinal ending, so the -1 of a
                // missing result appears as it is.
                const char* RankText;
            };
            const Case cases[] = {
                {"a place with rewards", 4, {50, 5}, "4"},
                {"no result stored", -1, {}, "-1"},
            };
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.Name);
                // Both lists belong to the fixture, which serves the whole loop; uncleared, the
                // second case would also count the first one's hand-over and flights.
                competitions.Claims.clear();
                Flights.clear();
                CompetitionFinishedScreenData data;
                data.CompetitionRank = c.Rank;
                for (int32_t value : c.Rewards)
                    data.Rewards.push_back(CurrencyChange{gold, value});
                runtime.Await(stack.holder->Show(CompetitionFinishedPopup::ID, data, true)->WaitForShow());
                CompetitionFinishedPopup* popup = Shown();
                ASSERT_NE(popup, nullptr);
                EXPECT_EQ(popup->RankText->GetText(), c.RankText);
                // For {50, 5} the panel is active with two instances; without rewards it is
                // inactive and has none.
                EXPECT_EQ(popup->RewardsPanel->Owner()->ActiveSelf(), !c.Rewards.empty());
                EXPECT_EQ(popup->RewardsPanel->Instances().size(), c.Rewards.size());
                // Asserted rather than expected, because the next line reads the first entry.
                ASSERT_EQ(competitions.Claims.size(), 1u) << "also an empty result is handed over";
                EXPECT_THAT(competitions.Claims[0], ElementsAreArray(c.Rewards));

                // A screen over it and gone again shows it anew; the rewards are not handed twice.
                runtime.Await(stack.holder->Show(Cover::ID, true)->WaitForShow());
                runtime.Await(stack.holder->Close(Cover::ID)->WaitForFinish());
                // The extra frames give a late second hand-over time to turn up before the count
                // is compared.
                runtime.RunFrames(5);
                EXPECT_EQ(competitions.Claims.size(), 1u);

                // A close request, as the back key makes one, is refused until the claim.
                runtime.Await(stack.holder->Close(CompetitionFinishedPopup::ID)->WaitForFinish());
                runtime.RunFrames(5);
                // It has to be the same object, not just some popup of this type, since the claim
                // below goes through the saved pointer.
                ASSERT_EQ(Shown(), popup);
                EXPECT_THAT(Flights, IsEmpty());

                // Claiming starts the way out, and the frames after it let the closing and the
                // flights finish. The saved pointer is not used past this call, as the popup
                // leaves the stack.
                popup->Claim();
                runtime.RunFrames(30);
                EXPECT_EQ(Shown(), nullptr);
                // For {50, 5} this means 50 and then 5, in that order. Without rewards no flight
                // is expected, yet the popup must still have closed.
                EXPECT_THAT(Flights, ElementsAreArray(c.Rewards)) << "one flight per reward row";
                EXPECT_EQ(competitions.Claims.size(), 1u) << "the claim only lets them fly";
            }
        }
    } // namespace
} // namespace CompetitionFinishedTesting

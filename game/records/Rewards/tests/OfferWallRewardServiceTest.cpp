/*
 * Checks how offer wall credits are asked for, added up, saved and paid out. The bridge stands in
 * for the ads side and keeps the callbacks, so a test decides when an answer arrives, how often,
 * and whether the service still exists by then. Results are read both from the service and from
 * the saved text, because credits must survive a restart.
 */
#include "game/Rewards/OfferWallRewardService.h"

#include "engine/storage/Prefs.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Runtime/AdEventRequest.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using Scripts::Runtime::Rewards::OfferWallRewardService;

namespace
{
    // The ads bridge's answers, handed back when the test says.
    struct OfferWallBridge
    {
        Scripts::Runtime::AdEventRequest Hub;
        std::vector<std::function<void(int64_t, int64_t)>> Waiting;

        // The handler captures this, so a bridge must stay where it was built for as long as its
        // Hub can raise the event.
        OfferWallBridge()
        {
            Hub.GetOfferwallCreditsEventHandler +=
                [this](Scripts::Runtime::IAdEventRequest*,
                       const Scripts::Runtime::OfferwallGetCreditsEventRequestParams& params)
            { Waiting.push_back(params.OnGetCreditsCallback); };
        }
    };

    // Each service gets its own storage object under the same key, which is how a later service
    // finds what an earlier one saved.
    std::unique_ptr<OfferWallRewardService::Storage> Storage()
    {
        return std::make_unique<OfferWallRewardService::Storage>(OfferWallRewardService::PersistenceKey);
    }
} // namespace

TEST(OfferWallRewardServiceTest, PositiveAnswersAddUpAndAreSavedAtOnceAndOthersChangeNothing)
{
    Scripts::Runtime::Firebase::Testing::TestPersistenceContext persisted;
    OfferWallBridge bridge;
    OfferWallRewardService offerWall(Storage());
    persisted.Start({&bridge.Hub, &offerWall});
    EXPECT_EQ(offerWall.GetOfferwallCredits(), 0);

    offerWall.CheckOfferWallCredits();
    // Returns before the answer.
    ASSERT_EQ(bridge.Waiting.size(), 1u);
    EXPECT_EQ(offerWall.GetOfferwallCredits(), 0);
    // Only the first number is added: 30 + 20 = 50, while 300 and 320 leave no trace in the sum.
    bridge.Waiting[0](30, 300);
    bridge.Waiting[0](20, 320);
    EXPECT_EQ(offerWall.GetOfferwallCredits(), 50);
    EXPECT_NE(Engine::Storage::Prefs::GetString("Offerwall_Data").find("\"CreditsToAdd\":50"), std::string::npos);

    // Zero and negative answers are ignored, so an answer can never lower the waiting credits.
    for (int64_t nothing : {0, -5})
        bridge.Waiting[0](nothing, 0);
    EXPECT_EQ(offerWall.GetOfferwallCredits(), 50);

    offerWall.CreditsConsumed();
    EXPECT_EQ(offerWall.GetOfferwallCredits(), 0);
    EXPECT_NE(Engine::Storage::Prefs::GetString("Offerwall_Data").find("\"CreditsToAdd\":0"), std::string::npos)
        << "paid credits are not paid again at the next start";
}

TEST(OfferWallRewardServiceTest, SetCreditsReplacesWhatWaitsAndSavesIt)
{
    Scripts::Runtime::Firebase::Testing::TestPersistenceContext persisted;
    OfferWallBridge bridge;
    OfferWallRewardService offerWall(Storage());
    persisted.Start({&bridge.Hub, &offerWall});
    offerWall.CheckOfferWallCredits();
    bridge.Waiting[0](30, 30);

    offerWall.SetCreditsToAdd(7);
    // 7 and not 37: the value replaces the 30 already waiting.
    EXPECT_EQ(offerWall.GetOfferwallCredits(), 7);
    EXPECT_NE(Engine::Storage::Prefs::GetString("Offerwall_Data").find("\"CreditsToAdd\":7"), std::string::npos);
}

TEST(OfferWallRewardServiceTest, SavedCreditsAreReadAtTheNextStartAndALateAnswerFindsTheServiceGone)
{
    std::string saved;
    {
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext persisted;
        OfferWallBridge bridge;
        {
            // The inner block ends the service while the bridge, which still holds the second
            // callback, lives on.
            OfferWallRewardService first(Storage());
            persisted.Start({&bridge.Hub, &first});
            first.CheckOfferWallCredits();
            bridge.Waiting.back()(40, 40);
            first.CheckOfferWallCredits();
            persisted.Services().Deinitialize();
        }
        // The second question's answer comes after its service is gone.
        bridge.Waiting.back()(10, 50);
        saved = Engine::Storage::Prefs::GetString("Offerwall_Data");
        EXPECT_NE(saved.find("\"CreditsToAdd\":40"), std::string::npos) << saved;
    }

    Scripts::Runtime::Firebase::Testing::TestPersistenceContext persisted;
    // Put back after the new context is built and before Start, which is when the service reads
    // its data.
    Engine::Storage::Prefs::SetString("Offerwall_Data", saved);
    OfferWallBridge bridge;
    OfferWallRewardService second(Storage());
    persisted.Start({&bridge.Hub, &second});
    EXPECT_EQ(second.GetOfferwallCredits(), 40);
}

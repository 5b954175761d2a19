/*
 * Checks how the campaign service merges the loaded settings with one saved preference text,
 * changes campaign states and writes them back. The fixture loads three campaigns into the
 * settings registry first; a test then makes a StartedCampaigns, which stores an earlier record if
 * one is given and starts the service through a persistence context. States reads the outcome from
 * the service and Saved reads it from the preferences, so a test can tell a change in memory from
 * one that was written. A restart is played by passing the saved text of one service to a second
 * one.
 */
#include "game/Campaing/CampaignService.h"
#include "CampaignTestSettings.h"
#include "engine/storage/Prefs.h"
#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace CampaignTesting;
using Scripts::Runtime::Campaing::CampaignService;
using Scripts::Runtime::Campaing::CampaingData;
using Scripts::Runtime::Campaing::CampaingState;
namespace Extension = Scripts::Runtime::Campaing::CampaignServiceExtension;

namespace
{
    // Has to equal the key the service itself uses: the tests seed, read and delete its record
    // directly, without asking the service.
    constexpr const char* Key = "Campaings_Data";

    // A started campaign service over the settings loaded, with what was saved before.
    struct StartedCampaigns
    {
        explicit StartedCampaigns(const std::string& saved = "")
        {
            // An empty text seeds nothing; it does not clear a record that is already stored.
            if (!saved.empty())
                Engine::Storage::Prefs::SetString(Key, saved);
            // Starting is what loads the record, so the text has to be in the preferences before
            // this call.
            Context.Start({&Service});
        }

        Scripts::Runtime::Firebase::Testing::TestPersistenceContext Context;
        // LoadedFolder is read while this member is initialised, so a settings load must already
        // be alive when a StartedCampaigns is made.
        CampaignService Service{LoadedFolder()};
    };

    // Reads the store and not the service. A key that is absent comes back as an empty text, which
    // the tests use as proof that nothing was written.
    std::string Saved()
    {
        return Engine::Storage::Prefs::GetString(Key);
    }

    // Keeps the service's own order, so an ElementsAre on the result checks the order of the
    // campaigns as well as their states.
    std::vector<std::pair<int32_t, CampaingState>> States(const CampaignService& service)
    {
        std::vector<std::pair<int32_t, CampaingState>> states;
        for (const CampaingData* campaign : service.GetCampaigns())
            states.emplace_back(campaign->CampaingId, campaign->State);
        return states;
    }

    using State = std::pair<int32_t, CampaingState>;

    class CampaignServiceTest : public ::testing::Test
    {
    protected:
        // The message bus is reached through static calls and outlives a test. Resetting it here
        // drops the listeners even when a failed ASSERT left the test early, so none is called
        // later with a dangling capture.
        ~CampaignServiceTest() override { Korvel::Framework::Core::Messages::Reset(); }

        // Each pair is a map id and its rank: campaign 1 has maps 1 and 2 of ranks 0 and 1,
        // campaign 2 has map 3 of rank 2, campaign 3 has map 4 of rank 5. As a fixture member it
        // outlives the services made in the test bodies.
        Scripts::Testing::SettingsRegistryLoad Settings{
            "Maps", FolderOf({CampaignOf(1, {{1, 0}, {2, 1}}), CampaignOf(2, {{3, 2}}), CampaignOf(3, {{4, 5}})})};
    };
} // namespace

TEST_F(CampaignServiceTest, AFirstStartUnlocksCampaignOneLocksTheOthersAndMakesOneCurrent)
{
    StartedCampaigns started;
    EXPECT_THAT(States(started.Service),
                ::testing::ElementsAre(State{1, CampaingState::Unlocked}, State{2, CampaingState::Locked},
                                       State{3, CampaingState::Locked}));
    ASSERT_NE(started.Service.CurrentCampaign(), nullptr);
    EXPECT_EQ(started.Service.CurrentCampaign()->CampaingId, 1);
    EXPECT_EQ(started.Service.CurrentCampaign()->Settings->Id, 1) << "bound to its settings";
    EXPECT_EQ(started.Service.GetCampaign(2)->GetMaps().size(), 1u);
    // Asking for an unknown id gives null, while changing one throws.
    EXPECT_EQ(started.Service.GetCampaign(7), nullptr);
    EXPECT_EQ(Saved(), "") << "the load itself saves nothing";
}

TEST_F(CampaignServiceTest, TheSavedRecordFollowsTheSettingsAddedCampaignsLockedInPlaceRemovedOnesDropped)
{
    // The record lists 9, 3 and 1, but the result comes in settings order. Campaign 2 is not in
    // the record and enters as Locked, 9 has no settings and disappears, and the numbers 4 and 3
    // read back as Finished and Completed.
    StartedCampaigns started(
        R"({"CurrentCampaingId":3,"Campaings":[{"CampaingId":9,"State":4},{"CampaingId":3,"State":3},)"
        R"({"CampaingId":1,"State":4}]})");
    EXPECT_THAT(States(started.Service),
                ::testing::ElementsAre(State{1, CampaingState::Finished}, State{2, CampaingState::Locked},
                                       State{3, CampaingState::Completed}));
    EXPECT_EQ(started.Service.CurrentCampaign()->CampaingId, 3);

    // Loading writes nothing, so one change is needed before the merged record can be seen in the
    // store.
    started.Service.UnlockCampaign(2);
    const std::string saved = Saved();
    EXPECT_EQ(saved.find("\"CampaingId\":9"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("Settings"), std::string::npos) << "only the id and the state are saved: " << saved;
    // Unlocked is stored as 2. The exact text also pins the field order and the spacing.
    EXPECT_NE(saved.find(R"({"CampaingId":2,"State":2})"), std::string::npos) << saved;
}

TEST_F(CampaignServiceTest, ARecordLoadedAgainLaterIsBoundToTheSettingsAgain)
{
    StartedCampaigns started;
    // Replaces the stored text while the service is running; the service notices only at the
    // LoadAll below.
    Engine::Storage::Prefs::SetString(Key, R"({"CurrentCampaingId":2,"Campaings":[{"CampaingId":2,"State":3}]})");
    started.Context.Manager.LoadAll();
    // Campaign 1 is missing from this record and still comes back Unlocked, while the equally
    // missing campaign 3 is Locked.
    EXPECT_THAT(States(started.Service),
                ::testing::ElementsAre(State{1, CampaingState::Unlocked}, State{2, CampaingState::Completed},
                                       State{3, CampaingState::Locked}));
    ASSERT_NE(started.Service.CurrentCampaign(), nullptr);
    EXPECT_EQ(started.Service.CurrentCampaign()->CampaingId, 2);
    // The record holds no maps, so the one map found here can only come from the settings.
    EXPECT_EQ(started.Service.CurrentCampaign()->GetMaps().size(), 1u);
}

TEST_F(CampaignServiceTest, AnUnreadableRecordCountsAsAbsent)
{
    // The broken text must not make the start throw; the result is that of a first start.
    StartedCampaigns started("{not json");
    EXPECT_THAT(States(started.Service),
                ::testing::ElementsAre(State{1, CampaingState::Unlocked}, State{2, CampaingState::Locked},
                                       State{3, CampaingState::Locked}));
}

TEST_F(CampaignServiceTest, AnUnknownCurrentCampaignIsSavedAndStaysEmptyAfterARestart)
{
    std::string saved;
    {
        StartedCampaigns started;
        // No settings have the id 42, yet it is accepted and stored; only the lookup comes back
        // empty.
        started.Service.SetCurrentCampaign(42);
        EXPECT_EQ(started.Service.CurrentCampaign(), nullptr);
        saved = Saved();
        EXPECT_NE(saved.find("\"CurrentCampaingId\":42"), std::string::npos) << saved;
    }
    // A saved unknown id is not replaced by campaign 1, as happens when there is no record at all.
    StartedCampaigns restarted(saved);
    EXPECT_EQ(restarted.Service.CurrentCampaign(), nullptr);
    restarted.Service.SetCurrentCampaign(2);
    ASSERT_NE(restarted.Service.CurrentCampaign(), nullptr);
    EXPECT_EQ(restarted.Service.CurrentCampaign()->CampaingId, 2);
}

TEST_F(CampaignServiceTest, EachChangeSetsItsStateWhateverItWasAndSurvivesARestart)
{
    std::string saved;
    {
        StartedCampaigns started;
        // Goes from Locked straight to Finished and then back to Unlocked: the service enforces no
        // order of states.
        started.Service.FinishCampaign(2);
        EXPECT_EQ(started.Service.GetCampaign(2)->State, CampaingState::Finished);
        started.Service.UnlockCampaign(2);
        EXPECT_EQ(started.Service.GetCampaign(2)->State, CampaingState::Unlocked) << "a finished campaign unlocks";
        started.Service.FinishCampaign(3);
        saved = Saved();
    }
    StartedCampaigns restarted(saved);
    EXPECT_THAT(States(restarted.Service),
                ::testing::ElementsAre(State{1, CampaingState::Unlocked}, State{2, CampaingState::Unlocked},
                                       State{3, CampaingState::Finished}));
}

TEST_F(CampaignServiceTest, AChangeOfAnUnknownCampaignFailsAndSavesNothing)
{
    StartedCampaigns started;
    EXPECT_THROW(started.Service.UnlockCampaign(7), std::invalid_argument);
    EXPECT_THROW(started.Service.FinishCampaign(7), std::invalid_argument);
    started.Service.SetCurrentCampaign(7);
    // The call above has just saved a record with the id 7. Without deleting it, the last check
    // could not show that the failed completion wrote nothing.
    Engine::Storage::Prefs::DeleteKey(Key);
    EXPECT_THROW(started.Service.CompleteCurrentCampaign(), std::invalid_argument);
    EXPECT_EQ(Saved(), "");
}

TEST_F(CampaignServiceTest, CompletingTheCurrentCampaignAnnouncesItOnEveryCall)
{
    StartedCampaigns started;
    started.Service.SetCurrentCampaign(2);
    std::vector<const Scripts::Runtime::Settings::CampaignMapSettingsCollection*> heard;
    Engine::Delegate<void(Scripts::Runtime::Settings::CampaignMapSettingsCollection*)> listener(
        [&heard](Scripts::Runtime::Settings::CampaignMapSettingsCollection* campaign) { heard.push_back(campaign); });
    Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::Campaigns::CAMPAIGN_COMPLETED,
                                                 listener);
    started.Service.CompleteCurrentCampaign();
    started.Service.CompleteCurrentCampaign();
    ASSERT_EQ(heard.size(), 2u) << "also when it was completed already";
    // The message carries the campaign's settings object, not its CampaingData.
    EXPECT_EQ(heard[0], started.Service.GetCampaign(2)->Settings);
    EXPECT_EQ(started.Service.GetCampaign(2)->State, CampaingState::Completed);
    EXPECT_NE(Saved().find(R"({"CampaingId":2,"State":3})"), std::string::npos);
}

TEST_F(CampaignServiceTest, TheListOfCampaignsIsTheCallersOwnButItsEntriesAreTheServices)
{
    StartedCampaigns started;
    std::vector<CampaingData*> list = started.Service.GetCampaigns();
    std::reverse(list.begin(), list.end());
    // The copy goes from 1, 2, 3 to 3, 2, 1 and then to 3, 2, so its front is campaign 3, the one
    // changed below.
    list.pop_back();
    EXPECT_EQ(started.Service.GetCampaigns().size(), 3u);
    EXPECT_EQ(started.Service.GetCampaigns().front()->CampaingId, 1);
    list.front()->State = CampaingState::Completed;
    EXPECT_EQ(started.Service.GetCampaign(3)->State, CampaingState::Completed);
}

TEST(CampaignServiceSettings, TwoCampaignsOfOneIdFailTheStart)
{
    Scripts::Testing::SettingsRegistryLoad settings("Maps", FolderOf({CampaignOf(1, {}), CampaignOf(1, {})}));
    Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
    // Construction accepts the duplicate ids; it is the start that throws. The test stands outside
    // the fixture because it needs settings of its own.
    CampaignService service(LoadedFolder());
    EXPECT_THROW(context.Start({&service}), std::logic_error);
}

TEST_F(CampaignServiceTest, TheHighestUnlockedMapRankIsThatOfAPlayableMapOfACampaignUnlockedOrLater)
{
    StartedCampaigns started;
    PlayableMaps maps;
    struct Case
    {
        const char* Name;
        // States that differ from the starting point set in the loop, where campaign 1 is Unlocked
        // and the others are Locked.
        std::map<int32_t, CampaingState> States;
        std::set<int32_t> Playable;
        int32_t Rank;
    };
    // A map counts only if it is playable and its campaign is open. In the third case map 3 is
    // playable but campaign 2 is locked, so map 2 gives 1 and not 2. In the last case map 4 of
    // rank 5 is ignored and map 1 leaves 0. The value -1 means that no map qualifies, as rank 0 is
    // a real rank.
    const Case cases[] = {
        {"none unlocked", {{1, CampaingState::Locked}}, {1, 2, 3, 4}, -1},
        {"unlocked, nothing playable", {}, {}, -1},
        {"the first campaign's playable maps", {}, {1, 2, 3}, 1},
        {"a completed campaign counts", {{2, CampaingState::Completed}}, {1, 3}, 2},
        {"a finished one too", {{3, CampaingState::Finished}}, {1, 4}, 5},
        {"an inaccessible one does not", {{3, CampaingState::Inaccessible}}, {1, 4}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // One service serves all the cases, so the states left by the case before have to be reset
        // first.
        for (CampaingData* campaign : started.Service.GetCampaigns())
            campaign->State = campaign->CampaingId == 1 ? CampaingState::Unlocked : CampaingState::Locked;
        for (const auto& [id, state] : c.States)
            started.Service.GetCampaign(id)->State = state;
        maps.Playable = c.Playable;
        EXPECT_EQ(Extension::FindHighestUnlockedMapRank(&started.Service, &maps), c.Rank);
    }
    // The casts choose between the overload for a service and the one for a single campaign; a
    // bare nullptr would not say which is meant.
    EXPECT_EQ(Extension::FindHighestUnlockedMapRank(static_cast<const CampaignService*>(nullptr), &maps), -1);
    EXPECT_EQ(Extension::FindHighestUnlockedMapRank(&started.Service, nullptr), -1);
    EXPECT_EQ(Extension::FindHighestUnlockedMapRank(static_cast<const CampaingData*>(nullptr), &maps), -1);
}

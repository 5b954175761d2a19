/*
 * Checks what the asset delivery side learns about campaigns: their unlocked flag, their map ranks
 * and lookups by settings id or map id. The fixture loads two campaigns from settings and feeds
 * the adapter with a fake campaign list and a fake set of playable maps. The tests change those
 * fakes and then ask the same adapter again, so its answers have to follow their current state.
 */
#include "game/Campaing/CampaignDeliveryCampaigns.h"
#include "CampaignTestSettings.h"
#include "game/Map/MapState.h"
#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/WorldmapTesting/FakeCampaigns.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

using namespace CampaignTesting;
using Scripts::Runtime::AssetDelivery::IAssetDeliveryCampaigns;
using Scripts::Runtime::Campaing::CampaignDeliveryCampaigns;
using Scripts::Runtime::Campaing::CampaingData;
using Scripts::Runtime::Campaing::CampaingState;

namespace
{
    class CampaignDeliveryCampaignsTest : public ::testing::Test
    {
    protected:
        // Campaign 2's maps are listed out of rank order on purpose.
        Scripts::Testing::SettingsRegistryLoad Settings{
            "Maps", FolderOf({CampaignOf(1, {{1, 0}, {2, 1}, {3, 2}}), CampaignOf(2, {{4, 5}, {5, 3}})})};
        Scripts::Testing::FakeCampaigns Campaigns;
        PlayableMaps Maps;
        CampaignDeliveryCampaigns Delivery{Campaigns, Maps, LoadedFolder()};
    };
} // namespace

TEST_F(CampaignDeliveryCampaignsTest, AStateAboveLockedUnlocksTheCampaignUpToItsHighestPlayableMapRank)
{
    struct Case
    {
        const char* Name;
        CampaingState State;
        std::set<int32_t> Playable;
        bool Unlocked;
        int32_t Rank;
    };
    // Maps 1, 2 and 3 have ranks 0, 1 and 2. Playable {1, 2} therefore gives 1, and {1, 3} gives 2
    // despite the gap; -1 stands for no rank.
    const Case cases[] = {
        {"locked, though its maps are playable", CampaingState::Locked, {1, 2, 3}, false, -1},
        {"inaccessible", CampaingState::Inaccessible, {1, 2, 3}, false, -1},
        {"unlocked without a playable map", CampaingState::Unlocked, {}, true, -1},
        {"unlocked", CampaingState::Unlocked, {1, 2}, true, 1},
        {"completed", CampaingState::Completed, {1, 2, 3}, true, 2},
        {"finished, a gap in the playable maps", CampaingState::Finished, {1, 3}, true, 2},
    };
    std::vector<CampaingData> records;
    for (Scripts::Runtime::Settings::CampaignMapSettingsCollection* settings : LoadedFolder()->Campaings())
        records.push_back(CampaingData{settings->Id, CampaingState::Locked, settings});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // A fresh copy puts both campaigns back to Locked before the case sets the state of the
        // first.
        Campaigns.All = records;
        Campaigns.All[0].State = c.State;
        Maps.Playable = c.Playable;
        const std::vector<IAssetDeliveryCampaigns::Campaign> campaigns = Delivery.GetCampaigns();
        ASSERT_EQ(campaigns.size(), 2U);
        EXPECT_EQ(campaigns[0].Id, 1);
        EXPECT_EQ(campaigns[0].Unlocked, c.Unlocked);
        EXPECT_EQ(campaigns[0].HighestPlayableMapRank, c.Rank);
        EXPECT_EQ(campaigns[0].MapRanks, (std::vector<int32_t>{0, 1, 2}));
        EXPECT_EQ(campaigns[1].Id, 2);
        EXPECT_FALSE(campaigns[1].Unlocked);
        // The ranks keep the order of the settings, so 5 comes before 3.
        EXPECT_EQ(campaigns[1].MapRanks, (std::vector<int32_t>{5, 3}));
    }
}

TEST_F(CampaignDeliveryCampaignsTest, CampaignsAreFoundByTheirSettingsIdAndMapsByTheirId)
{
    const std::vector<Scripts::Runtime::Settings::CampaignMapSettingsCollection*> settings =
        LoadedFolder()->Campaings();
    ASSERT_EQ(settings.size(), 2U);
    EXPECT_EQ(Delivery.FindCampaignId(settings[1]->GetGuid()), 2);
    EXPECT_EQ(Delivery.FindCampaignId(Korvel::Framework::Settings::Guid::NewGuid()), std::nullopt);
    // An empty id matches no campaign, just like an unknown one.
    EXPECT_EQ(Delivery.FindCampaignId(Korvel::Framework::Settings::Guid()), std::nullopt);
    // Map 5 belongs to the second campaign, so the lookup reaches past the first.
    EXPECT_EQ(Delivery.FindMapRank(5), 3);
    EXPECT_EQ(Delivery.FindMapRank(99), std::nullopt);
}

// The campaign detail popup on a real screen stack: its campaign view with the map nodes and the
// star counter, the scroll to the current or newest map, map taps and the campaign selector.
#include "game/Campaing/CampaignDetailPopup.h"
#include "CampaignTestSettings.h"
#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/Campaing/CampaignDetail.h"
#include "game/Campaing/CampaignSelector.h"
#include "game/Campaing/ICampaignMapService.h"
#include "game/Campaing/MapDetailView.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Map/MapStateSequence.h"
#include "game/Screens/TemplateLayout.h"
#include "game/ScreensTesting/FakeTooltips.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/WorldmapTesting/FakeCampaigns.h"
#include "game/WorldmapTesting/FakeMapDataManager.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace CampaignTesting;

namespace
{
    namespace Map = Scripts::Runtime::Map;
    using Scripts::Runtime::Campaing::CampaignDetail;
    using Scripts::Runtime::Campaing::CampaignDetailPopup;
    using Scripts::Runtime::Campaing::CampaignDetailPopupData;
    using Scripts::Runtime::Campaing::CampaignInfoPanel;
    using Scripts::Runtime::Campaing::CampaignItemView;
    using Scripts::Runtime::Campaing::CampaignSelector;
    using Scripts::Runtime::Campaing::CampaingData;
    using Scripts::Runtime::Campaing::CampaingState;
    using Scripts::Runtime::Campaing::MapDetailView;
    using Scripts::Runtime::Campaing::ProgressPoint;
    using Scripts::Runtime::Screens::VeyraEventToggle;

    // A saved record explored that far (0 to 1), as a hundred counted objects.
    Map::Data::MapData Explored(int32_t mapId, float progress, bool isNew = false)
    {
        Map::Data::MapData data;
        data.MapId = mapId;
        data.ProgresInteractablesCount = 100;
        // The objects still active are the unexplored part: progress 0.65 leaves 35 of 100.
        // Rounding matters because 1.0f - 0.65f is not exact, and cutting off the fraction could
        // lose an object.
        data.ActiveInteractables.assign(static_cast<size_t>(Engine::MathCs::RoundToInt((1.0f - progress) * 100.0f)), 7);
        data.IsNew = isNew;
        return data;
    }

    // Lists maps as the game's map service does: hidden maps left out, a map with a record
    // playable and new as it says, one without playable and new only when named, and then given a
    // fresh record once the walk has passed it; the loaded map is the current one.
    class ListingMaps final : public Scripts::Testing::MapServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(ListingMaps, MapServiceStub);
        // Not owned. The fixture sets it before a show, and both methods below use it without a
        // null check.
        Scripts::Testing::FakeMapDataManager* Records = nullptr;
        // The ids passed to GetMap, in call order; tests read it to see whether the popup looked
        // at a campaign's first map.
        std::vector<int32_t> Asked;

        Map::MapStateSequence GetMaps(const std::vector<Map::MapDefinition*>& maps,
                                      std::span<const int32_t> newMapIds) override
        {
            // The filtering happens at the call, but the states are made one at a time as the
            // sequence is walked. The lambda therefore owns copies of the list and the named ids,
            // as the caller's vector and span may be gone by then.
            std::vector<Map::MapDefinition*> shown;
            std::copy_if(maps.begin(), maps.end(), std::back_inserter(shown),
                         [](const Map::MapDefinition* map) { return !map->Hidden; });
            const std::vector<int32_t> named(newMapIds.begin(), newMapIds.end());
            Scripts::Testing::FakeMapDataManager* records = Records;
            const int32_t loaded = Loaded;
            size_t next = 0;
            return Map::MapStateSequence(
                [shown, named, records, loaded, next]() mutable -> std::optional<Map::MapStateSequence::Step>
                {
                    // An empty step ends the sequence.
                    if (next >= shown.size())
                        return std::nullopt;
                    Map::MapDefinition* map = shown[next++];
                    Map::MapState state;
                    state.Definition = map;
                    // Uses the loaded id as it was when GetMaps was called, not as it is during
                    // the walk.
                    state.IsCurrent = map->Id == loaded;
                    std::function<void()> after;
                    // A record takes precedence over being named: a map that is in both gets its
                    // new flag from the record.
                    if (Map::Data::MapData* data = records->LoadMap(map->Id))
                    {
                        state.Data = data;
                        state.IsPlayable = true;
                        state.IsNew = data->IsNew;
                    }
                    else if (std::find(named.begin(), named.end(), map->Id) != named.end())
                    {
                        state.IsPlayable = true;
                        state.IsNew = true;
                        const int32_t id = map->Id;
                        // Saving is put off to the step's follow-up, so the state handed out for a
                        // newly opened map has no Data yet, although it is playable and new. For
                        // map 2 the follow-up stores a record with 100 of 100 objects active and
                        // IsNew set.
                        after = [records, id] { records->SaveData(Explored(id, 0, true)); };
                    }
                    return Map::MapStateSequence::Step{state, after};
                });
        }
        Map::MapState GetMap(int32_t id) override
        {
            Asked.push_back(id);
            Map::MapState state;
            // Fills in nothing but the record; a null Data is how the caller can tell that the map
            // was not played.
            state.Data = Records->LoadMap(id);
            return state;
        }
    };

    // The arguments of one StartCampaignMap call, with the map reduced to its id.
    struct StartedMap
    {
        int32_t CampaignId;
        int32_t MapId;
        bool IsNew;
    };

    class RecordingCampaignMaps final : public Scripts::Runtime::Campaing::ICampaignMapService
    {
    public:
        ENGINE_DECLARE_BASES(RecordingCampaignMaps, ICampaignMapService);
        std::vector<StartedMap> Started;
        Engine::Task<> StartCampaignMap(int32_t campaignId, const Map::MapDefinition* map, bool isNew) override
        {
            // The map is dereferenced here, so a start without a definition would crash the test
            // instead of being recorded. The task then finishes without waiting for anything.
            Started.push_back({campaignId, map->Id, isNew});
            co_return;
        }
    };

    // A campaign view with that many nodes, made in reverse order of their index, at 0.2, 0.5,
    // 0.8 ... of the content's width from its start, each with its four switches; and the star
    // counter.
    Engine::SceneObject* View(int nodes)
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("View");
        auto* rect = Scripts::Runtime::Screens::Stretch(root);
        // With the pivot on the left edge, horizontal positions are counted from the start of the
        // content, which the scroll figures in the tests rely on.
        rect->SetPivot({0, 0.5f});
        rect->SetAnchoredPosition({0, 0});
        auto* detail = root->AddComponent<CampaignDetail>();
        auto* panel = Engine::SceneObject::Create("Stars", root)->AddComponent<CampaignInfoPanel>();
        panel->m_CompletionText = Engine::SceneObject::Create("Text", panel->Owner())->AddComponent<Engine::UI::Text>();
        detail->m_CampaignInfoPanel = panel;
        // Counting down makes the child order the opposite of the index order, so a popup that
        // took the nodes as it found them would bind the wrong maps.
        for (int index = nodes - 1; index >= 0; --index)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Node" + std::to_string(index), root);
            // In a content 600 wide, nodes 0, 1 and 2 stand at 120, 300 and 480.
            const float x = 0.2f + 0.3f * static_cast<float>(index);
            Scripts::Runtime::Screens::Stretch(object, {x, 0.5f}, {x, 0.5f})->SetSizeDelta({100, 100});
            auto* node = object->AddComponent<MapDetailView>();
            node->Index = index;
            // Adds a child with its own toggle, so the four switches can be read independently.
            const auto toggle = [object](const char* name)
            { return Engine::SceneObject::Create(name, object)->AddComponent<VeyraEventToggle>(); };
            node->LockedToggle = toggle("Locked");
            node->CurrentToggle = toggle("Current");
            node->CompletedToggle = toggle("Completed");
            node->NewMapToggle = toggle("New");
            node->NameLabel = Engine::SceneObject::Create("Name", object)->AddComponent<Engine::UI::Text>();
        }
        return root;
    }

    Json Campaign(int32_t id, const std::vector<MapRow>& maps, const char* view)
    {
        // The view string has to be one of the template addresses that the fixture registers. The
        // default text of the lock tooltip is what the selector test looks for at the end of the
        // shown tooltip.
        return CampaignOf(id, maps,
                          Json{{"CampaingViewViewPrefab", view},
                               {"Name", {{"m_TermId", "Campaigns/C" + std::to_string(id)}}},
                               {"CampaignedLockedTooltipTextID",
                                {{"m_TermId", "Campaigns/Locked"}, {"m_DefaultValue", "Win the one before"}}}});
    }

    // Runs the popup on a screen stack with fakes for maps, records, campaigns, map starts and
    // tooltips. Tests prepare the fakes, call Show, and then inspect the popup and what the fakes
    // recorded. Campaign n is entry n - 1 in campaigns.All and in the selector, so index 1 means
    // campaign 2 throughout.
    class CampaignDetailPopupTest : public ::testing::Test
    {
    protected:
        CampaignDetailPopupTest()
        {
            stack.RegisterTemplate<CampaignDetailPopup>(CampaignDetailPopup::TemplateAddress,
                                                        &CampaignDetailPopup::BuildTemplate);
            Engine::TemplateRegistry::Register(
                "test/View3", [] { return View(3); }, true);
            Engine::TemplateRegistry::Register(
                "test/View1", [] { return View(1); }, true);
            Engine::TemplateRegistry::Register(
                "test/View2", [] { return View(2); }, true);
            // The width of 540 enters the scroll calculation: half of it, 270, is where a node
            // comes to rest.
            stack.canvas->GetComponent<Engine::UI::LayoutRect>()->SetSizeDelta({540, 960});
            for (auto* settings : LoadedFolder()->Campaings())
                campaigns.All.push_back({settings->Id, CampaingState::Unlocked, settings});
            // The links between the fakes are made before the context starts with them, and the
            // context starts before the stack that is given it.
            maps.Records = &records;
            locator.Holder = stack.holder;
            context.Start({&maps, &locator, &campaigns, &campaignMaps, &tooltips, &records});
            stack.Start(context, runtime);
        }
        // Stops the stack while the context, the fakes and the runtime still exist, since members
        // are destroyed after this body.
        ~CampaignDetailPopupTest() override { stack.Stop(); }

        // By default there is nothing to unlock: an empty list of maps and -1 for the campaign.
        CampaignDetailPopup* Show(int32_t campaign, std::vector<int32_t> unlock = {}, int32_t unlockCampaign = -1)
        {
            CampaignDetailPopupData data;
            data.CurrentCampaignId = campaign;
            data.UnlockMapsIds = std::move(unlock);
            data.UnlockCampaignId = unlockCampaign;
            auto* shown = runtime.Await(stack.holder->Show(CampaignDetailPopup::ID, data, true)->WaitForShow());
            // The popup can count as shown while the holder is still busy; waiting for it to
            // settle lets a test close or show again straight away.
            runtime.RunUntil([&] { return !stack.holder->IsProcessing(); });
            return dynamic_cast<CampaignDetailPopup*>(shown);
        }
        // Waits for the close to finish, so that the next Show is a real second showing.
        void Close() { runtime.Await(stack.holder->Close(CampaignDetailPopup::ID)->WaitForFinish()); }

        static MapDetailView* Node(CampaignDetailPopup& popup, size_t index)
        {
            // Gives null past the last node instead of reading beyond the list.
            return index < popup.MapDetails().size() ? popup.MapDetails()[index].Get() : nullptr;
        }
        static bool Switched(const Engine::ObjectRef<VeyraEventToggle>& toggle) { return toggle.Get()->Value(); }
        static float Scrolled(CampaignDetailPopup& popup)
        {
            return popup.m_ScrollRect.Get()->HorizontalNormalizedPosition();
        }
        static std::string Stars(CampaignDetailPopup& popup)
        {
            return popup.CampaignView()->m_CampaignInfoPanel.Get()->m_CompletionText.Get()->GetText();
        }

        Engine::Testing::HeadlessRuntime runtime;
        // Campaign 1 has a node for each of its three maps. Campaign 3 has a node but no maps, and
        // campaign 4 has three maps but a view with two nodes.
        Scripts::Testing::SettingsRegistryLoad registry{
            "Maps", FolderOf({Campaign(1, {{1, 0}, {2, 1}, {3, 2}}, "test/View3"), Campaign(2, {{20, 3}}, "test/View1"),
                              Campaign(3, {}, "test/View1"), Campaign(4, {{40, 0}, {41, 1}, {42, 2}}, "test/View2")})};
        Scripts::Testing::TestScreenStack stack;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        ListingMaps maps;
        Scripts::Testing::FakeMapDataManager records;
        Scripts::Testing::ScreenHolderLocatorStub locator;
        Scripts::Testing::FakeCampaigns campaigns;
        RecordingCampaignMaps campaignMaps;
        Scripts::Testing::FakeTooltips tooltips;
    };
} // namespace

// From the portal, with the map after the current one to unlock: the new map comes back new and
// playable with a fresh record, and, being later than the current map, is the one scrolled to.
TEST_F(CampaignDetailPopupTest, TheMapAPortalOpensIsNewPlayableSavedAndScrolledTo)
{
    records.SaveData(Explored(1, 0.5f));
    maps.Loaded = 1;
    CampaignDetailPopup* popup = Show(1, {2});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->MapDetails().size(), 3u);
    MapDetailView* opened = Node(*popup, 1);
    EXPECT_EQ(opened->Index, 1) << "nodes in order of their index";
    EXPECT_EQ(opened->Map().Id(), 2);
    EXPECT_TRUE(Switched(opened->NewMapToggle));
    EXPECT_FALSE(Switched(opened->LockedToggle));
    EXPECT_NE(records.LoadMap(2), nullptr) << "the opened map has its record";
    EXPECT_TRUE(Switched(Node(*popup, 0)->CurrentToggle));
    EXPECT_TRUE(Switched(Node(*popup, 2)->LockedToggle));
    EXPECT_EQ(popup->CurrentMapNode(), opened);
    // The popup is 540 wide, the node 300 from the start of a 600-wide content: (300 - 270) /
    // (330 - 270) of the way.
    EXPECT_NEAR(Scrolled(*popup), 0.5f, 0.01f);
    // Map 1, half explored, earns one star and the fresh map 2 none; three maps at three stars
    // each make the total of 9.
    EXPECT_EQ(Stars(*popup), "1/9");
    EXPECT_TRUE(maps.Asked.empty()) << "maps to unlock were given, so the first map is not looked at";
}

TEST_F(CampaignDetailPopupTest, ANeverPlayedCampaignOpenedWithoutMapsUnlocksItsFirstMap)
{
    // With no record saved and no maps named, the popup asks for map 1, finds no record and
    // unlocks it by itself.
    CampaignDetailPopup* popup = Show(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_THAT(maps.Asked, ::testing::ElementsAre(1));
    ASSERT_NE(records.LoadMap(1), nullptr);
    EXPECT_TRUE(Node(*popup, 0)->Map().IsNew);
    EXPECT_TRUE(Node(*popup, 0)->Map().IsPlayable);
    EXPECT_FALSE(Node(*popup, 1)->Map().IsPlayable);
    EXPECT_EQ(popup->CurrentMapNode(), Node(*popup, 0));
    // Node 0 stands at 120, so 120 - 270 is negative and the position is held at 0.
    EXPECT_NEAR(Scrolled(*popup), 0, 0.01f) << "a node left of the resting point scrolls to the start";
}

// Shown again for its campaign the popup makes nothing: it binds the nodes and counts the stars again.
// Without a current or new map it keeps scrolling to the node it scrolled to before.
TEST_F(CampaignDetailPopupTest, ShownAgainForItsCampaignItBindsTheSameViewAgain)
{
    // Map 1 is fully explored and has a record, so the second Show, which names no maps, has
    // nothing to unlock.
    records.SaveData(Explored(1, 1));
    CampaignDetailPopup* popup = Show(1, {2});
    ASSERT_NE(popup, nullptr);
    CampaignDetail* view = popup->CampaignView();
    MapDetailView* node = Node(*popup, 1);
    Close();
    // Replaces the fresh record of map 2 with one that is not new. At 0.65 it earns two stars,
    // which with the three of map 1 gives 5.
    records.SaveData(Explored(2, 0.65f));
    // Moves the scroll away from the node, so that finding it at 0.5 later proves that the popup
    // scrolled again.
    popup->m_ScrollRect.Get()->SetHorizontalNormalizedPosition(0);

    ASSERT_EQ(Show(1), popup);
    EXPECT_EQ(popup->CampaignView(), view) << "no second view";
    EXPECT_EQ(Node(*popup, 1), node);
    EXPECT_FALSE(Switched(node->NewMapToggle)) << "bound again with its record";
    EXPECT_EQ(Stars(*popup), "5/9");
    // No map is current or new this time; the node is remembered from the first showing.
    EXPECT_EQ(popup->CurrentMapNode(), node);
    EXPECT_NEAR(Scrolled(*popup), 0.5f, 0.01f);
}

TEST_F(CampaignDetailPopupTest, WithoutACurrentOrNewMapItDoesNotScroll)
{
    // Every map has a record that is not new, and no map is marked as loaded, so there is no node
    // to scroll to.
    for (int32_t id : {1, 2, 3})
        records.SaveData(Explored(id, 0.2f));
    CampaignDetailPopup* popup = Show(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentMapNode(), nullptr);
    EXPECT_EQ(Scrolled(*popup), 0.0f);
}

// A content without width, or exactly as wide as the popup, leaves nothing to divide by: the
// scroll stays a number.
TEST_F(CampaignDetailPopupTest, AContentWithoutRoomToScrollGivesNoPositionThatIsNotANumber)
{
    CampaignDetailPopup* popup = Show(1, {2});
    ASSERT_NE(popup, nullptr);
    auto* content = popup->m_Content.Get()->GetComponent<Engine::UI::LayoutRect>();
    // At 540, node 1 stands at 270 and the fraction becomes (270 - 270) / (270 - 270), which is 0
    // / 0 and would give NaN without a guard.
    for (float width : {0.0f, 540.0f})
    {
        SCOPED_TRACE(width);
        // The popup is open on entering the loop and after each pass, so it is closed first. The
        // new width survives the next Show because the same campaign keeps its view.
        Close();
        content->SetSizeDelta({width, 0});
        ASSERT_EQ(Show(1, {2}), popup);
        EXPECT_TRUE(std::isfinite(content->AnchoredPosition().x));
        EXPECT_TRUE(std::isfinite(Scrolled(*popup)));
        if (width > 0)
        {
            EXPECT_EQ(Scrolled(*popup), 0.0f) << "an empty range maps to the start";
        }
    }
}

TEST_F(CampaignDetailPopupTest, ALockedMapIgnoresTapsAndTwoQuickTapsStartAMapOnce)
{
    // Makes another campaign current, so that the change to campaign 1 on an accepted tap can be
    // seen.
    campaigns.SetCurrentCampaign(2);
    CampaignDetailPopup* popup = Show(1, {2});
    ASSERT_NE(popup, nullptr);
    // Node 2 holds map 3, which has no record and was not named, so it is locked.
    Node(*popup, 2)->Click();
    EXPECT_TRUE(campaignMaps.Started.empty());
    EXPECT_EQ(campaigns.CurrentId, 2);
    // Nothing runs between the two taps, so the second has to be refused by the popup's own state
    // and not by a screen change.
    Node(*popup, 1)->Click();
    Node(*popup, 1)->Click();
    ASSERT_EQ(campaignMaps.Started.size(), 1u);
    EXPECT_EQ(campaignMaps.Started[0].CampaignId, 1);
    EXPECT_EQ(campaignMaps.Started[0].MapId, 2);
    EXPECT_TRUE(campaignMaps.Started[0].IsNew);
    EXPECT_EQ(campaigns.CurrentId, 1) << "the shown campaign became the current one";
    EXPECT_NE(stack.holder->GetOnStack<CampaignDetailPopup>(true), nullptr) << "the popup does not close itself";

    Close();
    Show(1);
    Node(*popup, 1)->Click();
    EXPECT_EQ(campaignMaps.Started.size(), 2u) << "taps are accepted again at the next showing";
}

// Presenting a newly unlocked campaign: it is unlocked during the set-up, its entry still wears
// the lock while it shakes and loses it after, and the popup then shows that campaign.
TEST_F(CampaignDetailPopupTest, ANewlyUnlockedCampaignShakesItsEntryLosesItsLockAndIsShown)
{
    // Has to be set before the show, because the selector takes its lock marks when it is listed
    // during the set-up.
    campaigns.All[1].State = CampaingState::Locked;
    CampaignDetailPopupData data;
    data.CurrentCampaignId = 1;
    data.UnlockCampaignId = 2;
    // The Show helper would wait until the presentation is over; calling the holder directly lets
    // the test look at the entry while it is still locked.
    auto show = stack.holder->Show(CampaignDetailPopup::ID, data, true);
    CampaignDetailPopup* popup = nullptr;
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            popup = stack.holder->GetOnStack<CampaignDetailPopup>(true);
            // Stops at the first moment the view exists, which is after the unlock but before the
            // lock is taken off the entry.
            return popup != nullptr && popup->CampaignView() != nullptr;
        }));
    EXPECT_THAT(campaigns.Unlocked, ::testing::ElementsAre(2)) << "unlocked during the set-up";
    CampaignSelector* selector = popup->m_CampaignSelector.Get();
    ASSERT_EQ(selector->Instances().size(), 4u);
    CampaignItemView* entry = selector->Instances()[1];
    EXPECT_EQ(entry->Owner()->SiblingIndex(), 1) << "entry i is the selector's child i";
    EXPECT_TRUE(entry->LockedOverlay.Get()->ActiveSelf()) << "listed before the unlock";
    float turned = 0;
    runtime.RunUntil(
        [&]
        {
            // The condition doubles as a sampler: at each check it keeps the largest turn seen so
            // far, and it ends the wait once the lock is gone. Reading the angle afterwards would
            // give 0, as the entry comes to rest upright.
            turned = std::max(turned, std::abs(entry->Owner()->GetTransform()->LocalEulerAngles().z));
            return !entry->LockedOverlay.Get()->ActiveSelf();
        });
    EXPECT_GT(turned, 1.0f) << "the entry shook";
    runtime.Await(show->WaitForShow());
    runtime.RunUntil([&] { return !stack.holder->IsProcessing(); });
    EXPECT_EQ(popup->CurrentCampaignLoaded(), 2);
    // The pending unlock is cleared, so it is not presented a second time.
    EXPECT_EQ(popup->UnlockedCampaign(), -1);
    EXPECT_EQ(selector->SelectedCampaign(), 2);
    EXPECT_NEAR(entry->Owner()->GetTransform()->LocalEulerAngles().z, 0, 0.01f);
    EXPECT_FALSE(selector->Instances()[1]->LockedOverlay.Get()->ActiveSelf());
}

// A campaign without maps shows its view with no node bound; a view with fewer nodes than maps
// binds what it can and says so.
TEST_F(CampaignDetailPopupTest, ACampaignWithoutMapsOrAViewShortOfNodesStillShows)
{
    CampaignDetailPopup* popup = Show(3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentCampaignLoaded(), 3);
    ASSERT_EQ(popup->MapDetails().size(), 1u);
    // The one node stays in the list, but no map was assigned to it.
    EXPECT_EQ(Node(*popup, 0)->Map().Definition, nullptr);
    EXPECT_TRUE(maps.Asked.empty()) << "no first map to look at";
    EXPECT_EQ(Stars(*popup), "0/0");
    Close();

    // Has to start before the show, as the message is logged while the nodes are bound.
    Engine::Log::ScopedCapture log;
    // Maps 40 and 41 take the two nodes and map 42 gets none. Naming 41 also shows that binding
    // and saving still work for the maps that fit.
    popup = Show(4, {41});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->MapDetails().size(), 2u);
    EXPECT_EQ(Node(*popup, 1)->Map().Id(), 41);
    EXPECT_NE(records.LoadMap(41), nullptr);
    EXPECT_TRUE(log.Contains("has 2 map nodes for 3 maps")) << ::testing::PrintToString(log.Messages());
}

TEST_F(CampaignDetailPopupTest, ACampaignNotInTheTableFailsTheShowWithItsId)
{
    CampaignDetailPopupData data;
    data.CurrentCampaignId = 9;
    // The popup never gets shown here, so the test waits for the failure to reach the handler
    // instead of waiting for the show.
    stack.holder->Show(CampaignDetailPopup::ID, data, true);
    runtime.RunUntil([&] { return !stack.handler.Failures.empty(); });
    EXPECT_THAT(stack.handler.Failures, ::testing::ElementsAre(::testing::HasSubstr("has no campaign 9 to show")));
}

// The selector: a Locked campaign wears the lock, an Inaccessible one none, and a tap on either
// explains the lock and selects nothing; a tap on the shown campaign does nothing, on another open
// one it selects that one once.
TEST_F(CampaignDetailPopupTest, TheSelectorExplainsLocksAndSelectsOnlyAnotherOpenCampaign)
{
    // Lock is whether the entry wears the overlay, and Selects whether a tap raises the selection
    // event. They differ for Inaccessible, which has no overlay and still refuses the tap.
    struct Case
    {
        CampaingState State;
        bool Lock;
        bool Selects;
    };
    const Case cases[] = {{CampaingState::Inaccessible, false, false},
                          {CampaingState::Locked, true, false},
                          {CampaingState::Unlocked, false, true},
                          {CampaingState::Completed, false, true},
                          {CampaingState::Finished, false, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.State));
        campaigns.All[1].State = c.State;
        // The fake keeps what it was shown, so without this a case would see the tooltips of the
        // one before.
        tooltips.Shown.clear();
        // Another campaign first, so that the selector is listed anew with this state.
        Show(1);
        Close();
        CampaignDetailPopup* popup = Show(3);
        ASSERT_NE(popup, nullptr);
        CampaignSelector* selector = popup->m_CampaignSelector.Get();
        int raised = 0;
        // Kept in a variable because the same delegate is needed to remove it. It refers to a
        // local of this pass, so it must be gone before the pass ends.
        const Engine::Delegate<void(const CampaingData&)> count = [&raised](const CampaingData&) { ++raised; };
        selector->OnCampaignSelected->Add(count);
        ASSERT_EQ(selector->Instances().size(), 4u);
        EXPECT_EQ(selector->Instances()[1]->LockedOverlay.Get()->ActiveSelf(), c.Lock);
        EXPECT_TRUE(selector->Instances()[2]->SelectionOverlay.Get()->ActiveSelf());
        EXPECT_FALSE(selector->Instances()[1]->SelectionOverlay.Get()->ActiveSelf());

        // Entry 2 is the shown campaign and must add nothing; a count of 1 therefore comes from
        // the tap on entry 1.
        selector->Instances()[2]->Button()->Press();
        selector->Instances()[1]->Button()->Press();
        EXPECT_EQ(raised, c.Selects ? 1 : 0);
        if (c.Selects)
        {
            EXPECT_TRUE(tooltips.Shown.empty());
            // Switching campaigns takes further frames, so the result is awaited and not read at
            // once.
            EXPECT_TRUE(runtime.RunUntil([&] { return popup->CurrentCampaignLoaded() == 2; }));
        }
        else
        {
            EXPECT_THAT(tooltips.Shown, ::testing::ElementsAre(::testing::EndsWith("Win the one before")));
            EXPECT_EQ(tooltips.Origins.back(), selector->ToolTipPosition.Get()->GetTransform());
            EXPECT_EQ(popup->CurrentCampaignLoaded(), 3);
        }
        selector->OnCampaignSelected->Remove(count);
        Close();
    }
}

// The selector is listed only when a campaign's view is made: shown again for its campaign the
// popup keeps the lock marks of that listing.
TEST_F(CampaignDetailPopupTest, ShownAgainForItsCampaignTheSelectorKeepsItsMarks)
{
    // Campaign 2 is locked when the selector is first listed, while the popup shows campaign 3.
    campaigns.All[1].State = CampaingState::Locked;
    CampaignDetailPopup* popup = Show(3);
    ASSERT_NE(popup, nullptr);
    CampaignSelector* selector = popup->m_CampaignSelector.Get();
    EXPECT_TRUE(selector->Instances()[1]->LockedOverlay.Get()->ActiveSelf());
    Close();
    // The state changes while the popup is closed; showing campaign 3 again keeps its view, so the
    // mark stays as it was.
    campaigns.All[1].State = CampaingState::Unlocked;
    ASSERT_EQ(Show(3), popup);
    EXPECT_TRUE(selector->Instances()[1]->LockedOverlay.Get()->ActiveSelf());
    Close();
    // Another campaign needs another view, and making it lists the selector with the present
    // states.
    Show(2);
    EXPECT_FALSE(selector->Instances()[1]->LockedOverlay.Get()->ActiveSelf()) << "listed anew with the new view";
}

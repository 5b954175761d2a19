/*
 * Follows a campaign portal from the interaction on the map to the detail popup and on to the
 * start of a chosen map. The popup and the campaign service are real, while the map service and
 * the service that starts maps are replaced by recorders, so no map screen appears. The portal
 * passes the ids it opens to the popup, the popup asks the map service for the state of the
 * campaign's maps, and a tap on a row reaches the recorder. Further tests cover the world button,
 * unlocking and finishing a campaign, and a portal without a current campaign.
 */
#include "CampaignTestSettings.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"
#include "game/Campaing/CampaignDetail.h"
#include "game/Campaing/CampaignDetailPopup.h"
#include "game/Campaing/CampaignFinishedPopupView.h"
#include "game/Campaing/CampaignService.h"
#include "game/Campaing/ChangeMapBehaviour.h"
#include "game/Campaing/ICampaignMapService.h"
#include "game/Campaing/MapDetailView.h"
#include "game/Campaing/MapPortalButton.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Map/Interactables/MapInteractables.h"
#include "game/Map/Interactables/MapInteractablesSettings.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace CampaignTesting;
using Scripts::Runtime::Campaing::CampaignDetailPopup;
using Scripts::Runtime::Campaing::CampaignService;
using Scripts::Runtime::Campaing::CampaingState;
using Scripts::Runtime::Campaing::ChangeMapBehaviour;
using Scripts::Runtime::Campaing::MapDetailView;

namespace
{
    // The campaign maps the portal names are playable and new; the ones with records are playable.
    class PortalMaps final : public Scripts::Testing::MapServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(PortalMaps, MapServiceStub);
        std::set<int32_t> Entered;
        std::vector<int32_t> AskedIds;

        // Keeps the ids it was asked with and derives each state from two facts. A named map that
        // wasn't entered is playable and new, an entered one is playable but not new, and a map
        // that is neither is locked. With map 2 named and map 1 entered, map 3 is the locked one.
        Scripts::Runtime::Map::MapStateSequence GetMaps(const std::vector<Scripts::Runtime::Map::MapDefinition*>& maps,
                                                        std::span<const int32_t> newMapIds) override
        {
            AskedIds.assign(newMapIds.begin(), newMapIds.end());
            std::vector<Scripts::Runtime::Map::MapState> states;
            for (Scripts::Runtime::Map::MapDefinition* map : maps)
            {
                Scripts::Runtime::Map::MapState state;
                state.Definition = map;
                const bool named = std::find(AskedIds.begin(), AskedIds.end(), map->Id) != AskedIds.end();
                state.IsPlayable = named || Entered.contains(map->Id);
                state.IsNew = named && !Entered.contains(map->Id);
                states.push_back(state);
            }
            // The sequence is read after this method has returned, so the lambda owns copies of
            // the states and of the position. It hands out one state per call and ends with
            // nullopt.
            size_t next = 0;
            return Scripts::Runtime::Map::MapStateSequence(
                [states, next]() mutable -> std::optional<Scripts::Runtime::Map::MapStateSequence::Step>
                {
                    if (next >= states.size())
                        return std::nullopt;
                    return Scripts::Runtime::Map::MapStateSequence::Step{states[next++], {}};
                });
        }
    };

    struct StartedMap
    {
        int32_t CampaignId;
        int32_t MapId;
        bool IsNew;
    };

    // Writes down the requested start and does nothing else. The popup therefore stays on top
    // after a tap, and the tests can check exactly what was passed on.
    class RecordingCampaignMaps final : public Scripts::Runtime::Campaing::ICampaignMapService
    {
    public:
        ENGINE_DECLARE_BASES(RecordingCampaignMaps, ICampaignMapService);
        std::vector<StartedMap> Started;
        Engine::Task<> StartCampaignMap(int32_t campaignId, const Scripts::Runtime::Map::MapDefinition* map,
                                        bool isNew) override
        {
            Started.push_back({campaignId, map->Id, isNew});
            co_return;
        }
    };

    // A campaign view with as many nodes as the test campaigns have maps at most.
    Engine::SceneObject* View()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("View");
        root->AddComponent<Scripts::Runtime::Campaing::CampaignDetail>();
        // Campaign 1 fills all three nodes. Campaign 2 has a single map, so a view can have more
        // nodes than maps.
        for (int32_t index = 0; index < 3; ++index)
            Engine::SceneObject::Create("Node", root)->AddComponent<MapDetailView>()->Index = index;
        return root;
    }

    // The address must be the one under which the fixture registers the view template, or the
    // popup would have no view to build its rows from.
    Json WithView(Json campaign)
    {
        campaign["CampaingViewViewPrefab"] = "test/View";
        return campaign;
    }

    // Starts everything in the constructor, so a test can use the portal at once. Changes to the
    // map service's Entered set still count if they come before the popup opens.
    class CampaignPortalTest : public ::testing::Test
    {
    protected:
        CampaignPortalTest()
        {
            stack.RegisterTemplate<CampaignDetailPopup>(CampaignDetailPopup::TemplateAddress,
                                                        &CampaignDetailPopup::BuildTemplate);
            stack.RegisterTemplate<Scripts::Runtime::Screens::Popups::CampaingFinishedPopup>(
                Scripts::Runtime::Campaing::CampaignFinishedPopupView::TemplateAddress,
                &Scripts::Runtime::Campaing::CampaignFinishedPopupView::BuildTemplate);
            // Templates and the screen holder are in place before the services and the stack
            // start, and the portal is initialized last because it takes its services from the
            // started context.
            Engine::TemplateRegistry::Register("test/View", &View, true);
            locator.Holder = stack.holder;
            context.Start({&maps, &locator, &campaigns, &campaignMaps});
            stack.Start(context, runtime);
            portal = Engine::SceneObject::Create("Portal")->AddComponent<ChangeMapBehaviour>();
            portal->m_MapId = 2;
            portal->Initialize(context);
        }
        ~CampaignPortalTest() override { stack.Stop(); }

        // Sends the interaction that opens the popup and waits for it. The result is null when the
        // popup isn't on top of the stack, so callers check it before use.
        CampaignDetailPopup* Interact()
        {
            runtime.Await(portal->OnInteraction(nullptr));
            return dynamic_cast<CampaignDetailPopup*>(stack.holder->GetOnStack<CampaignDetailPopup>(true));
        }

        // Finds a row by the id of the map it shows, not by its position. Empty nodes are skipped,
        // and a map without a row gives nullptr.
        MapDetailView* Row(CampaignDetailPopup& popup, int32_t mapId)
        {
            for (const auto& node : popup.MapDetails())
                if (node.Get() != nullptr && node.Get()->Map().Id() == mapId)
                    return node.Get();
            return nullptr;
        }

        // The registry has to load the folder before the campaign service is built from it, so it
        // stands above that service. The portal is a plain pointer to a component that its scene
        // object owns.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::SettingsRegistryLoad registry{
            "Maps", FolderOf({WithView(CampaignOf(1, {{1, 0}, {2, 1}, {3, 2}})), WithView(CampaignOf(2, {{20, 3}}))})};
        Scripts::Testing::TestScreenStack stack;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        PortalMaps maps;
        Scripts::Testing::ScreenHolderLocatorStub locator;
        CampaignService campaigns{LoadedFolder()};
        RecordingCampaignMaps campaignMaps;
        ChangeMapBehaviour* portal = nullptr;
    };
} // namespace

TEST(CampaignPortal, ListsItsMapFirstThenItsBonusMaps)
{
    Engine::Testing::HeadlessRuntime runtime;
    auto* portal = Engine::SceneObject::Create("Portal")->AddComponent<ChangeMapBehaviour>();
    portal->m_MapId = 4;
    EXPECT_THAT(portal->MapIds(), ::testing::ElementsAre(4));
    portal->m_BonusMapIds = {7, 9};
    EXPECT_THAT(portal->MapIds(), ::testing::ElementsAre(4, 7, 9));
    EXPECT_EQ(portal->MapId(), 4);
}

// The map tells a portal by this behaviour: the mini map and the detector show it as one.
TEST(CampaignPortal, MakesItsMapObjectAPortalOfTheMap)
{
    using Scripts::Runtime::Map::Interactables::MapInetractableType;
    Engine::Testing::HeadlessRuntime runtime;
    Engine::SceneObject* root = Engine::SceneObject::Create("Interactables");
    Engine::SceneObject* object = Engine::SceneObject::Create("CampaignPortal", root);
    object->AddComponent<Scripts::Runtime::Interaction::MapInteractableObject>()->SetId(9);
    object->AddComponent<ChangeMapBehaviour>();
    Engine::SceneObject::Create("Stone", root)
        ->AddComponent<Scripts::Runtime::Interaction::MapInteractableObject>()
        ->SetId(10);
    auto* objects = root->AddComponent<Scripts::Runtime::Map::Interactables::MapInteractables>();
    // Empty settings describe no objects, so the type can only come from the components. Object 10
    // differs from object 9 just by lacking the portal behaviour and falls back to Other.
    const Scripts::Runtime::Map::Interactables::MapInteractablesSettings settings;
    objects->SetupInteractableSettings(&settings);
    EXPECT_EQ(objects->GetObjectType(9), MapInetractableType::Portal);
    EXPECT_EQ(objects->GetObjectType(10), MapInetractableType::Other);
}

TEST_F(CampaignPortalTest, TheDetailPopupListsTheCurrentCampaignsMapsWithThoseThePortalOpens)
{
    // The portal's own map is 2, so it opens 2 and 3. Nothing has been entered, which leaves map 1
    // of the same campaign visible but locked.
    portal->m_BonusMapIds = {3};
    CampaignDetailPopup* popup = Interact();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Data().CurrentCampaignId, 1);
    EXPECT_THAT(popup->Data().UnlockMapsIds, ::testing::ElementsAre(2, 3));
    // The value -1 stands for no campaign to unlock: a portal opens maps within the current
    // campaign.
    EXPECT_EQ(popup->Data().UnlockCampaignId, -1);
    EXPECT_THAT(maps.AskedIds, ::testing::ElementsAre(2, 3)) << "the map service hears which maps the portal opens";
    ASSERT_NE(Row(*popup, 3), nullptr);
    EXPECT_FALSE(Row(*popup, 1)->Map().IsPlayable);
    EXPECT_TRUE(Row(*popup, 2)->Map().IsNew);
}

TEST_F(CampaignPortalTest, ATapOnAPlayableMapMakesTheCampaignCurrentAndStartsItWithItsNewFlag)
{
    // Gives one map of each kind: 1 is entered and so playable but not new, 2 is named by the
    // portal and so new, and 3 is neither and stays locked.
    maps.Entered = {1};
    CampaignDetailPopup* popup = Interact();
    ASSERT_NE(popup, nullptr);
    Row(*popup, 3)->Click();
    EXPECT_TRUE(campaignMaps.Started.empty()) << "a locked map starts nothing";
    // Moves the current campaign away while the popup still shows campaign 1. Without this step
    // the check below would pass even if the tap never set the campaign.
    campaigns.SetCurrentCampaign(2);
    Row(*popup, 1)->Click();
    ASSERT_EQ(campaignMaps.Started.size(), 1u);
    EXPECT_EQ(campaignMaps.Started[0].MapId, 1);
    EXPECT_FALSE(campaignMaps.Started[0].IsNew);
    EXPECT_EQ(campaigns.CurrentCampaign()->CampaingId, 1) << "the popup's campaign became current";
    // Gives a close request the frames to take effect, so finding the popup afterwards means that
    // the tap didn't ask for one.
    runtime.RunFrames(5);
    EXPECT_NE(stack.holder->GetOnStack<CampaignDetailPopup>(false), nullptr)
        << "the map screen comes over the popup, which stays";
    // Closed by hand because the tap leaves it open. The next interaction then opens a new popup,
    // again for campaign 1, which the tap has made current.
    runtime.Await(stack.holder->Close(CampaignDetailPopup::ID)->WaitForFinish());

    popup = Interact();
    ASSERT_NE(popup, nullptr);
    Row(*popup, 2)->Click();
    ASSERT_EQ(campaignMaps.Started.size(), 2u);
    EXPECT_EQ(campaignMaps.Started[1].MapId, 2);
    EXPECT_TRUE(campaignMaps.Started[1].IsNew);
}

// The map screen's world button opens the current campaign's maps, whichever campaign that is,
// and names no map or campaign to unlock.
TEST_F(CampaignPortalTest, TheWorldButtonOpensTheCurrentCampaignsMaps)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("WorldMapButton");
    auto* button = object->AddComponent<Engine::UI::Button>();
    auto* world = Scripts::Runtime::Campaing::MapPortalButton::Attach(object);
    ASSERT_NE(world, nullptr);
    world->Initialize(context);
    // Two campaigns in turn show that the button looks up the current campaign at each press and
    // doesn't keep the one it was initialized with.
    for (int32_t campaign : {1, 2})
    {
        campaigns.SetCurrentCampaign(campaign);
        button->Press();
        CampaignDetailPopup* popup = nullptr;
        // Press returns before the popup is up. Waiting until the stack is idle as well keeps the
        // close at the end of the pass from arriving in the middle of a transition.
        ASSERT_TRUE(runtime.RunUntil(
            [&]
            {
                popup = dynamic_cast<CampaignDetailPopup*>(stack.holder->GetOnStack<CampaignDetailPopup>(true));
                return popup != nullptr && !stack.holder->IsProcessing();
            }))
            << "campaign " << campaign;
        EXPECT_EQ(popup->Data().CurrentCampaignId, campaign);
        EXPECT_TRUE(popup->Data().UnlockMapsIds.empty());
        EXPECT_EQ(popup->Data().UnlockCampaignId, -1);
        runtime.Await(stack.holder->Close(CampaignDetailPopup::ID)->WaitForFinish());
    }
}

TEST_F(CampaignPortalTest, APopupPresentingANewCampaignUnlocksIt)
{
    Scripts::Runtime::Campaing::CampaignDetailPopupData data;
    // The popup is shown directly with its data, without a portal. Naming campaign 2 as the one to
    // unlock is what changes its state, and the check before the call makes sure that it was still
    // locked.
    data.CurrentCampaignId = 2;
    data.UnlockCampaignId = 2;
    ASSERT_EQ(campaigns.GetCampaign(2)->State, CampaingState::Locked);
    runtime.Await(stack.holder->Show(CampaignDetailPopup::ID, data, true)->WaitForShow());
    EXPECT_EQ(campaigns.GetCampaign(2)->State, CampaingState::Unlocked);
}

TEST_F(CampaignPortalTest, DismissingTheCampaignFinishedPopupFinishesItsCampaign)
{
    using Scripts::Runtime::Screens::Popups::CampaingFinishedPopup;
    // Brings campaign 1, the current one, to Completed. Only dismissing the popup takes it on to
    // Finished, so the state is checked both before and after the click.
    campaigns.CompleteCurrentCampaign();
    const Scripts::Runtime::Settings::CampaignMapSettingsCollection* first = campaigns.GetCampaign(1)->Settings;
    auto* popup = runtime.Await(stack.holder->Show(CampaingFinishedPopup::ID, first, true)->WaitForShow());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(campaigns.GetCampaign(1)->State, CampaingState::Completed) << "shown, not yet dismissed";
    auto* view = dynamic_cast<Scripts::Runtime::Campaing::CampaignFinishedPopupView*>(popup);
    ASSERT_NE(view, nullptr);
    view->CloseClick();
    // The click only begins the closing, so the runtime goes on until the popup has left the
    // stack. The next check catches the case where it never does.
    runtime.RunUntil([&] { return stack.holder->GetOnStack<CampaingFinishedPopup>(false) == nullptr; });
    EXPECT_EQ(stack.holder->GetOnStack<CampaingFinishedPopup>(false), nullptr);
    EXPECT_EQ(campaigns.GetCampaign(1)->State, CampaingState::Finished);
    // Finishing a campaign doesn't unlock the next one. That happens when a detail popup presents
    // it.
    EXPECT_EQ(campaigns.GetCampaign(2)->State, CampaingState::Locked);
}

TEST(CampaignPortalFailure, WithoutACurrentCampaignThePortalFails)
{
    Engine::Testing::HeadlessRuntime runtime;
    Scripts::Testing::SettingsRegistryLoad registry{"Maps", FolderOf({CampaignOf(1, {{1, 0}})})};
    Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
    CampaignService campaigns{LoadedFolder()};
    context.Start({&campaigns});
    // The folder has no campaign 5, so this leaves no current campaign. The portal then throws and
    // shows no popup, which is why the test needs neither a screen stack nor a map service.
    campaigns.SetCurrentCampaign(5);
    auto* portal = Engine::SceneObject::Create("Portal")->AddComponent<ChangeMapBehaviour>();
    portal->Initialize(context);
    EXPECT_THROW(runtime.Await(portal->OnInteraction(nullptr)), std::logic_error);
}

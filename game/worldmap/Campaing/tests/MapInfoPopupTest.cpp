// The map info popup on a real screen stack, its content panel, feature rows and replay row, and
// the campaign view's cinematic button.
#include "game/Campaing/MapInfoPopup.h"

#include "engine/assets/Catalog.h"
#include "engine/audio/VideoClip.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "game/Campaing/ICampaignService.h"
#include "game/Campaing/MapInfoContent.h"
#include "game/Campaing/PlayMapCinematicButton.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Map/MapInstance.h"
#include "game/Map/MapSettings.h"
#include "game/Popups/CinematicPopup.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
    using Scripts::Runtime::Campaing::CampaingData;
    using Scripts::Runtime::Campaing::FeatureRow;
    using Scripts::Runtime::Campaing::MapInfoContent;
    using Scripts::Runtime::Campaing::MapInfoPopup;
    using Scripts::Runtime::Campaing::ReplayCinematicFeature;
    using Scripts::Runtime::Map::MapFeature;
    using Scripts::Runtime::Screens::Popups::CinematicPopup;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
    using Json = Engine::Reflect::Json::Any;

    // Answers every query with the same campaign, whatever id is asked for. Unlocking, completing
    // and finishing do nothing.
    class OneCampaign final : public Scripts::Runtime::Campaing::ICampaignService
    {
    public:
        ENGINE_DECLARE_BASES(OneCampaign, Scripts::Runtime::Campaing::ICampaignService);
        CampaingData* CurrentCampaign() const override { return &Current; }
        CampaingData* GetCampaign(int32_t) const override { return &Current; }
        std::vector<CampaingData*> GetCampaigns() const override { return {&Current}; }
        // Changes the id of the only campaign instead of choosing another one.
        void SetCurrentCampaign(int32_t id) override { Current.CampaingId = id; }
        void UnlockCampaign(int32_t) override {}
        void CompleteCurrentCampaign() override {}
        void FinishCampaign(int32_t) override {}
        // Mutable because the const getters hand out a pointer through which the campaign can be
        // changed. It starts with the id 1, which the popup's content reports later.
        mutable CampaingData Current{1};
    };

    class Delivery final : public Scripts::Runtime::AssetDelivery::IZelvanAssetDeliveryService
    {
    public:
        ENGINE_DECLARE_BASES(Delivery, IZelvanAssetDeliveryService);
        bool IsAssetDownloaded(const Engine::AssetRef&) const override { return true; }
        // A cinematic counts as ready exactly when its reference has a key; the flag is ignored.
        bool IsCinematicReady(const Engine::AssetRef& clip, bool) const override { return !clip.Key().empty(); }
    };

    // One map of the campaign at a time, with the features a test lists.
    struct LoadedMap
    {
        // The instance is built from the state, so the state's definition has to be set before
        // that. The name term follows the id: map 2 gets "Maps/Map2".
        explicit LoadedMap(int32_t id, std::vector<MapFeature> features)
        {
            Definition->Id = id;
            Definition->NameLocalization.m_TermId = "Maps/Map" + std::to_string(id);
            State.Definition = Definition.get();
            Instance = std::make_unique<Scripts::Runtime::Map::MapInstance>(State);
            Instance->Settings = std::make_shared<Scripts::Runtime::Map::MapSettings>();
            Instance->Settings->Features = std::move(features);
        }
        // Owns the definition that State points to with a plain pointer. It is declared first and
        // therefore destroyed last, after the instance.
        std::shared_ptr<Scripts::Runtime::Map::MapDefinition> Definition =
            std::make_shared<Scripts::Runtime::Map::MapDefinition>();
        Scripts::Runtime::Map::MapState State;
        std::unique_ptr<Scripts::Runtime::Map::MapInstance> Instance;
    };

    class MapInfoPopupTest : public ::testing::Test
    {
    protected:
        MapInfoPopupTest()
        {
            auto clip = std::make_shared<Engine::Audio::VideoClip>();
            clip->Length = 30.0;
            // The address has to match the VideoClip entry of the registry below, as that text is
            // the only link between the settings and the clip.
            Engine::Catalog::Current().Add("video/Second", clip);
            MapInfoPopup::RegisterTemplate();
            stack.RegisterTemplate<MapInfoPopup>(MapInfoPopup::TemplateAddress, &MapInfoPopup::BuildTemplate);
            stack.RegisterTemplate<CinematicPopup>(CinematicPopup::TemplateAddress, &CinematicPopup::BuildTemplate);
            locator.Holder = stack.holder;
            // Map 2 is entered first, so a test that opens the popup without another Enter sees
            // the map with a cinematic.
            Enter(second);
            context.DependencyManager().Register(
                std::vector<Descriptor>{{&locator}, {&campaigns}, {&maps}, {&delivery}});
            // Comes last because the stack is started with the context, which should hold all four
            // services by then.
            stack.Start(context, runtime);
        }
        // Stops the stack before any member is destroyed, while the services and maps that the
        // popups use still exist.
        ~MapInfoPopupTest() override { stack.Stop(); }

        // Sets the current instance and the loaded id together, since the two have to agree. Only
        // a pointer is kept, so the map must outlive its use.
        void Enter(LoadedMap& map)
        {
            maps.Current = map.Instance.get();
            maps.Loaded = map.Definition->Id;
        }

        // The popup can be on the stack before its content is there, so this waits for one and
        // then for the other. It gives null if either fails to appear, which is why the tests
        // assert on the result before using it.
        MapInfoContent* Open()
        {
            stack.holder->Show(MapInfoPopup::ID, true);
            popup = stack.WaitForPopup<MapInfoPopup>(runtime);
            if (popup == nullptr || !runtime.RunUntil([this] { return popup->Content() != nullptr; }))
                return nullptr;
            return popup->Content();
        }

        // Waits for the closing to finish, so that the next Open does not find the old popup still
        // on its way out.
        void Close() { runtime.Await(stack.holder->Close(MapInfoPopup::ID)->WaitForFinish()); }

        // A row exists whether or not its feature is shown; being active is what makes it visible.
        // The result is in row order, not in the order in which the map lists its features.
        std::vector<MapFeature> ShownFeatures(MapInfoContent& content) const
        {
            std::vector<MapFeature> shown;
            for (const auto& row : content.m_MapInfoFeatures->m_FeatureRows)
                if (row->Owner()->ActiveSelf())
                    shown.push_back(row->Feature);
            return shown;
        }

        Engine::Testing::HeadlessRuntime runtime;
        // Map 2 has a cinematic, map 3 none.
        Scripts::Testing::SettingsRegistryLoad registry{
            "MapCinematicsSettings", Json{{"$type", "MapCinematicsSettingsCollection"},
                                          {"ID", "o_QkXakOpFaZPxSwvLvcaw"},
                                          {"$children", Json{{"Second", Json{{"$type", "MapCinematicsSettings"},
                                                                             {"ID", "Vq3nLc8RTkq0aZ1mYw7bXg"},
                                                                             {"MapId", 2},
                                                                             {"VideoClip", "video/Second"}}}}}}};
        // The maps are declared before the map service that points at them, so they are destroyed
        // after it.
        LoadedMap second{2, {MapFeature::Teleport, MapFeature::BarbarianVillage, MapFeature::Ambush}};
        LoadedMap third{3, {MapFeature::QuestGate}};
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::ScreenHolderLocatorStub locator;
        OneCampaign campaigns;
        Scripts::Testing::MapServiceStub maps;
        Delivery delivery;
        Scripts::Testing::TestScreenStack stack;
        // Set by Open and null until then; the tests use it to reach the popup itself and not just
        // its content.
        MapInfoPopup* popup = nullptr;
    };
} // namespace

TEST_F(MapInfoPopupTest, TheContentIsLoadedOncePerMapAndRebuiltForAnother)
{
    MapInfoContent* content = Open();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->CampaignId(), 1);
    EXPECT_EQ(content->MapId(), 2);
    EXPECT_EQ(content->m_MapNameLocalization->Term(), "Maps/Map2");
    EXPECT_EQ(ShownFeatures(*content), (std::vector<MapFeature>{MapFeature::Teleport, MapFeature::Ambush}))
        << "exactly the listed features that have a row (in row order), a feature without one skipped";
    Close();

    // Compares pointers: closing the popup must not throw the content away as long as the map
    // stays the same.
    EXPECT_EQ(Open(), content) << "the same map keeps its content";
    Close();

    // The map is changed while the popup is closed, so it is the next opening that has to notice
    // the new id and build new content.
    Enter(third);
    MapInfoContent* rebuilt = Open();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, content);
    EXPECT_EQ(rebuilt->MapId(), 3);
    EXPECT_EQ(ShownFeatures(*rebuilt), (std::vector<MapFeature>{MapFeature::QuestGate}));
}

TEST_F(MapInfoPopupTest, TheReplayRowPlaysTheMapsCinematicAndIsInertWithoutOne)
{
    MapInfoContent* content = Open();
    ASSERT_NE(content, nullptr);
    ReplayCinematicFeature* replay = content->m_CinematicWindow.Get();
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(replay->CinematicData().has_value());
    EXPECT_EQ(replay->CinematicData()->VideoClip.Key(), "video/Second");
    replay->m_ReplayButton->onClick.Invoke();
    CinematicPopup* cinematic = stack.WaitForPopup<CinematicPopup>(runtime);
    ASSERT_NE(cinematic, nullptr);
    // The source tells this start from that of the campaign view's button, which reports
    // CampaignInfoPopup.
    EXPECT_EQ(cinematic->Data().CinematicSource, Scripts::Runtime::Screens::Popups::CinematicSource::MapInfoPopup);
    // No line here closes the cinematic; frames run until it has left the stack by itself, and
    // only then is the map popup closed.
    runtime.RunUntil([this] { return stack.holder->GetOnStack<CinematicPopup>(false) == nullptr; });
    Close();

    Enter(third);
    content = Open();
    ASSERT_NE(content, nullptr);
    EXPECT_FALSE(content->m_CinematicWindow->CinematicData().has_value());
    content->m_CinematicWindow->m_ReplayButton->onClick.Invoke();
    // Gives a wrongly opened popup five frames to appear. Checking straight after the click could
    // pass simply because it was not there yet.
    runtime.RunFrames(5);
    EXPECT_EQ(stack.holder->GetOnStack<CinematicPopup>(false), nullptr);
}

TEST_F(MapInfoPopupTest, ATabShowsOnlyItsPage)
{
    MapInfoContent* content = Open();
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->m_Tabs.size(), 2u);
    popup->OpenTab(1);
    EXPECT_FALSE(content->m_Tabs[0]->ActiveSelf());
    EXPECT_TRUE(content->m_Tabs[1]->ActiveSelf());
    // There are two pages, so index 5 fits neither. It is not clamped to the last page: both end
    // up hidden.
    popup->OpenTab(5);
    EXPECT_FALSE(content->m_Tabs[0]->ActiveSelf());
    EXPECT_FALSE(content->m_Tabs[1]->ActiveSelf());
    EXPECT_EQ(popup->StoryInfo(), content->m_StoryInfo.Get());
}

TEST_F(MapInfoPopupTest, ACampaignViewsPlayButtonPlaysItsMapsCinematicButNothingAtMinusOne)
{
    Engine::SceneObject* view = Engine::SceneObject::Create("CampaignView", runtime.MainScene());
    auto* play = view->AddComponent<Scripts::Runtime::Campaing::PlayMapCinematicButton>();
    play->SetData(stack.holder, context);
    // The first click comes with the cinematic id still at its default, for which no popup may
    // open.
    play->OnPlayButtonClicked();
    runtime.RunFrames(5);
    EXPECT_EQ(stack.holder->GetOnStack<CinematicPopup>(false), nullptr);

    // The id is a map id: 2 finds the registry entry whose MapId is 2, and with it the clip.
    play->m_MapCinematicId = 2;
    play->OnPlayButtonClicked();
    CinematicPopup* cinematic = stack.WaitForPopup<CinematicPopup>(runtime);
    ASSERT_NE(cinematic, nullptr);
    EXPECT_EQ(cinematic->Data().CinematicSource, Scripts::Runtime::Screens::Popups::CinematicSource::CampaignInfoPopup);
}

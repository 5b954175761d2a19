/*
 * Shows information on the current map in a popup whose content panel depends on the current
 * campaign. Before a show, SelectInfoContent keeps the existing panel if campaign and map still
 * match, and otherwise destroys it and loads the one listed for the campaign. That load is
 * asynchronous, so popup, panel and map are looked at again when it ends. The popup and the
 * tutorial panel are built in code, and RegisterTemplate makes both available by address.
 */
#include "game/Campaing/MapInfoPopup.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Campaing/CampaingData.h"
#include "game/Campaing/ICampaignService.h"
#include "game/Campaing/MapInfoContent.h"
#include "game/Map/IMapService.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"

#include <array>
#include <utility>

namespace Scripts::Runtime::Campaing
{
    namespace
    {
        // Serves both as the registration address and as the key in the popup's campaign list, and
        // the two have to agree for the load to find the panel.
        constexpr const char* TutorialCampaignContent = "ui/mapinfo/TutorialCampaignInfo";
        constexpr int32_t TutorialCampaignId = 1;
    } // namespace

    void MapInfoPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // Kept as a pointer and used again after a panel has loaded, so the context must live at
        // least that long.
        m_Context = &context;
        auto& locator = context.ServiceLocator();
        m_CampaignService = locator.Get<ICampaignService>();
        m_MapService = locator.Get<Map::IMapService>();
    }

    void MapInfoPopup::DeInitialize()
    {
        DestroyContent();
    }

    MapInfoContent* MapInfoPopup::Content() const
    {
        return m_CampaignInfoContent.Get();
    }

    Engine::SceneObject* MapInfoPopup::StoryInfo() const
    {
        const MapInfoContent* content = m_CampaignInfoContent.Get();
        return content != nullptr ? content->m_StoryInfo.Get() : nullptr;
    }

    void MapInfoPopup::OpenTab(int32_t tabIndex)
    {
        // While no panel is loaded, a tap on a tab has no effect.
        if (MapInfoContent* content = m_CampaignInfoContent.Get())
            content->OpenTab(tabIndex);
    }

    Engine::Task<> MapInfoPopup::OnSetupBeforeShow()
    {
        // The selection is not awaited, so setup finishes at once and the popup can appear before
        // its panel has loaded.
        SelectInfoContent(this).Forget();
        return Engine::Task<>::CompletedTask();
    }

    void MapInfoPopup::DestroyContent()
    {
        if (MapInfoContent* content = m_CampaignInfoContent.Get())
            Engine::Destroy(content->Owner());
        // Cleared by hand so that the next selection sees no panel, whenever the engine carries
        // out the destruction.
        m_CampaignInfoContent = nullptr;
    }

    // Takes a reference by value instead of using this: the coroutine keeps its own copy across
    // the wait and can tell afterwards whether the popup still exists. The caller must pass a live
    // popup, as the first use is unchecked.
    Engine::Task<> MapInfoPopup::SelectInfoContent(Engine::ObjectRef<MapInfoPopup> self)
    {
        MapInfoPopup* popup = self.Get();
        if (popup->m_CampaignService == nullptr || popup->m_MapService == nullptr || popup->m_Context == nullptr)
            co_return;
        const CampaingData* campaign = popup->m_CampaignService->CurrentCampaign();
        const Map::MapInstance* map = popup->m_MapService->CurrentMap();
        // Here and below, -1 stands for none, so a missing campaign or map can still be compared
        // with the panel's ids.
        const int32_t campaignId = campaign != nullptr ? campaign->CampaingId : -1;
        const int32_t mapId = map != nullptr ? map->MapId() : -1;
        if (const MapInfoContent* content = popup->m_CampaignInfoContent.Get())
        {
            // A panel for campaign 1 and map 3 is kept while both stay current. A move to map 4
            // destroys it and loads a new one.
            if (content->CampaignId() == campaignId && content->MapId() == mapId)
                co_return;
            popup->DestroyContent();
        }
        const Data* entry = nullptr;
        for (const Data& data : popup->m_CampaignInfoData)
            if (data.CampaignID == campaignId)
            {
                entry = &data;
                break;
            }
        // By now an outdated panel is gone, so a campaign without an entry leaves the popup's
        // content area empty.
        if (entry == nullptr || map == nullptr || map->Definition() == nullptr)
            co_return;
        Engine::Catalog& catalog = Engine::Catalog::Current();
        const Engine::AssetOp<Engine::SceneObject> load =
            catalog.LoadAsync<Engine::SceneObject>(entry->ContentReference.Key());
        const std::shared_ptr<Engine::SceneObject> asset = co_await load;
        // The popup may have been destroyed during the wait, so the old raw pointer must not be
        // used.
        popup = self.Get();
        Engine::SceneObject* copy =
            asset != nullptr && popup != nullptr ? Engine::Instantiate(asset.get(), popup->MapInfo.Get()) : nullptr;
        // Comes after the copy, which needs the loaded asset, and before the early return, so a
        // failed copy gives the asset back too.
        catalog.Release(load);
        // A copy exists only if the popup does, which is why the popup is used unchecked below.
        if (copy == nullptr)
            co_return;
        auto* content = copy->GetComponent<MapInfoContent>();
        // Another selection finished first: this one is late.
        if (content == nullptr || popup->m_CampaignInfoContent.Get() != nullptr)
        {
            Engine::Destroy(copy);
            co_return;
        }
        popup->m_CampaignInfoContent = content;
        // Asked again because the player may have changed maps during the load: started on map 3
        // and now on 4, the panel is filled for 4.
        const Map::MapInstance* current = popup->m_MapService->CurrentMap();
        if (current == nullptr || current->Definition() == nullptr)
            co_return;
        content->Initialize(*current->Definition(), current->Settings.get(), *popup->m_Context);
    }

    namespace
    {
        using namespace Screens;

        // A tab control of the popup: it opens its page of the content.
        class MapInfoTab final : public Engine::Behaviour<MapInfoTab>
        {
        public:
            Engine::ObjectRef<MapInfoPopup> Popup;
            // Position in the content's m_Tabs; in the tutorial panel 0 is the story page and 1
            // the features page.
            int32_t TabIndex = 0;

            void Click()
            {
                if (MapInfoPopup* popup = Popup.Get())
                    popup->OpenTab(TabIndex);
            }
        };

        Engine::SceneObject* Page(Engine::SceneObject* parent, const char* name)
        {
            Engine::SceneObject* page = Engine::SceneObject::Create(name, parent);
            Stretch(page, {0, 0}, {1, 0.86f});
            return page;
        }

        // top is the row's upper edge and the row reaches 0.1 down from it: 0.96 gives a row from
        // 0.86 to 0.96.
        FeatureRow* Row(Engine::SceneObject* list, const char* name, Map::MapFeature feature, const char* text,
                        float top)
        {
            Engine::SceneObject* row =
                TemplateBox(list, name, {0.04f, top - 0.1f}, {0.96f, top}, {0.2f, 0.22f, 0.3f, 1})->Owner();
            TemplateLabel(row, "Text", text, 22, {0.04f, 0}, {0.96f, 1});
            auto* component = row->AddComponent<FeatureRow>();
            component->Feature = feature;
            return component;
        }

        // The tutorial campaign's panel: a story page and a features page.
        Engine::SceneObject* BuildTutorialCampaignContent()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("TutorialCampaignInfo");
            Stretch(root);
            auto* content = root->AddComponent<MapInfoContent>();
            // SelectInfoContent compares this id with the current campaign, so it has to equal the
            // id in the popup's campaign list, or the panel would be reloaded at the next show.
            content->m_CampaignId = TutorialCampaignId;

            Engine::SceneObject* story = Page(root, "Story");
            content->m_StoryInfo = story;
            // Starts empty, as MapInfoContent::Initialize gives the localized text its term later.
            Engine::UI::Text* name = TemplateLabel(story, "Name", "", 34, {0.05f, 0.86f}, {0.95f, 0.98f});
            content->m_MapNameLocalization = name->Owner()->AddComponent<Engine::LocalizedText>();
            Engine::UI::Text* description = TemplateLabel(story, "Description", "", 24, {0.05f, 0.62f}, {0.95f, 0.84f});
            content->m_MapDescriptionLocalization = description->Owner()->AddComponent<Engine::LocalizedText>();
            content->m_VideoThumbnail = TemplateBox(story, "Thumbnail", {0.15f, 0.2f}, {0.85f, 0.58f}, {1, 1, 1, 1});
            Engine::SceneObject* replay =
                TemplateBox(story, "Replay", {0.3f, 0.04f}, {0.7f, 0.16f}, {0.55f, 0.35f, 0.2f, 1})->Owner();
            TemplateLabel(replay, "Label", "Watch again", 24);
            auto* window = replay->AddComponent<ReplayCinematicFeature>();
            window->m_ReplayButton = replay->AddComponent<Engine::UI::Button>();
            AddEventSound(replay, TemplateClips::Tap);
            content->m_CinematicWindow = window;

            Engine::SceneObject* featuresPage = Page(root, "Features");
            auto* features = featuresPage->AddComponent<MapInfoFeatures>();
            content->m_MapInfoFeatures = features;
            const std::array<std::pair<Map::MapFeature, const char*>, 4> rows{
                std::pair{Map::MapFeature::QuestGate, "Quest gates open when their task is done."},
                std::pair{Map::MapFeature::Teleport, "Teleports carry the hero across the map."},
                std::pair{Map::MapFeature::Ambush, "Ambushes wait along the roads."},
                std::pair{Map::MapFeature::ShipTravel, "Ships sail between the harbours."}};
            float top = 0.96f;
            for (const auto& [feature, text] : rows)
            {
                features->m_FeatureRows.emplace_back(Row(featuresPage, "Feature", feature, text, top));
                // Rows are 0.1 high, so a step of 0.12 leaves a gap of 0.02: the tops are 0.96,
                // 0.84, 0.72 and 0.60.
                top -= 0.12f;
            }
            // The story page is thus the one visible at first, without a call to OpenTab.
            featuresPage->SetActive(false);
            // The order must follow the tab buttons in BuildTemplate, which pass their index to
            // OpenTab.
            content->m_Tabs = {story, featuresPage};
            return root;
        }
    } // namespace

    Engine::SceneObject* MapInfoPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("MapInfoPopup");
        auto* popup = AddPopupOverCanvas<MapInfoPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.05f, 0.14f}, {0.95f, 0.86f}, {0.16f, 0.18f, 0.25f, 1})->Owner();
        const std::array<const char*, 2> tabs{"Story", "Features"};
        for (size_t i = 0; i < tabs.size(); ++i)
        {
            // The first tab spans 0.05 to 0.49 and the second 0.51 to 0.95.
            const float left = 0.05f + 0.46f * static_cast<float>(i);
            Engine::SceneObject* tab =
                TemplateBox(panel, tabs[i], {left, 0.9f}, {left + 0.44f, 0.98f}, {0.3f, 0.34f, 0.45f, 1})->Owner();
            TemplateLabel(tab, "Label", tabs[i], 24);
            auto* button = tab->AddComponent<Engine::UI::Button>();
            AddEventSound(tab, TemplateClips::Tap);
            auto* control = tab->AddComponent<MapInfoTab>();
            control->Popup = popup;
            control->TabIndex = static_cast<int32_t>(i);
            button->onClick.Bind(control, &MapInfoTab::Click);
            // Index 1 is the "Features" entry of the array above, so reordering the tabs means
            // changing this test.
            if (i == 1)
                popup->FeaturesInfo = tab;
        }
        // An empty parent for the loaded panel, placed between the close button, which ends at
        // 0.11, and the tabs, which begin at 0.9.
        Engine::SceneObject* info = Engine::SceneObject::Create("MapInfo", panel);
        Stretch(info, {0.03f, 0.14f}, {0.97f, 0.88f});
        popup->MapInfo = info;
        Engine::SceneObject* close =
            TemplateBox(panel, "Close", {0.3f, 0.02f}, {0.7f, 0.11f}, {0.35f, 0.45f, 0.7f, 1})->Owner();
        popup->CloseButton = close->AddComponent<Engine::UI::Button>();
        AddEventSound(close, TemplateClips::Tap);
        TemplateLabel(close, "Label", "Close", 28);
        popup->CloseButton->onClick.Bind(popup, &MapInfoPopup::CloseClick);
        // A campaign needs an entry here to get a panel, and its address has to be registered as
        // well.
        popup->m_CampaignInfoData.push_back({TutorialCampaignId, Engine::AssetRef(TutorialCampaignContent)});
        return root;
    }

    void MapInfoPopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &MapInfoPopup::BuildTemplate, true);
        Engine::TemplateRegistry::Register(TutorialCampaignContent, &BuildTutorialCampaignContent, true);
    }
} // namespace Scripts::Runtime::Campaing

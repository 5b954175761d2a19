/*
 * Shows a popup whose body is a separate MapInfoContent panel, chosen by campaign from a list of
 * ids and asset references. Setup before each showing is a task, which leaves room to load the
 * panel first. The panel, both services and the game context stay in members between showings.
 */
#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Map
{
    class IMapService;
}

namespace Scripts::Runtime::Campaing
{
    class ICampaignService;
    class MapInfoContent;

    // Tells the player about the campaign map being played: the campaign's content panel, loaded
    // on demand and kept between showings until the campaign or the map changes.
    class MapInfoPopup : public Korvel::Framework::Screens::ScreenView<MapInfoPopup>,
                         public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(MapInfoPopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/MapInfoPopup";

        struct Data
        {
            int32_t CampaignID = 0;
            Engine::AssetRef ContentReference;
        };

        std::vector<Data> m_CampaignInfoData;
        Engine::ObjectRef<Engine::SceneObject> MapInfo;
        Engine::ObjectRef<Engine::SceneObject> FeaturesInfo;
        Engine::ObjectRef<Engine::UI::Button> CloseButton;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // Called by the popup's tab controls.
        void OpenTab(int32_t tabIndex);
        Engine::SceneObject* StoryInfo() const;
        MapInfoContent* Content() const;
        void CloseClick() { CloseScreen(); }

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow() override;

    private:
        // Static and handed a reference, because a load can finish after the popup is gone, when a
        // raw this would dangle.
        static Engine::Task<> SelectInfoContent(Engine::ObjectRef<MapInfoPopup> self);
        void DestroyContent();

        // Carries its own campaign and map ids: a panel made for campaign 2, map 7 no longer fits
        // once map 8 is played.
        Engine::ObjectRef<MapInfoContent> m_CampaignInfoContent;
        ICampaignService* m_CampaignService = nullptr;
        Map::IMapService* m_MapService = nullptr;
        // Kept past Initialize because MapInfoContent::Initialize needs the context whenever a
        // panel is set up.
        Boothstrap::IZelvanGameContext* m_Context = nullptr;
    };
} // namespace Scripts::Runtime::Campaing

#pragma once

#include "engine/assets/AssetOp.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/ScrollView.h"
#include "framework/Core/IInitializable.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Campaing/CampaignDetailPopupData.h"
#include "game/Campaing/CampaingData.h"
#include "game/Map/MapState.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Scripts::Runtime::Map
{
    class IMapService;
}

namespace Scripts::Runtime::Campaing
{
    class CampaignDetail;
    class CampaignSelector;
    class ICampaignMapService;
    class ICampaignService;
    class MapDetailView;

    // A campaign's maps over the picture of its world, one node per visible map, with the star
    // counter and the selector of every campaign above it. It scrolls to the current or newest
    // map, starts a tapped playable map and presents a newly unlocked campaign. The view it makes
    // stays between showings and is replaced only when another campaign is shown.
    class CampaignDetailPopup
        : public Korvel::Framework::Screens::ScreenView<CampaignDetailPopup, CampaignDetailPopupData>,
          public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/CampaignDetailPopup";

        Engine::ObjectRef<CampaignSelector> m_CampaignSelector;
        Engine::ObjectRef<Engine::UI::ScrollView> m_ScrollRect;
        // The campaign view is made under it.
        Engine::ObjectRef<Engine::SceneObject> m_Content;
        // Where the map scrolled to comes to rest, as a share of the popup's width.
        float m_OffsetFraction = 0.5f;
        float m_ScrollDuration = 0.5f;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // Shows the campaign, unlocking its first map when it was never played.
        Engine::Task<> SelectCampaign(CampaingData campaign, std::vector<int32_t> newMapIds);
        // The id of the campaign's first map; 0 for a campaign without maps.
        static int32_t GetFirstCampaignMapId(const CampaingData& campaign);
        // (value - fromSource) / (toSource - fromSource) * (toTarget - fromTarget) + fromTarget.
        static float Map(float value, float fromSource, float toSource, float fromTarget, float toTarget);
        void OnMapClick(const Map::MapState& state);
        void OnCampaignSelected(const CampaingData& campaign);
        void CloseClick() { CloseScreen(); }

        const CampaignDetailPopupData& Data() const { return *m_Data; }
        CampaignDetail* CampaignView() const { return m_CampaignDetail->Get(); }
        // The view's nodes in ascending order of their index.
        const std::vector<Engine::ObjectRef<MapDetailView>>& MapDetails() const { return *m_MapDetails; }
        // The node the popup scrolls to, or null.
        MapDetailView* CurrentMapNode() const { return m_CurrentMap->Get(); }
        int32_t CurrentCampaignLoaded() const { return m_CurrentCampaignLoaded; }
        int32_t UnlockedCampaign() const { return m_UnlockedCampaign; }
        bool Clickable() const { return m_Clickable; }

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(CampaignDetailPopupData data) override;
        Engine::Task<> OnFadeIn() override;
        void OnCleanUp() override;

    private:
        Engine::Task<> CampaignSelected(CampaingData campaign, std::vector<int32_t> unlockMapIds);
        void SetMapInstances(const CampaingData& campaign, const std::vector<int32_t>& unlockMapIds);
        Engine::Task<> ScrollToCurrentMap();
        Engine::Task<> WithNewCampaign(CampaingData campaign, int32_t unlockCampaign);
        void RegisterDetails();
        void UnRegisterDetails();
        void DestroyCampaignView();
        const CampaingData& RequireCampaign(int32_t campaignId) const;

        Engine::Transient<CampaignDetailPopupData> m_Data;
        Engine::Transient<Engine::ObjectRef<CampaignDetail>> m_CampaignDetail;
        Engine::Transient<std::optional<Engine::AssetOp<Engine::SceneObject>>> m_CampaignView;
        Engine::Transient<std::vector<Engine::ObjectRef<MapDetailView>>> m_MapDetails;
        Engine::Transient<Engine::ObjectRef<MapDetailView>> m_CurrentMap;
        // The template is never shown, so its copies start from these.
        int32_t m_CurrentCampaignLoaded = -1;
        int32_t m_UnlockedCampaign = -1;
        bool m_Clickable = false;
        Engine::Transient<Boothstrap::IZelvanGameContext*> m_Context;
        Engine::Transient<Map::IMapService*> m_MapService;
        Engine::Transient<ICampaignService*> m_CampaignService;
        Engine::Transient<ICampaignMapService*> m_CampaignMapService;
    };
} // namespace Scripts::Runtime::Campaing

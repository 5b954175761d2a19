#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Core/IInitializable.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Campaing/CampaignDetailPopupData.h"
#include "game/Map/MapState.h"

#include <vector>

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Map
{
    class IMapService;
}

namespace Scripts::Runtime::Campaing
{
    class ICampaignService;
    class ICampaignMapService;
    class CampaignDetailPopup;

    // One map of the popup's list; a tap on it asks the popup to start the map.
    class CampaignMapRow : public Engine::Behaviour<CampaignMapRow>
    {
    public:
        Map::MapState State;
        Engine::ObjectRef<CampaignDetailPopup> Popup;

        void Click();
    };

    // Lists the maps of a campaign; a tap on a playable one makes the campaign current and starts
    // the map.
    class CampaignDetailPopup
        : public Korvel::Framework::Screens::ScreenView<CampaignDetailPopup, CampaignDetailPopupData>,
          public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/CampaignDetailPopup";

        Engine::ObjectRef<Engine::UI::Text> Caption;
        // Where the map rows go, one under another.
        Engine::ObjectRef<Engine::SceneObject> MapsParent;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        const CampaignDetailPopupData& Data() const { return m_Data; }
        // The rows of the shown campaign, in campaign order.
        const std::vector<Engine::ObjectRef<CampaignMapRow>>& Rows() const { return m_Rows; }
        // Starts a playable map and closes; a map that is not playable does nothing.
        void MapClicked(const Map::MapState& state);
        void CloseClick() { CloseScreen(); }

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(CampaignDetailPopupData data) override;

    private:
        void ClearRows();

        CampaignDetailPopupData m_Data;
        std::vector<Engine::ObjectRef<CampaignMapRow>> m_Rows;
        ICampaignService* m_CampaignService = nullptr;
        ICampaignMapService* m_CampaignMapService = nullptr;
        Map::IMapService* m_MapService = nullptr;
    };
} // namespace Scripts::Runtime::Campaing

#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Text.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

namespace Scripts::Runtime::Settings
{
    class CampaignMapSettingsCollection;
}

namespace Scripts::Runtime::Map::Data
{
    class IMapDataManager;
}

namespace Scripts::Runtime::Campaing
{
    class ICampaignService;

    // A campaign's star counter: the stars of every saved map of the campaign out of three per map.
    class CampaignInfoPanel final : public Engine::Behaviour<CampaignInfoPanel>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> m_CompletionText;

        void Initialize(Boothstrap::IZelvanGameContext& context, Settings::CampaignMapSettingsCollection* settings);
        void Refresh() { SetCompletion(); }
        // "{0}/{1}": the stars, and three times the campaign's maps (hidden ones too).
        void SetCompletion();

    private:
        Engine::Transient<Settings::CampaignMapSettingsCollection*> m_Settings;
        Engine::Transient<ICampaignService*> m_CampaignService;
        Engine::Transient<Map::Data::IMapDataManager*> m_MapDataManager;
    };

    // The root of a campaign's view: a picture of the campaign's world with its map nodes under it.
    class CampaignDetail final : public Engine::Behaviour<CampaignDetail>
    {
    public:
        Engine::ObjectRef<CampaignInfoPanel> m_CampaignInfoPanel;

        Settings::CampaignMapSettingsCollection* GetSettings() const { return *m_Settings; }
        void Initialize(Boothstrap::IZelvanGameContext& context, Settings::CampaignMapSettingsCollection* settings);
        void Refresh();

    private:
        Engine::Transient<Settings::CampaignMapSettingsCollection*> m_Settings;
    };
} // namespace Scripts::Runtime::Campaing

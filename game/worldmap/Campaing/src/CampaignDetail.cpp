/*
 * Fills the campaign view's star counter. CampaignDetail passes the context and settings to its
 * info panel and forwards each refresh to it, and the panel computes the total from the map data
 * at that moment. Initialize has to come before the first refresh, because the panel gets its
 * services and settings there.
 */
#include "game/Campaing/CampaignDetail.h"

#include "engine/text/NumberFormat.h"
#include "game/Campaing/ICampaignService.h"
#include "game/Map/Data/IMapDataManager.h"
#include "game/Settings/CampaignMapSettingsCollection.h"

#include <algorithm>
#include <vector>

namespace Scripts::Runtime::Campaing
{
    void CampaignInfoPanel::Initialize(Boothstrap::IZelvanGameContext& context,
                                       Settings::CampaignMapSettingsCollection* settings)
    {
        *m_CampaignService = context.ServiceLocator().Get<ICampaignService>();
        *m_MapDataManager = context.ServiceLocator().Get<Map::Data::IMapDataManager>();
        *m_Settings = settings;
    }

    void CampaignInfoPanel::SetCompletion()
    {
        Engine::UI::Text* text = m_CompletionText.Get();
        Settings::CampaignMapSettingsCollection* settings = *m_Settings;
        if (text == nullptr || settings == nullptr)
            return;
        const CampaingData* campaign =
            *m_CampaignService != nullptr ? (*m_CampaignService)->GetCampaign(settings->Id) : nullptr;
        // When the service has no such campaign, a temporary one is built from the settings, so
        // the total still shows its maps.
        const std::vector<Map::MapDefinition*> maps =
            campaign != nullptr ? campaign->GetMaps() : CampaingData{settings->Id, {}, settings}.GetMaps();
        int32_t stars = 0;
        if (*m_MapDataManager != nullptr)
            for (const Map::Data::MapData& data : (*m_MapDataManager)->GetLoadedMaps())
                if (std::any_of(maps.begin(), maps.end(),
                                [&data](const Map::MapDefinition* map) { return map->Id == data.MapId; }))
                    stars += data.ProgressStars();
        // Each map counts for three stars: with five maps and loaded results of 3, 2 and 2 stars
        // the text reads 7/15. Maps without loaded data add nothing to the first number but still
        // count in the second.
        text->SetText(Engine::Text::Format("{0}/{1}", {stars, static_cast<int32_t>(maps.size()) * 3}));
    }

    void CampaignDetail::Initialize(Boothstrap::IZelvanGameContext& context,
                                    Settings::CampaignMapSettingsCollection* settings)
    {
        *m_Settings = settings;
        if (CampaignInfoPanel* panel = m_CampaignInfoPanel.Get())
            panel->Initialize(context, settings);
    }

    void CampaignDetail::Refresh()
    {
        if (CampaignInfoPanel* panel = m_CampaignInfoPanel.Get())
            panel->Refresh();
    }
} // namespace Scripts::Runtime::Campaing

/*
 * Keeps the state of each campaign in step with the campaigns that the maps settings define, and
 * saves changes through the persistence manager. The user data holds the records, and the service
 * hands out pointers into them. Initialize creates that user data and OnStart loads it, so both
 * precede any change of state. Unlocking, completing and finishing look the record up through
 * Required, write its state and save. The extension functions search the campaigns for the highest
 * rank among playable maps.
 */
#include "game/Campaing/CampaignService.h"

#include "framework/Core/Messages.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Map/IMapService.h"
#include "game/Map/MapState.h"
#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/Settings/MapsSettingsFolder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Campaing
{
    CampaignService::CampaignService(Settings::MapsSettingsFolder* mapsSettings) : m_MapsSettings(mapsSettings) {}

    CampaignService::~CampaignService() = default;

    void CampaignService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Context = &context;
        auto* persistence = context.ServiceLocator().Get<Korvel::Framework::Persistence::IPersistenceManager>();
        if (persistence == nullptr)
            throw std::invalid_argument("The campaign service keeps its record through the persistence manager, and "
                                        "none is registered.");
        m_CampaignsUserData = std::make_unique<CampaingsUserData>(*persistence);
        // Records that arrive from a load are matched with the settings as soon as the user data
        // reports them.
        m_CampaignsUserData->OnLoaded = [this] { UpdateDataFromSettings(); };
    }

    void CampaignService::OnStart()
    {
        m_CampaignsUserData->Load();
        // Gives a player without saved records the starting ones, even when the load reports
        // nothing. Running after OnLoaded does no harm: a second pass finds the states the first
        // one stored and yields the same list.
        UpdateDataFromSettings();
    }

    // The settings decide which campaigns exist and in what order; a saved record contributes just
    // its state. With settings for 1 and 2 and saved records 1 Completed and 9 Unlocked, the
    // result is 1 Completed and 2 Locked, and 9 is dropped. Without maps settings the list becomes
    // empty.
    void CampaignService::UpdateDataFromSettings()
    {
        // This refers to the user data's own list, so the new one is built apart and handed over
        // after the last search.
        const std::vector<CampaingData>& saved = m_CampaignsUserData->GetAll();
        std::vector<CampaingData> reconciled;
        if (m_MapsSettings != nullptr)
            for (Settings::CampaignMapSettingsCollection* settings : m_MapsSettings->Campaings())
            {
                auto found =
                    std::find_if(saved.begin(), saved.end(),
                                 [settings](const CampaingData& entry) { return entry.CampaingId == settings->Id; });
                CampaingData entry;
                entry.CampaingId = settings->Id;
                // A campaign without a saved record starts Locked, except the one with id 1, which
                // gives a new player a place to begin.
                entry.State = found != saved.end() ? found->State
                              : settings->Id == 1  ? CampaingState::Unlocked
                                                   : CampaingState::Locked;
                entry.Settings = settings;
                reconciled.push_back(entry);
            }
        m_CampaignsUserData->SetCampaings(std::move(reconciled));
        // The pointer leads into the list just replaced, so it has to be looked up again. Callers
        // should likewise fetch their campaign pointers anew after a reconcile.
        m_CurrentCampaign = m_CampaignsUserData->Get(m_CampaignsUserData->CurrentCampaingId());
    }

    CampaingData* CampaignService::GetCampaign(int32_t campaignId) const
    {
        return m_CampaignsUserData != nullptr ? m_CampaignsUserData->Get(campaignId) : nullptr;
    }

    // Returns pointers to the live records, not copies, so a later change of state shows through
    // them. Before Initialize the result is empty.
    std::vector<CampaingData*> CampaignService::GetCampaigns() const
    {
        std::vector<CampaingData*> campaigns;
        if (m_CampaignsUserData != nullptr)
            for (CampaingData& entry : m_CampaignsUserData->GetAll())
                campaigns.push_back(&entry);
        return campaigns;
    }

    void CampaignService::SetCurrentCampaign(int32_t campaignId)
    {
        // The id is what gets saved; m_CurrentCampaign is merely looked up from it, here and after
        // each reconcile.
        m_CampaignsUserData->SetCurrentCampaingId(campaignId);
        m_CampaignsUserData->Save();
        m_CurrentCampaign = m_CampaignsUserData->Get(campaignId);
    }

    // The operation's name opens the message, as in "UnlockCampaign: no campaign has the id 7."
    CampaingData& CampaignService::Required(int32_t campaignId, const char* operation) const
    {
        CampaingData* campaign = GetCampaign(campaignId);
        if (campaign == nullptr)
            throw std::invalid_argument(std::string(operation) + ": no campaign has the id " +
                                        std::to_string(campaignId) + ".");
        return *campaign;
    }

    void CampaignService::UnlockCampaign(int32_t unlockCampaign)
    {
        // An unknown id throws before anything is written or saved. The earlier state is not
        // consulted: whatever it was, it becomes Unlocked.
        Required(unlockCampaign, "UnlockCampaign").State = CampaingState::Unlocked;
        m_CampaignsUserData->Save();
    }

    void CampaignService::CompleteCurrentCampaign()
    {
        CampaingData& current = Required(m_CampaignsUserData->CurrentCampaingId(), "CompleteCurrentCampaign");
        current.State = CampaingState::Completed;
        m_CampaignsUserData->Save();
        // Sent after the state is set and saved, so a listener that looks the campaign up finds it
        // Completed. The message carries the settings, not the record.
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::Campaigns::CAMPAIGN_COMPLETED, current.Settings);
    }

    void CampaignService::FinishCampaign(int32_t unlockCampaign)
    {
        // Takes an id where CompleteCurrentCampaign uses the current one, and publishes no
        // message.
        Required(unlockCampaign, "FinishCampaign").State = CampaingState::Finished;
        m_CampaignsUserData->Save();
    }

    // Campaigns not yet unlocked are left out even if their maps rank higher: an unlocked campaign
    // reaching 4 beside a locked one reaching 9 gives 4. The result is -1 when nothing qualifies.
    int32_t CampaignServiceExtension::FindHighestUnlockedMapRank(const ICampaignService* campaignService,
                                                                 Map::IMapService* mapService)
    {
        if (campaignService == nullptr || mapService == nullptr)
            return -1;
        int32_t highest = -1;
        for (const CampaingData* campaign : campaignService->GetCampaigns())
            if (campaign != nullptr && IsUnlockedOrLater(campaign->State))
                highest = std::max(highest, FindHighestUnlockedMapRank(campaign, mapService));
        return highest;
    }

    // Does not look at the campaign's own state; the overload above filters by it. The order of
    // the maps is irrelevant: ranks 2, 5 and 3 with the 5 not playable give 3.
    int32_t CampaignServiceExtension::FindHighestUnlockedMapRank(const CampaingData* campaign,
                                                                 Map::IMapService* mapService)
    {
        if (campaign == nullptr || mapService == nullptr)
            return -1;
        int32_t highest = -1;
        for (const Map::MapDefinition* map : campaign->GetMaps())
            if (map != nullptr && mapService->GetMap(map->Id).IsPlayable)
                highest = std::max(highest, map->MapRank);
        return highest;
    }
} // namespace Scripts::Runtime::Campaing

/*
 * Opens campaign maps and works out how strong their battles are. Starting a map loads its
 * settings, records the army's score where the map calls for it, derives scaled battles and passes
 * the result to the map screen; choosing the default map uses the same loading and scaling.
 * Scaling follows either the recorded power or the remote configuration, depending on the
 * campaign, and a null result means there is no override. Initialize must come before all other
 * calls, as it creates the power record and the cancellation source they use.
 */
#include "game/Campaing/CampaignMapService.h"

#include "engine/core/MathCs.h"
#include "framework/Addressables/AddressableManager.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Campaing/ICampaignService.h"
#include "game/Map/Data/IMapDataManager.h"
#include "game/Map/IMapService.h"
#include "game/Map/Interactables/MapInteractablesSettings.h"
#include "game/Map/MapScreen.h"
#include "game/Map/MapSettings.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/Settings/MapsSettingsFolder.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Campaing
{
    namespace
    {
        // Services are looked up at initialisation and needed only when used.
        template <typename T> T& Use(T* service, const char* name)
        {
            // Turns a missing service into an error that names it, at the point of use, rather
            // than a null access.
            if (service == nullptr)
                throw std::logic_error(std::string("The campaign map service needs the ") + name +
                                       ", and none is registered.");
            return *service;
        }

        // The map's place in the campaign (the first equal one); -1 when it is not there.
        int32_t MapIndexOf(const CampaingData& campaign, const Map::MapDefinition& map)
        {
            // Maps are compared through Equals and not by address, so a different object for the
            // same map still matches.
            const std::vector<Map::MapDefinition*> maps = campaign.GetMaps();
            for (size_t i = 0; i < maps.size(); ++i)
                if (Map::MapDefinition::Equals(maps[i], &map))
                    return static_cast<int32_t>(i);
            return -1;
        }

        // Two keys of zero slope: a at 0, b at 1.
        float Multiplier(float a, float b, float t)
        {
            // The curve is flat at both ends: from 1 to 2, a t of 0.25 gives about 1.156 instead
            // of 1.25, and 0.5 gives exactly 1.5.
            return a + (b - a) * (3 * t * t - 2 * t * t * t);
        }
    } // namespace

    CampaignMapService::CampaignMapService(Settings::MapsSettingsFolder* mapsSettings) : m_MapsSettings(mapsSettings) {}

    CampaignMapService::~CampaignMapService() = default;

    void CampaignMapService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Context = &context;
        auto& locator = context.ServiceLocator();
        m_CampaignService = locator.Get<ICampaignService>();
        m_MapDataManager = locator.Get<Map::Data::IMapDataManager>();
        m_MapService = locator.Get<Map::IMapService>();
        m_ScreenHolder = locator.Get<Screens::IScreenHolderLocator>();
        m_PlayerArmy = locator.Get<Player::IPlayerArmy>();
        m_ZelvanRemoteConfigService = locator.Get<RemoteConfig::IZelvanRemoteConfigService>();
        auto* persistence = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        // The one service checked at once, because the power record created below is built on it;
        // the others may be absent until a method needs them.
        if (persistence == nullptr)
            throw std::invalid_argument("The campaign map service keeps its record through the persistence manager, "
                                        "and none is registered.");
        // The function below captures this pointer rather than the service, and looks the id up
        // when called, not now. The folder must therefore outlive the record.
        Settings::MapsSettingsFolder* folder = m_MapsSettings;
        m_CampaignsPowerRepo = std::make_unique<CampaignsPowerRepository>(
            *persistence,
            [folder]() -> std::optional<int32_t>
            {
                const Settings::CampaignMapSettingsCollection* rudoridad =
                    folder != nullptr ? folder->Rudoridad.GetSettings() : nullptr;
                if (rudoridad == nullptr)
                    return std::nullopt;
                return rudoridad->Id;
            });
        m_CancellationTokenSource = std::make_unique<Engine::CancellationTokenSource>();
    }

    void CampaignMapService::DeInitialize()
    {
        if (m_CancellationTokenSource != nullptr)
        {
            // Cancelling has to come before the reset: loads in progress hold tokens from this
            // source and learn of the shutdown through them.
            m_CancellationTokenSource->Cancel();
            m_CancellationTokenSource.reset();
        }
    }

    void CampaignMapService::OnStart()
    {
        // Needs Initialize to have run, since the record does not exist before it.
        m_CampaignsPowerRepo->Load();
    }

    void CampaignMapService::SetCampaignOpeningPower(int64_t power, int32_t campaignId, int32_t mapIndex)
    {
        m_CampaignsPowerRepo->SetOpeningPower(power, campaignId, mapIndex);
    }

    // Loads a map's settings and returns them as a shared pointer, which is never null. The map is
    // held by reference and its id is read again after the wait, so it must stay alive until the
    // task ends.
    Engine::Task<std::shared_ptr<Map::MapSettings>> CampaignMapService::LoadMapSettings(const Map::MapDefinition& map,
                                                                                        Engine::CancellationToken token)
    {
        auto handle = Korvel::Framework::Addressables::AddressableManager::LoadAssetHandle<Map::MapSettings>(
            map.SettingsReference, token, "LoadMapSettings", __FILE__, __LINE__);
        std::shared_ptr<Map::MapSettings> settings;
        try
        {
            settings = co_await handle->WaitAsync(token);
        }
        catch (...)
        {
            // The handle is disposed on failure and cancellation too, and the exception is then
            // passed on unchanged.
            handle->Dispose();
            throw;
        }
        // The shared pointer obtained above is what the caller keeps; the handle has served its
        // purpose.
        handle->Dispose();
        if (settings == nullptr)
            throw std::runtime_error("The settings of map " + std::to_string(map.Id) + " did not load.");
        co_return settings;
    }

    // Checks its arguments, loads the settings, scales the battles and then shows the map. Errors
    // surface through the task, so a caller that does not wait for it gets no result from here.
    Engine::Task<> CampaignMapService::StartCampaignMap(int32_t campaignId, const Map::MapDefinition* map, bool isNew)
    {
        if (map == nullptr)
            throw std::invalid_argument("StartCampaignMap needs a map.");
        const CampaingData* campaign = Use(m_CampaignService, "campaign service").GetCampaign(campaignId);
        if (campaign == nullptr)
            throw std::invalid_argument("StartCampaignMap: no campaign has the id " + std::to_string(campaignId) + ".");
        const int32_t mapIndex = MapIndexOf(*campaign, *map);
        const std::shared_ptr<Map::MapSettings> settings =
            co_await LoadMapSettings(*map, m_CancellationTokenSource->Token());
        // The army's score is recorded when a new map with an offset is first opened. It must
        // happen before the scaling below, which asks the same record for the power.
        if (settings->HasOffset && isNew)
            m_CampaignsPowerRepo->SetOpeningPower(Use(m_PlayerArmy, "player army").GetArmyScore(), campaign->CampaingId,
                                                  mapIndex);

        Screens::MapScreenData data;
        data.MapSetup.Map = map;
        data.MapSetup.InteractableSettingsOverride =
            GetCampaignMapInteractablesSetup(m_CampaignService->GetCampaign(campaignId), *map, *settings);
        Korvel::Framework::Screens::IScreenHolder* holder =
            Use(m_ScreenHolder, "screen holder locator").GetScreenHolder();
        if (holder == nullptr)
            throw std::logic_error("The campaign map cannot be shown: there is no screen holder.");
        // The holder refuses to show the map screen over itself, so while it is the top the screen
        // loads the new map itself: its widgets let go of the old one first. Under a popup (the
        // campaign's maps) the show brings it up over the popup.
        if (Screens::MapScreen* screen = holder->GetOnStack<Screens::MapScreen>(true))
        {
            // The screen gets the new button data before it is told to load the map, and the task
            // then waits for that load.
            screen->WithButtons(data);
            co_await screen->ShowMapAsync(data.MapSetup, true);
            co_return;
        }
        // Here the task ends once the show has been requested; data is moved, so it must not be
        // used afterwards.
        holder->Show(Screens::MapScreen::ID, std::move(data), true);
    }

    // Picks the map to open in a fixed order: the one last recorded as being played, then the
    // first map of the current campaign, then the map with id 2. If none is found it throws. The
    // chosen map goes through the same scaling as one started from the campaign screen.
    Engine::Task<Map::MapLoadSetup> CampaignMapService::GetDefaultMap()
    {
        Map::MapLoadSetup setup;
        // Taken before any wait, so the token stays usable even if DeInitialize drops its source
        // in the meantime.
        const Engine::CancellationToken token = m_CancellationTokenSource->Token();
        Map::MapDefinition* map = nullptr;
        const bool saved = m_MapsSettings != nullptr &&
                           m_MapsSettings->TryGetMap(Use(m_MapDataManager, "map data manager").PlayingMap(), map);
        if (!saved)
        {
            const CampaingData* current = Use(m_CampaignService, "campaign service").CurrentCampaign();
            const std::vector<Map::MapDefinition*> maps =
                current != nullptr ? current->GetMaps() : std::vector<Map::MapDefinition*>{};
            if (!maps.empty() && maps.front() != nullptr)
            {
                setup.Map = maps.front();
                const std::shared_ptr<Map::MapSettings> settings = co_await LoadMapSettings(*setup.Map, token);
                setup.InteractableSettingsOverride = GetCampaignMapInteractablesSetup(current, *setup.Map, *settings);
                co_return setup;
            }
            if (m_MapsSettings == nullptr || !m_MapsSettings->TryGetMap(2, map))
                throw std::logic_error("No map found Something Seriously Wrong!!! ");
        }
        setup.Map = map;
        const std::shared_ptr<Map::MapSettings> settings = co_await LoadMapSettings(*map, token);
        setup.InteractableSettingsOverride = GetCampaignMapInteractablesSetup(
            Use(m_CampaignService, "campaign service").CurrentCampaign(), *map, *settings);
        co_return setup;
    }

    // Returns a scaled copy of the map's battle settings, or null for no override. Campaigns
    // without the migration offset use the remote multiplier. For the others, the gain in power
    // since the campaign's first entry sets one factor for the weakest battle and one for the
    // strongest, and the battles between them are blended.
    std::shared_ptr<const Map::Interactables::MapInteractablesSettings> CampaignMapService::
        GetCampaignMapInteractablesSetup(const CampaingData* currrenCampaign, const Map::MapDefinition& map,
                                         const Map::MapSettings& mapSettings)
    {
        if (currrenCampaign == nullptr || currrenCampaign->Settings == nullptr)
            throw std::logic_error("The map's battles are scaled for the current campaign, and there is none.");
        const Settings::CampaignMapSettingsCollection& campaign = *currrenCampaign->Settings;
        if (!campaign.UseMigrationOffset)
            return GetRemoteConfigScaledBattlePowers(map, mapSettings);

        const int32_t mapIndex = MapIndexOf(*currrenCampaign, map);
        const int64_t p = m_CampaignsPowerRepo->GetPowerBasePower(campaign.Id, mapIndex);
        // No usable power is on record for this map, so there is nothing to scale from.
        if (p < 1)
            return nullptr;
        if (campaign.MigrationOffset.empty())
            throw std::logic_error("Campaign " + std::to_string(campaign.Id) +
                                   " uses the migration offset and lists no MigrationOffset.");
        // The first entry's Start is the base that the player's gain is measured from, so the
        // order of the list matters; the entry for the map itself is looked up next.
        const Settings::MapMigrationPower& f = campaign.MigrationOffset.front();
        auto m = std::find_if(campaign.MigrationOffset.begin(), campaign.MigrationOffset.end(),
                              [&map](const Settings::MapMigrationPower& each) {
                                  return Map::MapDefinition::Equals(
                                      Korvel::Framework::Settings::BaseSettingsManager::Get(each.Map), &map);
                              });
        // A map that the campaign does not list gets no scaling.
        if (m == campaign.MigrationOffset.end())
            return nullptr;
        const int64_t d = p - f.Start;
        // Power at or below the base leaves the battles as designed, so this path never makes them
        // weaker through a negative gain.
        if (d < 1)
            return nullptr;
        if (m_MapsSettings == nullptr)
            return nullptr;
        // The coefficients are chosen by the whole power, while the gain above the base is what
        // they are multiplied with.
        const Settings::PowerCoefInterval& interval = m_MapsSettings->CampaignPowerCalculations.GetClosest(p);

        const auto df = static_cast<float>(d);
        // Take a power of 1500 and a base of 1000, so a gain of 500, with coefficients 1 and 2, a
        // Modifier of 0.5, and a map running from 1000 to 4000. The new start is 500 * 0.5 + 1000
        // = 1250, and the new end is 0.5 * 1000 + 4000 = 4500.
        const int64_t newStart =
            Engine::MathCs::SaturatingCast<int64_t>((interval.Start * df) * m->Modifier) + m->Start;
        const float newEnd =
            m->Modifier * static_cast<float>(Engine::MathCs::SaturatingCast<int64_t>(interval.End * df)) +
            static_cast<float>(m->End);
        // The factors are the new bounds over the designed ones: in the same example 1250 / 1000 =
        // 1.25 for the weakest battle and 4500 / 4000 = 1.125 for the strongest.
        const float a = static_cast<float>(newStart) / static_cast<float>(m->Start);
        const float b = newEnd / static_cast<float>(m->End);

        // The loaded settings may be shared, so the changes are made to a clone.
        std::shared_ptr<Map::Interactables::MapInteractablesSettings> copy = mapSettings.InteractableSettings->Clone();
        auto& battles = copy->Battles;
        // Positions are sorted instead of the battles, which keeps the battles in their designed
        // order. Powers of 300, 100 and 200 give the order 1, 2, 0.
        std::vector<size_t> order(battles.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&battles](size_t x, size_t y) { return battles[x].Power < battles[y].Power; });
        const size_t n = order.size();
        for (size_t position = 0; position < n; ++position)
        {
            // A single battle sits at the first key.
            const float t = n > 1 ? static_cast<float>(position) / static_cast<float>(n - 1) : 0.0f;
            // The factor depends on the battle's rank and not on how far apart the powers are.
            // With factors 1.25 and 1.125, three battles get 1.25, 1.1875 and 1.125 from weakest
            // to strongest.
            battles[order[position]].Power *= Multiplier(a, b, t);
        }
        return copy;
    }

    // Multiplies all battles of the map by one remote factor: 1.5 turns a power of 200 into 300.
    // Without a service, a loaded configuration or an entry for the map there is no override.
    std::shared_ptr<const Map::Interactables::MapInteractablesSettings> CampaignMapService::
        GetRemoteConfigScaledBattlePowers(const Map::MapDefinition& map, const Map::MapSettings& mapSettings)
    {
        const RemoteConfig::RemoteConfiguration* config =
            m_ZelvanRemoteConfigService != nullptr ? m_ZelvanRemoteConfigService->Config() : nullptr;
        if (config == nullptr)
            return nullptr;
        const auto& overrides = config->MapBattlesPowerOverrides.Overrides;
        auto found =
            std::find_if(overrides.begin(), overrides.end(),
                         [&map](const RemoteConfig::MapBattlesPowerOverride& each) { return each.MapId == map.Id; });
        // The first entry for the map decides, and a factor of zero or less counts as none, so the
        // battles keep their designed power.
        if (found == overrides.end() || found->PowerMultiplier <= 0)
            return nullptr;
        std::shared_ptr<Map::Interactables::MapInteractablesSettings> copy = mapSettings.InteractableSettings->Clone();
        for (auto& battle : copy->Battles)
            battle.Power *= found->PowerMultiplier;
        return copy;
    }
} // namespace Scripts::Runtime::Campaing

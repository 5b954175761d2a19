/*
 * Keeps, for each map, whether its merchant was visited, when his offer ends and which rewards are
 * claimed, and links the map's button to the countdown. Queries and changes go through
 * GetMerchantData, which creates a map's record on first use. Initialize must come first and
 * OnStart then loads the stored records. MakeMerchantVisited starts the timer that RegisterButton
 * attaches to, and the two may come in either order.
 */
#include "game/Merchant/MerchantService.h"

#include "framework/Core/ITimeService.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Map/IMerchantButton.h"
#include "game/Timers/ITimer.h"
#include "game/Timers/ITimersManager.h"

#include <algorithm>
#include <stdexcept>

namespace Scripts::Runtime::Merchant
{
    namespace
    {
        using Handler = Engine::Delegate<void(Timers::ITimer&, Engine::TimeSpan)>;

        // The same method serves both timer events. Detach relies on a handler built anew from the
        // same button comparing equal to the one added earlier.
        Handler HandlerOf(Map::IMerchantButton& button)
        {
            return Handler(&button, &Map::IMerchantButton::OnMerchantTimer);
        }

        // Remove takes out one entry at a time, so each loop runs until it finds no more. A button
        // added twice is thus fully removed.
        void Detach(Timers::ITimer& timer, Map::IMerchantButton& button)
        {
            const Handler handler = HandlerOf(button);
            while (timer.OnRemainingTimeUpdate().Remove(handler))
            {
            }
            while (timer.OnTimerExpired().Remove(handler))
            {
            }
        }
    } // namespace

    // One timer per map, found again by name: map 2 gives "MerchantTimer2".
    std::string MerchantService::TimerId(int32_t mapId)
    {
        return "MerchantTimer" + std::to_string(mapId);
    }

    // A missing service is logged and does not stop the start. Without the persistence manager the
    // records live in m_Unsaved; without the timers manager MakeMerchantVisited throws.
    void MerchantService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_TimeService = locator.Get<Korvel::Framework::Core::ITimeService>();
        auto* persistence = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        if (persistence != nullptr)
            m_UserData = std::make_unique<MerchantUserData>(*persistence);
        if (m_TimeService == nullptr || persistence == nullptr)
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<MerchantService>().Error(
                "The merchants are not kept: the clock (ITimeService) or the persistence manager is missing.");
        m_TimersManager = locator.Get<Timers::ITimersManager>();
        if (m_TimersManager == nullptr)
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<MerchantService>().Error(
                "No timers manager: the merchant's offers cannot start.");
    }

    // The handlers point at the buttons, and the timers belong to another service, so they are
    // detached before the buttons are forgotten.
    void MerchantService::DeInitialize()
    {
        for (auto& [mapId, button] : m_RegisteredButtons)
            if (auto timer = FindTimer(mapId))
                Detach(*timer, *button);
        m_RegisteredButtons.clear();
        Save();
    }

    // Skips the load when the data is already in, so that records in use are not replaced.
    void MerchantService::OnStart()
    {
        if (m_UserData != nullptr && !m_UserData->IsLoaded())
            m_UserData->Load();
    }

    // Returns the record itself, so a write through the reference changes what Save stores. A map
    // seen for the first time gets a fresh record that is saved at once, which means that even a
    // plain query can write.
    MapMerchantData& MerchantService::GetMerchantData(int32_t mapId)
    {
        auto& merchants = Records().MapMerchants;
        auto found = std::find_if(merchants.begin(), merchants.end(),
                                  [mapId](const MapMerchantData& each) { return each.MapId == mapId; });
        if (found != merchants.end())
            return *found;
        MapMerchantData fresh;
        fresh.MapId = mapId;
        merchants.push_back(std::move(fresh));
        Save();
        return merchants.back();
    }

    // Null both without a timers manager and for a map whose timer does not exist, so callers need
    // one test for the two cases.
    std::shared_ptr<Timers::ITimer> MerchantService::FindTimer(int32_t mapId) const
    {
        return m_TimersManager != nullptr ? m_TimersManager->GetTimer(TimerId(mapId)) : nullptr;
    }

    // Chooses the store in one place: the persisted data if there is a persistence manager,
    // otherwise m_Unsaved, which lasts as long as this service.
    MerchantData& MerchantService::Records()
    {
        return m_UserData != nullptr ? *m_UserData->Data : m_Unsaved;
    }

    void MerchantService::Save()
    {
        if (m_UserData != nullptr)
            m_UserData->Save();
    }

    bool MerchantService::IsMerchantVisited(int32_t mapId)
    {
        return GetMerchantData(mapId).Visited;
    }

    // Starts the offer's countdown and records its end. The manager is checked before anything
    // changes, so a failure leaves the map unvisited.
    void MerchantService::MakeMerchantVisited(int32_t mapId, Engine::TimeSpan expiration)
    {
        if (m_TimersManager == nullptr)
            throw std::logic_error("MerchantService has no timers manager");
        std::shared_ptr<Timers::ITimer> timer = m_TimersManager->CreateTimer(TimerId(mapId), expiration);
        timer->Start();
        MapMerchantData& merchant = GetMerchantData(mapId);
        merchant.Visited = true;
        // Read after Start, so the stored date belongs to the running timer.
        merchant.ExpirationDate = timer->Expire();
        Save();
        // A button registered before the timer existed was only remembered. Registering it again
        // attaches it to the new timer.
        auto registered = m_RegisteredButtons.find(mapId);
        if (registered != m_RegisteredButtons.end())
            RegisterButton(mapId, *registered->second);
    }

    // An unvisited merchant is not expired, and without a clock none is. The comparison is strict:
    // at the very moment of ExpirationDate the offer still stands.
    bool MerchantService::IsMerchantExpired(int32_t mapId)
    {
        const MapMerchantData& merchant = GetMerchantData(mapId);
        return merchant.Visited && m_TimeService != nullptr &&
               merchant.ExpirationDate.DateTime() < m_TimeService->Now();
    }

    // An index outside the list throws std::out_of_range. A negative one does too, since -1
    // becomes a huge size_t.
    bool MerchantService::IsRewardClaimed(int32_t mapId, int32_t rewardIndex)
    {
        return GetMerchantData(mapId).RewardsClaimed.at(static_cast<size_t>(rewardIndex));
    }

    void MerchantService::SetRewardClaimed(int32_t mapId, int32_t rewardIndex, bool claimed)
    {
        GetMerchantData(mapId).RewardsClaimed.at(static_cast<size_t>(rewardIndex)) = claimed;
        Save();
    }

    bool MerchantService::AreAllRewardsClaimed(int32_t mapId)
    {
        const auto& claimed = GetMerchantData(mapId).RewardsClaimed;
        return std::all_of(claimed.begin(), claimed.end(), [](bool each) { return each; });
    }

    // Puts a fresh record in place of the old one, at the same position. A map without a record
    // does not get one here.
    void MerchantService::ClearData(int32_t mapId)
    {
        auto& merchants = Records().MapMerchants;
        auto found = std::find_if(merchants.begin(), merchants.end(),
                                  [mapId](const MapMerchantData& each) { return each.MapId == mapId; });
        if (found == merchants.end())
            return;
        MapMerchantData fresh;
        fresh.MapId = mapId;
        *found = std::move(fresh);
    }

    // Holds one button per map, the latest one. The service keeps a plain pointer, so the button
    // must stay alive until it is unregistered or replaced.
    void MerchantService::RegisterButton(int32_t mapId, Map::IMerchantButton& button)
    {
        auto earlier = m_RegisteredButtons.find(mapId);
        std::shared_ptr<Timers::ITimer> timer = FindTimer(mapId);
        // A button that replaces another, or registers again, follows the timer once.
        if (timer != nullptr && earlier != m_RegisteredButtons.end())
            Detach(*timer, *earlier->second);
        // Stored even when there is no timer yet, so MakeMerchantVisited can attach the button
        // later.
        m_RegisteredButtons[mapId] = &button;
        if (timer == nullptr)
            return;
        timer->Start();
        // Clears the button's own handlers before adding them, so each event reaches it once.
        Detach(*timer, button);
        timer->OnRemainingTimeUpdate().Add(HandlerOf(button));
        timer->OnTimerExpired().Add(HandlerOf(button));
    }

    void MerchantService::UnregisterButton(int32_t mapId, Map::IMerchantButton& button)
    {
        m_RegisteredButtons.erase(mapId);
        if (auto timer = FindTimer(mapId))
            Detach(*timer, button);
    }
} // namespace Scripts::Runtime::Merchant

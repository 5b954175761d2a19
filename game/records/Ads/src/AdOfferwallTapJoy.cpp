/*
 * Wraps the TapJoy offerwall SDK for the ads service: it connects, prepares one placement, shows
 * it and turns currency earned on the wall into credits for the game. Construction registers the
 * SDK event handlers and then connects; a successful connection creates the placement, which
 * showing depends on. Handlers that touch the unit go through OnMain, so they change its state on
 * the main thread. Earned amounts add up in m_PendingCredits until GetOfferwallCredits collects
 * them, or go straight to a callback that is already waiting.
 */
#include "game/Ads/AdOfferwallTapJoy.h"

#include "engine/async/MainThread.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Ads/AdsConfig.h"
#include "game/Ads/AdsService.h"

#include <utility>

namespace Korvel::Ads
{
    using Engine::Platform::OfferwallSdk;
    using Korvel::Framework::Logging::LoggingConfiguration;

    AdOfferwallTapJoy::AdOfferwallTapJoy(AdsService& adsService, std::string userId)
        : m_AdsService(adsService), m_UserId(std::move(userId))
    {
        Init();
    }

    // Handlers are removed first so that new events stop reaching the unit; clearing the shared
    // cell then turns work still queued by OnMain into a no-op. With ads disabled at construction
    // nothing was registered, so Remove has to accept a handler that was never added.
    AdOfferwallTapJoy::~AdOfferwallTapJoy()
    {
        UnregisterEvents();
        *m_Self = nullptr;
    }

    void AdOfferwallTapJoy::Init()
    {
        if (!m_AdsService.AdsEnabled)
            return;
        // Handlers are added before connecting, because a connect event without a listener would
        // leave the unit without a placement.
        RegisterEvents();
        Connect();
    }

    void AdOfferwallTapJoy::Connect()
    {
        OfferwallSdk::Connect(AdsConfig::TAPJOY_SDK_KEY());
        OfferwallSdk::SetUserId(m_UserId);
    }

    bool AdOfferwallTapJoy::Connected() const
    {
        return OfferwallSdk::IsConnected();
    }

    // The placement is made by the connect handler on the main thread, so a fresh unit answers
    // false until that has run, even if the SDK already reports a connection.
    bool AdOfferwallTapJoy::IsReady()
    {
        return Connected() && m_Placement != nullptr;
    }

    // The placement name is ignored, since the unit has a single placement. A call before the unit
    // is ready does nothing.
    void AdOfferwallTapJoy::Show(const std::string& placement)
    {
        (void)placement;
        if (IsReady())
            m_Placement->ShowContent();
    }

    // Credits already earned are handed over and the store is emptied; otherwise the callback is
    // kept and a balance query is sent. The query's own response handlers are empty, so a kept
    // callback is answered by HandleEarnedCurrency. Only one callback can wait: a second call with
    // nothing pending replaces the first. Without a connection the callback is not kept, and
    // pending credits stay for a later call.
    void AdOfferwallTapJoy::GetOfferwallCredits(std::function<void(int64_t, int64_t)> getCreditsAction)
    {
        if (!Connected())
            return;
        if (m_PendingCredits > 0)
        {
            const int64_t credits = m_PendingCredits;
            m_PendingCredits = 0;
            HandOver(std::move(getCreditsAction), credits);
            return;
        }
        m_GetCreditsAction = std::move(getCreditsAction);
        OfferwallSdk::GetCurrencyBalance();
    }

    // OnConnectFailed only logs, so coming back to the foreground is where a missing connection is
    // tried again.
    void AdOfferwallTapJoy::OnApplicationPause(bool isPaused)
    {
        if (!isPaused && !Connected())
            Connect();
    }

    // Posts even from the main thread, so the callback is queued and not run inside the caller.
    // The lambda owns the callback and the amount and uses nothing of the unit, so it still works
    // after the unit is destroyed. The second argument is 0 in every hand-over.
    void AdOfferwallTapJoy::HandOver(std::function<void(int64_t, int64_t)> action, int64_t credits)
    {
        if (action)
            Engine::MainThread::Post([action = std::move(action), credits] { action(credits, 0); });
    }

    // The weak pointer leads to a cell holding the unit's address, not to the unit itself. Both
    // tests are needed: lock fails once the cell is freed, and the null test covers a cell that
    // was cleared but is still held elsewhere. On the main thread the work runs before this
    // returns; from other threads it runs later, so it must not rely on references to event
    // arguments.
    void AdOfferwallTapJoy::OnMain(std::function<void(AdOfferwallTapJoy&)> work)
    {
        std::weak_ptr<AdOfferwallTapJoy*> self = m_Self;
        auto run = [self, work = std::move(work)]
        {
            if (auto alive = self.lock(); alive != nullptr && *alive != nullptr)
                work(**alive);
        };
        if (Engine::MainThread::IsMainThread())
            run();
        else
            Engine::MainThread::Post(std::move(run));
    }

    // Each handler is a pair of object and method, which lets UnregisterEvents name the same pair
    // to remove it. An event added here needs its line there too, or the SDK would keep a pointer
    // to a destroyed unit.
    void AdOfferwallTapJoy::RegisterEvents()
    {
        OfferwallSdk::ConnectSuccess().Add({this, &AdOfferwallTapJoy::OnOnConnectSuccess});
        OfferwallSdk::ConnectFailure().Add({this, &AdOfferwallTapJoy::OnConnectFailed});
        OfferwallSdk::PlacementRequestSuccess().Add({this, &AdOfferwallTapJoy::HandlePlacementRequestSuccess});
        OfferwallSdk::PlacementRequestFailure().Add({this, &AdOfferwallTapJoy::HandlePlacementRequestFailure});
        OfferwallSdk::PlacementContentReady().Add({this, &AdOfferwallTapJoy::HandlePlacementContentReady});
        OfferwallSdk::PlacementContentShow().Add({this, &AdOfferwallTapJoy::HandlePlacementContentShow});
        OfferwallSdk::PlacementContentDismiss().Add({this, &AdOfferwallTapJoy::HandlePlacementContentDismiss});
        OfferwallSdk::RewardRequest().Add({this, &AdOfferwallTapJoy::HandleOnRewardRequest});
        OfferwallSdk::AwardCurrencyResponse().Add({this, &AdOfferwallTapJoy::HandleAwardCurrencyResponse});
        OfferwallSdk::AwardCurrencyResponseFailure().Add(
            {this, &AdOfferwallTapJoy::HandleAwardCurrencyResponseFailure});
        OfferwallSdk::SpendCurrencyResponse().Add({this, &AdOfferwallTapJoy::HandleSpendCurrencyResponse});
        OfferwallSdk::SpendCurrencyResponseFailure().Add(
            {this, &AdOfferwallTapJoy::HandleSpendCurrencyResponseFailure});
        OfferwallSdk::GetCurrencyBalanceResponse().Add({this, &AdOfferwallTapJoy::HandleGetCurrencyBalanceResponse});
        OfferwallSdk::GetCurrencyBalanceResponseFailure().Add(
            {this, &AdOfferwallTapJoy::HandleGetCurrencyBalanceResponseFailure});
        OfferwallSdk::EarnedCurrency().Add({this, &AdOfferwallTapJoy::HandleEarnedCurrency});
    }

    void AdOfferwallTapJoy::UnregisterEvents()
    {
        OfferwallSdk::ConnectSuccess().Remove({this, &AdOfferwallTapJoy::OnOnConnectSuccess});
        OfferwallSdk::ConnectFailure().Remove({this, &AdOfferwallTapJoy::OnConnectFailed});
        OfferwallSdk::PlacementRequestSuccess().Remove({this, &AdOfferwallTapJoy::HandlePlacementRequestSuccess});
        OfferwallSdk::PlacementRequestFailure().Remove({this, &AdOfferwallTapJoy::HandlePlacementRequestFailure});
        OfferwallSdk::PlacementContentReady().Remove({this, &AdOfferwallTapJoy::HandlePlacementContentReady});
        OfferwallSdk::PlacementContentShow().Remove({this, &AdOfferwallTapJoy::HandlePlacementContentShow});
        OfferwallSdk::PlacementContentDismiss().Remove({this, &AdOfferwallTapJoy::HandlePlacementContentDismiss});
        OfferwallSdk::RewardRequest().Remove({this, &AdOfferwallTapJoy::HandleOnRewardRequest});
        OfferwallSdk::AwardCurrencyResponse().Remove({this, &AdOfferwallTapJoy::HandleAwardCurrencyResponse});
        OfferwallSdk::AwardCurrencyResponseFailure().Remove(
            {this, &AdOfferwallTapJoy::HandleAwardCurrencyResponseFailure});
        OfferwallSdk::SpendCurrencyResponse().Remove({this, &AdOfferwallTapJoy::HandleSpendCurrencyResponse});
        OfferwallSdk::SpendCurrencyResponseFailure().Remove(
            {this, &AdOfferwallTapJoy::HandleSpendCurrencyResponseFailure});
        OfferwallSdk::GetCurrencyBalanceResponse().Remove({this, &AdOfferwallTapJoy::HandleGetCurrencyBalanceResponse});
        OfferwallSdk::GetCurrencyBalanceResponseFailure().Remove(
            {this, &AdOfferwallTapJoy::HandleGetCurrencyBalanceResponseFailure});
        OfferwallSdk::EarnedCurrency().Remove({this, &AdOfferwallTapJoy::HandleEarnedCurrency});
    }

    // A later reconnection runs this again and replaces the placement, so content is requested
    // anew for the new one.
    void AdOfferwallTapJoy::OnOnConnectSuccess()
    {
        OnMain(
            [](AdOfferwallTapJoy& unit)
            {
                LoggingConfiguration::GetLogger<AdOfferwallTapJoy>().Debug("#### TJ content success");
                unit.m_AdsService.CheckPlayerIsPayerAndTag();
                unit.m_Placement = OfferwallSdk::CreatePlacement(AdsConfig::PLACEMENT_OFFERWALL_DEFAULT);
                unit.m_Placement->RequestContent();
            });
    }

    void AdOfferwallTapJoy::OnConnectFailed(int32_t code, const std::string& message)
    {
        (void)code;
        (void)message;
        OnMain([](AdOfferwallTapJoy&)
               { LoggingConfiguration::GetLogger<AdOfferwallTapJoy>().Debug("#### TJ content failure"); });
    }

    void AdOfferwallTapJoy::HandlePlacementRequestSuccess(const std::string&) {}

    void AdOfferwallTapJoy::HandlePlacementRequestFailure(const std::string&, const std::string&) {}

    void AdOfferwallTapJoy::HandlePlacementContentReady(const std::string&)
    {
        OnMain([](AdOfferwallTapJoy&)
               { LoggingConfiguration::GetLogger<AdOfferwallTapJoy>().Debug("#### TJ OW content ready"); });
    }

    void AdOfferwallTapJoy::HandlePlacementContentShow(const std::string&) {}

    void AdOfferwallTapJoy::HandlePlacementContentDismiss(const std::string&)
    {
        // So that the next show finds content.
        OnMain(
            [](AdOfferwallTapJoy& unit)
            {
                if (unit.m_Placement != nullptr)
                    unit.m_Placement->RequestContent();
            });
    }

    // Answers on the thread of the event; it uses only the request string and no state of the
    // unit, so it needs no OnMain.
    void AdOfferwallTapJoy::HandleOnRewardRequest(const std::string&, const std::string& request, const std::string&,
                                                  int32_t)
    {
        OfferwallSdk::CompleteRequest(request);
    }

    void AdOfferwallTapJoy::HandleAwardCurrencyResponse(const std::string&, int64_t) {}

    void AdOfferwallTapJoy::HandleAwardCurrencyResponseFailure(const std::string&) {}

    void AdOfferwallTapJoy::HandleSpendCurrencyResponse(const std::string&, int64_t) {}

    void AdOfferwallTapJoy::HandleSpendCurrencyResponseFailure(const std::string&) {}

    void AdOfferwallTapJoy::HandleGetCurrencyBalanceResponse(const std::string&, int64_t) {}

    void AdOfferwallTapJoy::HandleGetCurrencyBalanceResponseFailure(const std::string&) {}

    void AdOfferwallTapJoy::HandleEarnedCurrency(const std::string& currencyName, int64_t amount)
    {
        (void)currencyName;
        OnMain(
            [amount](AdOfferwallTapJoy& unit)
            {
                // The wall's own balance goes back to what it was; the game keeps the credits.
                OfferwallSdk::SpendCurrency(amount);
                // With nobody waiting the amounts gather: 30 and then 20 make 50, and the next
                // GetOfferwallCredits call hands over 50 and leaves 0. With a callback waiting,
                // the first 30 goes out at once.
                unit.m_PendingCredits += amount;
                if (!unit.m_GetCreditsAction)
                    return;
                const int64_t credits = unit.m_PendingCredits;
                unit.m_PendingCredits = 0;
                // Exchanging the callback for null gives each request one answer; later earnings
                // gather until the next request.
                unit.HandOver(std::exchange(unit.m_GetCreditsAction, nullptr), credits);
            });
    }
} // namespace Korvel::Ads

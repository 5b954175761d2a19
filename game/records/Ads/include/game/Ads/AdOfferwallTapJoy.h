#pragma once

#include "engine/platform/OfferwallSdk.h"
#include "game/Ads/AdUnits.h"
#include "game/Runtime/AdEventRequest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Korvel::Ads
{
    using Scripts::Runtime::OfferwallType;

    class IAdOfferwall
    {
    public:
        virtual ~IAdOfferwall() = default;
        virtual OfferwallType Type() const = 0;
        virtual void Show(const std::string& placement) = 0;
        virtual bool IsReady() = 0;
        // The action receives (credits earned, 0) on the main thread, or never.
        virtual void GetOfferwallCredits(std::function<void(int64_t, int64_t)> getCreditsAction) = 0;
        virtual void OnApplicationPause(bool isPaused) = 0;
    };

    // The offerwall SDK's one placement and the currency earned in it. The SDK's events are
    // handled on the main thread, whichever thread brings them. Currency earned while no query
    // waits is kept for the next query, so the player never loses it.
    class AdOfferwallTapJoy final : public AdUnit, public IAdOfferwall
    {
    public:
        AdOfferwallTapJoy(AdsService& adsService, std::string userId);
        ~AdOfferwallTapJoy() override;

        OfferwallType Type() const override { return OfferwallType::TapJoy; }
        bool IsReady() override;
        void Show(const std::string& placement) override;
        void GetOfferwallCredits(std::function<void(int64_t, int64_t)> getCreditsAction) override;
        void OnApplicationPause(bool isPaused) override;
        void RegisterEvents() override;
        void UnregisterEvents() override;

        bool Connected() const;

    private:
        void Init();
        void Connect();
        // Runs the handler's work on the main thread while the unit lives.
        void OnMain(std::function<void(AdOfferwallTapJoy&)> work);
        void HandOver(std::function<void(int64_t, int64_t)> action, int64_t credits);

        void OnOnConnectSuccess();
        void OnConnectFailed(int32_t code, const std::string& message);
        void HandlePlacementRequestSuccess(const std::string& placement);
        void HandlePlacementRequestFailure(const std::string& placement, const std::string& error);
        void HandlePlacementContentReady(const std::string& placement);
        void HandlePlacementContentShow(const std::string& placement);
        void HandlePlacementContentDismiss(const std::string& placement);
        void HandleOnRewardRequest(const std::string& placement, const std::string& request, const std::string& itemId,
                                   int32_t quantity);
        void HandleAwardCurrencyResponse(const std::string& currencyName, int64_t balance);
        void HandleAwardCurrencyResponseFailure(const std::string& error);
        void HandleSpendCurrencyResponse(const std::string& currencyName, int64_t balance);
        void HandleSpendCurrencyResponseFailure(const std::string& error);
        void HandleGetCurrencyBalanceResponse(const std::string& currencyName, int64_t balance);
        void HandleGetCurrencyBalanceResponseFailure(const std::string& error);
        void HandleEarnedCurrency(const std::string& currencyName, int64_t amount);

        AdsService& m_AdsService;
        std::string m_UserId;
        std::function<void(int64_t, int64_t)> m_GetCreditsAction;
        // Earned while no query waited.
        int64_t m_PendingCredits = 0;
        std::shared_ptr<Engine::Platform::OfferwallSdk::Placement> m_Placement;
        std::shared_ptr<AdOfferwallTapJoy*> m_Self = std::make_shared<AdOfferwallTapJoy*>(this);
    };
} // namespace Korvel::Ads

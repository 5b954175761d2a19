#pragma once

#include "engine/platform/SdkEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Platform
{
    struct OfferwallOptions
    {
        // Every connection fails.
        bool ConnectFails = false;
        // Currency the player has earned in the wall since the last spend; the next balance
        // request reports it once.
        int64_t CurrencyEarned = 0;
        std::string CurrencyName = "Gems";
        SdkDelivery Delivery = SdkDelivery::MainThread;
    };

    // The offerwall SDK (stand-in): it connects, keeps placements whose content is ready once
    // requested, shows that content as if the player closed the wall at once, and reports the
    // currency earned on request. Every call writes a debug line; the SDK key never reaches the
    // log.
    class OfferwallSdk
    {
    public:
        // One placement of the wall, made by CreatePlacement.
        class Placement
        {
        public:
            explicit Placement(std::string name) : m_Name(std::move(name)) {}
            const std::string& Name() const { return m_Name; }
            void RequestContent();
            void ShowContent();

        private:
            std::string m_Name;
        };

        static void Configure(OfferwallOptions options);
        // Back to the defaults, forgetting the connection, the calls and the listeners.
        static void Reset();

        static void Connect(const std::string& sdkKey);
        static bool IsConnected();
        static void SetUserId(const std::string& id);
        static void AddUserTag(const std::string& tag);
        static std::shared_ptr<Placement> CreatePlacement(const std::string& name);
        static void GetCurrencyBalance();
        static void SpendCurrency(int64_t amount);
        // Tells the SDK a reward request was handled.
        static void CompleteRequest(const std::string& requestId);

        static SdkEvent<>& ConnectSuccess();
        static SdkEvent<int32_t, const std::string&>& ConnectFailure();
        static SdkEvent<const std::string&>& PlacementRequestSuccess();
        static SdkEvent<const std::string&, const std::string&>& PlacementRequestFailure();
        static SdkEvent<const std::string&>& PlacementContentReady();
        static SdkEvent<const std::string&>& PlacementContentShow();
        static SdkEvent<const std::string&>& PlacementContentDismiss();
        // The placement, the request's id, the item and its quantity.
        static SdkEvent<const std::string&, const std::string&, const std::string&, int32_t>& RewardRequest();
        static SdkEvent<const std::string&, int64_t>& AwardCurrencyResponse();
        static SdkEvent<const std::string&>& AwardCurrencyResponseFailure();
        static SdkEvent<const std::string&, int64_t>& SpendCurrencyResponse();
        static SdkEvent<const std::string&>& SpendCurrencyResponseFailure();
        static SdkEvent<const std::string&, int64_t>& GetCurrencyBalanceResponse();
        static SdkEvent<const std::string&>& GetCurrencyBalanceResponseFailure();
        // The currency's name and the amount earned since the last spend.
        static SdkEvent<const std::string&, int64_t>& EarnedCurrency();

        using Call = SdkCall;
        static std::vector<Call> Calls();
        static std::vector<Call> CallsOf(const std::string& kind);
    };
} // namespace Engine::Platform

#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine::Platform
{
    // The install-attribution SDK. The desktop has none: each call is a debug line saying what
    // it would be given. Its keys are never written to the log.
    namespace Attribution
    {
        using Texts = std::vector<std::pair<std::string, std::string>>;

        void SetDebugLog(bool enabled);
        void SetCustomerUserId(const std::string& id);
        void Init(const std::string& appKey, const std::string& appleId);
        void EnableTcfDataCollection(bool enabled);
        void Start();
        void SendEvent(const std::string& name, const Texts& values);
        void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign, const Texts& values);
        // Attributes the click and opens the store page of the promoted app.
        void AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const Texts& values);
        // The revenue of one paid ad impression, in the currency named, with extra values.
        void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                          const std::string& currency, double revenue, const Texts& additional);

        // One call: Kind is the operation's name ("SetDebugLog", "SendEvent", ...), Name its
        // first text argument ("true"/"false" for a switch), Values its map (an ad revenue's
        // "mediationNetwork", "currency" and "revenue" first).
        struct Call
        {
            std::string Kind;
            std::string Name;
            Texts Values;
        };

        // While one lives, the calls are also kept in it (tests). One at a time.
        class Recording
        {
        public:
            Recording();
            ~Recording();
            Recording(const Recording&) = delete;
            Recording& operator=(const Recording&) = delete;

            std::vector<Call> Calls;
            std::vector<Call> OfKind(const std::string& kind) const;
        };
    } // namespace Attribution
} // namespace Engine::Platform

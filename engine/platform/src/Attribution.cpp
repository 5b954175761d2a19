/*
 * Turns each attribution call into a debug log line and sends nothing. While a Recording object is
 * alive, every call is also appended to it through Keep, so a test creates the recording first,
 * makes the calls and then reads them back. The one active recording is held as a pointer that its
 * constructor sets and its destructor clears.
 */
#include "engine/platform/Attribution.h"

#include "engine/log/Log.h"

#include <sstream>
#include <stdexcept>

namespace Engine::Platform
{
    namespace
    {
        // Returns the pointer by reference, so the recording's constructor and destructor can
        // assign to it; null means that calls are only logged.
        Attribution::Recording*& Active()
        {
            static Attribution::Recording* recording = nullptr;
            return recording;
        }

        // Two pairs give "a=1, b=2"; no pairs give an empty text.
        std::string Joined(const Attribution::Texts& values)
        {
            std::string text;
            for (const auto& [name, value] : values)
                text += (text.empty() ? "" : ", ") + name + "=" + value;
            return text;
        }

        void Keep(std::string kind, std::string name, Attribution::Texts values = {})
        {
            if (Active() != nullptr)
                Active()->Calls.push_back({std::move(kind), std::move(name), std::move(values)});
        }

        void Say(const std::string& what)
        {
            Log::Get("Engine.Platform.Attribution").Debug("attribution: the SDK would {} (stand-in)", what);
        }
    } // namespace

    void Attribution::SetDebugLog(bool enabled)
    {
        Say(std::string("turn its debug log ") + (enabled ? "on" : "off"));
        Keep("SetDebugLog", enabled ? "true" : "false");
    }

    void Attribution::SetCustomerUserId(const std::string& id)
    {
        Say("take the customer user id " + id);
        Keep("SetCustomerUserId", id);
    }

    void Attribution::Init(const std::string& appKey, const std::string& appleId)
    {
        // The keys stay out of the log.
        Say("initialise with the app's keys");
        Keep("Init", appKey, {{"appleId", appleId}});
    }

    void Attribution::EnableTcfDataCollection(bool enabled)
    {
        Say(std::string("collect consent data in the TCF format: ") + (enabled ? "on" : "off"));
        Keep("EnableTcfDataCollection", enabled ? "true" : "false");
    }

    void Attribution::Start()
    {
        Say("start");
        Keep("Start", "");
    }

    void Attribution::SendEvent(const std::string& name, const Texts& values)
    {
        // The colon appears only with values: "send win: level=3", but just "send win" without
        // any.
        Say("send " + name + (values.empty() ? "" : ": " + Joined(values)));
        Keep("SendEvent", name, values);
    }

    void Attribution::RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                                   const Texts& values)
    {
        Say("record a promotion impression of " + appId);
        Keep("RecordCrossPromoteImpression", appId, values);
        (void)campaign;
    }

    void Attribution::AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const Texts& values)
    {
        Say("attribute the click and open the store page of " + appId);
        Keep("AttributeAndOpenStore", appId, values);
        (void)campaign;
    }

    void Attribution::LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                                   const std::string& currency, double revenue, const Texts& additional)
    {
        std::ostringstream amount;
        // Seventeen significant digits let the text parse back to the same double; 0.1 is written
        // as 0.10000000000000001.
        amount.precision(17);
        amount << revenue;
        Texts values{{"mediationNetwork", mediationNetwork}, {"currency", currency}, {"revenue", amount.str()}};
        // Added after the three fixed pairs without a check for equal names, so a repeated name
        // appears twice.
        values.insert(values.end(), additional.begin(), additional.end());
        // The log line has to come first, since the next step moves the values away.
        Say("log the ad revenue of " + monetizationNetwork + ": " + Joined(values));
        Keep("LogAdRevenue", monetizationNetwork, std::move(values));
    }

    Attribution::Recording::Recording()
    {
        // A second recording throws before it takes the pointer, and its destructor then does not
        // run, so the first one stays active.
        if (Active() != nullptr)
            throw std::logic_error("Only one attribution recording at a time.");
        Active() = this;
    }

    Attribution::Recording::~Recording()
    {
        Active() = nullptr;
    }

    std::vector<Attribution::Call> Attribution::Recording::OfKind(const std::string& kind) const
    {
        // Holds copies in call order; the recording keeps its own.
        std::vector<Call> calls;
        for (const Call& call : Calls)
            if (call.Kind == kind)
                calls.push_back(call);
        return calls;
    }
} // namespace Engine::Platform

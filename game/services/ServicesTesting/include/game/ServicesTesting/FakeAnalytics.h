#pragma once

#include "game/Analytics/AnalyticsBackends.h"
#include "game/Analytics/AnalyticsProduct.h"
#include "game/Analytics/AnalyticsRepository.h"
#include "game/Analytics/AnalyticsService.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Scripts::Testing
{
    // One event as a backend received it.
    struct TrackedAnalyticsEvent
    {
        std::string Name;
        Scripts::Runtime::Analytics::AnalyticsProperties Params;
        bool Purchase = false;
        // A copy of the bought product of a purchase.
        std::shared_ptr<const Scripts::Runtime::Analytics::AnalyticsProduct> Product;

        // The value of a parameter; null when there is none.
        const Scripts::Runtime::Analytics::AnalyticsValue* Find(const std::string& name) const
        {
            for (const auto& [key, value] : Params)
                if (key == name)
                    return &value;
            return nullptr;
        }
        // "name: key=value, ..." in invariant texts.
        std::string ToString() const
        {
            Scripts::Runtime::Analytics::AnalyticsEvent copy(nullptr, Name);
            for (const auto& [key, value] : Params)
                copy.AddParam(key, value);
            return copy.ToString();
        }
    };

    // A backend that keeps every event and names every other call, in order.
    class RecordingAnalyticsBackend final : public Scripts::Runtime::Analytics::IZelvanAnalyticsBackend
    {
    public:
        using Properties = Scripts::Runtime::Analytics::AnalyticsProperties;

        void Init(Korvel::Framework::Core::IGameContext&) override { Calls.emplace_back("Init"); }
        void DeInit() override { Calls.emplace_back("DeInit"); }
        void Clear() override { Calls.emplace_back("Clear"); }
        void Start() override { Calls.emplace_back("Start"); }
        void FirstRun() override { Calls.emplace_back("FirstRun"); }
        void TrackInApBuy(const Scripts::Runtime::Analytics::AnalyticsProduct& product, const std::string& eventName,
                          const Properties* properties) override
        {
            Events.push_back({eventName, properties != nullptr ? *properties : Properties{}, true, product.Clone()});
        }
        void Track(const std::string& eventName, const Properties* properties) override
        {
            Events.push_back({eventName, properties != nullptr ? *properties : Properties{}, false, nullptr});
        }
        void SetUserId(const std::string& uid) override { Calls.push_back("SetUserId " + uid); }
        void Flush() override { Calls.emplace_back("Flush"); }
        void SetUserProperty(const std::string& name, const std::string& value) override
        {
            Calls.push_back("SetUserProperty " + name + "=" + value);
        }

        // The events of one name, in order.
        std::vector<TrackedAnalyticsEvent> Named(const std::string& name) const
        {
            std::vector<TrackedAnalyticsEvent> found;
            for (const TrackedAnalyticsEvent& tracked : Events)
                if (tracked.Name == name)
                    found.push_back(tracked);
            return found;
        }

        std::vector<TrackedAnalyticsEvent> Events;
        std::vector<std::string> Calls;
    };

    // The repository's slots in memory; it outlives the event kinds, as the saved record does, so
    // a kind made afresh reads what the one before it stored.
    class InMemoryAnalyticsRepository final : public Scripts::Runtime::Analytics::IAnalyticsRepository
    {
    public:
        void Init(Korvel::Framework::Core::IGameContext&) override {}
        void Update(const Scripts::Runtime::Analytics::AnalyticsEventData& data) override
        {
            Slots[data.EventName] = data.JsonData;
        }
        void Save() override { ++Saves; }
        std::string Load(const std::string& eventName) override
        {
            const auto found = Slots.find(eventName);
            return found != Slots.end() ? found->second : std::string();
        }
        void Clear() override { Slots.clear(); }

        std::map<std::string, std::string> Slots;
        int Saves = 0;
    };

    // An analytics service over a recording backend: each event carries "session_guid" =
    // "session" first, and the default parameters are the fixed values below.
    class FakeAnalytics final : public Scripts::Runtime::Analytics::IAnalyticsService
    {
    public:
        ENGINE_DECLARE_BASES(FakeAnalytics, Scripts::Runtime::Analytics::IAnalyticsService);

        Scripts::Runtime::Analytics::AnalyticsEvent Event(std::string eventName) override
        {
            Scripts::Runtime::Analytics::AnalyticsEvent analyticsEvent(&Backend, std::move(eventName));
            analyticsEvent.AddParam("session_guid", "session");
            return analyticsEvent;
        }
        std::string KorvId() override { return Id; }
        std::string GetSessionId() override { return "session"; }
        void AddDefaultParams(Scripts::Runtime::Analytics::AnalyticsEvent& analyticsEvent) override
        {
            analyticsEvent.AddParam("a_default", true);
        }
        void Clear() override { Backend.Clear(); }
        void SetKorvId(const std::string& kvid, bool setBackends) override
        {
            Id = kvid;
            if (setBackends)
                Backend.SetUserId(kvid);
        }

        RecordingAnalyticsBackend Backend;
        std::string Id = "korv";
    };
} // namespace Scripts::Testing

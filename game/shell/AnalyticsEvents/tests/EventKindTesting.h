#pragma once

#include "framework/Core/Messages.h"
#include "game/Analytics/AnalyticsRepository.h"
#include "game/ServicesTesting/FakeAnalytics.h"

#include <map>
#include <string>
#include <vector>

namespace EventKindTesting
{
    // The repository's slots in memory; a test keeps it across two runs of the kinds, as the
    // saved record outlives a run.
    class SlotRepository final : public Scripts::Runtime::Analytics::IAnalyticsRepository
    {
    public:
        void Init(Korvel::Framework::Core::IGameContext&) override {}
        void Update(const Scripts::Runtime::Analytics::AnalyticsEventData& data) override
        {
            Slots[data.EventName] = data.JsonData;
        }
        void Save() override {}
        std::string Load(const std::string& eventName) override
        {
            const auto found = Slots.find(eventName);
            return found != Slots.end() ? found->second : std::string();
        }
        void Clear() override { Slots.clear(); }

        std::map<std::string, std::string> Slots;
    };

    // Every event the fake received, as "name: key=value, ..." in order.
    inline std::vector<std::string> SentTexts(const Scripts::Testing::FakeAnalytics& analytics)
    {
        std::vector<std::string> texts;
        for (const auto& tracked : analytics.Backend.Events)
            texts.push_back(tracked.ToString());
        return texts;
    }

    // As the analytics service starts its kinds, in order.
    template <typename Kinds, typename Context> void InitializeAll(Kinds& kinds, Context& context)
    {
        for (auto& kind : kinds)
            kind->Initialize(context);
    }
    // As the service stops them; the bus forgets every listener after.
    template <typename Kinds> void DeInitializeAll(Kinds& kinds)
    {
        for (auto& kind : kinds)
            kind->DeInitialize();
        Korvel::Framework::Core::Messages::ClearAll();
    }
} // namespace EventKindTesting

/*
 * Collects analytics as plain text so that a test can read what was tracked. Event() hands out an
 * event bound to the internal backend; whatever is tracked through that backend is rebuilt with
 * its parameters, turned into a string and appended to Tracked, in the order the calls came. The
 * backend's lifecycle calls do nothing, so they never empty the list.
 */
#pragma once

#include "game/Analytics/IAnalyticsEventProvider.h"

#include <string>
#include <vector>

namespace CommandsTesting
{
    // Keeps every tracked event as "name: key=value, ...".
    class RecordingAnalytics final : public Scripts::Runtime::Analytics::IAnalyticsEventProvider
    {
        struct Backend final : Scripts::Runtime::Analytics::IAnalyticsBackend
        {
            void Init(Korvel::Framework::Core::IGameContext&) override {}
            void DeInit() override {}
            void Clear() override {}
            void Start() override {}
            void FirstRun() override {}
            void TrackInApBuy(const Scripts::Runtime::Analytics::AnalyticsProduct&, const std::string& name,
                              const Scripts::Runtime::Analytics::AnalyticsProperties* properties) override
            {
                Track(name, properties);
            }
            void Track(const std::string& name,
                       const Scripts::Runtime::Analytics::AnalyticsProperties* properties) override
            {
                // The copy gets a null backend because it serves only to format the text. Null
                // properties simply add no parameters.
                Scripts::Runtime::Analytics::AnalyticsEvent copy(nullptr, name);
                if (properties != nullptr)
                    for (const auto& [key, value] : *properties)
                        copy.AddParam(key, value);
                Tracked.push_back(copy.ToString());
            }

            std::vector<std::string> Tracked;
        };
        Backend m_Backend;

    public:
        Scripts::Runtime::Analytics::AnalyticsEvent Event(std::string name) override
        {
            return Scripts::Runtime::Analytics::AnalyticsEvent(&m_Backend, std::move(name));
        }

        // Refers into m_Backend, which is declared earlier and so exists by now.
        std::vector<std::string>& Tracked = m_Backend.Tracked;
    };
} // namespace CommandsTesting

/*
 * Writes analytics calls to the debug log and, while a Recording is alive, appends each of them to
 * its Calls in order. The recording registers itself through one process-wide pointer, so callers
 * need not know whether anything is being recorded.
 */
#include "engine/platform/CloudAnalytics.h"

#include "engine/log/Log.h"

#include <stdexcept>

namespace Engine::Platform
{
    namespace
    {
        // Returns the pointer by reference so the recording can set and clear it; null means none
        // is active.
        CloudAnalytics::Recording*& Active()
        {
            static CloudAnalytics::Recording* recording = nullptr;
            return recording;
        }

        // Shows the type with the number, so an integer 3 reads 3 (integer) and a floating 3 reads
        // 3.000000 (floating).
        std::string Text(const CloudAnalytics::ParameterValue& value)
        {
            if (const auto* number = std::get_if<int64_t>(&value))
                return std::to_string(*number) + " (integer)";
            if (const auto* number = std::get_if<double>(&value))
                return std::to_string(*number) + " (floating)";
            return "\"" + std::get<std::string>(value) + "\"";
        }

        void Keep(CloudAnalytics::Call call)
        {
            if (Active() != nullptr)
                Active()->Calls.push_back(std::move(call));
        }
    } // namespace

    void CloudAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters)
    {
        std::string text = name;
        // Parameters a = 1 and b = 2 on event e give "e: a=1 (integer), b=2 (integer)"; with no
        // parameters the text is the name alone.
        for (size_t i = 0; i < parameters.size(); ++i)
            text += (i == 0 ? ": " : ", ") + parameters[i].Name + "=" + Text(parameters[i].Value);
        Log::Get("Engine.Platform.CloudAnalytics").Debug("cloud analytics: the SDK would log {} (stand-in)", text);
        Keep({"event", name, parameters, {}});
    }

    void CloudAnalytics::SetUserId(const std::string& id)
    {
        Log::Get("Engine.Platform.CloudAnalytics")
            .Debug("cloud analytics: the SDK's user id would be {} (stand-in)", id);
        // The id takes the place of the name, since this kind of call has none.
        Keep({"user_id", id, {}, {}});
    }

    void CloudAnalytics::SetUserProperty(const std::string& name, const std::string& value)
    {
        Log::Get("Engine.Platform.CloudAnalytics")
            .Debug("cloud analytics: the SDK's user property {} would be {} (stand-in)", name, value);
        Keep({"user_property", name, {}, value});
    }

    CloudAnalytics::Recording::Recording()
    {
        // Throwing here leaves the first recording registered, because no destructor runs for an
        // object whose constructor threw.
        if (Active() != nullptr)
            throw std::logic_error("Only one cloud analytics recording at a time.");
        Active() = this;
    }

    CloudAnalytics::Recording::~Recording()
    {
        Active() = nullptr;
    }

    std::vector<CloudAnalytics::Call> CloudAnalytics::Recording::Events(const std::string& name) const
    {
        std::vector<Call> events;
        for (const Call& call : Calls)
            if (call.Kind == "event" && call.Name == name)
                events.push_back(call);
        return events;
    }
} // namespace Engine::Platform

#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Engine::Platform
{
    // The cloud SDK's analytics with typed parameters, its user id and user properties. The
    // desktop has no SDK: each call is a debug line saying what the SDK would be given.
    namespace CloudAnalytics
    {
        // The SDK's three parameter kinds.
        using ParameterValue = std::variant<int64_t, double, std::string>;
        struct Parameter
        {
            std::string Name;
            ParameterValue Value;

            friend bool operator==(const Parameter&, const Parameter&) = default;
        };

        void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
        void SetUserId(const std::string& id);
        void SetUserProperty(const std::string& name, const std::string& value);

        // One call as the SDK received it: "event", "user_id" (Name is the id) or
        // "user_property" (Name and Text).
        struct Call
        {
            std::string Kind;
            std::string Name;
            std::vector<Parameter> Parameters;
            std::string Text;
        };

        // While one lives, every call is also kept in it (tests). One at a time.
        class Recording
        {
        public:
            Recording();
            ~Recording();
            Recording(const Recording&) = delete;
            Recording& operator=(const Recording&) = delete;

            std::vector<Call> Calls;
            // The events by name, in order.
            std::vector<Call> Events(const std::string& name) const;
        };
    } // namespace CloudAnalytics
} // namespace Engine::Platform

#pragma once

#include "framework/Core/IService.h"

#include "engine/core/TypeInfo.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvel::Framework::Core
{
    enum class ConnectivityState : uint8_t
    {
        // The platform reports no network at all.
        Unreachable = 0,
        // A network is there but no probe succeeded.
        ReachableNoInternet = 1,
        // At least one probe succeeded.
        Connected = 2,
    };

    class IConnectivityService;

    class IConnectivityListener
    {
    public:
        virtual ~IConnectivityListener() = default;
        // The new state is read through the service.
        virtual void StatusChanged(IConnectivityService& connectivity) = 0;
    };

    // Header name (lower case) to value, in the order the names first arrived.
    class ConnectivityHeaders
    {
    public:
        const std::string* TryGetValue(std::string_view key) const
        {
            for (const auto& [name, value] : m_Entries)
                if (name == key)
                    return &value;
            return nullptr;
        }
        bool ContainsKey(std::string_view key) const { return TryGetValue(key) != nullptr; }
        size_t Count() const { return m_Entries.size(); }
        auto begin() const { return m_Entries.begin(); }
        auto end() const { return m_Entries.end(); }

        void Clear() { m_Entries.clear(); }
        // A key already there keeps its place and takes the new value.
        void Set(std::string key, std::string value)
        {
            for (auto& [name, old] : m_Entries)
            {
                if (name == key)
                {
                    old = std::move(value);
                    return;
                }
            }
            m_Entries.emplace_back(std::move(key), std::move(value));
        }

    private:
        std::vector<std::pair<std::string, std::string>> m_Entries;
    };

    // Whether the device can reach the internet right now.
    class IConnectivityService : public IService
    {
    public:
        ENGINE_DECLARE_BASES(IConnectivityService, IService);

        virtual ConnectivityState CurrentState() const = 0;
        virtual bool IsConnected() const = 0;
        // Seconds on the real-time clock since start when the last successful probe answered.
        virtual double LastResponseTime() const = 0;
        // Seconds from the start of that check to that answer.
        virtual double LastResponseLatency() const = 0;
        // The headers of that answer (a view of the live map).
        virtual const ConnectivityHeaders& LastResponseHeaders() const = 0;
        // The Date of the last successful answer that had one, in universal time (HTTP dates
        // carry no other offset); the zero date until then.
        virtual Engine::DateTime LastServerTime() const = 0;
        // Listeners must unregister before they go away.
        virtual void Register(IConnectivityListener* listener) = 0;
        virtual void Unregister(IConnectivityListener* listener) = 0;
    };
} // namespace Korvel::Framework::Core

#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace DevServer
{
    // Makes a route's next requests fail with a chosen status, for trying the game's error
    // paths by hand and in tests. Shared by the worker threads.
    class FailureSwitch
    {
    public:
        // The next `count` requests of the route answer `status`.
        void Arm(const std::string& route, int status, int count)
        {
            std::lock_guard lock(m_Mutex);
            if (count <= 0)
                m_Armed.erase(route);
            else
                m_Armed[route] = {status, count};
        }

        // The status this request of the route must answer, if it is one of the armed ones.
        std::optional<int> Take(const std::string& route)
        {
            std::lock_guard lock(m_Mutex);
            const auto found = m_Armed.find(route);
            if (found == m_Armed.end())
                return std::nullopt;
            const int status = found->second.Status;
            if (--found->second.Left == 0)
                m_Armed.erase(found);
            return status;
        }

    private:
        struct Armed
        {
            int Status = 0;
            int Left = 0;
        };

        std::mutex m_Mutex;
        std::map<std::string, Armed> m_Armed;
    };
} // namespace DevServer

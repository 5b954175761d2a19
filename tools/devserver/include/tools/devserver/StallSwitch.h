#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

namespace DevServer
{
    // Holds a route's next requests without an answer, for trying the game's time limits.
    // A held request goes on when the switch is released or its hold time has passed.
    // Shared by the worker threads.
    class StallSwitch
    {
    public:
        // The next `count` requests of the route are held for up to `seconds`.
        void Arm(const std::string& route, int count, double seconds)
        {
            std::lock_guard lock(m_Mutex);
            if (count <= 0)
                m_Armed.erase(route);
            else
                m_Armed[route] = {count, seconds};
        }

        // Holds this request when the route is armed.
        void Hold(const std::string& route)
        {
            std::unique_lock lock(m_Mutex);
            const auto found = m_Armed.find(route);
            if (found == m_Armed.end())
                return;
            const auto limit = std::chrono::duration<double>(found->second.Seconds);
            if (--found->second.Left == 0)
                m_Armed.erase(found);
            const unsigned generation = m_Generation;
            ++m_Held;
            m_HoldBegan.notify_all();
            m_Released.wait_for(lock, limit, [&] { return m_Generation != generation; });
            --m_Held;
        }

        // Whether a request is being held, waiting up to `timeout` for one to arrive.
        bool WaitUntilHolding(std::chrono::duration<double> timeout)
        {
            std::unique_lock lock(m_Mutex);
            return m_HoldBegan.wait_for(lock, timeout, [&] { return m_Held > 0; });
        }

        // Lets every held request go on and disarms every route.
        void ReleaseAll()
        {
            {
                std::lock_guard lock(m_Mutex);
                m_Armed.clear();
                ++m_Generation;
            }
            m_Released.notify_all();
        }

    private:
        struct Armed
        {
            int Left = 0;
            double Seconds = 0;
        };

        std::mutex m_Mutex;
        std::condition_variable m_Released;
        std::condition_variable m_HoldBegan;
        int m_Held = 0;
        unsigned m_Generation = 0;
        std::map<std::string, Armed> m_Armed;
    };
} // namespace DevServer

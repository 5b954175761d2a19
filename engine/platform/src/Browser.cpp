/*
 * Opens nothing itself: each URL is logged and appended to a process-wide list, which one mutex
 * guards.
 */
#include "engine/platform/Browser.h"

#include "engine/log/Log.h"

#include <mutex>

namespace Engine::Platform
{
    namespace
    {
        std::mutex s_Lock;
        std::vector<std::string> s_Opened;
    } // namespace

    void Browser::OpenURL(const std::string& url)
    {
        Log::Get("Engine.Platform.Browser").Info("browser: open '{}' (stand-in)", url);
        std::lock_guard<std::mutex> lock(s_Lock);
        s_Opened.push_back(url);
    }

    std::vector<std::string> Browser::Opened()
    {
        std::lock_guard<std::mutex> lock(s_Lock);
        // The copy is made while the lock is held, so later calls do not change the caller's list.
        return s_Opened;
    }

    void Browser::Reset()
    {
        std::lock_guard<std::mutex> lock(s_Lock);
        s_Opened.clear();
    }
} // namespace Engine::Platform

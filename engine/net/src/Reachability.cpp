/*
 * Reports whether a network is reachable, from a forced value if one is set and otherwise from the
 * system's interfaces. The forced value lives in one atomic that Force and Reset write and that
 * Current and Forced read.
 */
#include "engine/net/Reachability.h"

#include <atomic>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace Engine::Net
{
    namespace
    {
        // -1: not forced; otherwise the forced value.
        std::atomic<int> g_Forced{-1};
    } // namespace

    NetworkReachability Reachability::Current()
    {
        // Loaded once, so the test and the cast see the same value even if another thread resets
        // it in between.
        const int forced = g_Forced.load(std::memory_order_acquire);
        if (forced >= 0)
            return static_cast<NetworkReachability>(forced);
        return FromInterfaces();
    }

    void Reachability::Force(NetworkReachability reachability)
    {
        g_Forced.store(static_cast<int>(reachability), std::memory_order_release);
    }

    void Reachability::Reset()
    {
        g_Forced.store(-1, std::memory_order_release);
    }

    std::optional<NetworkReachability> Reachability::Forced()
    {
        const int forced = g_Forced.load(std::memory_order_acquire);
        if (forced < 0)
            return std::nullopt;
        return static_cast<NetworkReachability>(forced);
    }

    NetworkReachability Reachability::FromInterfaces()
    {
        ifaddrs* list = nullptr;
        if (getifaddrs(&list) != 0)
            return NetworkReachability::NotReachable;
        bool up = false;
        for (ifaddrs* entry = list; entry != nullptr && !up; entry = entry->ifa_next)
        {
            // getifaddrs may list an interface without an address, and reading its family would
            // then dereference null.
            if (entry->ifa_addr == nullptr)
                continue;
            const int family = entry->ifa_addr->sa_family;
            const bool inet = family == AF_INET || family == AF_INET6;
            const unsigned flags = entry->ifa_flags;
            // One running, non-loopback interface with an IPv4 or IPv6 address is enough, and the
            // loop stops there.
            up = inet && (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
        }
        freeifaddrs(list);
        return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
    }
} // namespace Engine::Net

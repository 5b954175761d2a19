#pragma once

#include <cstdint>
#include <optional>

namespace Engine::Net
{
    // The platform's coarse network reachability.
    enum class NetworkReachability : uint8_t
    {
        NotReachable,
        ReachableViaCarrierDataNetwork,
        ReachableViaLocalAreaNetwork,
    };

    // On the desktop there is no carrier network: reachable by local network when a
    // non-loopback interface with an address is up, not reachable otherwise. Tests force
    // an answer. Safe from any thread.
    class Reachability
    {
    public:
        static NetworkReachability Current();

        // Answers `reachability` from now on, whatever the interfaces say.
        static void Force(NetworkReachability reachability);
        // Back to asking the interfaces (test fixtures).
        static void Reset();
        static std::optional<NetworkReachability> Forced();

        // What the interfaces say, ignoring a forced answer.
        static NetworkReachability FromInterfaces();
    };
} // namespace Engine::Net

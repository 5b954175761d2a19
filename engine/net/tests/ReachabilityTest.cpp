/*
 * Checks that a forced network state overrides the one read from the interfaces, and that a reset
 * brings the latter back.
 */
#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

using Engine::Net::NetworkReachability;
using Engine::Net::Reachability;

TEST(Reachability, ForcedAnswersWinUntilReset)
{
    // Kept as the baseline that Current must return to after Reset.
    const auto fromInterfaces = Reachability::FromInterfaces();
    for (auto forced : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
                        NetworkReachability::ReachableViaLocalAreaNetwork})
    {
        Reachability::Force(forced);
        EXPECT_EQ(Reachability::Current(), forced);
        EXPECT_EQ(Reachability::Forced(), forced);
    }
    // Without this the last forced value would stay in effect.
    Reachability::Reset();
    EXPECT_FALSE(Reachability::Forced().has_value());
    EXPECT_EQ(Reachability::Current(), fromInterfaces);
    // The desktop has no carrier network.
    EXPECT_NE(fromInterfaces, NetworkReachability::ReachableViaCarrierDataNetwork);
}

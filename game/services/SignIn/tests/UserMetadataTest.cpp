/*
 * Builds a token pair under a fixed clock and checks its key, value, type and timestamp.
 */
#include "game/SignIn/UserMetadata.h"

#include "engine/text/DateTime.h"

#include <gtest/gtest.h>

using Korvel::Game::User::Metadata::UserTokenPair;
using Scripts::Runtime::SignIn::ETokenType;

TEST(UserMetadata, ATokenPairIsKeyedByTheDeviceAndStampedInUnixSeconds)
{
    // Has to be set before the pair is built, because the constructor reads the clock.
    Engine::DateTime::SetClockForTests([] { return Engine::DateTime(2027, 1, 2, 0, 0, 5).Ticks(); });
    const UserTokenPair pair(ETokenType::FirebaseMessaging, "token-1", "device-7");
    Engine::DateTime::ResetClock();
    // Midnight is 1798848000, and the clock's five seconds make 1798848005.
    EXPECT_EQ(pair.Timestamp, 1798848005);
    EXPECT_EQ(pair.TKey, "device-7");
    EXPECT_EQ(pair.TValue, "token-1");
    EXPECT_EQ(pair.TType, ETokenType::FirebaseMessaging);
}

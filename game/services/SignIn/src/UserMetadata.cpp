/*
 * Builds a token record that carries the time of its own construction.
 */
#include "game/SignIn/UserMetadata.h"

#include "engine/text/DateTime.h"

#include <utility>

namespace Korvel::Game::User::Metadata
{
    namespace
    {
        // 1970-01-01 00:00 in ticks.
        constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000LL;
    } // namespace

    // The division is done in integers, so a part of a second is dropped: 5.9 seconds after the
    // epoch gives 5.
    UserTokenPair::UserTokenPair(Scripts::Runtime::SignIn::ETokenType type, std::string token, std::string deviceId)
        : Timestamp((Engine::DateTime::UtcNow().Ticks() - UnixEpochTicks) / Engine::TimeSpan::TicksPerSecond),
          TKey(std::move(deviceId)), TValue(std::move(token)), TType(type)
    {
    }
} // namespace Korvel::Game::User::Metadata

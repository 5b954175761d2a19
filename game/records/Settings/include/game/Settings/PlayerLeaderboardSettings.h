#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "game/Arena/ArenaRankConfiguration.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Settings
{
    // The local league leaderboard, a designer asset outside the settings tree.
    class PlayerLeaderboardSettings : public Engine::DataAssetOf<PlayerLeaderboardSettings>
    {
    public:
        Engine::AssetLink<Scripts::Runtime::Arena::ArenaRankConfiguration> ArenaProgres;
        // How long a league lasts, by league rank.
        std::vector<Korvel::Framework::Core::Serialization::SerializableTimeSpan> LeagueRankTimers;
        // Players in one league.
        int32_t PlayerCount = 0;
        // A score change below it does not refresh the leaderboard.
        int32_t RefreshTreshold = 0;
    };
} // namespace Scripts::Runtime::Settings

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::PlayerLeaderboardSettings>()
{
    using T = Scripts::Runtime::Settings::PlayerLeaderboardSettings;
    return Record<T>("PlayerLeaderboardSettings")
        .Field("ArenaProgres", &T::ArenaProgres)
        .Field("LeagueRankTimers", &T::LeagueRankTimers)
        .Field("PlayerCount", &T::PlayerCount)
        .Field("RefreshTreshold", &T::RefreshTreshold);
}

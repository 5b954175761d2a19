/*
 * Gathers the facts about the player's progress that describe a save, and passes the player's id
 * to and from analytics. Services are looked up through the context at the moment of each call, so
 * nothing is cached here. A service that is not found leaves its part at the default, and the rest
 * is still filled in.
 */
#include "game/Boothstrap/CloudSaveFacts.h"

#include "engine/runtime/Application.h"
#include "framework/Core/ITimeService.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Analytics/IGameStatsTrackingService.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Player/IGameSessionService.h"

#include <algorithm>

namespace Scripts::Runtime::Boothstrap
{
    template <typename T> T* CloudSaveFacts::Find() const
    {
        // Without a context the answer is null, the same as callers expect for a missing service,
        // so they check one thing only.
        return m_Context != nullptr ? m_Context->ServiceLocator().Get<T>() : nullptr;
    }

    std::string CloudSaveFacts::KorvId()
    {
        auto* analytics = Find<Analytics::IAnalyticsService>();
        return analytics != nullptr ? analytics->KorvId() : std::string();
    }

    void CloudSaveFacts::SetKorvId(const std::string& kvid, bool setBackends)
    {
        if (auto* analytics = Find<Analytics::IAnalyticsService>())
            analytics->SetKorvId(kvid, setBackends);
    }

    SignIn::GameInfo CloudSaveFacts::CurrentGameInfo()
    {
        SignIn::GameInfo info;
        if (auto* progress = Find<Arena::IBattleProgressService>())
        {
            info.a = progress->ArenaRank();
            // With 40 battles fought here, a statistics figure of 25 won and 10 lost leaves bp at
            // 40, while 30 and 15 raise it to 45.
            info.bp = progress->Progress().BattlesFought;
        }
        // Has to run before the clock's fallback, which tests whether ls is still zero.
        if (auto* session = Find<Player::IGameSessionService>())
            info.ls = session->Session().LastSessionEnded;
        // A first session has not ended yet: this device is being played now (not in year 1).
        if (info.ls.DateTime().Ticks() == 0)
            if (auto* clock = Find<Korvel::Framework::Core::ITimeService>())
                info.ls = clock->Now();
        // The statistics service may be a stand-in that counts nothing: its figure only ever
        // raises the profile's own count.
        if (auto* stats = Find<Analytics::IGameStatsTrackingService>())
            info.bp =
                std::max(info.bp, static_cast<int64_t>(stats->GameStats().BattlesWon) + stats->GameStats().BattlesLost);
        info.v = Engine::Application::Version();
        return info;
    }
} // namespace Scripts::Runtime::Boothstrap

/*
 * Keeps the session record: counts sessions, renews the free refills and stamps the install date
 * and the end of a session. Initialize takes the clock, registers with the persistence manager and
 * subscribes to the exit message; a load then either advances the stored record or builds a first
 * one. All stamps come from Now, so they share one clock.
 */
#include "game/Player/GameSessionService.h"

#include "framework/Core/ITimeService.h"
#include "framework/Core/Messages.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"

#include <stdexcept>

namespace Scripts::Runtime::Player
{
    using Korvel::Framework::Core::Messages;
    using Scripts::Runtime::Events::ChannelId;

    // The exit subscription holds this object's pointer, so it has to be gone before the object
    // is.
    GameSessionService::~GameSessionService()
    {
        DeInitialize();
    }

    void GameSessionService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_TimeService = context.ServiceLocator().Get<Korvel::Framework::Core::ITimeService>();
        auto* manager = context.ServiceLocator().Get<Korvel::Framework::Persistence::IPersistenceManager>();
        if (manager == nullptr)
            throw std::invalid_argument("IPersistenceManager service not registered in game context locator!! while "
                                        "calling Initialize at GameSessionService");
        RegisterToManager(*manager);
        // A repeated Initialize must not subscribe twice; DeInitialize clears the flag, so the
        // pair can run again.
        if (!m_Listening)
        {
            Messages::Subscribe(ChannelId::APPLICATION_EXIT, {this, &GameSessionService::OnApplicationExiting});
            m_Listening = true;
        }
    }

    void GameSessionService::DeInitialize()
    {
        if (!m_Listening)
            return;
        Messages::Unsubscribe(ChannelId::APPLICATION_EXIT, {this, &GameSessionService::OnApplicationExiting});
        m_Listening = false;
    }

    Engine::DateTime GameSessionService::Now() const
    {
        // Falls back to the engine's clock when the locator has no time service.
        return m_TimeService != nullptr ? m_TimeService->Now() : Engine::DateTime::Now();
    }

    void GameSessionService::SaveSession()
    {
        m_GameSession->LastSessionEnded = Now();
        Save();
    }

    void GameSessionService::OnLoadSuccessful(std::shared_ptr<GameSession> loadedData)
    {
        if (loadedData == nullptr)
        {
            OnLoadUnSuccessful();
            return;
        }
        m_GameSession = std::move(loadedData);
        ++m_GameSession->SessionNumber;
        const Engine::DateTime now = Now();
        // Measured from the last refill, not by calendar day: after 23 hours nothing changes,
        // after 25 hours the count is reset, not added to, and the wait starts again.
        if ((now - m_GameSession->LastRefill).TotalDays() > 1.0)
        {
            m_GameSession->FreeRefils = FreeRefillsPerSession;
            m_GameSession->LastRefill = now;
        }
        // Zero ticks mean the date was never set, so an existing date is kept.
        if (m_GameSession->AppInstallDate.DateTime().Ticks() == 0)
            m_GameSession->AppInstallDate = now;
    }

    void GameSessionService::OnLoadUnSuccessful()
    {
        const Engine::DateTime now = Now();
        m_GameSession = std::make_shared<GameSession>();
        m_GameSession->FreeRefils = FreeRefillsPerSession;
        m_GameSession->LastRefill = now;
        m_GameSession->AppInstallDate = now;
    }
} // namespace Scripts::Runtime::Player

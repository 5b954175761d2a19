#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "framework/Core/IUpdateable.h"
#include "game/Backend/IRemoteLogger.h"
#include "game/Backend/LogRecords.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <functional>
#include <string>
#include <vector>

namespace Scripts::Runtime::SignIn
{
    class IPlayerIdentityService;
}

namespace Scripts::Runtime::Backend
{
    class IBackendService;

    // Buffers the diagnostic records in logging order, each with its level, UTC time stamp and the
    // analytics session id, and posts them to the backend's logs route as one batch at most once
    // per FlushInterval of game time (which stands still at time scale 0). A batch whose post
    // fails is not sent again.
    class GameBackendRemoteLogger final : public IRemoteLoggerService,
                                          public Boothstrap::IInitializableContext,
                                          public Korvel::Framework::Core::IUpdateable
    {
    public:
        ENGINE_DECLARE_BASES(GameBackendRemoteLogger, IRemoteLoggerService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IUpdateable);

        static constexpr double FlushInterval = 1.0;

        // The analytics session id of this run, asked for each record; the analytics sit above
        // the backend, so the installer hands the logger this. An empty id without one.
        using SessionIdSource = std::function<std::string()>;

        explicit GameBackendRemoteLogger(SessionIdSource sessionId = {});
        ~GameBackendRemoteLogger() override;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void OnUpdate() override;

        void Log(const std::string& message, Engine::Reflect::Json::Any data) override;
        void LogWarning(const std::string& message, Engine::Reflect::Json::Any data) override;
        void LogError(const std::string& message, Engine::Reflect::Json::Any data) override;

        // The records not yet sent, oldest first.
        const std::vector<LogItem>& BufferedRecords() const { return m_LogBuffer; }
        // "yyyy-MM-ddTHH:mm:ss.fffZ" of the device's UTC clock.
        static std::string UtcTimestamp();

    private:
        void Add(const char* level, const std::string& message, Engine::Reflect::Json::Any data);
        Engine::Task<> SendBatch(PostLogsRequestData batch);

        SessionIdSource m_SessionId;
        IBackendService* m_BackendService = nullptr;
        SignIn::IPlayerIdentityService* m_PlayerIdentityService = nullptr;
        std::vector<LogItem> m_LogBuffer;
        double m_LastFlushTime = -1;
        Engine::CancellationTokenSource m_Lifetime;
    };
} // namespace Scripts::Runtime::Backend

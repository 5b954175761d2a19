#pragma once

#include "game/Backend/IRemoteLogger.h"
#include "game/Backend/LogRecords.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <functional>
#include <string>
#include <vector>

namespace Scripts::Runtime::Backend
{
    // Buffers the diagnostic records in logging order, each with its level, UTC time stamp and the
    // analytics session id. Posting them to the backend's logs route is not done yet: the records
    // stay in memory.
    class GameBackendRemoteLogger final : public IRemoteLoggerService, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(GameBackendRemoteLogger, IRemoteLoggerService, Boothstrap::IInitializableContext);

        // The analytics session id of this run, asked for each record; the analytics sit above
        // the backend, so the installer hands the logger this. An empty id without one.
        using SessionIdSource = std::function<std::string()>;

        explicit GameBackendRemoteLogger(SessionIdSource sessionId = {});

        void Initialize(Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}

        void Log(const std::string& message, Engine::Reflect::Json::Any data) override;
        void LogWarning(const std::string& message, Engine::Reflect::Json::Any data) override;
        void LogError(const std::string& message, Engine::Reflect::Json::Any data) override;

        // The records not yet sent, oldest first.
        const std::vector<LogItem>& BufferedRecords() const { return m_LogBuffer; }
        // "yyyy-MM-ddTHH:mm:ss.fffZ" of the device's UTC clock.
        static std::string UtcTimestamp();

    private:
        void Add(const char* level, const std::string& message, Engine::Reflect::Json::Any data);

        SessionIdSource m_SessionId;
        std::vector<LogItem> m_LogBuffer;
    };
} // namespace Scripts::Runtime::Backend

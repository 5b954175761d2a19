/*
 * Collects log records in memory and posts them to the backend in batches. The log calls add to
 * one buffer, and OnUpdate hands the whole buffer to SendBatch once FlushInterval has passed since
 * the last flush. SendBatch first waits for the player identity, then posts. Records made before
 * Initialize stay in the buffer until the services are there.
 */
#include "game/Backend/GameBackendRemoteLogger.h"

#include "engine/reflect/Json.h"
#include "engine/runtime/Time.h"
#include "engine/text/DateTime.h"
#include "game/Backend/BackendTimestamp.h"
#include "game/Backend/IBackendService.h"
#include "game/Backend/IPlayerIdentityService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

namespace Scripts::Runtime::Backend
{
    GameBackendRemoteLogger::GameBackendRemoteLogger(SessionIdSource sessionId) : m_SessionId(std::move(sessionId)) {}

    GameBackendRemoteLogger::~GameBackendRemoteLogger()
    {
        // Ends a SendBatch still waiting; its coroutine can outlive this object and checks the
        // token before it goes on.
        m_Lifetime.Cancel();
    }

    void GameBackendRemoteLogger::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_BackendService = context.ServiceLocator().Get<IBackendService>();
        m_PlayerIdentityService = context.ServiceLocator().Get<SignIn::IPlayerIdentityService>();
    }

    void GameBackendRemoteLogger::Log(const std::string& message, Engine::Reflect::Json::Any data)
    {
        Add("INFO", message, std::move(data));
    }

    void GameBackendRemoteLogger::LogWarning(const std::string& message, Engine::Reflect::Json::Any data)
    {
        Add("WARN", message, std::move(data));
    }

    void GameBackendRemoteLogger::LogError(const std::string& message, Engine::Reflect::Json::Any data)
    {
        Add("ERROR", message, std::move(data));
    }

    std::string GameBackendRemoteLogger::UtcTimestamp()
    {
        return BackendTimestamp(Engine::DateTime::UtcNow());
    }

    void GameBackendRemoteLogger::Add(const char* level, const std::string& message, Engine::Reflect::Json::Any data)
    {
        // A payload that is no object, such as a number or null, is replaced by {}, because the
        // session id needs a key to go under.
        if (!data.is_object())
            data = Engine::Reflect::Json::Any::object();
        // Asked for each record, so a session that changes between two flushes is recorded
        // correctly. It replaces a SessionId given by the caller.
        data["SessionId"] = m_SessionId ? m_SessionId() : std::string();
        m_LogBuffer.push_back(LogItem{level, UtcTimestamp(), message, std::move(data)});
    }

    void GameBackendRemoteLogger::OnUpdate()
    {
        // Without the routes the records wait.
        if (m_LogBuffer.empty() || m_BackendService == nullptr || m_PlayerIdentityService == nullptr)
            return;
        const double now = Engine::Time::ScaledTimeAsDouble();
        if (now - m_LastFlushTime < FlushInterval)
            return;
        PostLogsRequestData batch;
        // Leaves the buffer empty, so records added during the send go into the next batch.
        batch.Logs.swap(m_LogBuffer);
        // Counted from the start of the send, not its end: a slow request does not delay the next
        // flush.
        m_LastFlushTime = now;
        SendBatch(std::move(batch)).Forget();
    }

    Engine::Task<> GameBackendRemoteLogger::SendBatch(PostLogsRequestData batch)
    {
        // Token and backend are copied into the coroutine before the first wait, so nothing after
        // it reads a member of a logger that may be gone.
        const Engine::CancellationToken gone = m_Lifetime.Token();
        IBackendService* backend = m_BackendService;
        try
        {
            const PlayerIdentity identity = co_await m_PlayerIdentityService->GetPlayerIdentityAsync(gone);
            if (gone.IsCancellationRequested())
                co_return;
            co_await backend->PostLogsAsync(identity, batch, gone);
        }
        catch (const std::exception&)
        {
            // The batch is lost: the logs route is silent, and a failed sign-in has said why.
        }
    }
} // namespace Scripts::Runtime::Backend

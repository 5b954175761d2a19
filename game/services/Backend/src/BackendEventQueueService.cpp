/*
 * Collects game events in memory and posts them to the backend in batches, in the order they were
 * pushed. A push appends its event and starts FlushQueue; while one flush is running, a further
 * one returns at once and the running loop picks up what was added. The flush runs detached and
 * may outlive the service, so it keeps its own copy of the lifetime token and tests it after a
 * wait before it touches a member.
 */
#include "game/Backend/BackendEventQueueService.h"

#include "engine/core/DescribeException.h"
#include "framework/Core/ITimeService.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Settings/Guid.h"
#include "game/Backend/BackendTimestamp.h"
#include "game/Backend/HttpStatusNames.h"
#include "game/Backend/IBackendService.h"
#include "game/Backend/IPlayerIdentityService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Scripts::Runtime::Backend
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    BackendEventQueueService::BackendEventQueueService() = default;

    BackendEventQueueService::~BackendEventQueueService()
    {
        // A flush that is still waiting sees this at its next token check and stops instead of
        // reading the destroyed queue.
        m_Lifetime.Cancel();
    }

    void BackendEventQueueService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_BackendService = locator.Get<IBackendService>();
        m_TimeService = locator.Get<Korvel::Framework::Core::ITimeService>();
        m_PlayerIdentityService = locator.Get<SignIn::IPlayerIdentityService>();
    }

    void BackendEventQueueService::PushEvent(const std::string& eventType, Engine::Reflect::Json::Any payload)
    {
        EventItem item;
        item.Id = Korvel::Framework::Settings::Guid::NewGuid().ToString();
        item.Type = eventType;
        item.Timestamp =
            BackendTimestamp(m_TimeService != nullptr ? m_TimeService->UtcNow() : Engine::DateTime::UtcNow());
        item.Payload = std::move(payload);
        item.CorrelationId = nullptr;
        PushEvent(std::move(item));
    }

    void BackendEventQueueService::PushEvent(EventItem eventItem)
    {
        m_Queue.push_back(std::move(eventItem));
        FlushQueue().Forget();
    }

    Engine::Task<> BackendEventQueueService::FlushQueue()
    {
        // Two flushes at once would both read the front of the queue, post the same events twice
        // and then erase too many.
        if (m_IsFlushing)
            co_return;
        m_IsFlushing = true;
        const Engine::CancellationToken gone = m_Lifetime.Token();
        std::exception_ptr failure;
        try
        {
            // Thrown inside the try so that it takes the logging path below and the flag is
            // cleared; the events stay queued for a later push.
            if (m_PlayerIdentityService == nullptr || m_BackendService == nullptr)
                throw std::logic_error("The backend services are not registered.");
            const PlayerIdentity identity = co_await m_PlayerIdentityService->GetPlayerIdentityAsync(gone);
            while (!gone.IsCancellationRequested())
            {
                PostEventsRequestData batch;
                // If MaxBatchSize were 2, five queued events would go out as 2, 2 and 1, and the
                // empty batch after them would end the loop.
                const size_t count = std::min(MaxBatchSize, m_Queue.size());
                // Copied, not moved: an exception from the request must leave the events whole in
                // the queue.
                batch.Events.assign(m_Queue.begin(), m_Queue.begin() + static_cast<std::ptrdiff_t>(count));
                if (batch.Events.empty())
                    break;
                co_await m_BackendService->PostEventsAsync(identity, batch, gone);
                if (gone.IsCancellationRequested())
                    co_return;
                // Events pushed during the request stay behind the batch.
                m_Queue.erase(m_Queue.begin(), m_Queue.begin() + static_cast<std::ptrdiff_t>(count));
            }
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        // The service went away meanwhile: nothing of it may be touched.
        if (gone.IsCancellationRequested())
            co_return;
        if (failure)
            LoggingConfiguration::GetLogger<BackendEventQueueService>().Error("BackendEventQueueService.FlushQueue: {}",
                                                                              Engine::DescribeException(failure));
        // Also reached after a logged failure; otherwise no later push could start a flush again.
        m_IsFlushing = false;
    }
} // namespace Scripts::Runtime::Backend

#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "game/Backend/IBackendEventQueueService.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <cstddef>
#include <deque>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::SignIn
{
    class IPlayerIdentityService;
}

namespace Scripts::Runtime::Backend
{
    class IBackendService;

    // Sends the queued events in batches of at most MaxBatchSize, one request at a time. The queue
    // lives in memory only: what is still queued when the game ends is lost. A batch whose request
    // failed counts as sent (the events route is silent); only a failure to get the identity keeps
    // the events for the next flush, which the next push starts.
    class BackendEventQueueService final : public IBackendEventQueueService, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(BackendEventQueueService, IBackendEventQueueService, Boothstrap::IInitializableContext);

        static constexpr size_t MaxBatchSize = 10;

        BackendEventQueueService();
        ~BackendEventQueueService() override;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        void PushEvent(const std::string& eventType, Engine::Reflect::Json::Any payload) override;
        void PushEvent(EventItem eventItem) override;

        size_t QueuedCount() const { return m_Queue.size(); }

    private:
        Engine::Task<> FlushQueue();

        IBackendService* m_BackendService = nullptr;
        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        std::deque<EventItem> m_Queue;
        bool m_IsFlushing = false;
        SignIn::IPlayerIdentityService* m_PlayerIdentityService = nullptr;
        // Cancelled when the service goes: a flush on its way stops there.
        Engine::CancellationTokenSource m_Lifetime;
    };
} // namespace Scripts::Runtime::Backend

#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/reflect/Json.h"
#include "framework/Core/IService.h"
#include "game/Backend/EventRecords.h"

#include <string>

namespace Scripts::Runtime::Backend
{
    // Game events on their way to the backend, in the order they were pushed.
    class IBackendEventQueueService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IBackendEventQueueService, Korvel::Framework::Core::IService);

        // Stamps the event with a new id and the current universal time and queues it.
        virtual void PushEvent(const std::string& eventType, Engine::Reflect::Json::Any payload) = 0;
        virtual void PushEvent(EventItem eventItem) = 0;
    };
} // namespace Scripts::Runtime::Backend

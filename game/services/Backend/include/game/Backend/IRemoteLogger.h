#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/reflect/JsonFwd.h"
#include "framework/Core/IService.h"

#include <string>

namespace Scripts::Runtime::Backend
{
    // Queues diagnostic records for the game backend. `data` is an object of named values (null
    // stands for an empty one); the session id is added to it under "SessionId".
    class IRemoteLogger
    {
    public:
        ENGINE_DECLARE_BASES(IRemoteLogger);
        virtual ~IRemoteLogger() = default;

        // Level "INFO".
        virtual void Log(const std::string& message, Engine::Reflect::Json::Any data) = 0;
        // Level "WARN".
        virtual void LogWarning(const std::string& message, Engine::Reflect::Json::Any data) = 0;
        // Level "ERROR".
        virtual void LogError(const std::string& message, Engine::Reflect::Json::Any data) = 0;
    };

    // The service form of the remote logger, as the container files it.
    class IRemoteLoggerService : public Korvel::Framework::Core::IService, public IRemoteLogger
    {
    public:
        ENGINE_DECLARE_BASES(IRemoteLoggerService, Korvel::Framework::Core::IService, IRemoteLogger);
    };
} // namespace Scripts::Runtime::Backend

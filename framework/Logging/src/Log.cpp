#include "framework/Logging/Log.h"

#include "framework/Logging/LoggingConfiguration.h"

#include "engine/log/Log.h"

namespace Korvel::Framework::Core::Logging
{
    const Engine::Logger& Log::Logger()
    {
        // Not through LoggingConfiguration::GetLogger: these lines are console lines already, the
        // debug appender would write them twice.
        static const Engine::Logger logger =
            Engine::Log::Get(Korvel::Framework::Logging::LoggingConfiguration::LoggerName(typeid(Log)));
        return logger;
    }
} // namespace Korvel::Framework::Core::Logging

/*
 * Fetches its logger through LoggingConfiguration on the first Logger call and keeps it in a
 * function-local static, so Start and the per-frame Update reuse it without another lookup.
 */
#include "framework/Logging/LoggingExample.h"

#include "framework/Logging/LoggingConfiguration.h"

namespace Korvel::Framework::Logging
{
    std::shared_ptr<spdlog::logger> LoggingExample::Logger()
    {
        static const auto logger = LoggingConfiguration::GetLogger<LoggingExample>();
        return logger;
    }

    void LoggingExample::Start()
    {
        Logger()->debug("LoggingExample started");
    }

    void LoggingExample::Update()
    {
        Logger()->debug("LoggingExample update");
    }
} // namespace Korvel::Framework::Logging

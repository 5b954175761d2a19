/*
 * Turns an exception from a screen into a log entry, a report to the screen item and a crash
 * report, then tells the caller not to throw it on. ZelvanScreenHolder also calls it directly for
 * screens it refuses to show.
 */
#include "game/Screens/ScreenExceptionsHandler.h"

#include "engine/core/DescribeException.h"
#include "engine/platform/CrashReporter.h"
#include "engine/reflect/TypeNames.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/Core/IScreenItem.h"

#include <stdexcept>
#include <string>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Screens
{
    void ScreenExceptionsHandler::HandleException(Korvel::Framework::Screens::Core::IScreenItem& screenItem,
                                                  std::exception_ptr exception, const std::string& source,
                                                  bool& rethrow)
    {
        (void)source;
        // The text is made once and shared by the log and the crash report, while the item
        // receives the exception itself.
        const std::string what = Engine::DescribeException(exception);
        const std::string screen = Engine::Reflect::TypeNames::Simple(screenItem.GetScreenType());
        // Named, since the failure itself need not say which screen it was.
        LoggingConfiguration::GetLogger<ScreenExceptionsHandler>().Error("Exception in {}: {}", screen, what);
        screenItem.ReportException(exception);
        // The crash record below carries just the exception text, so the screen's name is logged
        // ahead of it.
        Engine::Platform::CrashReporter::Log("Screen Exception in " + screen);
        Engine::Platform::CrashReporter::RecordException(what);
        // An output for the caller: false marks the exception as dealt with.
        rethrow = false;
    }
} // namespace Scripts::Runtime::Screens

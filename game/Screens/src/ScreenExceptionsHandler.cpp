/*
 * Turns an exception raised for a screen into log lines and a report to that screen, then tells
 * the caller not to throw it again. The pointer is rethrown locally to read its message and handed
 * on unchanged.
 */
#include "game/Screens/ScreenExceptionsHandler.h"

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
        // Survives to the last log line when the thrown object does not derive from
        // std::exception, such as a thrown int.
        std::string what = "an unknown exception";
        try
        {
            // The pointer must not be null: std::rethrow_exception has undefined behaviour for
            // one.
            std::rethrow_exception(exception);
        }
        catch (const std::exception& error)
        {
            LoggingConfiguration::GetLogger<ScreenExceptionsHandler>().Error("Exception: {}", error.what());
            // Copied because error is out of scope when the last log line needs its message.
            what = error.what();
        }
        catch (...)
        {
            LoggingConfiguration::GetLogger<ScreenExceptionsHandler>().Error("Exception: {}", what);
        }
        screenItem.ReportException(exception);
        LoggingConfiguration::GetLogger<ScreenExceptionsHandler>().Info(
            "crash reports: the real service would log \"Screen Exception in {}\" and record a non-fatal error: {} "
            "(stand-in)",
            Engine::Reflect::TypeNames::Simple(screenItem.GetScreenType()), what);
        rethrow = false;
    }
} // namespace Scripts::Runtime::Screens

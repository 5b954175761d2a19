#include "game/Screens/ScreenExceptionsHandler.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeNames.h"
#include "framework/Screens/Core/IScreenItem.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Screens
{
    void ScreenExceptionsHandler::HandleException(Korvel::Framework::Screens::Core::IScreenItem& screenItem,
                                                  std::exception_ptr exception, const std::string& source,
                                                  bool& rethrow)
    {
        (void)source;
        std::string what = "an unknown exception";
        try
        {
            std::rethrow_exception(exception);
        }
        catch (const std::exception& error)
        {
            Engine::Console::Exception(error);
            what = error.what();
        }
        catch (...)
        {
            Engine::Console::Error("Exception: " + what);
        }
        screenItem.ReportException(exception);
        Engine::Console::Info("crash reports: the real service would log \"Screen Exception in " +
                              Engine::Reflect::TypeNames::Simple(screenItem.GetScreenType()) +
                              "\" and record a non-fatal error: " + what + " (stand-in)");
        rethrow = false;
    }
} // namespace Scripts::Runtime::Screens

#pragma once

#include "framework/Screens/Core/IScreenExceptionsHandler.h"

namespace Scripts::Runtime::Screens
{
    // A screen that fails to show: the failure is logged, reported to the screen's operation (so
    // its waiters see it) and to the crash reports, and the stack goes on with its next operation.
    class ScreenExceptionsHandler final : public Korvel::Framework::Screens::Core::IScreenExceptionsHandler
    {
    public:
        void HandleException(Korvel::Framework::Screens::Core::IScreenItem& screenItem, std::exception_ptr exception,
                             const std::string& source, bool& rethrow) override;
    };
} // namespace Scripts::Runtime::Screens

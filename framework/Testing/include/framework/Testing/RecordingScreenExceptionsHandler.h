#pragma once

#include "engine/core/DescribeException.h"
#include "framework/Screens/Core/IScreenExceptionsHandler.h"
#include "framework/Screens/Core/IScreenItem.h"

#include <exception>
#include <string>
#include <vector>

namespace Korvel::Framework::Testing
{
    // Reports each failure to its item, as the game's handler does, notes it as
    // "<source>: <message>", and lets it propagate while Rethrow is set.
    class RecordingScreenExceptionsHandler final : public Screens::Core::IScreenExceptionsHandler
    {
    public:
        void HandleException(Screens::Core::IScreenItem& screenItem, std::exception_ptr exception,
                             const std::string& source, bool& rethrow) override
        {
            Failures.push_back(source + ": " + Engine::DescribeException(exception));
            screenItem.ReportException(exception);
            rethrow = Rethrow;
        }

        bool Rethrow = false;
        std::vector<std::string> Failures;
    };
} // namespace Korvel::Framework::Testing

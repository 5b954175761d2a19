#pragma once

#include "engine/core/DescribeException.h"
#include "framework/Screens/Core/IScreenExceptionsHandler.h"
#include "framework/Screens/Core/IScreenItem.h"

#include <exception>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    // Hands a failed show back to its screen item without letting it propagate; each failure is
    // written down as "source: what".
    class ReportingExceptionsHandler final : public Korvel::Framework::Screens::Core::IScreenExceptionsHandler
    {
    public:
        std::vector<std::string> Failures;

        void HandleException(Korvel::Framework::Screens::Core::IScreenItem& screenItem, std::exception_ptr exception,
                             const std::string& source, bool& rethrow) override
        {
            Failures.push_back(source + ": " + Engine::DescribeException(exception));
            screenItem.ReportException(exception);
            rethrow = false;
        }
    };
} // namespace Scripts::Testing

#pragma once

#include <exception>
#include <string>

namespace Korvel::Framework::Screens::Core
{
    class IScreenItem;

    class IScreenExceptionsHandler
    {
    public:
        virtual ~IScreenExceptionsHandler() = default;
        // A failure of a show operation (source "Show"); setting `rethrow` lets it propagate.
        virtual void HandleException(IScreenItem& screenItem, std::exception_ptr exception, const std::string& source,
                                     bool& rethrow) = 0;
    };
} // namespace Korvel::Framework::Screens::Core

#pragma once

#include <utility>

namespace Korvel::Framework::Core::Extensions::ActionExtensions
{
    // Calls the callback with the data when it is set; an error it raises reaches the
    // caller unchanged. For callbacks of 0 to 5 arguments.
    template <typename Callback, typename... Data>
    requires(sizeof...(Data) <= 5) void SafeInvoke(const Callback& callback, Data&&... data)
    {
        if (callback)
            callback(std::forward<Data>(data)...);
    }
} // namespace Korvel::Framework::Core::Extensions::ActionExtensions

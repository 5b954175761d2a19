#pragma once

#include <httplib.h>

#include <cstddef>
#include <ctime>

namespace DevServer
{
    // No route takes more than a few hundred bytes; a larger body is refused.
    inline constexpr size_t MaxRequestBodyBytes = 1024 * 1024;
    // A connection that sends nothing gives its worker back this soon.
    inline constexpr time_t ReadTimeoutSeconds = 2;
    // Enough workers that a crowd of idle connections never holds up an answering one.
    inline constexpr size_t WorkerThreads = 256;

    // The read and write time-outs, the body limit and the worker pool above, and an exclusive
    // bind: a second server on a port in use fails to bind instead of sharing the port.
    void ApplyLimits(httplib::Server& server);
} // namespace DevServer

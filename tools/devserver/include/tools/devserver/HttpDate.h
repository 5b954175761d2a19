#pragma once

#include <ctime>
#include <string>

namespace DevServer
{
    // The IMF-fixdate form of an HTTP Date header ("Sun, 06 Nov 1994 08:49:37 GMT"),
    // independent of the process locale.
    std::string FormatHttpDate(std::time_t secondsSinceEpoch);
} // namespace DevServer

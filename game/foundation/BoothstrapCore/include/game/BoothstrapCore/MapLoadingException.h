#pragma once

#include <stdexcept>

namespace Scripts::Runtime::Boothstrap
{
    // A map that cannot be loaded.
    class MapLoadingException : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };
} // namespace Scripts::Runtime::Boothstrap

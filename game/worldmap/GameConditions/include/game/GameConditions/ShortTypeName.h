#pragma once

#include "engine/core/TypeInfo.h"

#include <string>

namespace Scripts::Runtime::Commands
{
    // The class's name without its namespaces, as command and condition names show it.
    inline std::string ShortTypeName(const Engine::TypeInfo& type)
    {
        const std::string& name = type.Name();
        const size_t colon = name.rfind(':');
        return colon == std::string::npos ? name : name.substr(colon + 1);
    }
} // namespace Scripts::Runtime::Commands

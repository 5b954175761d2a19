#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Scripts::Runtime::Backend
{
    // A named statistic of a player.
    struct Metric
    {
        std::string Name;
        int32_t Value = 0;
    };

    // A named resource amount: the same shape.
    struct Resource : Metric
    {
    };

    // Name to value, a later entry of a name replacing an earlier one. std::invalid_argument
    // when the record lacked the array (`key` names it).
    template <typename T>
    std::map<std::string, int32_t> NamedValues(const std::optional<std::vector<T>>& entries, const char* key)
    {
        if (!entries.has_value())
            throw std::invalid_argument(std::string("The record has no \"") + key + "\" array.");
        std::map<std::string, int32_t> values;
        for (const T& entry : *entries)
            values[entry.Name] = entry.Value;
        return values;
    }

    // The value, 0 when the name is absent.
    inline int32_t ValueOrZero(const std::map<std::string, int32_t>& values, const std::string& name)
    {
        const auto found = values.find(name);
        return found != values.end() ? found->second : 0;
    }
} // namespace Scripts::Runtime::Backend

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::Metric>()
{
    using T = Scripts::Runtime::Backend::Metric;
    return Record<T>("Metric").Field("Name", &T::Name, "name").Field("Value", &T::Value, "value");
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::Resource>()
{
    using T = Scripts::Runtime::Backend::Resource;
    return Record<T>("Resource").Base<Scripts::Runtime::Backend::Metric>();
}

#pragma once

#include "engine/reflect/Enum.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Engine::Reflect
{
    // The built-in types with a C# name (bool, char, the integers, float, double, std::string)
    // and the described enumerations; each caller names the other types in its own way.
    template <typename T>
    inline constexpr bool HasCsTypeName =
        std::is_integral_v<T> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
        std::is_same_v<T, std::string> || DescribedEnum<T>;

    // "Boolean", "Char", "Int32", "UInt64", "Single", "Double", "String", or a described
    // enumeration's own name.
    template <typename T>
    requires HasCsTypeName<T>
    constexpr std::string_view CsTypeName()
    {
        if constexpr (std::is_same_v<T, bool>)
            return "Boolean";
        else if constexpr (std::is_same_v<T, char>)
            return "Char";
        else if constexpr (std::is_integral_v<T>)
        {
            constexpr bool s = std::is_signed_v<T>;
            switch (sizeof(T))
            {
            case 1:
                return s ? "SByte" : "Byte";
            case 2:
                return s ? "Int16" : "UInt16";
            case 4:
                return s ? "Int32" : "UInt32";
            default:
                return s ? "Int64" : "UInt64";
            }
        }
        else if constexpr (std::is_same_v<T, float>)
            return "Single";
        else if constexpr (std::is_same_v<T, double>)
            return "Double";
        else if constexpr (std::is_same_v<T, std::string>)
            return "String";
        else
            return DescribeEnum<T>().Name;
    }
} // namespace Engine::Reflect

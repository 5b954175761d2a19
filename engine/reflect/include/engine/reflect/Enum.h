#pragma once

#include "engine/reflect/Describe.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Member names of an enumeration, for the places that store or show an enum by name:
//
//     template <> constexpr auto Engine::Reflect::DescribeEnum<Rarity>()
//     {
//         return Enum<Rarity>("Rarity").Value("Common", Rarity::Common).Value("Rare", Rarity::Rare);
//     }
namespace Engine::Reflect
{
    template <typename E, size_t N> struct EnumDesc
    {
        using Type = E;

        std::string_view Name;
        std::array<std::pair<std::string_view, E>, N> Values;

        constexpr auto Value(std::string_view name, E value) const
        {
            return Append(name, value, std::make_index_sequence<N>{});
        }

    private:
        template <size_t... I>
        constexpr EnumDesc<E, N + 1> Append(std::string_view name, E value, std::index_sequence<I...>) const
        {
            return EnumDesc<E, N + 1>{Name, {{Values[I]..., {name, value}}}};
        }
    };

    template <typename E> constexpr auto Enum(std::string_view name)
    {
        static_assert(std::is_enum_v<E>);
        return EnumDesc<E, 0>{name, {}};
    }

    template <typename E> constexpr auto DescribeEnum()
    {
        return NotDescribed{};
    }

    template <typename E>
    concept DescribedEnum = std::is_enum_v<E> && !std::is_same_v<decltype(DescribeEnum<E>()), NotDescribed>;

    // The first member name with this value, if any.
    template <DescribedEnum E> constexpr std::optional<std::string_view> EnumName(E value)
    {
        constexpr auto desc = DescribeEnum<E>();
        for (const auto& [name, member] : desc.Values)
            if (member == value)
                return name;
        return std::nullopt;
    }

    // The member name, or the number for a value no member has (as .NET prints it).
    template <DescribedEnum E> std::string EnumToString(E value)
    {
        if (auto name = EnumName(value))
            return std::string(*name);
        return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    }

    // A member name (exact case) or an integer text, with surrounding white space allowed.
    template <DescribedEnum E> std::optional<E> TryParseEnum(std::string_view text)
    {
        constexpr std::string_view space = " \t\r\n\v\f";
        const auto first = text.find_first_not_of(space);
        if (first == std::string_view::npos)
            return std::nullopt;
        text = text.substr(first, text.find_last_not_of(space) - first + 1);

        const char lead = text.front();
        if ((lead >= '0' && lead <= '9') || lead == '-' || lead == '+')
        {
            using U = std::underlying_type_t<E>;
            std::string_view digits = text;
            if (lead == '+')
                digits.remove_prefix(1);
            U number{};
            auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
            if (error != std::errc{} || end != digits.data() + digits.size())
                return std::nullopt;
            return static_cast<E>(number);
        }

        constexpr auto desc = DescribeEnum<E>();
        for (const auto& [name, member] : desc.Values)
            if (name == text)
                return member;
        return std::nullopt;
    }
} // namespace Engine::Reflect

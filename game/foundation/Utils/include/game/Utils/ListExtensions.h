#pragma once

#include "game/Utils/IReadOnlyListExtension.h"

#include <cstddef>
#include <vector>

// The game's own list helpers (the framework has a class of the same name with others).
namespace Scripts::Runtime::Utils::ListExtensions
{
    // Appends the value unless there is no list or an equal item is already in it (equality
    // as in IReadOnlyListExtension::IndexOf); returns the list.
    template <typename T> std::vector<T>* AddUnique(std::vector<T>* list, const T& value)
    {
        if (list == nullptr || IReadOnlyListExtension::IndexOf(*list, value) >= 0)
            return list;
        list->push_back(value);
        return list;
    }

    // The first item that satisfies `match`; the default value (null) when none does, when
    // there is no list or no match.
    template <typename TList, typename TMatch> auto Find(const TList& list, const TMatch& match)
    {
        using Item = std::remove_cvref_t<decltype(list[0])>;
        if (IReadOnlyListExtension::detail::IsMissing(match))
            return Item{};
        for (size_t i = 0; i < list.size(); ++i)
            if (match(list[i]))
                return Item(list[i]);
        return Item{};
    }

    template <typename TList, typename TMatch> auto Find(const TList* list, const TMatch& match)
    {
        using Item = std::remove_cvref_t<decltype((*list)[0])>;
        return list != nullptr ? Find(*list, match) : Item{};
    }
} // namespace Scripts::Runtime::Utils::ListExtensions

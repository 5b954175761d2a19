#pragma once

#include <concepts>
#include <string>

namespace Korvel::Framework::CrossPromo
{
    // A promotion item: a plain record the screens copy, known by its id.
    template <typename T>
    concept ICrossPromoItem = std::copyable<T> && requires(const T& item)
    {
        {
            item.Id
            } -> std::convertible_to<const std::string&>;
    };
} // namespace Korvel::Framework::CrossPromo

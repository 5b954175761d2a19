#pragma once

#include "engine/core/Delegate.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

// Queries of read-only indexed lists (std::vector, std::array, spans). Each has a form taking
// a pointer, where no list (null) behaves as the C# null list: no match, -1, a sum of 0.
// Items of pointer type may be null: a null item is skipped by Sum and equals only a null
// value in IndexOf; otherwise the items' own equality decides (the pointed-to objects' ==
// when they have one, as an overridden Equals would, else identity).
namespace Scripts::Runtime::Utils::IReadOnlyListExtension
{
    namespace detail
    {
        template <typename T> struct IsSmartPointer : std::false_type
        {
        };
        template <typename T> struct IsSmartPointer<std::shared_ptr<T>> : std::true_type
        {
        };
        template <typename T, typename D> struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type
        {
        };

        template <typename T> constexpr bool IsNullable = std::is_pointer_v<T> || IsSmartPointer<T>::value;

        template <typename T> bool IsNullItem(const T& item)
        {
            if constexpr (IsNullable<T>)
                return item == nullptr;
            else
                return false;
        }

        template <typename T> struct IsCallbackObject : std::false_type
        {
        };
        template <typename R, typename... Args> struct IsCallbackObject<std::function<R(Args...)>> : std::true_type
        {
        };
        template <typename R, typename... Args> struct IsCallbackObject<Engine::Delegate<R(Args...)>> : std::true_type
        {
        };

        // A callback that is absent: an empty std::function or delegate, a null function pointer.
        template <typename F> bool IsMissing(const F& callback)
        {
            if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F>)
                return callback == nullptr;
            else if constexpr (IsCallbackObject<F>::value)
                return !callback;
            else
                return false;
        }

        template <typename T> bool ItemEquals(const T& item, const T& value)
        {
            if constexpr (IsNullable<T>)
            {
                if (item == nullptr || value == nullptr)
                    return item == nullptr && value == nullptr;
                if constexpr (std::equality_comparable<std::remove_cvref_t<decltype(*item)>>)
                    return *item == *value;
                else
                    return item == value;
            }
            else
            {
                return item == value;
            }
        }
    } // namespace detail

    template <typename TList, typename TPredicate> bool Exists(const TList& list, const TPredicate& predicate)
    {
        if (detail::IsMissing(predicate))
            return false;
        for (size_t i = 0; i < list.size(); ++i)
            if (predicate(list[i]))
                return true;
        return false;
    }

    template <typename TList, typename TPredicate> bool Exists(const TList* list, const TPredicate& predicate)
    {
        return list != nullptr && Exists(*list, predicate);
    }

    template <typename TList, typename TValue> int32_t IndexOf(const TList& list, const TValue& value)
    {
        using Item = std::remove_cvref_t<decltype(list[0])>;
        const Item& wanted = value;
        for (size_t i = 0; i < list.size(); ++i)
            if (detail::ItemEquals<Item>(list[i], wanted))
                return static_cast<int32_t>(i);
        return -1;
    }

    template <typename TList, typename TValue> int32_t IndexOf(const TList* list, const TValue& value)
    {
        return list != nullptr ? IndexOf(*list, value) : -1;
    }

    // The selector's values added in index order, in the selector's own type: int, 64-bit
    // integer or float (a float sum accumulates in single precision).
    template <typename TList, typename TSelector> auto Sum(const TList& list, const TSelector& selector)
    {
        using Item = std::remove_cvref_t<decltype(list[0])>;
        using Result = std::remove_cvref_t<std::invoke_result_t<const TSelector&, const Item&>>;
        static_assert(std::is_same_v<Result, int32_t> || std::is_same_v<Result, int64_t> ||
                          std::is_same_v<Result, float>,
                      "Sum adds int, 64-bit integer or float values");
        Result sum{};
        for (size_t i = 0; i < list.size(); ++i)
        {
            if (detail::IsNullItem(list[i]))
                continue;
            sum += selector(list[i]);
        }
        return sum;
    }

    template <typename TList, typename TSelector> auto Sum(const TList* list, const TSelector& selector)
    {
        using Item = std::remove_cvref_t<decltype((*list)[0])>;
        using Result = std::remove_cvref_t<std::invoke_result_t<const TSelector&, const Item&>>;
        return list != nullptr ? Sum(*list, selector) : Result{};
    }
} // namespace Scripts::Runtime::Utils::IReadOnlyListExtension

#pragma once

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>

namespace Korvel::Framework::Core::Helpers::detail
{
    // The parameter types of a callable with one non-template call operator.
    template <typename F> struct CallableTraits : CallableTraits<decltype(&std::remove_cvref_t<F>::operator())>
    {
    };
    template <typename R, typename... A> struct CallableTraits<R (*)(A...)>
    {
        using Args = std::tuple<A...>;
    };
    template <typename R, typename... A> struct CallableTraits<R(A...)>
    {
        using Args = std::tuple<A...>;
    };
    template <typename C, typename R, typename... A> struct CallableTraits<R (C::*)(A...) const>
    {
        using Args = std::tuple<A...>;
    };
    template <typename C, typename R, typename... A> struct CallableTraits<R (C::*)(A...)>
    {
        using Args = std::tuple<A...>;
    };
    template <typename R, typename... A> struct CallableTraits<std::function<R(A...)>>
    {
        using Args = std::tuple<A...>;
    };

    template <typename F, size_t I> using CallableArg = std::tuple_element_t<I, typename CallableTraits<F>::Args>;

    // The given type, or the callable's first parameter type (without reference and const)
    // when none is given.
    template <typename Given, typename F> struct ArgOr
    {
        using type = Given;
    };
    template <typename F> struct ArgOr<void, F>
    {
        using type = std::remove_cvref_t<CallableArg<F, 0>>;
    };
} // namespace Korvel::Framework::Core::Helpers::detail

#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

// The methods a class offers to designer-wired events, listed once beside its fields, so
// that a scene document can bind an event to a method by its name:
//
//     template <> constexpr auto Engine::Reflect::DescribeMethods<HarborBehaviour>()
//     {
//         return Methods<HarborBehaviour>().Method("Travel", &HarborBehaviour::Travel);
//     }
//
// or, inside the class, `static constexpr auto DescribeMethods()` with the same body.
// Only methods returning nothing are offered: an event has no use for a result.
namespace Engine::Reflect
{
    struct NoMethods
    {
    };

    template <typename C, typename... Args> struct MethodDesc
    {
        using Class = C;

        std::string_view Name;
        void (C::*Member)(Args...);
    };

    template <typename T, typename List> struct MethodsDesc;

    template <typename T, typename... Ms> struct MethodsDesc<T, std::tuple<Ms...>>
    {
        using Owner = T;

        std::tuple<Ms...> List;

        template <typename C, typename... Args>
        constexpr auto Method(std::string_view name, void (C::*member)(Args...)) const
        {
            static_assert(std::is_base_of_v<C, T>, "the method must belong to the class");
            return MethodsDesc<T, std::tuple<Ms..., MethodDesc<C, Args...>>>{
                std::tuple_cat(List, std::make_tuple(MethodDesc<C, Args...>{name, member}))};
        }
    };

    template <typename T> constexpr auto Methods()
    {
        return MethodsDesc<T, std::tuple<>>{};
    }

    // Specialise this for a class (or give the class a static DescribeMethods()).
    template <typename T> constexpr auto DescribeMethods()
    {
        if constexpr (requires { T::DescribeMethods(); })
        {
            // A derived class would otherwise offer its parent's list as its own.
            using Desc = decltype(T::DescribeMethods());
            if constexpr (requires { typename Desc::Owner; })
            {
                if constexpr (std::is_same_v<typename Desc::Owner, T>)
                    return T::DescribeMethods();
                else
                    return NoMethods{};
            }
            else
            {
                return NoMethods{};
            }
        }
        else
        {
            return NoMethods{};
        }
    }

    template <typename T>
    concept OffersMethods = !std::is_same_v<decltype(DescribeMethods<std::remove_cv_t<T>>()), NoMethods>;

    // Calls visit(methodDesc) for every method the class offers, in the order listed.
    template <typename T, typename F> constexpr void ForEachMethod(F&& visit)
    {
        static_assert(OffersMethods<T>, "this class offers no methods");
        constexpr auto desc = DescribeMethods<T>();
        std::apply([&](const auto&... method) { (visit(method), ...); }, desc.List);
    }
} // namespace Engine::Reflect

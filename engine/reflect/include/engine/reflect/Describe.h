#pragma once

#include "engine/core/TypeInfo.h"

#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// One description per record, written once beside the record, read by every consumer
// (both JSON flavours, the field handles, the mappers):
//
//     template <> constexpr auto Engine::Reflect::Describe<BattleProgress>()
//     {
//         return Record<BattleProgress>("BattleProgress")
//             .Base<PersistentData>()
//             .Field("MaxArenaReached", &BattleProgress::MaxArenaReached)
//             .Field("BattlesFought", &BattleProgress::BattlesFought, "battlesFought");
//     }
//
// A class whose fields are private declares `friend struct Engine::Reflect::Access;` and
// writes the same description as a private `static constexpr auto Describe()`.
namespace Engine::Reflect
{
    // What Describe<T>() yields for a type that has no description.
    struct NotDescribed
    {
    };

    template <typename C, typename M> struct FieldDesc
    {
        using Class = C;
        using Type = M;

        std::string_view Name;
        M C::*Member;
        // The name the attribute-named flavour writes; empty means the field name.
        std::string_view SerializedName;
        // A former name that reading also accepts when the field's own name is absent.
        std::string_view ReadAlias;

        constexpr std::string_view NameFor(bool serialized) const
        {
            return serialized && !SerializedName.empty() ? SerializedName : Name;
        }
    };

    template <typename T, typename Bases, typename Fields> struct RecordDesc;

    template <typename T, typename... Bs, typename... Fs> struct RecordDesc<T, TypeList<Bs...>, std::tuple<Fs...>>
    {
        using Owner = T;
        using BaseList = TypeList<Bs...>;

        std::string_view Name;
        std::tuple<Fs...> Fields;

        // A described base class; its fields come before this record's own.
        template <typename B> constexpr auto Base() const
        {
            static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "a described base must be a base class");
            return RecordDesc<T, TypeList<Bs..., B>, std::tuple<Fs...>>{Name, Fields};
        }

        template <typename C, typename M>
        constexpr auto Field(std::string_view name, M C::*member, std::string_view serializedName = {}) const
        {
            static_assert(std::is_base_of_v<C, T>, "the member must belong to the record");
            return RecordDesc<T, TypeList<Bs...>, std::tuple<Fs..., FieldDesc<C, M>>>{
                Name, std::tuple_cat(Fields, std::make_tuple(FieldDesc<C, M>{name, member, serializedName, {}}))};
        }

        // The field described last also reads from `alias` (records saved under an old name).
        constexpr auto ReadAlso(std::string_view alias) const
        {
            static_assert(sizeof...(Fs) > 0, "an alias names a field described before it");
            auto fields = Fields;
            std::get<sizeof...(Fs) - 1>(fields).ReadAlias = alias;
            return RecordDesc{Name, fields};
        }
    };

    template <typename T> constexpr auto Record(std::string_view name)
    {
        return RecordDesc<T, TypeList<>, std::tuple<>>{name, {}};
    }

    // Reaches the private description of a class that befriends it.
    struct Access
    {
        template <typename T> static constexpr auto Of()
        {
            if constexpr (requires { T::Describe(); })
            {
                using Desc = decltype(T::Describe());
                // A derived class would otherwise find its parent's description.
                if constexpr (requires { typename Desc::Owner; })
                {
                    if constexpr (std::is_same_v<typename Desc::Owner, T>)
                        return T::Describe();
                    else
                        return NotDescribed{};
                }
                else
                {
                    return NotDescribed{};
                }
            }
            else
            {
                return NotDescribed{};
            }
        }
    };

    // Specialise this for a record (or give the record a private static Describe()).
    template <typename T> constexpr auto Describe()
    {
        return Access::Of<T>();
    }

    template <typename T>
    concept Described = !std::is_same_v<decltype(Describe<std::remove_cv_t<T>>()), NotDescribed>;

    namespace detail
    {
        template <typename T, typename F, typename... Bs>
        constexpr void VisitBases(T& object, F& visit, TypeList<Bs...>);
    }

    // Calls visit(fieldDesc, member) for every field of the object: the fields of its
    // described bases first (in the order the bases are listed), then its own, each in
    // declaration order. `member` is a reference into the object (const if the object is).
    template <typename T, typename F> constexpr void ForEachField(T& object, F&& visit)
    {
        using Plain = std::remove_cv_t<T>;
        static_assert(Described<Plain>, "this type has no description");
        constexpr auto desc = Describe<Plain>();
        detail::VisitBases(object, visit, typename decltype(desc)::BaseList{});
        std::apply([&](const auto&... field) { (visit(field, object.*(field.Member)), ...); }, desc.Fields);
    }

    namespace detail
    {
        template <typename T, typename F, typename... Bs>
        constexpr void VisitBases(T& object, F& visit, TypeList<Bs...>)
        {
            (ForEachField(static_cast<std::conditional_t<std::is_const_v<T>, const Bs&, Bs&>>(object), visit), ...);
        }
    } // namespace detail

    template <typename T> constexpr std::string_view RecordName()
    {
        static_assert(Described<T>, "this type has no description");
        return Describe<T>().Name;
    }
} // namespace Engine::Reflect

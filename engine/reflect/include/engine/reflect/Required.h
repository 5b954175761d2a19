#pragma once

#include "engine/reflect/Describe.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

// Fields whose key a record read from outside bytes must carry. A description marks them in
// place of Field, after starting with RecordWithRequired:
//
//     template <> constexpr auto Engine::Reflect::Describe<Gift>()
//     {
//         return RecordWithRequired<Gift>("Gift").Required("Type", &Gift::Type, "type").Field("Note", &Gift::Note);
//     }
//
// Every consumer of descriptions reads such a record as any other; a reader that must refuse a
// record without its required keys asks CheckRequiredKeys first.
namespace Engine::Reflect
{
    template <typename C, typename M> struct RequiredFieldDesc : FieldDesc<C, M>
    {
    };

    template <typename Desc> struct RecordWithRequiredDesc;

    template <typename T, typename... Bs, typename... Fs>
    struct RecordWithRequiredDesc<RecordDesc<T, TypeList<Bs...>, std::tuple<Fs...>>>
        : RecordDesc<T, TypeList<Bs...>, std::tuple<Fs...>>
    {
        using Plain = RecordDesc<T, TypeList<Bs...>, std::tuple<Fs...>>;

        template <typename B> constexpr auto Base() const { return Wrap(Plain::template Base<B>()); }

        template <typename C, typename M>
        constexpr auto Field(std::string_view name, M C::*member, std::string_view serializedName = {}) const
        {
            return Wrap(Plain::Field(name, member, serializedName));
        }

        template <typename C, typename M>
        constexpr auto Required(std::string_view name, M C::*member, std::string_view serializedName = {}) const
        {
            static_assert(std::is_base_of_v<C, T>, "the member must belong to the record");
            using Next = RecordDesc<T, TypeList<Bs...>, std::tuple<Fs..., RequiredFieldDesc<C, M>>>;
            return Wrap(Next{this->Name, std::tuple_cat(this->Fields, std::make_tuple(RequiredFieldDesc<C, M>{
                                                                          {name, member, serializedName, {}}}))});
        }

        constexpr auto ReadAlso(std::string_view alias) const { return Wrap(Plain::ReadAlso(alias)); }

    private:
        template <typename D> static constexpr auto Wrap(D desc) { return RecordWithRequiredDesc<D>{desc}; }
    };

    template <typename T> constexpr auto RecordWithRequired(std::string_view name)
    {
        return RecordWithRequiredDesc<RecordDesc<T, TypeList<>, std::tuple<>>>{Record<T>(name)};
    }

    template <typename F> inline constexpr bool IsRequiredField = false;
    template <typename C, typename M> inline constexpr bool IsRequiredField<RequiredFieldDesc<C, M>> = true;

    namespace detail
    {
        template <typename T, typename Visit> constexpr void ForEachFieldDesc(Visit& visit)
        {
            constexpr auto desc = Describe<T>();
            [&]<typename... Bs>(TypeList<Bs...>)
            { (ForEachFieldDesc<Bs>(visit), ...); }(typename decltype(desc)::BaseList{});
            std::apply([&](const auto&... field) { (visit(field), ...); }, desc.Fields);
        }
    } // namespace detail

    // Throws FormatError naming the first required key of T (its bases' first) that the JSON
    // object lacks, or the whole value when it is no object. `serialized` picks the keys of the
    // attribute-named flavour. A field's former name counts as its key.
    template <typename T> void CheckRequiredKeys(const Json::Any& json, bool serialized)
    {
        static_assert(Described<T>, "this type has no description");
        bool any = false;
        const auto mark = [&any](const auto& field)
        {
            if constexpr (IsRequiredField<std::remove_cvref_t<decltype(field)>>)
                any = true;
        };
        detail::ForEachFieldDesc<T>(mark);
        if (!any)
            return;
        if (!json.is_object())
            throw FormatError("", "a record with required keys is an object");
        const auto check = [&json, serialized](const auto& field)
        {
            if constexpr (IsRequiredField<std::remove_cvref_t<decltype(field)>>)
            {
                const std::string key(field.NameFor(serialized));
                if (!json.contains(key) && (field.ReadAlias.empty() || !json.contains(std::string(field.ReadAlias))))
                    throw FormatError(key, "the required key is missing");
            }
        };
        detail::ForEachFieldDesc<T>(check);
    }
} // namespace Engine::Reflect

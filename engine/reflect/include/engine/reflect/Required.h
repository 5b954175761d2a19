#pragma once

#include "engine/reflect/Describe.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/NamedJson.h"
#include "engine/reflect/detail/JsonCodec.h"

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

        // Whether a value of type M holds, anywhere inside, a record with a required field.
        // `Seen` are the records being looked through: a record met again inside itself (a
        // tree) adds nothing the outer look does not find. Pointers are not followed, as a
        // "$type" object may be of any class.
        template <typename M, typename... Seen> constexpr bool MarksIn(TypeList<Seen...> seen);

        template <typename T, typename... Seen> constexpr bool RecordMarks(TypeList<Seen...>)
        {
            if constexpr ((std::is_same_v<T, Seen> || ...))
            {
                return false;
            }
            else
            {
                using Next = TypeList<Seen..., T>;
                constexpr auto desc = Describe<T>();
                const bool inBases = []<typename... Bs>(TypeList<Bs...>)
                { return (RecordMarks<Bs>(Next{}) || ...); }(typename decltype(desc)::BaseList{});
                const bool inFields = []<typename... Fs>(const std::tuple<Fs...>*) {
                    return ((IsRequiredField<Fs> || MarksIn<typename Fs::Type>(Next{})) || ...);
                }(static_cast<const decltype(desc.Fields)*>(nullptr));
                return inBases || inFields;
            }
        }

        template <typename M, typename... Seen> constexpr bool MarksIn(TypeList<Seen...> seen)
        {
            if constexpr (HasConverter<M> || std::is_same_v<M, Json::Any> || std::is_arithmetic_v<M> ||
                          std::is_enum_v<M> || std::is_same_v<M, std::string> || IsSmartPointer<M>::value)
                return false;
            else if constexpr (IsOptional<M>::value)
                return MarksIn<typename M::value_type>(seen);
            else if constexpr (MapLike<M>)
                return MarksIn<typename M::mapped_type>(seen);
            else if constexpr (SequenceLike<M>)
                return MarksIn<typename M::value_type>(seen);
            else if constexpr (Described<M>)
                return RecordMarks<M>(seen);
            else
                return false;
        }
    } // namespace detail

    // Whether reading a T can miss a required key: T or a record it holds (in a field, a list,
    // a map or an optional) marks one.
    template <typename T> inline constexpr bool HasRequiredKeys = detail::MarksIn<T>(TypeList<>{});

    namespace detail
    {
        template <typename M> void CheckRequiredIn(const Json::Any& json, bool serialized, const JsonPath& path);
        template <typename M> void CheckRequiredElement(const Json::Any& json, bool serialized, const JsonPath& path);

        template <typename T> void CheckRequiredRecord(const Json::Any& json, bool serialized, const JsonPath& path)
        {
            if (!json.is_object())
                ThrowAt(path, "a record with required keys is an object");
            const auto check = [&json, serialized, &path](const auto& field)
            {
                using Field = std::remove_cvref_t<decltype(field)>;
                using Member = typename Field::Type;
                if constexpr (IsRequiredField<Field> || HasRequiredKeys<Member>)
                {
                    const std::string key(field.NameFor(serialized));
                    std::string_view at = key;
                    auto found = json.find(key);
                    if (found == json.end() && !field.ReadAlias.empty())
                    {
                        at = field.ReadAlias;
                        found = json.find(std::string(at));
                    }
                    if (found == json.end())
                    {
                        if constexpr (IsRequiredField<Field>)
                            ThrowAt(path.Field(key), "the required key is missing");
                        return;
                    }
                    if constexpr (HasRequiredKeys<Member>)
                        CheckRequiredIn<Member>(*found, serialized, path.Field(at));
                }
            };
            ForEachFieldDesc<T>(check);
        }

        // A null stands for no value: a record field or an optional holding it reads as absent,
        // and a list or map holding it as empty. Only a list's or map's element that is null is
        // a record without keys. Values of the wrong shape are left to the reader to refuse.
        template <typename M> void CheckRequiredIn(const Json::Any& json, bool serialized, const JsonPath& path)
        {
            if constexpr (IsOptional<M>::value)
            {
                if (!json.is_null())
                    CheckRequiredIn<typename M::value_type>(json, serialized, path);
            }
            else if constexpr (MapLike<M>)
            {
                if (!json.is_object())
                    return;
                for (const auto& item : json.items())
                    CheckRequiredElement<typename M::mapped_type>(item.value(), serialized, path.Key(item.key()));
            }
            else if constexpr (SequenceLike<M>)
            {
                if (!json.is_array())
                    return;
                for (size_t i = 0; i < json.size(); ++i)
                    CheckRequiredElement<typename M::value_type>(json[i], serialized, path.Index(i));
            }
            else
            {
                if (!json.is_null())
                    CheckRequiredRecord<M>(json, serialized, path);
            }
        }

        template <typename M> void CheckRequiredElement(const Json::Any& json, bool serialized, const JsonPath& path)
        {
            if constexpr (Described<M> && !IsOptional<M>::value && !MapLike<M> && !SequenceLike<M>)
                CheckRequiredRecord<M>(json, serialized, path);
            else
                CheckRequiredIn<M>(json, serialized, path);
        }
    } // namespace detail

    // Throws FormatError at the first required key that the JSON lacks, walking T's fields in
    // order (its bases' first) and into the records it holds: the path names the key, e.g.
    // "rewards[2].amount". The whole value must be an object when T holds any required key.
    // `serialized` picks the keys of the attribute-named flavour. A field's former name counts
    // as its key.
    template <typename T> void CheckRequiredKeys(const Json::Any& json, bool serialized)
    {
        static_assert(Described<T>, "this type has no description");
        if constexpr (HasRequiredKeys<T>)
            detail::CheckRequiredRecord<T>(json, serialized, detail::JsonPath{});
    }

    // A new T read from attribute-named JSON, refused first when it lacks a required key.
    template <typename T> T NamedFromValueChecked(const Json::Any& json)
    {
        CheckRequiredKeys<T>(json, true);
        T value{};
        NamedJson::FromValue(json, value);
        return value;
    }

    // The same from text; an empty text (or only white space) gives T's default, as
    // NamedJson::FromJson does.
    template <typename T> T NamedFromJsonChecked(std::string_view text)
    {
        if constexpr (!HasRequiredKeys<T>)
        {
            return NamedJson::FromJson<T>(text);
        }
        else
        {
            Json::Any json;
            if (!detail::ParseText(text, json))
                return T{};
            return NamedFromValueChecked<T>(json);
        }
    }
} // namespace Engine::Reflect

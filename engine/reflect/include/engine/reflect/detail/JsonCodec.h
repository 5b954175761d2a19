/*
 * Converts values to and from a JSON tree, choosing a branch by type at compile time and recursing
 * through containers, pointers and described fields. The options travel unchanged down the
 * recursion, and reading also passes a path that grows by one step per level and serves to place
 * errors. A pointer to a derived object leaves this static scheme: a "$type" name and a registry
 * entry supply the functions for its real class. Reading changes the target in place, so fields
 * missing from the input keep their values, and those read before an error stay changed.
 */
#pragma once

// The one walker behind FieldJson and NamedJson; the two differ only in their options.

#include "engine/core/TypeInfo.h"
#include "engine/reflect/ColorJson.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Engine::Reflect::detail
{
    using JsonValue = Json::Any;

    // Converters are not handed these options, so what they write is the same whichever names are
    // chosen. WriteNulls concerns record fields alone: a null in a list or map is written in
    // either case, since dropping it from [1,null,3] would shift the later positions.
    struct JsonOptions
    {
        // Field names or serialized names.
        bool SerializedNames = false;
        // Whether a record field holding no value is written as null or left out.
        bool WriteNulls = false;
    };

    // Where the reader is, for error messages; each level lives on the reader's stack.
    class JsonPath
    {
    public:
        JsonPath() = default;

        // Each step points at its parent and views its text without copying either, so going down
        // a level allocates nothing. Both must outlive the step. Passing path.Field(name) straight
        // into a call is fine, as the temporary lives until the call returns; storing
        // path.Field("a").Index(2) in a variable would leave it with a dead parent.
        JsonPath Field(std::string_view name) const { return JsonPath(this, Kind::Field, name, 0); }
        JsonPath Index(size_t index) const { return JsonPath(this, Kind::Index, {}, index); }
        JsonPath Key(std::string_view key) const { return JsonPath(this, Kind::Key, key, 0); }

        std::string ToString() const;

    private:
        enum class Kind
        {
            Root,
            Field,
            Index,
            Key
        };

        JsonPath(const JsonPath* parent, Kind kind, std::string_view text, size_t index)
            : m_Parent(parent), m_Kind(kind), m_Text(text), m_Index(index)
        {
        }

        void Append(std::string& out) const;

        // Null for the root alone, which is where a chain of steps ends.
        const JsonPath* m_Parent = nullptr;
        Kind m_Kind = Kind::Root;
        std::string_view m_Text;
        size_t m_Index = 0;
    };

    [[noreturn]] void ThrowMismatch(const JsonPath& path, std::string_view expected, const JsonValue& found);
    // As [[noreturn]] functions, these let callers go on without an else or a return: after a
    // failed check the code below is never reached.
    [[noreturn]] void ThrowAt(const JsonPath& path, std::string reason);
    // Turns a library error into ours, at the given place.
    [[noreturn]] void Rethrow(const JsonPath& path, const std::exception& error);

    // Parses a whole text; false when it is empty or white space only.
    bool ParseText(std::string_view text, JsonValue& out);
    // Compact text; invalid UTF-8 in strings is replaced rather than refused.
    std::string DumpCompact(const JsonValue& value);

    // The flag single is true when the value came from a float, which the widened number no longer
    // shows: 0.1f arrives as 0.10000000149011612.
    JsonValue FloatValue(double value, bool single);
    double ReadDouble(const JsonValue& in, const JsonPath& path);
    // Rounds as IEEE does; beyond the float range gives infinity, never an undefined conversion.
    float NarrowToFloat(double value);
    // Callers pass the limits of their own integer type, -128 and 127 for int8_t, because they
    // cast the result down to that type straight afterwards.
    int64_t ReadSigned(const JsonValue& in, const JsonPath& path, int64_t min, int64_t max);
    uint64_t ReadUnsigned(const JsonValue& in, const JsonPath& path, uint64_t max);

    // A class filed in the TypeRegistry (see TypeRegistry.h). Create is set for a class that
    // is created without arguments; Write and Read for one whose described fields "$type"
    // pointer fields read and write.
    struct RegisteredType
    {
        std::string Name;
        // Id names the class as typeid reports it, for writing; Type is what reading uses to check
        // that the class derives from the one the pointer wants.
        const std::type_info* Id = nullptr;
        const Engine::TypeInfo* Type = nullptr;
        void* (*Create)() = nullptr;
        // A void pointer carries no type, so object must be the address of the complete object,
        // not that of a base part inside it. The same holds for Read.
        void (*Write)(const void* object, JsonValue& out, const JsonOptions& options) = nullptr;
        void (*Read)(const JsonValue& in, void* object, const JsonOptions& options, const JsonPath& path) = nullptr;
    };

    // Both lookups give null when there is no entry. Reading looks up by the name found in
    // "$type", writing by the object's real class.
    const RegisteredType* FindRegistered(std::string_view name);
    const RegisteredType* FindRegistered(const std::type_info& id);

    // Depends on T so that a static_assert in a last else fires only when that branch is
    // instantiated; a plain false could be refused for the template as a whole.
    template <typename T> inline constexpr bool AlwaysFalse = false;

    template <typename T> struct IsOptional : std::false_type
    {
    };
    template <typename T> struct IsOptional<std::optional<T>> : std::true_type
    {
    };

    template <typename T> struct IsSmartPointer : std::false_type
    {
    };
    template <typename T> struct IsSmartPointer<std::shared_ptr<T>> : std::true_type
    {
    };
    template <typename T> struct IsSmartPointer<std::unique_ptr<T>> : std::true_type
    {
    };

    // Both directions must exist: a type with only a Write or only a Read does not count and falls
    // through to the other branches.
    template <typename T>
    concept HasConverter = requires(const T& value, T& target, JsonValue& out, const JsonValue& in)
    {
        JsonConverter<T>::Write(value, out);
        JsonConverter<T>::Read(in, target);
    };

    // Asking for mapped_type keeps sets out. As a std::set has no push_back either, it is no
    // sequence, and using one stops the build at the static_assert.
    template <typename T>
    concept MapLike = requires(T& map)
    {
        typename T::key_type;
        typename T::mapped_type;
        map.begin();
        map.end();
        map.clear();
    };

    // Only the unordered containers have a hasher. The writers refuse them, while the readers
    // accept them, since order plays no part in filling a map.
    template <typename T>
    concept HashedMap = MapLike<T> && requires
    {
        typename T::hasher;
    };

    // std::string has all of these members too, so it is excluded by name. The need for clear and
    // push_back leaves out fixed-size containers such as std::array.
    template <typename T>
    concept SequenceLike = !MapLike<T> && !std::is_same_v<T, std::string> && requires(T & list)
    {
        typename T::value_type;
        list.begin();
        list.end();
        list.clear();
        list.push_back(std::declval<typename T::value_type>());
    };

    template <typename K> std::string KeyText(const K& key)
    {
        // Enum keys are written as their number, not their name: an enumerator with value 3
        // becomes "3". bool is refused although it is an integral type.
        if constexpr (std::is_same_v<K, std::string>)
            return key;
        else if constexpr (std::is_enum_v<K>)
            return std::to_string(static_cast<std::underlying_type_t<K>>(key));
        else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>)
            return std::to_string(key);
        else
            static_assert(AlwaysFalse<K>, "map keys must be strings, integers or enums");
    }

    template <typename K> K KeyFromText(const std::string& text, const JsonPath& path)
    {
        if constexpr (std::is_same_v<K, std::string>)
        {
            return text;
        }
        else
        {
            using N =
                typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
            // from_chars has no overload for enums, so an enum key is parsed as its underlying
            // type.
            N number{};
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            // Checking end as well as error makes the whole text count: "12x" parses as 12 but
            // stops before the x, and is refused. Empty text fails too, as does a number too large
            // for the type, such as "300" for a uint8_t.
            if (error != std::errc{} || end != text.data() + text.size())
                ThrowAt(path, "the key is not a number");
            return static_cast<K>(number);
        }
    }

    // Declared ahead because the pointer functions below call these two, and these two call them
    // in turn.
    template <typename T> void Write(const T& value, JsonValue& out, const JsonOptions& options);
    template <typename T> void Read(const JsonValue& in, T& value, const JsonOptions& options, const JsonPath& path);

    template <typename P> void WritePointer(const P& pointer, JsonValue& out, const JsonOptions& options)
    {
        using Base = typename P::element_type;
        if (!pointer)
        {
            out = nullptr;
            return;
        }
        if constexpr (std::is_polymorphic_v<Base>)
        {
            // Compares the object's real class with the declared one. Equal classes need no tag,
            // because the reader creates a Base when "$type" is absent.
            const std::type_info& actual = typeid(*pointer);
            if (actual != typeid(Base))
            {
                const RegisteredType* entry = FindRegistered(actual);
                if (entry == nullptr || entry->Write == nullptr)
                    throw FormatError({}, "the class " + Engine::DemangledName(actual) +
                                              " is not registered for \"$type\" and cannot be written");
                JsonValue fields;
                // dynamic_cast to a void pointer gives the start of the complete object. With
                // several bases, pointer.get() may point into its middle, and the registered
                // function would then take the wrong address for its object.
                entry->Write(dynamic_cast<const void*>(pointer.get()), fields, options);
                // The fields were written to a tree of their own, so the tag can be set first and
                // they can be moved in after it.
                out = JsonValue::object();
                out["$type"] = entry->Name;
                for (auto& item : fields.items())
                    out[item.key()] = std::move(item.value());
                return;
            }
        }
        if constexpr (std::is_abstract_v<Base>)
            throw FormatError({}, "an abstract class cannot be written");
        else
            Write(*pointer, out, options);
    }

    template <typename P>
    void ReadPointer(const JsonValue& in, P& pointer, const JsonOptions& options, const JsonPath& path)
    {
        using Base = typename P::element_type;
        if (in.is_null())
        {
            pointer.reset();
            return;
        }
        if constexpr (std::is_polymorphic_v<Base>)
        {
            if (in.is_object())
            {
                // A tag is honoured whenever it is present, even when it names Base itself;
                // without one, the object is read as a plain Base further down.
                auto tag = in.find("$type");
                if (tag != in.end())
                {
                    if (!tag->is_string())
                        ThrowMismatch(path.Field("$type"), "a class name", *tag);
                    const std::string& name = tag->template get_ref<const std::string&>();
                    const RegisteredType* entry = FindRegistered(name);
                    if (entry == nullptr)
                        ThrowAt(path, "unknown class \"" + name + "\"");
                    if (entry->Read == nullptr)
                        ThrowAt(path, "the class \"" + name + "\" is not registered for \"$type\"");
                    const Engine::TypeInfo& wanted = Engine::TypeInfo::Of<Base>();
                    // Null means two different things here: the tag names Base itself, or the
                    // class does not derive from Base. The next check tells them apart by
                    // comparing the types again.
                    const Engine::TypeInfo::BaseEntry* base =
                        entry->Type == &wanted ? nullptr : entry->Type->FindBase(wanted);
                    if (entry->Type != &wanted && base == nullptr)
                        ThrowAt(path, "the class \"" + name + "\" is not a " + Engine::DemangledName(typeid(Base)));
                    // All checks on the entry come before Create, so a refused tag leaves no
                    // object behind to be freed.
                    if (entry->Create == nullptr)
                        ThrowAt(path, "the class \"" + name + "\" is not created without arguments");
                    void* made = entry->Create();
                    // The Base part of a derived object may start at another address, so Cast has
                    // to convert the pointer. Only when the class is Base itself is the void
                    // pointer converted directly.
                    Base* typed = base == nullptr ? static_cast<Base*>(made) : static_cast<Base*>(base->Cast(made));
                    // The owner takes the object before the read, which may throw, so it is freed
                    // on failure. It deletes through Base, so Base needs a virtual destructor when
                    // the object is of a derived class.
                    P owned(typed);
                    // Read gets made, not typed: it expects the address that Create returned. The
                    // caller's pointer changes only after this succeeds.
                    entry->Read(in, made, options, path);
                    pointer = std::move(owned);
                    return;
                }
            }
        }
        if constexpr (std::is_abstract_v<Base>)
        {
            ThrowAt(path, "an object of an abstract class needs \"$type\"");
        }
        else
        {
            // Starts from a new Base, so fields missing from the input get that class's defaults
            // and not the values of the object held before.
            P made(new Base());
            Read(in, *made, options, path);
            pointer = std::move(made);
        }
    }

    template <typename T> void Write(const T& value, JsonValue& out, const JsonOptions& options)
    {
        if constexpr (HasConverter<T>)
        {
            JsonConverter<T>::Write(value, out);
        }
        else if constexpr (std::is_same_v<T, JsonValue>)
        {
            out = value;
        }
        else if constexpr (std::is_same_v<T, bool>)
        {
            out = value;
        }
        else if constexpr (std::is_integral_v<T>)
        {
            if constexpr (std::is_signed_v<T>)
                out = static_cast<int64_t>(value);
            else
                out = static_cast<uint64_t>(value);
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            out = FloatValue(static_cast<double>(value), std::is_same_v<T, float>);
        }
        else if constexpr (std::is_enum_v<T>)
        {
            Write(static_cast<std::underlying_type_t<T>>(value), out, options);
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            out = value;
        }
        else if constexpr (IsOptional<T>::value)
        {
            if (value.has_value())
                Write(*value, out, options);
            else
                out = nullptr;
        }
        else if constexpr (IsSmartPointer<T>::value)
        {
            WritePointer(value, out, options);
        }
        else if constexpr (MapLike<T>)
        {
            static_assert(!HashedMap<T>, "a hashed map would write its entries in hash order; use an ordered map");
            out = JsonValue::object();
            for (const auto& [key, item] : value)
            {
                // Each child starts as a null value of its own and is moved into the parent once
                // complete.
                JsonValue child;
                Write(item, child, options);
                out[KeyText(key)] = std::move(child);
            }
        }
        else if constexpr (SequenceLike<T>)
        {
            out = JsonValue::array();
            for (const auto& item : value)
            {
                JsonValue child;
                Write(static_cast<const typename T::value_type&>(item), child, options);
                out.push_back(std::move(child));
            }
        }
        else if constexpr (Described<T>)
        {
            out = JsonValue::object();
            ForEachField(value,
                         [&](const auto& field, const auto& member)
                         {
                             JsonValue child;
                             Write(member, child, options);
                             // The child is built first and judged by its result, so this catches
                             // an empty optional, a null pointer and a converter that wrote null
                             // alike.
                             if (child.is_null() && !options.WriteNulls)
                                 return;
                             out[std::string(field.NameFor(options.SerializedNames))] = std::move(child);
                         });
        }
        else
        {
            static_assert(AlwaysFalse<T>, "this type cannot be written as JSON: describe it or give it a converter");
        }
    }

    template <typename T> void Read(const JsonValue& in, T& value, const JsonOptions& options, const JsonPath& path)
    {
        if constexpr (HasConverter<T>)
        {
            try
            {
                JsonConverter<T>::Read(in, value);
            }
            catch (const FormatError& error)
            {
                // A converter is not told where it stands, so its own errors have an empty path
                // and get this one added. An error that already has a path passes on unchanged,
                // which keeps the more exact place.
                if (!error.Path().empty())
                    throw;
                ThrowAt(path, error.Reason());
            }
            catch (const nlohmann::json::exception& error)
            {
                // Converters may use the library's own accessors, which throw its exceptions; this
                // gives callers one kind of error with a path.
                Rethrow(path, error);
            }
        }
        else if constexpr (std::is_same_v<T, JsonValue>)
        {
            value = in;
        }
        else if constexpr (std::is_same_v<T, bool>)
        {
            if (!in.is_boolean())
                ThrowMismatch(path, "a boolean", in);
            value = in.template get<bool>();
        }
        else if constexpr (std::is_integral_v<T>)
        {
            // The limits are those of T, so a value that passes them fits the cast.
            if constexpr (std::is_signed_v<T>)
                value =
                    static_cast<T>(ReadSigned(in, path, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
            else
                value = static_cast<T>(ReadUnsigned(in, path, std::numeric_limits<T>::max()));
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            const double number = ReadDouble(in, path);
            if constexpr (std::is_same_v<T, float>)
            {
                value = NarrowToFloat(number);
            }
            else
            {
                value = static_cast<T>(number);
            }
        }
        else if constexpr (std::is_enum_v<T>)
        {
            std::underlying_type_t<T> number{};
            Read(in, number, options, path);
            value = static_cast<T>(number);
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            if (in.is_null())
                value.clear();
            else if (in.is_string())
                value = in.template get_ref<const std::string&>();
            else
                ThrowMismatch(path, "a string", in);
        }
        else if constexpr (IsOptional<T>::value)
        {
            if (in.is_null())
            {
                value.reset();
                return;
            }
            // Reads into the value already there, so {"x":1} read into an optional vector holding
            // x = 4, y = 5 gives x = 1, y = 5.
            if (!value.has_value())
                value.emplace();
            Read(in, *value, options, path);
        }
        else if constexpr (IsSmartPointer<T>::value)
        {
            ReadPointer(in, value, options, path);
        }
        else if constexpr (MapLike<T>)
        {
            using Key = typename T::key_type;
            using Mapped = typename T::mapped_type;
            if (in.is_null())
            {
                value.clear();
                return;
            }
            if (!in.is_object())
                ThrowMismatch(path, "an object", in);
            // The input replaces the map and is not merged with it: a map with the key "a" read
            // from {"b":2} ends with "b" alone. From here on, an error leaves the map with just
            // the entries read so far.
            value.clear();
            for (const auto& item : in.items())
            {
                const std::string& keyText = item.key();
                Key key = KeyFromText<Key>(keyText, path.Key(keyText));
                Mapped mapped{};
                Read(item.value(), mapped, options, path.Key(keyText));
                // emplace never overwrites. Should two texts give the same number, as "7" and "07"
                // both give 7, the entry met first stays.
                value.emplace(std::move(key), std::move(mapped));
            }
        }
        else if constexpr (SequenceLike<T>)
        {
            using Element = typename T::value_type;
            if (in.is_null())
            {
                value.clear();
                return;
            }
            if (!in.is_array())
                ThrowMismatch(path, "an array", in);
            value.clear();
            for (size_t i = 0; i < in.size(); ++i)
            {
                // Every element starts from its default, so nothing of the old list's items
                // carries over, and Element must be default constructible.
                Element element{};
                Read(in[i], element, options, path.Index(i));
                value.push_back(std::move(element));
            }
        }
        else if constexpr (Described<T>)
        {
            if (in.is_null())
                return;
            if (!in.is_object())
                ThrowMismatch(path, "an object", in);
            // The loop runs over the described fields, not over the input's members, so names in
            // the input that match no field are ignored without an error.
            ForEachField(value,
                         [&](const auto& field, auto& member)
                         {
                             const std::string_view name = field.NameFor(options.SerializedNames);
                             auto found = in.find(std::string(name));
                             if (found == in.end() && !field.ReadAlias.empty())
                             {
                                 found = in.find(std::string(field.ReadAlias));
                                 if (found != in.end())
                                 {
                                     Read(*found, member, options, path.Field(field.ReadAlias));
                                     return;
                                 }
                             }
                             // An absent field is not an error; the member keeps its value, which
                             // lets a short text change only part of an object.
                             if (found == in.end())
                                 return;
                             Read(*found, member, options, path.Field(name));
                         });
        }
        else
        {
            static_assert(AlwaysFalse<T>, "this type cannot be read from JSON: describe it or give it a converter");
        }
    }

    template <typename T> std::string ToText(const T& value, const JsonOptions& options)
    {
        JsonValue json;
        Write(value, json, options);
        return DumpCompact(json);
    }

    template <typename T> void PopulateFromText(std::string_view text, T& target, const JsonOptions& options)
    {
        JsonValue json;
        // Blank text returns before the target is touched. The text null does reach Read, where
        // the type decides: a record stays as it is, a map or list is emptied.
        if (!ParseText(text, json))
            return;
        Read(json, target, options, JsonPath{});
    }
} // namespace Engine::Reflect::detail

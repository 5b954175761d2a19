/*
 * Turns C++ values into JSON text and back by picking one branch for the type at compile time and
 * recursing into its elements or fields. Writing appends to the caller's string and takes nothing
 * back, so whether a field is written must be settled before its comma and name go out. Reading
 * moves over the tape by index: a node's children start right after it, and End leads past its
 * whole subtree to the next sibling. The order of the branches matters, because a type can pass
 * more than one test. Targets are changed in place, so a read that throws midway leaves the parts
 * already read.
 */
#pragma once

// The field-based JSON written straight into one buffer and read straight from a parsed tape,
// with no tree in between. Each case mirrors the tree walker's (JsonCodec.h) so both give the
// same text and the same values and errors; what only the tree walker knows (converters,
// any-value fields, "$type"-named classes) goes through it.

#include "engine/reflect/detail/JsonCodec.h"
#include "engine/reflect/detail/JsonTape.h"

#include <charconv>
#include <string>
#include <type_traits>

namespace Engine::Reflect::detail
{
    template <typename T> void DirectWrite(const T& value, std::string& out, const JsonOptions& options);
    template <typename T>
    void DirectRead(const JsonTape& tape, size_t index, T& value, const JsonOptions& options, const JsonPath& path);

    template <typename T> void AppendInteger(std::string& out, T value)
    {
        // The longest 64-bit numbers, such as -9223372036854775808, take 20 characters, so 24
        // always suffice and the error code needs no check. to_chars writes no closing zero, hence
        // the append by pointer range.
        char buffer[24];
        auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, written.ptr);
    }

    // Whether the tree walker would make null of the value (a record then leaves the field out).
    template <typename T> bool WritesNull(const T& value, const JsonOptions& options)
    {
        if constexpr (HasConverter<T>)
        {
            // Only the converter knows whether it makes null, so it runs here into a throwaway
            // tree and runs again when the field is written. Both runs have to agree on null.
            JsonValue json;
            JsonConverter<T>::Write(value, json);
            return json.is_null();
        }
        else if constexpr (std::is_same_v<T, JsonValue>)
            return value.is_null();
        else if constexpr (IsOptional<T>::value)
            return !value.has_value() || WritesNull(*value, options);
        else if constexpr (IsSmartPointer<T>::value)
            return value == nullptr;
        else
            return false;
    }

    template <typename T> void DirectWrite(const T& value, std::string& out, const JsonOptions& options)
    {
        // This test comes first so that a converter overrides the branch its type would otherwise
        // take, for instance that of an enum or a described class.
        if constexpr (HasConverter<T> || std::is_same_v<T, JsonValue>)
        {
            JsonValue json;
            Write(value, json, options);
            AppendJsonValue(out, json);
        }
        else if constexpr (std::is_same_v<T, bool>)
        {
            // bool stands ahead of the integers because std::is_integral_v<bool> holds; in that
            // branch true would come out as 1.
            out += value ? "true" : "false";
        }
        else if constexpr (std::is_integral_v<T>)
        {
            // Widening means AppendInteger is needed for two types only, and each value keeps its
            // sign: an int8_t of -1 gives -1, a uint8_t of 255 gives 255.
            if constexpr (std::is_signed_v<T>)
                AppendInteger(out, static_cast<int64_t>(value));
            else
                AppendInteger(out, static_cast<uint64_t>(value));
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            AppendJsonNumber(out, static_cast<double>(value), std::is_same_v<T, float>);
        }
        else if constexpr (std::is_enum_v<T>)
        {
            DirectWrite(static_cast<std::underlying_type_t<T>>(value), out, options);
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            AppendJsonString(out, value);
        }
        else if constexpr (IsOptional<T>::value)
        {
            if (value.has_value())
                DirectWrite(*value, out, options);
            else
                out += "null";
        }
        else if constexpr (IsSmartPointer<T>::value)
        {
            using Base = typename T::element_type;
            if (!value)
            {
                out += "null";
                return;
            }
            if constexpr (std::is_polymorphic_v<Base>)
            {
                // typeid looks at the object, not at the pointer's declared type. Only an object
                // of exactly the class Base is written here without a tag; one of a derived class
                // needs "$type" and the registry, which WritePointer handles.
                if (typeid(*value) != typeid(Base))
                {
                    JsonValue json;
                    WritePointer(value, json, options);
                    AppendJsonValue(out, json);
                    return;
                }
            }
            // An existing object is never exactly of an abstract class, so the branch above has
            // already taken it. The test keeps DirectWrite from being instantiated for such a
            // Base.
            if constexpr (std::is_abstract_v<Base>)
                throw FormatError({}, "an abstract class cannot be written");
            else
                DirectWrite(*value, out, options);
        }
        else if constexpr (MapLike<T>)
        {
            static_assert(!HashedMap<T>, "a hashed map would write its entries in hash order; use an ordered map");
            out += '{';
            bool first = true;
            for (const auto& [key, item] : value)
            {
                if (!first)
                    out += ',';
                first = false;
                // JSON names are strings, so an integer key 7 is written as "7"; KeyFromText turns
                // it back.
                AppendJsonString(out, KeyText(key));
                out += ':';
                DirectWrite(item, out, options);
            }
            out += '}';
        }
        else if constexpr (SequenceLike<T>)
        {
            out += '[';
            bool first = true;
            for (const auto& item : value)
            {
                if (!first)
                    out += ',';
                first = false;
                // The cast makes T the list's element type even where the iterator yields a proxy,
                // as std::vector<bool> may.
                DirectWrite(static_cast<const typename T::value_type&>(item), out, options);
            }
            out += ']';
        }
        else if constexpr (Described<T>)
        {
            out += '{';
            bool first = true;
            ForEachField(value,
                         [&](const auto& field, const auto& member)
                         {
                             // This must come before the comma and the name are appended. With an
                             // empty optional a and b = 5, the field a returns here while first is
                             // still true, so the text is {"b":5} with no stray comma.
                             if (!options.WriteNulls && WritesNull(member, options))
                                 return;
                             if (!first)
                                 out += ',';
                             first = false;
                             AppendJsonString(out, field.NameFor(options.SerializedNames));
                             out += ':';
                             DirectWrite(member, out, options);
                         });
            out += '}';
        }
        else
        {
            static_assert(AlwaysFalse<T>, "this type cannot be written as JSON: describe it or give it a converter");
        }
    }

    template <typename T>
    void DirectRead(const JsonTape& tape, size_t index, T& value, const JsonOptions& options, const JsonPath& path)
    {
        const TapeNode& in = tape[index];
        if constexpr (HasConverter<T> || std::is_same_v<T, JsonValue>)
        {
            // The node and what lies under it become a tree here, so converters see the same kind
            // of input from both readers.
            Read(tape.ToValue(index), value, options, path);
        }
        else if constexpr (std::is_same_v<T, bool>)
        {
            if (in.Kind != TapeKind::Boolean)
                ThrowTapeMismatch(path, "a boolean", in);
            value = in.Boolean;
        }
        else if constexpr (std::is_integral_v<T>)
        {
            if constexpr (std::is_signed_v<T>)
                value = static_cast<T>(
                    ReadTapeSigned(in, path, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
            else
                value = static_cast<T>(ReadTapeUnsigned(in, path, std::numeric_limits<T>::max()));
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            const double number = ReadTapeDouble(in, path);
            if constexpr (std::is_same_v<T, float>)
                value = NarrowToFloat(number);
            else
                value = static_cast<T>(number);
        }
        else if constexpr (std::is_enum_v<T>)
        {
            // The number is read into a local first, so the enum keeps its old value when the read
            // throws.
            std::underlying_type_t<T> number{};
            DirectRead(tape, index, number, options, path);
            value = static_cast<T>(number);
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            if (in.Kind == TapeKind::Null)
                value.clear();
            else if (in.Kind == TapeKind::String)
                value.assign(in.Text);
            else
                ThrowTapeMismatch(path, "a string", in);
        }
        else if constexpr (IsOptional<T>::value)
        {
            if (in.Kind == TapeKind::Null)
            {
                value.reset();
                return;
            }
            // A value already present is kept and read into, so the fields a record leaves out
            // keep what they held; only an empty optional starts from a default value.
            if (!value.has_value())
                value.emplace();
            DirectRead(tape, index, *value, options, path);
        }
        else if constexpr (IsSmartPointer<T>::value)
        {
            using Base = typename T::element_type;
            if (in.Kind == TapeKind::Null)
            {
                value.reset();
                return;
            }
            if constexpr (std::is_polymorphic_v<Base>)
            {
                // Find gives 0 for a missing name. That cannot be mistaken for a member, since
                // members lie after their object and so at 1 or higher.
                if (in.Kind == TapeKind::Object && tape.Find(index, "$type") != 0)
                {
                    ReadPointer(tape.ToValue(index), value, options, path);
                    return;
                }
            }
            if constexpr (std::is_abstract_v<Base>)
            {
                ThrowAt(path, "an object of an abstract class needs \"$type\"");
            }
            else
            {
                // The new object is filled before it replaces the old one: a throw frees it and
                // leaves value as it was. Unlike with an optional, nothing of the old object
                // carries over.
                T made(new Base());
                DirectRead(tape, index, *made, options, path);
                value = std::move(made);
            }
        }
        else if constexpr (MapLike<T>)
        {
            using Key = typename T::key_type;
            using Mapped = typename T::mapped_type;
            if (in.Kind == TapeKind::Null)
            {
                value.clear();
                return;
            }
            if (in.Kind != TapeKind::Object)
                ThrowTapeMismatch(path, "an object", in);
            value.clear();
            // tape[child].End skips everything nested in the member, so only this object's own
            // members are visited.
            for (size_t child = index + 1; child < in.End; child = tape[child].End)
            {
                const TapeNode& member = tape[child];
                // A shadowed member must be passed over here, because emplace below keeps the
                // entry that came first and would ignore a later one with the same key.
                if (member.Shadowed)
                    continue;
                const std::string keyText(member.Key);
                Key key = KeyFromText<Key>(keyText, path.Key(member.Key));
                Mapped mapped{};
                // In an object the child node carries the key, and ValueOf leads to the value's
                // node; in an array the child is the value itself.
                DirectRead(tape, tape.ValueOf(child), mapped, options, path.Key(member.Key));
                value.emplace(std::move(key), std::move(mapped));
            }
        }
        else if constexpr (SequenceLike<T>)
        {
            using Element = typename T::value_type;
            if (in.Kind == TapeKind::Null)
            {
                value.clear();
                return;
            }
            if (in.Kind != TapeKind::Array)
                ThrowTapeMismatch(path, "an array", in);
            value.clear();
            size_t position = 0;
            // With one node per value and [[1,2],3] starting at 0, the inner array is at 1 with
            // End 4. The steps are then 1 and 4, stopping at the outer End 5, while position
            // counts 0 and 1 for the error path.
            for (size_t child = index + 1; child < in.End; child = tape[child].End, ++position)
            {
                Element element{};
                DirectRead(tape, child, element, options, path.Index(position));
                value.push_back(std::move(element));
            }
        }
        else if constexpr (Described<T>)
        {
            // Null leaves a record untouched, whereas it empties a map or a list.
            if (in.Kind == TapeKind::Null)
                return;
            if (in.Kind != TapeKind::Object)
                ThrowTapeMismatch(path, "an object", in);
            ForEachField(value,
                         [&](const auto& field, auto& member)
                         {
                             const std::string_view name = field.NameFor(options.SerializedNames);
                             size_t found = tape.Find(index, name);
                             if (found == 0 && !field.ReadAlias.empty())
                             {
                                 // The alias is tried only when the current name is absent, so the
                                 // current name wins if both are there. The path then shows the
                                 // alias, the name that really stands in the text.
                                 found = tape.Find(index, field.ReadAlias);
                                 if (found != 0)
                                 {
                                     DirectRead(tape, found, member, options, path.Field(field.ReadAlias));
                                     return;
                                 }
                             }
                             if (found == 0)
                                 return;
                             DirectRead(tape, found, member, options, path.Field(name));
                         });
        }
        else
        {
            static_assert(AlwaysFalse<T>, "this type cannot be read from JSON: describe it or give it a converter");
        }
    }
} // namespace Engine::Reflect::detail

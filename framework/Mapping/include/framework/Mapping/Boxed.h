#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/FieldHandle.h"
#include "engine/text/Culture.h"
#include "engine/text/TimeSpan.h"

#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

// The untyped values the mappers pass around (cells, member values, nested records), with
// the C# conversions between them: what Convert.ChangeType does in a given culture, the
// standard text of a value, and the list, optional and pointer shapes a member can have.
namespace Korvel::Framework::Core::Helpers
{
    class Boxed;
    class BoxedType;
    class IReflectionField;

    using ReflectionFields = std::vector<std::shared_ptr<const IReflectionField>>;

    // A value of one type used where another was required.
    class InvalidCastError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    enum class BoxedKind
    {
        Boolean,
        Char,
        Signed,
        Unsigned,
        Single,
        Double,
        String,
        Enum,
        TimeSpan,
        // std::vector: indexed, growable.
        List,
        // std::optional and std::shared_ptr: a value that may be absent.
        Optional,
        Pointer,
        // A class with a reflection description.
        Record,
        Other
    };

    // A number on its way from one numeric type to another.
    struct BoxedNumber
    {
        enum class Form
        {
            Boolean,
            Char,
            Signed,
            Unsigned,
            Floating
        };

        Form Kind = Form::Signed;
        int64_t Signed = 0;
        uint64_t Unsigned = 0;
        double Floating = 0.0;
    };

    namespace detail
    {
        struct BoxedOps
        {
            std::any (*Default)();
            // Convert.ChangeType(text, T, culture); throws.
            std::any (*Parse)(std::string_view text, const Engine::Text::Culture& culture);
            std::optional<BoxedNumber> (*ToNumber)(const std::any& value);
            std::any (*FromNumber)(const BoxedNumber& number, const std::string& from);
            // Convert.ChangeType(value, string, culture); nullopt when T is not convertible.
            std::optional<std::string> (*ToText)(const std::any& value, const Engine::Text::Culture& culture);
            bool (*IsAbsent)(const std::any& value);
            // Optional and Pointer: the inner value, or an empty any.
            std::any (*Unwrap)(const std::any& value);
            std::any (*Wrap)(const std::any& inner);
            // List.
            size_t (*Size)(const std::any& list);
            std::any (*ElementAt)(const std::any& list, size_t index);
            void (*SetAt)(std::any& list, size_t index, const std::any& element);
            void (*Append)(std::any& list, const std::any& element);
            void (*Resize)(std::any& list, size_t size);
            // Enum: names in any letter case, numbers and comma-joined flag names.
            std::any (*ParseName)(std::string_view text);
            // Record (through Optional and Pointer too).
            const ReflectionFields& (*Fields)();
            Engine::Reflect::Instance (*InstanceOf)(std::any& value);
            Engine::Reflect::Value (*ToValue)(const std::any& value);
            std::any (*FromValue)(const Engine::Reflect::Value& value);
            const BoxedType* (*Element)();
        };

        template <typename T> const BoxedOps& OpsOf();

        // Declared here, defined with the reflection fields (ReflectionHelper.h).
        template <typename T> const ReflectionFields& DescribedFields();

        [[noreturn]] void ThrowInvalidCast(const std::string& from, const std::string& to);
        std::string SimpleTypeName(const std::type_info& type);
    } // namespace detail

    // The runtime description of a value's type: its C#-style name, its shape and the
    // conversions into and out of it. One instance per C++ type.
    class BoxedType
    {
    public:
        template <typename T> static const BoxedType& Of();

        const std::type_info& Id() const { return *m_Id; }
        // The simple name ("Int32", "String", a record's described name).
        const std::string& Name() const { return m_Name; }
        BoxedKind Kind() const { return m_Kind; }

        // Boolean, character, integers and floats.
        bool IsPrimitive() const { return m_Kind <= BoxedKind::Double; }
        // A sequence other than a text: what IEnumerable means for the mappers.
        bool IsEnumerable() const { return m_Kind == BoxedKind::List; }
        bool IsCollection() const { return m_Kind == BoxedKind::List; }
        // The element type of a list, optional or pointer; null otherwise.
        const BoxedType* Element() const { return m_Ops->Element(); }

        // The type's default value (zero, false, an empty text, an empty collection, no value).
        Boxed Default() const;
        // Text into this type, as Convert.ChangeType does with the culture. Throws.
        Boxed Parse(std::string_view text, const Engine::Text::Culture& culture) const;
        // Any value into this type, as Convert.ChangeType does with the culture: texts are
        // parsed, numbers converted (floats to integers round half to even and overflow
        // throws), a value wrapped into an optional or pointer of its type. Throws.
        Boxed ChangeType(const Boxed& value, const Engine::Text::Culture& culture) const;
        // An enum member named in any letter case (or a number, or flag names joined by commas).
        Boxed ParseName(std::string_view text) const;

        // A value read through the reflection facility's field handle; it must be of this type.
        Boxed FromValue(const Engine::Reflect::Value& value) const;

        // The fields of a record type (of the record inside an optional or pointer).
        const ReflectionFields& Fields() const { return m_Ops->Fields(); }

        bool operator==(const BoxedType& other) const { return this == &other; }

    private:
        BoxedType(const std::type_info& id, std::string name, BoxedKind kind, const detail::BoxedOps& ops)
            : m_Id(&id), m_Name(std::move(name)), m_Kind(kind), m_Ops(&ops)
        {
        }

        friend class Boxed;

        const std::type_info* m_Id;
        std::string m_Name;
        BoxedKind m_Kind;
        const detail::BoxedOps* m_Ops;
    };

    // One value of any type, or null. Copies copy the value.
    class Boxed
    {
    public:
        Boxed() = default;

        template <typename T> static Boxed Of(T value)
        {
            if constexpr (std::is_same_v<std::decay_t<T>, Boxed>)
                return value;
            else
                return Boxed(std::any(std::move(value)), BoxedType::Of<T>());
        }

        static Boxed Of(const char* text) { return Of(std::string(text)); }

        static Boxed FromAny(std::any value, const BoxedType& type) { return Boxed(std::move(value), type); }

        // C# null: no value and no type.
        bool IsNull() const { return m_Type == nullptr; }
        // Null, an empty optional or a null pointer.
        bool IsAbsent() const { return m_Type == nullptr || m_Type->m_Ops->IsAbsent(m_Value); }
        // Null for a null value.
        const BoxedType* Type() const { return m_Type; }

        template <typename T> bool Is() const { return m_Type != nullptr && m_Type->Id() == typeid(T); }

        template <typename T> const T* TryGet() const { return std::any_cast<T>(&m_Value); }

        template <typename T> T* TryGetMutable() { return std::any_cast<T>(&m_Value); }

        // Throws InvalidCastError when the value is not a T.
        template <typename T> const T& Get() const
        {
            if (const T* value = TryGet<T>())
                return *value;
            detail::ThrowInvalidCast(TypeName(), BoxedType::Of<T>().Name());
        }

        const std::any& Raw() const { return m_Value; }
        std::any& Raw() { return m_Value; }

        // The type's simple name, "null" for a null value.
        std::string TypeName() const { return m_Type != nullptr ? m_Type->Name() : "null"; }

        // Convert.ChangeType(value, string, culture): a text stays, numbers and Booleans
        // become their standard text, an enum its member name; anything else throws.
        std::string ToText(const Engine::Text::Culture& culture) const;
        // ToString() in the culture: as ToText where that works, a time span as "c", the
        // type's name otherwise; empty for an absent value.
        std::string StandardText(const Engine::Text::Culture& culture) const;

        // Optional or pointer: the value inside (null when absent); any other value itself.
        Boxed Unwrapped() const;

        // Lists. Element values must be of the element type exactly.
        size_t Count() const;
        Boxed ElementAt(size_t index) const;
        void SetAt(size_t index, const Boxed& element);
        void Append(const Boxed& element);
        void Resize(size_t size);

        // The record the value holds (through an optional or pointer); an empty instance
        // when there is none.
        Engine::Reflect::Instance RecordInstance();

        Engine::Reflect::Value ToValue() const;

    private:
        friend class BoxedType;

        Boxed(std::any value, const BoxedType& type) : m_Value(std::move(value)), m_Type(&type) {}

        std::any m_Value;
        const BoxedType* m_Type = nullptr;
    };

    // Reads a record of type R out of a value that holds it, an optional of it or a pointer
    // to it. Throws InvalidCastError otherwise.
    template <typename R> const R& UnboxRecord(const Boxed& value)
    {
        if (const R* direct = value.TryGet<R>())
            return *direct;
        if (const auto* optional = value.TryGet<std::optional<R>>(); optional != nullptr && optional->has_value())
            return **optional;
        if (const auto* pointer = value.TryGet<std::shared_ptr<R>>(); pointer != nullptr && *pointer)
            return **pointer;
        detail::ThrowInvalidCast(value.TypeName(), BoxedType::Of<R>().Name());
    }
} // namespace Korvel::Framework::Core::Helpers

#include "framework/Mapping/detail/BoxedOps.h"
// The record fields that BoxedType::Fields() returns.
#include "framework/Mapping/IReflectionField.h"

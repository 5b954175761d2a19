/*
 * Turns each C++ type T into a table of plain functions, so that a value held in a std::any can be
 * parsed, converted, printed, wrapped or edited as a list by code that does not know T. KindOf
 * sorts the type at compile time, OpsFor picks the branch of each operation by that kind, and
 * BoxedType::Of joins table, kind and name into one descriptor per type. An operation without
 * meaning for a kind still exists and throws or gives an empty answer, so no table entry is null.
 * A std::any passed in must hold exactly the expected type, since any_cast does not convert.
 */
#pragma once

// The per-type operations behind BoxedType; included by Boxed.h only.

#include "engine/reflect/CsTypeName.h"

#include <limits>
#include <utility>

namespace Korvel::Framework::Core::Helpers::detail
{
    // Matches std::vector with whatever allocator, but not a const-qualified one. Element exists
    // only in the matching specialisation, so code may name it only inside an if constexpr branch
    // that has tested value.
    template <typename T> struct IsVector : std::false_type
    {
    };
    template <typename E, typename A> struct IsVector<std::vector<E, A>> : std::true_type
    {
        using Element = E;
    };

    template <typename T> struct IsOptional : std::false_type
    {
    };
    template <typename E> struct IsOptional<std::optional<E>> : std::true_type
    {
        using Element = E;
    };

    // Only std::shared_ptr counts as a pointer here; raw and unique pointers are not matched.
    // Element keeps a const, as in shared_ptr<const X>, which is why its users apply remove_cv_t
    // first.
    template <typename T> struct IsSharedPointer : std::false_type
    {
    };
    template <typename E> struct IsSharedPointer<std::shared_ptr<E>> : std::true_type
    {
        using Element = E;
    };

    // Expects a type without const or reference, which BoxedType::Of strips beforehand. A type
    // that no test matches, such as long double, becomes Other.
    template <typename T> constexpr BoxedKind KindOf()
    {
        // The order of the tests matters: bool and char are integral types too, so they must be
        // caught before the signed and unsigned tests. int8_t is signed char, a type distinct from
        // char, and so counts as Signed.
        if constexpr (std::is_same_v<T, bool>)
            return BoxedKind::Boolean;
        else if constexpr (std::is_same_v<T, char>)
            return BoxedKind::Char;
        else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
            return BoxedKind::Signed;
        else if constexpr (std::is_integral_v<T>)
            return BoxedKind::Unsigned;
        else if constexpr (std::is_same_v<T, float>)
            return BoxedKind::Single;
        else if constexpr (std::is_same_v<T, double>)
            return BoxedKind::Double;
        else if constexpr (std::is_same_v<T, std::string>)
            return BoxedKind::String;
        else if constexpr (std::is_enum_v<T>)
            return BoxedKind::Enum;
        else if constexpr (std::is_same_v<T, Engine::TimeSpan>)
            return BoxedKind::TimeSpan;
        else if constexpr (IsVector<T>::value)
            return BoxedKind::List;
        else if constexpr (IsOptional<T>::value)
            return BoxedKind::Optional;
        else if constexpr (IsSharedPointer<T>::value)
            return BoxedKind::Pointer;
        else if constexpr (Engine::Reflect::Described<T>)
            return BoxedKind::Record;
        else
            return BoxedKind::Other;
    }

    // Builds the name shown in error messages by recursing into element types: a vector of
    // optional TimeSpan gives "List<Nullable<TimeSpan>>". A shared pointer adds nothing to its
    // element's name, so a record and a pointer to it read the same in a message.
    template <typename T> std::string NameOf()
    {
        // A name from CsTypeName wins, so the rules below serve only the types it leaves out.
        if constexpr (Engine::Reflect::HasCsTypeName<T>)
            return std::string(Engine::Reflect::CsTypeName<T>());
        else if constexpr (std::is_same_v<T, Engine::TimeSpan>)
            return "TimeSpan";
        else if constexpr (IsVector<T>::value)
            return "List<" + NameOf<typename IsVector<T>::Element>() + ">";
        else if constexpr (IsOptional<T>::value)
            return "Nullable<" + NameOf<typename IsOptional<T>::Element>() + ">";
        else if constexpr (IsSharedPointer<T>::value)
            return NameOf<std::remove_cv_t<typename IsSharedPointer<T>::Element>>();
        else if constexpr (Engine::Reflect::Described<T>)
            return std::string(Engine::Reflect::RecordName<T>());
        else
            return SimpleTypeName(typeid(T));
    }

    // Number conversions with the C# rules; `to` names the target type in errors.
    int64_t NumberToSigned(const BoxedNumber& number, int64_t min, int64_t max, const std::string& from,
                           const std::string& to);
    // max is the largest value of the target type widened to 64 bits, so one function serves each
    // width and the caller can narrow the result without loss.
    uint64_t NumberToUnsigned(const BoxedNumber& number, uint64_t max, const std::string& from, const std::string& to);
    double NumberToDouble(const BoxedNumber& number, const std::string& from, const std::string& to);
    float NumberToSingle(const BoxedNumber& number, const std::string& from, const std::string& to);
    bool NumberToBoolean(const BoxedNumber& number, const std::string& from, const std::string& to);
    char NumberToChar(const BoxedNumber& number, const std::string& from, const std::string& to);

    // typeName is used for the error text only; min and max alone decide what fits.
    int64_t ParseSigned(std::string_view text, const Engine::Text::Culture& culture, int64_t min, int64_t max,
                        const std::string& typeName);
    uint64_t ParseUnsigned(std::string_view text, const Engine::Text::Culture& culture, uint64_t max,
                           const std::string& typeName);
    char ParseChar(std::string_view text);
    std::string FormatUnsigned(uint64_t value, const Engine::Text::Culture& culture);

    struct EnumMember
    {
        // A view, not a copy, so the characters must outlive the member.
        std::string_view Name;
        // An unsigned 64-bit enumerator above the signed range is held as a negative number with
        // the same bits; the cast back to the enum in ParseName restores it.
        int64_t Value;
    };
    // Enum.Parse(type, text, ignoreCase: true) over the given members.
    int64_t ParseEnumText(std::string_view text, const std::vector<EnumMember>& members, const std::string& typeName);

    // Marked noreturn so that a branch of a value-returning template can consist of this call
    // alone. Default and Resize also use it for types that cannot be default-constructed.
    [[noreturn]] void ThrowNotCopyable(const std::string& typeName);
    [[noreturn]] void ThrowNotAList(const std::string& typeName);
    const ReflectionFields& NoFields();

    // Gives the descriptor one level down, or null for a kind without elements. The lookup runs on
    // call and not while a descriptor is built, so building a list's descriptor does not first
    // need that of its element.
    template <typename T> const BoxedType* ElementTypeOf()
    {
        if constexpr (IsVector<T>::value)
            return &BoxedType::Of<typename IsVector<T>::Element>();
        else if constexpr (IsOptional<T>::value)
            return &BoxedType::Of<typename IsOptional<T>::Element>();
        else if constexpr (IsSharedPointer<T>::value)
            return &BoxedType::Of<std::remove_cv_t<typename IsSharedPointer<T>::Element>>();
        else
            return nullptr;
    }

    // An enum without a description gives an empty list; ParseEnumText then rejects names but
    // still accepts numbers.
    template <typename T> std::vector<EnumMember> EnumMembersOf()
    {
        std::vector<EnumMember> members;
        if constexpr (Engine::Reflect::DescribedEnum<T>)
        {
            constexpr auto desc = Engine::Reflect::DescribeEnum<T>();
            for (const auto& [name, value] : desc.Values)
                members.push_back({name, static_cast<int64_t>(value)});
        }
        return members;
    }

    // The functions are static because their addresses fill the Ops table: T is fixed by the
    // instantiation, and the value arrives as a std::any.
    template <typename T> struct OpsFor
    {
        static constexpr BoxedKind Kind = KindOf<T>();
        // std::any can hold only copy-constructible types, so for others Default, ToValue and
        // FromValue become a throw at run time instead of an error at compile time.
        static constexpr bool Copyable = std::is_copy_constructible_v<T>;

        static std::any Default()
        {
            // T{} value-initialises: 0 for a number, no value for an optional, null for a pointer,
            // an empty list for a vector.
            if constexpr (Copyable && std::is_default_constructible_v<T>)
                return std::any(T{});
            else
                ThrowNotCopyable(NameOf<T>());
        }

        static std::any Parse(std::string_view text, const Engine::Text::Culture& culture)
        {
            // The casts to T lose nothing because ParseSigned and ParseUnsigned have checked the
            // text against T's own limits: "200" for an int8_t throws an overflow and never
            // reaches the cast. An enum has no branch here and throws; its names go through
            // ParseName.
            if constexpr (Kind == BoxedKind::Boolean)
                return std::any(culture.ParseBool(text));
            else if constexpr (Kind == BoxedKind::Char)
                return std::any(ParseChar(text));
            else if constexpr (Kind == BoxedKind::Signed)
                return std::any(static_cast<T>(ParseSigned(text, culture, std::numeric_limits<T>::min(),
                                                           std::numeric_limits<T>::max(), NameOf<T>())));
            else if constexpr (Kind == BoxedKind::Unsigned)
                return std::any(
                    static_cast<T>(ParseUnsigned(text, culture, std::numeric_limits<T>::max(), NameOf<T>())));
            else if constexpr (Kind == BoxedKind::Single)
                return std::any(culture.ParseFloat(text));
            else if constexpr (Kind == BoxedKind::Double)
                return std::any(culture.ParseDouble(text));
            else if constexpr (Kind == BoxedKind::String)
                return std::any(std::string(text));
            else if constexpr (Kind == BoxedKind::Optional)
            {
                using E = typename IsOptional<T>::Element;
                // Relies on the order of the BoxedKind enumerators: those up to String must be the
                // kinds with a text parser above. An empty text is not taken as no value but goes
                // to the element's parser, so an optional string ends up holding an empty string.
                if constexpr (KindOf<E>() <= BoxedKind::String)
                    return std::any(T(std::any_cast<E>(OpsFor<E>::Parse(text, culture))));
                else
                    ThrowInvalidCast("String", NameOf<T>());
            }
            else
                ThrowInvalidCast("String", NameOf<T>());
        }

        // Brings the value into the common form that the NumberTo functions read; nullopt says
        // that the type has no number form. Optionals are not looked into, as ChangeType unwraps
        // them first.
        static std::optional<BoxedNumber> ToNumber(const std::any& value)
        {
            using Form = BoxedNumber::Form;
            // After the form come the signed, unsigned and floating slots, of which only the one
            // belonging to the form counts. A Boolean uses the signed slot as 1 or 0. A Char
            // passes through unsigned char, so byte 0xE9 is stored as 233 and not as -23 where
            // char is signed.
            if constexpr (Kind == BoxedKind::Boolean)
                return BoxedNumber{Form::Boolean, std::any_cast<T>(value) ? 1 : 0, 0, 0.0};
            else if constexpr (Kind == BoxedKind::Char)
                return BoxedNumber{Form::Char, static_cast<unsigned char>(std::any_cast<T>(value)), 0, 0.0};
            else if constexpr (Kind == BoxedKind::Signed)
                return BoxedNumber{Form::Signed, static_cast<int64_t>(std::any_cast<T>(value)), 0, 0.0};
            else if constexpr (Kind == BoxedKind::Unsigned)
                return BoxedNumber{Form::Unsigned, 0, static_cast<uint64_t>(std::any_cast<T>(value)), 0.0};
            else if constexpr (Kind == BoxedKind::Single || Kind == BoxedKind::Double)
                return BoxedNumber{Form::Floating, 0, 0, static_cast<double>(std::any_cast<T>(value))};
            else if constexpr (Kind == BoxedKind::Enum)
            {
                using U = std::underlying_type_t<T>;
                // Widening follows the signedness of the underlying type, so an enumerator of -1
                // stays -1 and a large unsigned one stays positive.
                const U raw = static_cast<U>(std::any_cast<T>(value));
                if constexpr (std::is_signed_v<U>)
                    return BoxedNumber{Form::Signed, static_cast<int64_t>(raw), 0, 0.0};
                else
                    return BoxedNumber{Form::Unsigned, 0, static_cast<uint64_t>(raw), 0.0};
            }
            else
            {
                (void)value;
                return std::nullopt;
            }
        }

        // The NumberTo functions receive T's limits, which makes the narrowing casts lossless. An
        // enum can be a source in ToNumber but not a target here: it takes the throwing branch.
        static std::any FromNumber(const BoxedNumber& number, const std::string& from)
        {
            const std::string to = NameOf<T>();
            if constexpr (Kind == BoxedKind::Boolean)
                return std::any(NumberToBoolean(number, from, to));
            else if constexpr (Kind == BoxedKind::Char)
                return std::any(NumberToChar(number, from, to));
            else if constexpr (Kind == BoxedKind::Signed)
                return std::any(static_cast<T>(
                    NumberToSigned(number, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), from, to)));
            else if constexpr (Kind == BoxedKind::Unsigned)
                return std::any(static_cast<T>(NumberToUnsigned(number, std::numeric_limits<T>::max(), from, to)));
            else if constexpr (Kind == BoxedKind::Single)
                return std::any(NumberToSingle(number, from, to));
            else if constexpr (Kind == BoxedKind::Double)
                return std::any(NumberToDouble(number, from, to));
            else
            {
                (void)number;
                ThrowInvalidCast(from, to);
            }
        }

        // nullopt means that the type has no text form, unlike the empty string given for an
        // optional without value. Boxed::ToText turns nullopt into an error, while
        // Boxed::StandardText falls back to the type name.
        static std::optional<std::string> ToText(const std::any& value, const Engine::Text::Culture& culture)
        {
            if constexpr (Kind == BoxedKind::String)
                return std::any_cast<const std::string&>(value);
            else if constexpr (Kind == BoxedKind::Boolean)
                return culture.Format(std::any_cast<T>(value));
            else if constexpr (Kind == BoxedKind::Char)
                return std::string(1, std::any_cast<T>(value));
            else if constexpr (Kind == BoxedKind::Signed)
                return culture.Format(static_cast<int64_t>(std::any_cast<T>(value)));
            else if constexpr (Kind == BoxedKind::Unsigned)
                return FormatUnsigned(static_cast<uint64_t>(std::any_cast<T>(value)), culture);
            else if constexpr (Kind == BoxedKind::Single || Kind == BoxedKind::Double)
                return culture.Format(std::any_cast<T>(value));
            else if constexpr (Kind == BoxedKind::Enum)
            {
                // An enum without a description is printed as its number.
                if constexpr (Engine::Reflect::DescribedEnum<T>)
                    return Engine::Reflect::EnumToString(std::any_cast<T>(value));
                else
                    return culture.Format(static_cast<int64_t>(std::any_cast<T>(value)));
            }
            else if constexpr (Kind == BoxedKind::Optional)
            {
                using E = typename IsOptional<T>::Element;
                const auto& optional = std::any_cast<const T&>(value);
                if (!optional.has_value())
                    return std::string();
                // The element is boxed again because OpsFor<E>::ToText casts to E, not to the
                // optional. A nullopt from the element is passed on.
                return OpsFor<E>::ToText(std::any(*optional), culture);
            }
            else
            {
                (void)value;
                (void)culture;
                return std::nullopt;
            }
        }

        // Looks at the outer layer only: an optional that holds a null pointer is not absent.
        static bool IsAbsent(const std::any& value)
        {
            if constexpr (Kind == BoxedKind::Optional)
                return !std::any_cast<const T&>(value).has_value();
            else if constexpr (Kind == BoxedKind::Pointer)
                return !std::any_cast<const T&>(value);
            else
            {
                (void)value;
                return false;
            }
        }

        // Removes one layer; an empty std::any stands for no value. A pointee is copied, so
        // changes to the result do not reach the shared object. Other kinds come back as they are.
        static std::any Unwrap(const std::any& value)
        {
            if constexpr (Kind == BoxedKind::Optional)
            {
                const auto& optional = std::any_cast<const T&>(value);
                return optional.has_value() ? std::any(*optional) : std::any();
            }
            else if constexpr (Kind == BoxedKind::Pointer)
            {
                using E = std::remove_cv_t<typename IsSharedPointer<T>::Element>;
                const auto& pointer = std::any_cast<const T&>(value);
                // Decided at compile time, so a pointer to an abstract or non-copyable type throws
                // even when it is null.
                if constexpr (std::is_copy_constructible_v<E> && !std::is_abstract_v<E>)
                    return pointer ? std::any(E(*pointer)) : std::any();
                else
                    ThrowNotCopyable(NameOf<E>());
            }
            else
                return value;
        }

        // inner must already hold exactly the element type, or any_cast throws; ChangeType
        // converts it beforehand. A pointer gets a newly made object that no one else owns yet.
        static std::any Wrap(const std::any& inner)
        {
            if constexpr (Kind == BoxedKind::Optional)
                return std::any(T(std::any_cast<const typename IsOptional<T>::Element&>(inner)));
            else if constexpr (Kind == BoxedKind::Pointer)
            {
                using E = std::remove_cv_t<typename IsSharedPointer<T>::Element>;
                if constexpr (std::is_copy_constructible_v<E> && !std::is_abstract_v<E>)
                    return std::any(T(std::make_shared<E>(std::any_cast<const E&>(inner))));
                else
                    ThrowNotCopyable(NameOf<E>());
            }
            else
                ThrowInvalidCast(ElementTypeOf<T>() != nullptr ? ElementTypeOf<T>()->Name() : "null", NameOf<T>());
        }

        // Returns a reference into the std::any itself, which is how SetAt, Append and Resize
        // change the list in place. It is valid only while that std::any keeps its value.
        static T& ListOf(std::any& list)
        {
            if constexpr (Kind == BoxedKind::List)
                return std::any_cast<T&>(list);
            else
                ThrowNotAList(NameOf<T>());
        }

        static const T& ListOf(const std::any& list)
        {
            if constexpr (Kind == BoxedKind::List)
                return std::any_cast<const T&>(list);
            else
                ThrowNotAList(NameOf<T>());
        }

        static size_t Size(const std::any& list)
        {
            if constexpr (Kind == BoxedKind::List)
                return ListOf(list).size();
            else
                ThrowNotAList(NameOf<T>());
        }

        static std::any ElementAt(const std::any& list, size_t index)
        {
            if constexpr (Kind == BoxedKind::List)
            {
                const T& items = ListOf(list);
                // operator[] does not check its index, so this test must come first: in a list of
                // 3, index 3 throws.
                if (index >= items.size())
                    throw std::out_of_range("Index was outside the bounds of the array.");
                // Naming value_type makes the box hold the exact element type, which later casts
                // need, whatever operator[] returns. The caller gets a copy.
                return std::any(typename T::value_type(items[index]));
            }
            else
                ThrowNotAList(NameOf<T>());
        }

        static void SetAt(std::any& list, size_t index, const std::any& element)
        {
            if constexpr (Kind == BoxedKind::List)
            {
                T& items = ListOf(list);
                // An index equal to the size throws too: SetAt replaces elements and never grows
                // the list.
                if (index >= items.size())
                    throw std::out_of_range("Index was outside the bounds of the array.");
                items[index] = std::any_cast<const typename T::value_type&>(element);
            }
            else
            {
                (void)index;
                (void)element;
                ThrowNotAList(NameOf<T>());
            }
        }

        static void Append(std::any& list, const std::any& element)
        {
            // The cast is evaluated before push_back runs, so an element of the wrong type throws
            // and leaves the list as it was.
            if constexpr (Kind == BoxedKind::List)
                ListOf(list).push_back(std::any_cast<const typename T::value_type&>(element));
            else
            {
                (void)element;
                ThrowNotAList(NameOf<T>());
            }
        }

        static void Resize(std::any& list, size_t size)
        {
            if constexpr (Kind == BoxedKind::List)
            {
                // Shrinking drops the tail, and growing adds value-initialised elements: {1, 2}
                // resized to 4 becomes {1, 2, 0, 0}.
                if constexpr (std::is_default_constructible_v<typename IsVector<T>::Element>)
                    ListOf(list).resize(size);
                else
                    ThrowNotCopyable(NameOf<typename IsVector<T>::Element>());
            }
            else
            {
                (void)list;
                (void)size;
                ThrowNotAList(NameOf<T>());
            }
        }

        static std::any ParseName(std::string_view text)
        {
            // ParseEnumText works on int64_t alone, and the cast brings its result back to T.
            // Since names can be combined, the result may be a value that has no enumerator of its
            // own.
            if constexpr (Kind == BoxedKind::Enum)
                return std::any(static_cast<T>(ParseEnumText(text, EnumMembersOf<T>(), NameOf<T>())));
            else
            {
                (void)text;
                ThrowInvalidCast("String", NameOf<T>());
            }
        }

        static const ReflectionFields& Fields()
        {
            // Works from the type alone, so an optional or pointer reports its element's fields
            // even when it is empty.
            if constexpr (Kind == BoxedKind::Record)
                return DescribedFields<T>();
            else if constexpr (Kind == BoxedKind::Optional || Kind == BoxedKind::Pointer)
                return ElementTypeOf<T>()->Fields();
            else
                return NoFields();
        }

        // The Instance refers to the object inside the value, so writes through it change the box
        // or, for a pointer, the object its owners share. A default Instance means that there is
        // no record to reach.
        static Engine::Reflect::Instance InstanceOf(std::any& value)
        {
            if constexpr (Kind == BoxedKind::Record)
                return Engine::Reflect::Instance::Of(std::any_cast<T&>(value));
            else if constexpr (Kind == BoxedKind::Optional)
            {
                using E = typename IsOptional<T>::Element;
                auto& optional = std::any_cast<T&>(value);
                // The compile-time test keeps Instance::Of from being instantiated for elements
                // that are not records.
                if constexpr (KindOf<E>() == BoxedKind::Record)
                    if (optional.has_value())
                        return Engine::Reflect::Instance::Of(*optional);
                return {};
            }
            else if constexpr (Kind == BoxedKind::Pointer)
            {
                using E = std::remove_cv_t<typename IsSharedPointer<T>::Element>;
                auto& pointer = std::any_cast<T&>(value);
                if constexpr (KindOf<E>() == BoxedKind::Record)
                    if (pointer)
                        return Engine::Reflect::Instance::Of(const_cast<E&>(*pointer));
                return {};
            }
            else
            {
                (void)value;
                return {};
            }
        }

        static Engine::Reflect::Value ToValue(const std::any& value)
        {
            if constexpr (Copyable)
                return Engine::Reflect::Value::Of<T>(std::any_cast<const T&>(value));
            else
            {
                (void)value;
                ThrowNotCopyable(NameOf<T>());
            }
        }

        static std::any FromValue(const Engine::Reflect::Value& value)
        {
            if constexpr (Copyable)
                return std::any(value.Get<T>());
            else
            {
                (void)value;
                ThrowNotCopyable(NameOf<T>());
            }
        }

        static const BoxedType* Element() { return ElementTypeOf<T>(); }

        // Entries are matched to BoxedOps by position, so a new operation needs the same place in
        // both. Neighbours with equal signatures, such as Unwrap and Wrap, could be swapped
        // without a compile error.
        static constexpr BoxedOps Ops{&Default, &Parse,      &ToNumber,  &FromNumber, &ToText, &IsAbsent, &Unwrap,
                                      &Wrap,    &Size,       &ElementAt, &SetAt,      &Append, &Resize,   &ParseName,
                                      &Fields,  &InstanceOf, &ToValue,   &FromValue,  &Element};
    };

    // The table has static storage, so the reference can be kept for the whole run.
    template <typename T> const BoxedOps& OpsOf()
    {
        return OpsFor<T>::Ops;
    }
} // namespace Korvel::Framework::Core::Helpers::detail

namespace Korvel::Framework::Core::Helpers
{
    template <typename T> const BoxedType& BoxedType::Of()
    {
        using Plain = std::remove_cvref_t<T>;
        // const int& and int must share one descriptor, because types are compared by the address
        // of their BoxedType; the qualified form therefore forwards to the plain one.
        if constexpr (!std::is_same_v<Plain, T>)
        {
            return Of<Plain>();
        }
        else
        {
            // A local static is built once, on first use, even with several threads, and its
            // address then serves as the identity of the type.
            static const BoxedType type(typeid(T), detail::NameOf<T>(), detail::KindOf<T>(), detail::OpsOf<T>());
            return type;
        }
    }
} // namespace Korvel::Framework::Core::Helpers
